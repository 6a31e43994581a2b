// A 32-bit picture in memory and its TGA file form.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string>
#include <vector>

// Pixels are 0xAARRGGBB words (blue, green, red, alpha in memory), rows top-down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    // Makes a width x height picture filled with colour.
    void Create(int w, int h, uint32_t colour);
    // The pixel at (x, y); the caller keeps x and y inside the picture.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Empty() const { return pixels.empty(); }
};

// Reads a true-colour TGA file (a .tga or .vr picture): uncompressed (type 2)
// or run-length (type 10), 24 or 32 bits, either row order. 24-bit pictures
// get alpha 255. On failure returns false, leaves picture untouched and says
// why in error.
bool LoadTga(const std::string& path, Picture& picture, std::string& error);
// Parses TGA file bytes as LoadTga does.
bool ParseTga(const std::vector<uint8_t>& bytes, Picture& picture, std::string& error);
// Parses the size bytes at data as LoadTga does; never reads beyond them.
bool ParseTga(const uint8_t* data, size_t size, Picture& picture, std::string& error);
// Whether the size bytes at data decode as ParseTga would, without keeping pixels.
bool CheckTga(const uint8_t* data, size_t size, std::string& error);
// Writes picture as a 32-bit top-down TGA. False when the file cannot be written.
bool SaveTga(const std::string& path, const Picture& picture);
