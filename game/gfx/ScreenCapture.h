// The screen capture that becomes the save thumbnail.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "gfx/Image.h"

const int32_t kThumbnailWidth = 135;
const int32_t kThumbnailHeight = 120;

/// A header for a bottom-up 24-bit BI_RGB picture; width and height are taken as unsigned 16-bit values and rows are padded to 4 bytes.
BITMAPINFO MakeBitmapInfo24(int32_t width, int32_t height);
/// Builds a top-down picture without alpha from bottom-up 24-bit rows of rowSize bytes each.
bool ImageFromBottomUpRows(Image& out, const uint8_t* rows, int32_t width, int32_t height, int32_t rowSize);
/// Captures the whole screen and box-downscales it into thumbnail (135 x 120, with alpha). 0, or the failing call's error code, in which case thumbnail is unchanged.
DWORD CaptureThumbnail(Image& thumbnail);
