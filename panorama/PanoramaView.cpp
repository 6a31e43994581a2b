#include "PanoramaView.h"

#include <emmintrin.h>
#include <math.h>

#include <algorithm>

namespace {

// Where a frame column falls in the panorama picture.
struct Column {
    uint32_t left;    // the picture column at or left of it
    uint32_t right;   // the next one, the first again after the last
    uint32_t nearest; // the nearest one
    int32_t weights;  // 256 - fraction and fraction (1/256 pixel), as two 16-bit lanes
};

// u: the picture column in 1/256 pixel, below width * 256.
Column MakeColumn(uint32_t u, uint32_t width) {
    Column c;
    const uint32_t fraction = u & 255;
    c.left = u >> 8;
    c.right = c.left + 1 >= width ? 0 : c.left + 1;
    c.nearest = (u + 128) >> 8;
    if (c.nearest >= width)
        c.nearest -= width;
    c.weights = static_cast<int32_t>((fraction << 16) | (256 - fraction));
    return c;
}

// The column's two pixels of row as 16-bit lanes with their channels paired,
// b0 b1 g0 g1 r0 r1 a0 a1, ready for a multiply-add by the column's weights.
inline __m128i ChannelPairs(const uint32_t* row, const Column& c) {
    __m128i pixels;
    if (c.right == c.left + 1) {
        pixels = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + c.left));
    } else {
        pixels = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(row[c.left])),
                                    _mm_cvtsi32_si128(static_cast<int>(row[c.right])));
    }
    const __m128i words = _mm_unpacklo_epi8(pixels, _mm_setzero_si128());
    return _mm_unpacklo_epi16(words, _mm_srli_si128(words, 8));
}

// One frame row blended from two picture rows, fy/256 of the way from top to
// bottom: each channel is (the four nearest pixels' sum weighted by
// (256 - fx or fx) * (256 - fy or fy) + 32768) >> 16. Across, a multiply-add
// gives each row's sum exactly (at most 65280); down, floats finish it, exact
// too: every value stays a whole number below 2^24, which their 24-bit
// mantissa holds. SSE2 is part of every x86-64 processor.
void FilterRow(uint32_t* out, const uint32_t* top, const uint32_t* bottom, int fy, const Column* columns) {
    const __m128 down = _mm_set1_ps(static_cast<float>(fy));
    const __m128 whole = _mm_set1_ps(256.0f);
    const __m128 unit = _mm_set1_ps(1.0f / 65536);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (int x = 0; x < kFrameWidth; ++x) {
        const Column& c = columns[x];
        const __m128i weights = _mm_set1_epi32(c.weights);
        const __m128 upper = _mm_cvtepi32_ps(_mm_madd_epi16(ChannelPairs(top, c), weights));
        const __m128 lower = _mm_cvtepi32_ps(_mm_madd_epi16(ChannelPairs(bottom, c), weights));
        const __m128 sum = _mm_add_ps(_mm_mul_ps(upper, whole), _mm_mul_ps(_mm_sub_ps(lower, upper), down));
        __m128i channels = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sum, unit), half));
        channels = _mm_packs_epi32(channels, channels);
        channels = _mm_or_si128(_mm_packus_epi16(channels, channels), opaque);
        out[x] = static_cast<uint32_t>(_mm_cvtsi128_si32(channels));
    }
}

} // namespace

float WrapDegrees(float angle) {
    float a = fmodf(angle, 360.0f);
    if (a < 0)
        a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

void PanoramaView::SetClip(float yawRange, float pitchLimit) {
    m_yawRange = yawRange;
    m_pitchLimit = fabsf(pitchLimit);
    Set(m_view);
}

void PanoramaView::Set(const View& view) {
    View v = view;
    v.fov = std::min(std::max(v.fov, 1.0f), 179.0f);
    v.pitch = std::min(std::max(v.pitch, -m_pitchLimit), m_pitchLimit);
    if (m_yawRange >= 360.0f) {
        v.yaw = WrapDegrees(v.yaw);
    } else {
        const float half = std::max(m_yawRange, 0.0f) / 2;
        float yaw = WrapDegrees(v.yaw);
        if (yaw > 180.0f)
            yaw -= 360.0f;
        v.yaw = std::min(std::max(yaw, -half), half);
    }
    m_view = v;
}

void PanoramaView::Turn(float yawDegrees, float pitchDegrees) {
    View v = m_view;
    v.yaw += yawDegrees;
    v.pitch += pitchDegrees;
    Set(v);
}

void PanoramaView::AnglesAt(int x, int y, float* yaw, float* pitch) const {
    const float dpp = DegreesPerPixel();
    *yaw = WrapDegrees(m_view.yaw + (x + 0.5f - kFrameWidth / 2) * dpp);
    *pitch = m_view.pitch - (y + 0.5f - kFrameHeight / 2) * dpp;
}

void PanoramaView::PositionOf(float yaw, float pitch, float* x, float* y) const {
    float dyaw = WrapDegrees(yaw - m_view.yaw);
    if (dyaw > 180.0f)
        dyaw -= 360.0f;
    const float dpp = DegreesPerPixel();
    *x = kFrameWidth / 2 + dyaw / dpp;
    *y = kFrameHeight / 2 - (pitch - m_view.pitch) / dpp;
}

void PanoramaView::Render(Canvas& canvas, const Picture& picture, int filter) const {
    if (picture.Empty()) {
        canvas.Clear(0);
        return;
    }
    const int width = picture.width;
    // Picture pixels per degree, the same on both axes.
    const double scale = width / 360.0;
    const double dpp = DegreesPerPixel();
    // Every frame column's picture column in 1/256 pixel, within one turn.
    Column columns[kFrameWidth];
    const int64_t fullTurn = int64_t(width) * 256;
    for (int x = 0; x < kFrameWidth; ++x) {
        const double yaw = m_view.yaw + (x + 0.5 - kFrameWidth / 2) * dpp;
        int64_t u = llround((yaw * scale - 0.5) * 256) % fullTurn;
        if (u < 0)
            u += fullTurn;
        columns[x] = MakeColumn(static_cast<uint32_t>(u), static_cast<uint32_t>(width));
    }
    const int64_t lastRow = int64_t(picture.height - 1) * 256;
    for (int y = 0; y < kFrameHeight; ++y) {
        uint32_t* out = canvas.Row(y);
        const double pitch = m_view.pitch - (y + 0.5 - kFrameHeight / 2) * dpp;
        const int64_t v = llround((picture.height / 2.0 - pitch * scale - 0.5) * 256);
        if (v < -128 || v > lastRow + 128) {
            std::fill(out, out + kFrameWidth, 0xFF000000u);
            continue;
        }
        const int64_t vc = std::min(std::max(v, int64_t(0)), lastRow);
        const int row0 = static_cast<int>(vc >> 8);
        if (filter <= 0) {
            const int rowN = static_cast<int>(std::min((vc + 128) >> 8, int64_t(picture.height - 1)));
            const uint32_t* src = &picture.pixels[static_cast<size_t>(rowN) * width];
            for (int x = 0; x < kFrameWidth; ++x)
                out[x] = src[columns[x].nearest] | 0xFF000000u;
            continue;
        }
        const int row1 = std::min(row0 + 1, picture.height - 1);
        FilterRow(out, &picture.pixels[static_cast<size_t>(row0) * width],
                  &picture.pixels[static_cast<size_t>(row1) * width], static_cast<int>(vc & 255), columns);
    }
}
