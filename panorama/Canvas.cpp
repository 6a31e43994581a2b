#include "Canvas.h"

#include <algorithm>

namespace {

// x / 255 for x in 0..65025, exact.
inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

} // namespace

uint32_t BlendPixel(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst | 0xFF000000u;
    const uint32_t na = 255 - a;
    const uint32_t r = Div255(((src >> 16) & 0xFF) * a + ((dst >> 16) & 0xFF) * na);
    const uint32_t g = Div255(((src >> 8) & 0xFF) * a + ((dst >> 8) & 0xFF) * na);
    const uint32_t b = Div255((src & 0xFF) * a + (dst & 0xFF) * na);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

Canvas::Canvas() {
    m_frame.Create(kFrameWidth, kFrameHeight, 0xFF000000u);
}

void Canvas::Clear(uint32_t colour) {
    std::fill(m_frame.pixels.begin(), m_frame.pixels.end(), 0xFF000000u | colour);
}

void Canvas::Blend(const Picture& picture, int x, int y) {
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = std::min(x + picture.width, kFrameWidth);
    const int y1 = std::min(y + picture.height, kFrameHeight);
    for (int row = y0; row < y1; ++row) {
        const uint32_t* src = &picture.pixels[static_cast<size_t>(row - y) * picture.width + (x0 - x)];
        uint32_t* dst = Row(row) + x0;
        for (int col = x0; col < x1; ++col, ++src, ++dst)
            *dst = BlendPixel(*src, *dst);
    }
}
