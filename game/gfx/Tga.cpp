// Reading and writing uncompressed true-colour TGA files.
#include "gfx/Image.h"
#include "gfx/ImageRegistry.h"

#include <stdio.h>
#include <string.h>

#include <new>

namespace {

const size_t kTgaHeaderSize = 18;
const uint8_t kDescriptorTopDown = 0x20;

// TGA keeps its 16-bit fields low byte first, so bytes 0x80, 0x02 read as 640 on any host.
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Only the low 16 bits are stored: 65536 would be written as 0.
void WriteU16(uint8_t* p, int32_t value)
{
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

} // namespace

bool Image::DecodeTga(const uint8_t* buffer, size_t length)
{
    Clear();
    if (length < kTgaHeaderSize)
        return false;
    // No image ID, no colour map, type 2 for uncompressed true colour. With both optional blocks
    // absent, the pixels start right after the 18-byte header.
    static const uint8_t expected[7] = {0, 0, 2, 0, 0, 0, 0};
    if (memcmp(buffer, expected, sizeof expected) != 0)
        return false;
    int32_t fileWidth = ReadU16(buffer + 12);
    int32_t fileHeight = ReadU16(buffer + 14);
    uint8_t bits = buffer[16];
    uint8_t descriptor = buffer[17];
    if (bits != 24 && bits != 32)
        return false;
    // 64-bit sizes: a 65535 x 65535 header must not wrap into a small length.
    uint64_t rowBytes = static_cast<uint64_t>(bits / 8) * static_cast<uint64_t>(fileWidth);
    uint64_t body = rowBytes * static_cast<uint64_t>(fileHeight);
    // The earlier length check keeps this subtraction from wrapping.
    if (length - kTgaHeaderSize < body)
        return false;
    // A 24-bit file has no alpha bytes to read, whatever its descriptor claims.
    bool withAlpha = bits == 32;
    if (!Create(fileWidth, fileHeight, withAlpha))
        return false;
    bool topDown = (descriptor & kDescriptorTopDown) != 0;
    for (int32_t y = 0; y < height; ++y) {
        // Rows are kept top first in memory, so a bottom-up file is flipped: with height 3, row 0
        // comes from stored row 2. The copy needs stride to equal rowBytes, the unpadded size the
        // length check used.
        int32_t stored = topDown ? y : height - 1 - y;
        memcpy(pixels.get() + static_cast<size_t>(y) * stride,
               buffer + kTgaHeaderSize + static_cast<size_t>(stored) * stride, stride);
    }
    return true;
}

bool Image::LoadTga(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (!file)
        return false;
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        size = ftell(file);
    if (size < 0 || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return false;
    }
    // The nothrow form gives null when memory runs out, so that case and a short read both return
    // false after the file is closed.
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size + 1]);
    bool whole = data && fread(data.get(), 1, size, file) == static_cast<size_t>(size);
    fclose(file);
    if (!whole)
        return false;
    return DecodeTga(data.get(), static_cast<size_t>(size));
}

void Image::SaveTga(const char* path) const
{
    FILE* file = fopen(path, "wb");
    if (!file)
        return;
    uint8_t header[kTgaHeaderSize] = {0};
    header[2] = 2;
    WriteU16(header + 12, width);
    WriteU16(header + 14, height);
    header[16] = hasAlpha ? 32 : 24;
    // Bit 0x20 marks the rows as top first, matching memory order; 0x28 adds the count of 8 alpha
    // bits.
    header[17] = hasAlpha ? 0x28 : 0x20;
    if (fwrite(header, 1, sizeof header, file) == sizeof header && pixels)
        fwrite(pixels.get(), 1, static_cast<size_t>(stride) * height, file);
    fclose(file);
}

void Image::SaveRegistered(int index) const
{
    const ImageEntry* entry = FindImageEntry(index);
    if (entry)
        SaveTga(entry->path.c_str());
}
