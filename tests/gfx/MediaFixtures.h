// Small pictures and font sheets for the picture and text tests.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <vector>

#include "gfx/Image.h"

// The bytes of a TGA file: the 18-byte header and body as given.
inline std::vector<uint8_t> TgaBytes(int width, int height, int bits, int descriptor,
                                     const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8),
                                 uint8_t(bits), uint8_t(descriptor)};
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline const uint8_t* PixelAt(const Image& image, int x, int y)
{
    return image.pixels.get() + y * image.stride + x * image.bytesPerPixel;
}

inline uint8_t* PixelAt(Image& image, int x, int y)
{
    return image.pixels.get() + y * image.stride + x * image.bytesPerPixel;
}

// A 32-bit picture filled with one BGRA value.
inline void FillImage(Image& image, int width, int height, uint8_t b, uint8_t g, uint8_t r, uint8_t a)
{
    image.Create(width, height, true);
    for (int i = 0; i < width * height; ++i) {
        uint8_t* p = image.pixels.get() + i * 4;
        p[0] = b, p[1] = g, p[2] = r, p[3] = a;
    }
}

// A font sheet of 16 x 14 cells in which the ink of cell k is k + 1 (so a
// drawn character can be told by the alpha it leaves), except the cell's
// bottom row, which has no ink.
inline void WriteFixtureSheet(const char* path, int cellWidth, int cellHeight)
{
    const int columns = 16, rows = 14;
    Image sheet;
    sheet.Create(columns * cellWidth, rows * cellHeight, true);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) {
            int cell = (y / cellHeight) * columns + x / cellWidth;
            uint8_t ink = y % cellHeight == cellHeight - 1 ? 0 : uint8_t(cell + 1);
            uint8_t* p = PixelAt(sheet, x, y);
            p[0] = ink, p[1] = ink, p[2] = ink, p[3] = ink;
        }
    sheet.SaveTga(path);
}

// The ink the fixture sheet gives character code c.
inline int FixtureInk(unsigned char c) { return c - 33 + 1; }

inline bool FileExists(const char* path)
{
    FILE* f = fopen(path, "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}
