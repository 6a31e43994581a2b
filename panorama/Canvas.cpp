#include "Canvas.h"

#include <algorithm>

namespace {

// Red and blue sit side by side in one word, each in a 16-bit lane, so that
// one multiply serves both; x / 255 is (x + 1 + (x >> 8)) >> 8, exact for
// x <= 65025, in each lane. Without branches the row loop vectorises.
inline __attribute__((always_inline)) uint32_t Over(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    const uint32_t na = 255 - a;
    uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * na;
    uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * na;
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = (g + 1 + (g >> 8)) >> 8;
    return 0xFF000000u | rb | (g << 8);
}

inline __attribute__((always_inline)) void OverRow(uint32_t* __restrict dst, const uint32_t* __restrict src,
                                                   int count) {
    for (int i = 0; i < count; ++i)
        dst[i] = Over(src[i], dst[i]);
}

void OverRowPlain(uint32_t* dst, const uint32_t* src, int count) {
    OverRow(dst, src, count);
}

// The same loop compiled for AVX2, eight pixels a step; only called where the
// processor has it, so the program still runs on any x86-64.
__attribute__((target("avx2"))) void OverRowAvx2(uint32_t* dst, const uint32_t* src, int count) {
    OverRow(dst, src, count);
}

} // namespace

uint32_t BlendPixel(uint32_t src, uint32_t dst) {
    return Over(src, dst);
}

BlendCode BlendCodeInUse() {
    static const BlendCode code = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? BlendCode::Avx2 : BlendCode::Plain;
    }();
    return code;
}

void BlendRow(uint32_t* dst, const uint32_t* src, int count, BlendCode code) {
    if (code == BlendCode::Avx2)
        OverRowAvx2(dst, src, count);
    else
        OverRowPlain(dst, src, count);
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
    if (x1 <= x0)
        return;
    const BlendCode code = BlendCodeInUse();
    for (int row = y0; row < y1; ++row)
        BlendRow(Row(row) + x0, &picture.pixels[static_cast<size_t>(row - y) * picture.width + (x0 - x)],
                 x1 - x0, code);
}
