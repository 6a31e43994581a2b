#include "PanoramaView.h"

#include <math.h>

#include <algorithm>
#include <vector>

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
    // Picture pixels per degree, the same on both axes.
    const double scale = picture.width / 360.0;
    const double dpp = DegreesPerPixel();
    // Column and row of the picture for every frame column and row, in 1/256 pixel.
    std::vector<int64_t> us(kFrameWidth);
    std::vector<int64_t> vs(kFrameHeight);
    const int64_t fullTurn = int64_t(picture.width) * 256;
    for (int x = 0; x < kFrameWidth; ++x) {
        const double yaw = m_view.yaw + (x + 0.5 - kFrameWidth / 2) * dpp;
        int64_t u = llround((yaw * scale - 0.5) * 256);
        u %= fullTurn;
        us[x] = u < 0 ? u + fullTurn : u;
    }
    for (int y = 0; y < kFrameHeight; ++y) {
        const double pitch = m_view.pitch - (y + 0.5 - kFrameHeight / 2) * dpp;
        vs[y] = llround((picture.height / 2.0 - pitch * scale - 0.5) * 256);
    }
    const int64_t lastRow = int64_t(picture.height - 1) * 256;
    for (int y = 0; y < kFrameHeight; ++y) {
        uint32_t* out = canvas.Row(y);
        const int64_t v = vs[y];
        if (v < -128 || v > lastRow + 128) {
            std::fill(out, out + kFrameWidth, 0xFF000000u);
            continue;
        }
        const int64_t vc = std::min(std::max(v, int64_t(0)), lastRow);
        const int row0 = static_cast<int>(vc >> 8);
        const uint32_t* src0 = &picture.pixels[static_cast<size_t>(row0) * picture.width];
        if (filter <= 0) {
            const int rowN = static_cast<int>(std::min((vc + 128) >> 8, int64_t(picture.height - 1)));
            const uint32_t* srcN = &picture.pixels[static_cast<size_t>(rowN) * picture.width];
            for (int x = 0; x < kFrameWidth; ++x) {
                int col = static_cast<int>((us[x] + 128) >> 8);
                if (col >= picture.width)
                    col -= picture.width;
                out[x] = srcN[col] | 0xFF000000u;
            }
            continue;
        }
        const int row1 = std::min(row0 + 1, picture.height - 1);
        const uint32_t* src1 = &picture.pixels[static_cast<size_t>(row1) * picture.width];
        const uint32_t fy = static_cast<uint32_t>(vc & 255);
        for (int x = 0; x < kFrameWidth; ++x) {
            const int col0 = static_cast<int>(us[x] >> 8);
            const int col1 = col0 + 1 >= picture.width ? 0 : col0 + 1;
            const uint32_t fx = static_cast<uint32_t>(us[x] & 255);
            const uint32_t w00 = (256 - fx) * (256 - fy), w01 = fx * (256 - fy);
            const uint32_t w10 = (256 - fx) * fy, w11 = fx * fy;
            const uint32_t p00 = src0[col0], p01 = src0[col1], p10 = src1[col0], p11 = src1[col1];
            uint32_t result = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t c = ((p00 >> shift) & 0xFF) * w00 + ((p01 >> shift) & 0xFF) * w01 +
                                   ((p10 >> shift) & 0xFF) * w10 + ((p11 >> shift) & 0xFF) * w11;
                result |= ((c + 32768) >> 16) << shift;
            }
            out[x] = result;
        }
    }
}
