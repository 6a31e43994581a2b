// A 32-bit picture in memory and its uncompressed TGA file form.
#pragma once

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

// Reads an uncompressed true-colour TGA (type 2, 24 or 32 bits, either row
// order). 24-bit pictures get alpha 255. On failure returns false, leaves
// picture untouched and says why in error.
bool LoadTga(const std::string& path, Picture& picture, std::string& error);
// Parses TGA file bytes as LoadTga does.
bool ParseTga(const std::vector<uint8_t>& bytes, Picture& picture, std::string& error);
// Writes picture as a 32-bit top-down TGA. False when the file cannot be written.
bool SaveTga(const std::string& path, const Picture& picture);
