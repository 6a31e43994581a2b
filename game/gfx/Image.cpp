/*
 * Owns a packed pixel buffer and provides the copying, shrinking and mixing done on it. Create
 * sets size, format and stride together; FromPixels, and CopyFrom through it, fill the buffer that
 * Create makes. Downscale instead expects a target already created at its final size. Pixels are
 * located by stride and bytesPerPixel, so these must match the buffer.
 */
#include "gfx/Image.h"

#include <string.h>

#include <new>

bool Image::Create(int32_t newWidth, int32_t newHeight, bool withAlpha)
{
    // Clearing first makes each failure below leave an empty image.
    Clear();
    if (newWidth < 0 || newHeight < 0)
        return false;
    int32_t bpp = withAlpha ? 4 : 3;
    size_t size = static_cast<size_t>(bpp) * static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight);
    pixels.reset(new (std::nothrow) uint8_t[size ? size : 1]);
    if (!pixels)
        return false;
    width = newWidth;
    height = newHeight;
    hasAlpha = withAlpha ? 1 : 0;
    bytesPerPixel = bpp;
    stride = bpp * newWidth;
    return true;
}

bool Image::FromPixels(int32_t newWidth, int32_t newHeight, bool withAlpha, const uint8_t* source, bool flip)
{
    if (!Create(newWidth, newHeight, withAlpha))
        return false;
    for (int32_t y = 0; y < height; ++y) {
        // With flip and a height of 4, source row 0 lands in row 3.
        int32_t to = flip ? height - 1 - y : y;
        memcpy(pixels.get() + static_cast<size_t>(to) * stride, source + static_cast<size_t>(y) * stride, stride);
    }
    return true;
}

void Image::CopyFrom(const Image& source)
{
    // Copying from itself has to stop here, because Create would free the pixels about to be read.
    if (source.width == 0 || source.height == 0 || &source == this)
        return;
    FromPixels(source.width, source.height, source.hasAlpha != 0, source.pixels.get(), false);
}

void Image::CopyRectOut(int32_t x, int32_t y, int32_t rectWidth, int32_t rectHeight, uint8_t* dest, ptrdiff_t destStride) const
{
    size_t rowBytes = static_cast<size_t>(rectWidth) * bytesPerPixel;
    for (int32_t row = 0; row < rectHeight; ++row) {
        const uint8_t* from = pixels.get() + static_cast<size_t>(y + row) * stride + static_cast<size_t>(x) * bytesPerPixel;
        memcpy(dest + row * destStride, from, rowBytes);
    }
}

void Image::Downscale(const Image& source)
{
    if (width <= 0 || height <= 0 || !pixels || !source.pixels)
        return;
    // Whole factors only: 1920 x 1080 into 135 x 120 gives 14 and 9, so each box has 126 pixels
    // and the last 30 source columns are left out.
    int32_t fx = source.width / width;
    int32_t fy = source.height / height;
    // A source smaller than the target in either direction gives a factor of 0, and the average
    // would divide by zero.
    if (fx == 0 || fy == 0)
        return;
    uint32_t area = static_cast<uint32_t>(fx) * static_cast<uint32_t>(fy);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int32_t by = 0; by < fy; ++by) {
                const uint8_t* p = source.pixels.get() + static_cast<size_t>(y * fy + by) * source.stride
                                   + static_cast<size_t>(x * fx) * source.bytesPerPixel;
                for (int32_t bx = 0; bx < fx; ++bx, p += source.bytesPerPixel)
                    for (int32_t c = 0; c < source.bytesPerPixel; ++c)
                        sum[c] += p[c];
            }
            uint8_t* out = pixels.get() + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * bytesPerPixel;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>(sum[c] / area);
            if (hasAlpha)
                out[3] = source.hasAlpha ? static_cast<uint8_t>(sum[3] / area) : 255;
        }
    }
}

void Image::Clear()
{
    pixels.reset();
    width = height = 0;
    hasAlpha = 0;
    bytesPerPixel = 0;
    stride = 0;
}

int32_t BlendByBrightness(Image& image, const Image& background, int32_t x, int32_t y)
{
    size_t count = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::unique_ptr<uint8_t[]> back(new (std::nothrow) uint8_t[count * 4 + 1]);
    if (!back)
        return -1;
    // The rectangle is packed to the image's own row length, so one index walks both buffers.
    background.CopyRectOut(x, y, image.width, image.height, back.get(), static_cast<ptrdiff_t>(image.width) * 4);
    uint8_t* front = image.pixels.get();
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* b = back.get() + i * 4;
        uint8_t* f = front + i * 4;
        int brightness = (b[0] + b[1] + b[2] + b[3]) / 4;
        // Up to 70 the image stays, from 110 the background replaces it, and between them they
        // mix: brightness 90 gives 0.5, so 200 over 100 becomes 150.
        double t = brightness <= 70 ? 0.0 : brightness >= 110 ? 1.0 : (brightness - 70) / 40.0;
        for (int c = 0; c < 4; ++c)
            f[c] = static_cast<uint8_t>(f[c] * (1.0 - t) + b[c] * t);
    }
    return 0;
}
