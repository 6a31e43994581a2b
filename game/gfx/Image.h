// A 24- or 32-bit picture in memory, and the operations the game draws with.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>

class Image {
public:
    int32_t width = 0;          ///< pixels per row
    int32_t height = 0;         ///< rows
    std::unique_ptr<uint8_t[]> pixels; ///< rows top-down, blue, green, red[, alpha]; null when empty
    uint8_t hasAlpha = 0;       ///< 1 when each pixel carries alpha
    int32_t bytesPerPixel = 0;  ///< 4 with alpha, else 3
    int32_t stride = 0;         ///< bytesPerPixel * width; rows are not padded

    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    Image(Image&&) = default;
    Image& operator=(Image&&) = default;

    /// Sets the size and format and gives the image a new, uninitialised pixel buffer. False (and an empty image) when no memory could be had.
    bool Create(int32_t width, int32_t height, bool hasAlpha);
    /// Create, then copies height rows of stride bytes from source; flip puts source row y at row height - 1 - y. False when no memory.
    bool FromPixels(int32_t width, int32_t height, bool hasAlpha, const uint8_t* source, bool flip);
    /// Becomes an exact copy of source when source has a non-zero size; otherwise nothing happens.
    void CopyFrom(const Image& source);
    /// Copies the rectangle (x, y, width, height), which lies inside the image, into dest, one row every destStride bytes.
    void CopyRectOut(int32_t x, int32_t y, int32_t width, int32_t height, uint8_t* dest, ptrdiff_t destStride) const;
    /// Fills this image, already created at its target size, with box averages of the larger source.
    void Downscale(const Image& source);
    /// Frees the pixels and makes the image empty.
    void Clear();

    /// Decodes a whole uncompressed TGA file held in buffer[0..length). The old pixels are released first; false (empty image) when the file is not accepted.
    bool DecodeTga(const uint8_t* buffer, size_t length);
    /// Reads and decodes a TGA file. False when it cannot be opened or read whole (image unchanged) or is not accepted (image empty).
    bool LoadTga(const char* path);
    /// Writes the image as a top-down TGA file; nothing is written when the file cannot be created.
    void SaveTga(const char* path) const;
    /// SaveTga to the path of image registry entry index; nothing for an index not registered.
    void SaveRegistered(int index) const;
};

/// Mixes the background rectangle at (x, y) of image's size into image by the background's brightness. Both have 4 bytes a pixel and the rectangle lies inside background. 0, or -1 when no working memory could be had.
int32_t BlendByBrightness(Image& image, const Image& background, int32_t x, int32_t y);
