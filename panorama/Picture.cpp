#include "Picture.h"

#include "FileBytes.h"

#include <stdio.h>

#include <algorithm>

namespace {

const size_t kHeaderSize = 18;
const unsigned kUncompressed = 2;
const unsigned kRunLength = 10;
const uint8_t kRunPacket = 0x80; // packet header bit: one pixel repeated, else raw pixels
const uint8_t kPacketCount = 0x7F; // packet header bits: the pixel count minus one
const size_t kMaxPacket = kPacketCount + 1u; // the most pixels one packet gives
const uint8_t kTopDown = 0x20;   // descriptor bit: the first row in the file is the top row
// Guards against absurd sizes in a damaged header.
const int kMaxSide = 16384;

// Little-endian 16-bit value; the caller makes sure that at + 1 is inside the data.
uint16_t Word(const uint8_t* b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// File bytes are blue, green, red and, at four bytes a pixel, alpha. Three-byte pixels become
// opaque: 10 20 30 in hex gives 0xFF302010.
uint32_t Pixel(const uint8_t* p, size_t step) {
    const uint32_t alpha = step == 4 ? p[3] : 255u;
    return (alpha << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

struct TgaHeader {
    bool runLength = false;
    bool topDown = false;
    int width = 0;
    int height = 0;
    size_t step = 0;  // bytes a pixel
    size_t start = 0; // where the pixel data begins
};

// Fills header only as far as the checks pass, so its values count only after a true result. The
// pixel data may still be missing or short; DecodePixels finds that out.
bool ReadHeader(const uint8_t* data, size_t size, TgaHeader& header, std::string& error) {
    if (size < kHeaderSize) {
        error = "too short for a TGA header";
        return false;
    }
    const unsigned idLength = data[0];
    const unsigned colourMapType = data[1];
    const unsigned imageType = data[2];
    const unsigned mapLength = Word(data, 5);
    const unsigned mapEntryBits = data[7];
    const unsigned bits = data[16];
    if (imageType != kUncompressed && imageType != kRunLength) {
        error = "not a true-colour TGA, uncompressed or run-length (type " + std::to_string(imageType) + ")";
        return false;
    }
    if (bits != 24 && bits != 32) {
        error = "unsupported depth of " + std::to_string(bits) + " bits";
        return false;
    }
    header.width = Word(data, 12);
    header.height = Word(data, 14);
    if (header.width <= 0 || header.height <= 0 || header.width > kMaxSide || header.height > kMaxSide) {
        error = "bad size " + std::to_string(header.width) + "x" + std::to_string(header.height);
        return false;
    }
    // A true-colour file may still carry a colour map, which has to be stepped over. Entry bits
    // round up to whole bytes: 256 entries of 15 bits take 512 bytes.
    const size_t mapBytes = colourMapType ? static_cast<size_t>(mapLength) * ((mapEntryBits + 7) / 8) : 0;
    header.runLength = imageType == kRunLength;
    header.topDown = (data[17] & kTopDown) != 0;
    header.step = bits / 8;
    header.start = kHeaderSize + idLength + mapBytes;
    return true;
}

// Whether the size bytes can hold the pixels the header promises: uncompressed,
// every pixel's value; run-length, at least a packet byte and a pixel value for
// each kMaxPacket pixels. Tells a damaged header before anything is allocated.
bool CanHoldPixels(const TgaHeader& h, size_t size) {
    const size_t total = static_cast<size_t>(h.width) * h.height;
    const size_t least = h.runLength ? (total + kMaxPacket - 1) / kMaxPacket * (1 + h.step) : total * h.step;
    return h.start <= size && size - h.start >= least;
}

// Decodes the pixels in file row order into out, or only checks them when out
// is null. Run and raw packets may cross rows, never the picture's end.
bool DecodePixels(const uint8_t* data, size_t size, const TgaHeader& h, uint32_t* out, std::string& error) {
    const size_t total = static_cast<size_t>(h.width) * h.height;
    if (!h.runLength) {
        if (!CanHoldPixels(h, size)) {
            error = "pixel data cut short";
            return false;
        }
        if (out) {
            const uint8_t* p = data + h.start;
            for (size_t i = 0; i < total; ++i, p += h.step)
                out[i] = Pixel(p, h.step);
        }
        return true;
    }
    size_t at = h.start;
    size_t done = 0;
    while (done < total) {
        if (at >= size) {
            error = "pixel data cut short at pixel " + std::to_string(done);
            return false;
        }
        const uint8_t packet = data[at++];
        const size_t count = (packet & kPacketCount) + 1u;
        if (count > total - done) {
            error = "a packet at pixel " + std::to_string(done) + " runs past the picture's end";
            return false;
        }
        const bool run = (packet & kRunPacket) != 0;
        const size_t bytes = run ? h.step : count * h.step;
        if (bytes > size - at) {
            error = "pixel data cut short at pixel " + std::to_string(done);
            return false;
        }
        if (out) {
            if (run) {
                std::fill_n(out + done, count, Pixel(data + at, h.step));
            } else {
                const uint8_t* p = data + at;
                for (size_t i = 0; i < count; ++i, p += h.step)
                    out[done + i] = Pixel(p, h.step);
            }
        }
        at += bytes;
        done += count;
    }
    return true;
}

} // namespace

void Picture::Create(int w, int h, uint32_t colour) {
    width = w;
    height = h;
    pixels.assign(static_cast<size_t>(w) * h, colour);
}

bool ParseTga(const uint8_t* data, size_t size, Picture& picture, std::string& error) {
    TgaHeader header;
    if (!ReadHeader(data, size, header, error))
        return false;
    if (!CanHoldPixels(header, size)) {
        // Such bytes cannot decode: checking alone finds the reason, with no pixels allocated.
        DecodePixels(data, size, header, nullptr, error);
        return false;
    }
    Picture result;
    result.Create(header.width, header.height, 0);
    if (!DecodePixels(data, size, header, result.pixels.data(), error))
        return false;
    if (!header.topDown) {
        const size_t w = static_cast<size_t>(header.width);
        uint32_t* p = result.pixels.data();
        for (size_t top = 0, bottom = header.height - 1u; top < bottom; ++top, --bottom)
            std::swap_ranges(p + top * w, p + (top + 1) * w, p + bottom * w);
    }
    picture = std::move(result);
    return true;
}

bool ParseTga(const std::vector<uint8_t>& bytes, Picture& picture, std::string& error) {
    return ParseTga(bytes.data(), bytes.size(), picture, error);
}

bool CheckTga(const uint8_t* data, size_t size, std::string& error) {
    TgaHeader header;
    return ReadHeader(data, size, header, error) && DecodePixels(data, size, header, nullptr, error);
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
    // The bytes not set here stay zero, meaning no id text and no colour map, so the pixels follow
    // the header directly.
    uint8_t header[kHeaderSize] = {0, 0, kUncompressed};
    header[12] = static_cast<uint8_t>(picture.width);
    header[13] = static_cast<uint8_t>(picture.width >> 8);
    header[14] = static_cast<uint8_t>(picture.height);
    header[15] = static_cast<uint8_t>(picture.height >> 8);
    header[16] = 32;
    header[17] = kTopDown | 8; // top-down rows, 8 alpha bits
    bool ok = fwrite(header, 1, sizeof header, file) == sizeof header;
    const size_t count = picture.pixels.size();
    // Pixels go out as they lie in memory, which on a little-endian machine is the blue, green,
    // red, alpha order that Pixel reads.
    ok = ok && fwrite(picture.pixels.data(), 4, count, file) == count;
    // fclose comes first so that the file is closed even after a failed write; it can itself fail
    // when buffered data is flushed, and that counts as a failed save.
    return (fclose(file) == 0) && ok;
}
