#include "Picture.h"

#include "FileBytes.h"

#include <stdio.h>

namespace {

const size_t kHeaderSize = 18;
// Guards against absurd sizes in a damaged header.
const int kMaxSide = 16384;

uint16_t Word(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

} // namespace

void Picture::Create(int w, int h, uint32_t colour) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, colour);
}

bool ParseTga(const std::vector<uint8_t>& bytes, Picture& picture, std::string& error) {
    if (bytes.size() < kHeaderSize) {
        error = "too short for a TGA header";
        return false;
    }
    const unsigned idLength = bytes[0];
    const unsigned colourMapType = bytes[1];
    const unsigned imageType = bytes[2];
    const unsigned mapLength = Word(bytes, 5);
    const unsigned mapEntryBits = bytes[7];
    const int width = Word(bytes, 12);
    const int height = Word(bytes, 14);
    const unsigned bits = bytes[16];
    const bool topDown = (bytes[17] & 0x20) != 0;
    if (imageType != 2) {
        error = "not an uncompressed true-colour TGA (type " + std::to_string(imageType) + ")";
        return false;
    }
    if (bits != 24 && bits != 32) {
        error = "unsupported depth of " + std::to_string(bits) + " bits";
        return false;
    }
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "bad size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    const size_t mapBytes = colourMapType ? static_cast<size_t>(mapLength) * ((mapEntryBits + 7) / 8) : 0;
    const size_t start = kHeaderSize + idLength + mapBytes;
    const size_t step = bits / 8;
    const size_t need = start + static_cast<size_t>(width) * height * step;
    if (bytes.size() < need) {
        error = "pixel data cut short";
        return false;
    }
    Picture result;
    result.Create(width, height, 0);
    const uint8_t* p = bytes.data() + start;
    for (int row = 0; row < height; ++row) {
        uint32_t* out = &result.pixels[static_cast<size_t>(topDown ? row : height - 1 - row) * width];
        for (int x = 0; x < width; ++x, p += step) {
            const uint32_t alpha = step == 4 ? p[3] : 255u;
            out[x] = (alpha << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
    }
    picture = std::move(result);
    return true;
}

bool LoadTga(const std::string& path, Picture& picture, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    return ParseTga(bytes, picture, error);
}

bool SaveTga(const std::string& path, const Picture& picture) {
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    uint8_t header[kHeaderSize] = {0, 0, 2};
    header[12] = static_cast<uint8_t>(picture.width);
    header[13] = static_cast<uint8_t>(picture.width >> 8);
    header[14] = static_cast<uint8_t>(picture.height);
    header[15] = static_cast<uint8_t>(picture.height >> 8);
    header[16] = 32;
    header[17] = 0x28; // top-down rows, 8 alpha bits
    bool ok = fwrite(header, 1, sizeof header, file) == sizeof header;
    const size_t count = picture.pixels.size();
    ok = ok && fwrite(picture.pixels.data(), 4, count, file) == count;
    return (fclose(file) == 0) && ok;
}
