/*
 * Copies the screen through GDI and shrinks it to a small picture. CopyScreen reads the screen as
 * padded bottom-up rows, ImageFromBottomUpRows turns them into a packed top-down Image, and
 * Downscale averages that into the thumbnail. Errors travel up as Windows codes with 0 for
 * success, and the caller's image is replaced only as the last step.
 */
#include "gfx/ScreenCapture.h"

#include <string.h>

#include <new>

namespace {

// Bytes in one 24-bit DIB row: rows are padded to a multiple of 4.
uint32_t RowSize24(uint16_t width) { return (3u * width + 3u) & ~3u; }

// The error of the call that just failed; GDI calls do not always set one.
DWORD LastErrorOr(DWORD fallback)
{
    DWORD code = GetLastError();
    // A code of 0 would read as success to the callers.
    return code ? code : fallback;
}

// The screen copied into a 24-bit bottom-up buffer of the header's image size.
struct ScreenRows {
    BITMAPINFO info{};
    std::unique_ptr<uint8_t[]> rows;
};

DWORD CopyScreen(ScreenRows& out)
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return LastErrorOr(ERROR_DC_NOT_FOUND);
    int width = GetDeviceCaps(screen, HORZRES);
    int height = GetDeviceCaps(screen, VERTRES);
    // From here on failures are recorded, not returned, so that the clean-up at the end runs on
    // each path.
    DWORD error = 0;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(screen, width, height) : nullptr;
    HGDIOBJ old = nullptr;
    if (!memory || !bitmap || !(old = SelectObject(memory, bitmap))) {
        error = LastErrorOr(ERROR_NOT_ENOUGH_MEMORY);
    } else if (!BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY)) {
        error = LastErrorOr(ERROR_INVALID_HANDLE);
    } else {
        out.info = MakeBitmapInfo24(width, height);
        out.rows.reset(new (std::nothrow) uint8_t[out.info.bmiHeader.biSizeImage + 1]);
        if (!out.rows)
            error = ERROR_NOT_ENOUGH_MEMORY;
        // GetDIBits wants the bitmap not selected into a device context.
        SelectObject(memory, old);
        // Null tells the clean-up that the bitmap is already out of the context.
        old = nullptr;
        // GetDIBits returns the number of rows copied, so anything but height is a failure.
        if (!error && GetDIBits(memory, bitmap, 0, height, out.rows.get(), &out.info, DIB_RGB_COLORS) != height)
            error = LastErrorOr(ERROR_INVALID_DATA);
    }
    // The bitmap has to leave the context before it is deleted.
    if (old)
        SelectObject(memory, old);
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return error;
}

} // namespace

BITMAPINFO MakeBitmapInfo24(int32_t width, int32_t height)
{
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    uint16_t w = static_cast<uint16_t>(width);
    uint16_t h = static_cast<uint16_t>(height);
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biWidth = w;
    // A positive height marks the rows as bottom-up.
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // A width of 135 needs 405 bytes a row, padded to 408.
    info.bmiHeader.biSizeImage = RowSize24(w) * h;
    return info;
}

bool ImageFromBottomUpRows(Image& out, const uint8_t* rows, int32_t width, int32_t height, int32_t rowSize)
{
    if (!out.Create(width, height, false))
        return false;
    // The first source row is the bottom one and goes last. Copying out.stride bytes leaves the
    // padding behind.
    for (int32_t y = 0; y < height; ++y)
        memcpy(out.pixels.get() + static_cast<size_t>(height - 1 - y) * out.stride,
               rows + static_cast<size_t>(y) * rowSize, out.stride);
    return true;
}

DWORD CaptureThumbnail(Image& thumbnail)
{
    ScreenRows screen;
    DWORD error = CopyScreen(screen);
    if (error)
        return error;
    const BITMAPINFOHEADER& header = screen.info.bmiHeader;
    int32_t rowSize = static_cast<int32_t>(RowSize24(static_cast<uint16_t>(header.biWidth)));
    Image source;
    if (!ImageFromBottomUpRows(source, screen.rows.get(), header.biWidth, header.biHeight, rowSize))
        return ERROR_NOT_ENOUGH_MEMORY;
    // The raw rows are already copied into source, so they are freed before the next buffer is
    // made.
    screen.rows.reset();
    Image scaled;
    if (!scaled.Create(kThumbnailWidth, kThumbnailHeight, true))
        return ERROR_NOT_ENOUGH_MEMORY;
    scaled.Downscale(source);
    thumbnail = std::move(scaled);
    return 0;
}
