// Test helper: reads a demo picture as the engine does, so a test can compare a
// frame with a sprite, cursor or warp file whatever its TGA form (the demo
// run-length codes the pictures only the engine reads; Image::LoadTga takes
// uncompressed files only, as the game needs).
#pragma once

#include "Picture.h"
#include "gfx/Image.h"

#include <string.h>

#include <string>

// Loads the picture file at path into image as 32 bits with alpha. False, image
// empty, when the engine's reader refuses the file.
inline bool LoadSpritePicture(const std::string& path, Image& image) {
    Picture picture;
    std::string error;
    image.Clear();
    if (!LoadTga(path, picture, error) || !image.Create(picture.width, picture.height, true))
        return false;
    // Both keep rows top-down with blue, green, red, alpha bytes a pixel.
    memcpy(image.pixels.get(), picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t));
    return true;
}
