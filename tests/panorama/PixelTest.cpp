// The pixel kernels against the plain arithmetic they stand for: blending by
// alpha, and the panorama's projection with either filter.
#include "Canvas.h"
#include "PanoramaView.h"

#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <random>

namespace {

uint32_t Channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 255;
}

// Each channel (src * a + dst * (255 - a)) / 255 rounded down, opaque.
uint32_t PlainBlend(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        result |= ((Channel(src, shift) * a + Channel(dst, shift) * (255 - a)) / 255) << shift;
    return result;
}

// The frame pixel (x, y) of picture under view as the plain formula gives it:
// the nearest picture pixel for filter 0, else the four nearest weighted by
// their distances in 1/256 pixel, rounded; black outside the picture.
uint32_t PlainProjection(const Picture& p, const View& view, int filter, int x, int y) {
    const double scale = p.width / 360.0;
    const double dpp = view.fov / kFrameWidth;
    const int64_t turn = int64_t(p.width) * 256;
    int64_t u = llround(((view.yaw + (x + 0.5 - kFrameWidth / 2) * dpp) * scale - 0.5) * 256) % turn;
    if (u < 0)
        u += turn;
    int64_t v =
        llround((p.height / 2.0 - (view.pitch - (y + 0.5 - kFrameHeight / 2) * dpp) * scale - 0.5) * 256);
    const int64_t last = int64_t(p.height - 1) * 256;
    if (v < -128 || v > last + 128)
        return 0xFF000000u;
    v = std::min(std::max(v, int64_t(0)), last);
    if (filter == 0)
        return p.At(int(((u + 128) >> 8) % p.width), int(std::min((v + 128) >> 8, int64_t(p.height - 1)))) |
               0xFF000000u;
    const int x0 = int(u >> 8), x1 = (x0 + 1) % p.width, y0 = int(v >> 8),
              y1 = std::min(y0 + 1, p.height - 1);
    const uint32_t fx = uint32_t(u & 255), fy = uint32_t(v & 255);
    uint32_t result = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = Channel(p.At(x0, y0), shift) * (256 - fx) * (256 - fy) +
                           Channel(p.At(x1, y0), shift) * fx * (256 - fy) +
                           Channel(p.At(x0, y1), shift) * (256 - fx) * fy +
                           Channel(p.At(x1, y1), shift) * fx * fy;
        result |= ((c + 32768) >> 16) << shift;
    }
    return result;
}

} // namespace

TEST(Blending, EveryAlphaAndChannelValueIsExact) {
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t s = 0; s < 256; ++s)
            for (uint32_t d = 0; d < 256; ++d) {
                const uint32_t src = (a << 24) | (s << 16) | ((255 - s) << 8) | ((s * 7) & 255);
                const uint32_t dst = (d << 16) | (((d * 3) & 255) << 8) | (255 - d);
                ASSERT_EQ(BlendPixel(src, dst), PlainBlend(src, dst)) << a << " " << s << " " << d;
            }
}

TEST(Blending, RowsBlendAsTheirPixelsWithEachMachineCode) {
    std::vector<BlendCode> codes = {BlendCode::Plain};
    if (BlendCodeInUse() == BlendCode::Avx2)
        codes.push_back(BlendCode::Avx2);
    std::mt19937 random(7);
    std::vector<uint32_t> src(64), dst(64);
    for (BlendCode code : codes) {
        // Every length up to past two vector steps, from an odd start, so that the tails count too.
        for (int count = 0; count <= 40; ++count) {
            for (uint32_t& p : src)
                p = random();
            for (uint32_t& p : dst)
                p = random();
            std::vector<uint32_t> expected = dst;
            for (int i = 0; i < count; ++i)
                expected[1 + i] = BlendPixel(src[3 + i], dst[1 + i]);
            BlendRow(dst.data() + 1, src.data() + 3, count, code);
            ASSERT_EQ(dst, expected) << "count " << count << (code == BlendCode::Avx2 ? " AVX2" : " plain");
        }
    }
}

TEST(Projection, EveryFramePixelIsThePlainFormulas) {
    Picture picture;
    picture.Create(997, 251, 0); // odd sizes: no row or column lines up with a vector
    std::mt19937 random(11);
    for (uint32_t& p : picture.pixels)
        p = random();
    const View views[] = {
        {0, 0, 90},       // the seam at yaw 0 in the middle
        {359.7f, 10, 60}, // the last column blends with the first
        {180, -40, 179},  // wide, the picture's bottom edge and black below
        {12.3f, 3, 1},    // a picture pixel over many frame pixels
    };
    Canvas canvas;
    for (const View& v : views) {
        PanoramaView view;
        view.Set(v);
        for (int filter = 0; filter <= 1; ++filter) {
            view.Render(canvas, picture, filter);
            int wrong = 0;
            for (int y = 0; y < kFrameHeight; ++y)
                for (int x = 0; x < kFrameWidth; ++x)
                    if (canvas.Frame().At(x, y) != PlainProjection(picture, view.Get(), filter, x, y) &&
                        ++wrong <= 3)
                        ADD_FAILURE() << "yaw " << v.yaw << " filter " << filter << " at " << x << "," << y;
            EXPECT_EQ(wrong, 0) << "yaw " << v.yaw << " filter " << filter;
        }
    }
}
