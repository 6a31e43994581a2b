// The thumbnail is taken from the real screen: a 640 x 480 window at the
// screen's top-left shows a known pattern, and the boxes that fall inside it
// must come out with the pattern's averages.
#include <windows.h>

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "gfx/ScreenCapture.h"

namespace {

const int kWidth = 640, kHeight = 480;

// Left half: quadrants of solid colours (top red, bottom blue); right half:
// a one-pixel black and white checkerboard.
COLORREF PatternAt(int x, int y)
{
    if (x >= kWidth / 2)
        return (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return y < kHeight / 2 ? RGB(200, 40, 10) : RGB(10, 60, 220);
}

LRESULT CALLBACK PatternProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    std::vector<uint32_t> pixels(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            COLORREF c = PatternAt(x, y);
            pixels[y * kWidth + x] = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, 0, 0, kWidth, kHeight, 0, 0, 0, kHeight, pixels.data(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
    return 0;
}

void PumpFor(DWORD milliseconds)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(10);
    }
}

TEST(ScreenCapture, ThumbnailBoxesAverageTheScreen)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = PatternProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "CapturePattern";
    ASSERT_TRUE(RegisterClassA(&windowClass));
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "CapturePattern", "capture", WS_POPUP | WS_VISIBLE,
                                  0, 0, kWidth, kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(nullptr, window);
    UpdateWindow(window);
    // The X server shows the window some time after it is painted: wait until
    // the screen itself holds the pattern (a busy machine may take a while).
    HDC screen = GetDC(nullptr);
    for (DWORD waited = 0; waited < 10000 && GetPixel(screen, 5, 5) != PatternAt(5, 5); waited += 50)
        PumpFor(50);
    PumpFor(100);
    const int fx = GetDeviceCaps(screen, HORZRES) / kThumbnailWidth;
    const int fy = GetDeviceCaps(screen, VERTRES) / kThumbnailHeight;
    ReleaseDC(nullptr, screen);
    ASSERT_GE(fx, 4);
    ASSERT_GE(fy, 4);

    Image thumbnail;
    ASSERT_EQ(0u, CaptureThumbnail(thumbnail));
    DestroyWindow(window);

    ASSERT_EQ(kThumbnailWidth, thumbnail.width);
    ASSERT_EQ(kThumbnailHeight, thumbnail.height);
    ASSERT_EQ(1, thumbnail.hasAlpha);
    for (int i = 0; i < thumbnail.width * thumbnail.height; ++i)
        ASSERT_EQ(255, thumbnail.pixels[i * 4 + 3]) << "pixel " << i;

    // Every box that lies wholly in one area of the pattern.
    int checked = 0;
    for (int ty = 0; ty < kThumbnailHeight; ++ty)
        for (int tx = 0; tx < kThumbnailWidth; ++tx) {
            int x0 = tx * fx, y0 = ty * fy, x1 = x0 + fx - 1, y1 = y0 + fy - 1;
            if (x1 >= kWidth || y1 >= kHeight)
                continue;
            bool left = x1 < kWidth / 2, right = x0 >= kWidth / 2;
            bool top = y1 < kHeight / 2, bottom = y0 >= kHeight / 2;
            const uint8_t* p = PixelAt(thumbnail, tx, ty);
            if (right && (fx * fy) % 2 == 0) {
                // Half the box is white: 255 * (n / 2) / n, truncated.
                EXPECT_EQ((std::vector<uint8_t>{127, 127, 127}), std::vector<uint8_t>(p, p + 3)) << tx << ", " << ty;
                ++checked;
            } else if (left && (top || bottom)) {
                COLORREF c = PatternAt(x0, y0);
                EXPECT_EQ((std::vector<uint8_t>{GetBValue(c), GetGValue(c), GetRValue(c)}), std::vector<uint8_t>(p, p + 3))
                    << tx << ", " << ty;
                ++checked;
            }
        }
    EXPECT_GT(checked, 1000);
}

} // namespace
