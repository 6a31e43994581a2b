// Built with REFERENCE_NAMESPACE set to one of the namespaces FrameReference.h declares.
#include "FrameReference.h"

#include <math.h>
#include <stddef.h>

namespace REFERENCE_NAMESPACE {

namespace {
// Both functions step through out by this row length, so the buffer needs 640 * 480 pixels without
// padding.
const int kWidth = 640;
const int kHeight = 480;
} // namespace

// Works out the column positions once, since they don't depend on the row, then mixes four
// panorama pixels per frame pixel.
void Project(uint32_t* out, const ReferencePicture& panorama, double yaw, double pitch, double fov) {
    const int w = panorama.width, h = panorama.height;
    const uint32_t* pixels = panorama.pixels;
    const double scale = w / 360.0, dpp = fov / kWidth;
    const int64_t turn = int64_t(w) * 256;
    uint32_t columns[kWidth]; // 1/256 pixel
    for (int x = 0; x < kWidth; ++x) {
        // The remainder keeps the sign, so a negative position gets a full turn added. With w
        // 2048, yaw 0 and fov 90, x = 0 gives -65562, which becomes 458726: column 1791 and
        // 230/256.
        const int64_t u = llround(((yaw + (x + 0.5 - kWidth / 2) * dpp) * scale - 0.5) * 256) % turn;
        columns[x] = uint32_t(u < 0 ? u + turn : u);
    }
    const int lastRow = (h - 1) * 256;
    for (int y = 0; y < kHeight; ++y, out += kWidth) {
        int v = int(llround((h / 2.0 - (pitch - (y + 0.5 - kHeight / 2) * dpp) * scale - 0.5) * 256));
        // Up to half a pixel past the outer rows' centres is clamped to the edge row; beyond that
        // the frame is black.
        if (v < -128 || v > lastRow + 128) {
            for (int x = 0; x < kWidth; ++x)
                out[x] = 0xFF000000u;
            continue;
        }
        v = v < 0 ? 0 : (v > lastRow ? lastRow : v);
        const uint32_t* row0 = pixels + size_t(v >> 8) * w;
        const uint32_t* row1 = pixels + size_t((v >> 8) + 1 < h ? (v >> 8) + 1 : h - 1) * w;
        const uint32_t fy = v & 255;
        for (int x = 0; x < kWidth; ++x) {
            // Six multiplies: red and blue side by side in one word, green alone;
            // across in 16-bit lanes, down in 32-bit ones.
            const uint32_t u = columns[x];
            // The right neighbour of the last column is column 0, which closes the seam.
            const uint32_t c0 = u >> 8, c1 = c0 + 1 == uint32_t(w) ? 0 : c0 + 1, fx = u & 255;
            const uint32_t a = row0[c0], b = row0[c1], c = row1[c0], d = row1[c1];
            const uint32_t m = 0x00FF00FFu;
            // A negative difference borrows across lanes, but the unsigned sum comes out right:
            // each lane ends at 255 * 256 or less.
            const uint32_t topRb = ((a & m) << 8) + ((b & m) - (a & m)) * fx;
            const uint32_t topG = ((a >> 8 & 255) << 8) + ((b >> 8 & 255) - (a >> 8 & 255)) * fx;
            const uint32_t lowRb = ((c & m) << 8) + ((d & m) - (c & m)) * fx;
            const uint32_t lowG = ((c >> 8 & 255) << 8) + ((d >> 8 & 255) - (c >> 8 & 255)) * fx;
            // The step down reaches 255 * 65536, too big for 16-bit lanes.
            const uint64_t top = (topRb & 0xFFFF) | uint64_t(topRb >> 16) << 32;
            const uint64_t low = (lowRb & 0xFFFF) | uint64_t(lowRb >> 16) << 32;
            // The constant adds one half to each lane, to round.
            const uint64_t rb = (top << 8) + (low - top) * fy + 0x0000800000008000ull;
            const uint32_t g = (topG << 8) + (lowG - topG) * fy + 32768;
            out[x] = 0xFF000000u | uint32_t(rb >> 48 & 255) << 16 | (g >> 16) << 8 | uint32_t(rb >> 16 & 255);
        }
    }
}

// Reads the frame it writes, so overlapping sprites depend on call order.
void Blend(uint32_t* out, const ReferencePicture& sprite, int x, int y) {
    const int w = sprite.width, h = sprite.height;
    for (int row = 0; row < h; ++row) {
        const uint32_t* src = sprite.pixels + size_t(row) * w;
        uint32_t* dst = out + size_t(row + y) * kWidth + x;
        for (int i = 0; i < w; ++i) {
            const uint32_t p = src[i], q = dst[i], a = p >> 24, na = 255 - a;
            // The weights sum to 255 and the division truncates: 200 at alpha 51 over 100 gives
            // 30600 / 255 = 120.
            const uint32_t r = ((p >> 16 & 255) * a + (q >> 16 & 255) * na) / 255;
            const uint32_t g = ((p >> 8 & 255) * a + (q >> 8 & 255) * na) / 255;
            const uint32_t b = ((p & 255) * a + (q & 255) * na) / 255;
            dst[i] = 0xFF000000u | r << 16 | g << 8 | b;
        }
    }
}

} // namespace REFERENCE_NAMESPACE
