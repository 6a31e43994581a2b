// The engine's frame done by a plain loop, as the benchmark's yardstick: the
// panorama projected with four-pixel blending, then sprites blended over it,
// with the engine's arithmetic (its pixels come out the same) and nothing
// else. FrameReference.cpp is compiled once for each compiler setting
// compared, each time into a namespace of its own.
#pragma once

#include <stdint.h>

struct ReferencePicture {
    int width = 0;
    int height = 0;
    const uint32_t* pixels = nullptr; // 0xAARRGGBB, rows top-down
};

#define DECLARE_FRAME_REFERENCE(space)                                                                       \
    namespace space {                                                                                        \
    /* Paints the 640x480 frame out with panorama (covering the full turn) under the view, in degrees. */    \
    void Project(uint32_t* out, const ReferencePicture& panorama, double yaw, double pitch, double fov);     \
    /* Blends sprite by its alpha over the frame out, its top-left corner at (x, y) and all of it inside. */ \
    void Blend(uint32_t* out, const ReferencePicture& sprite, int x, int y);                                 \
    }

// -O2, as a plain build compiles it.
DECLARE_FRAME_REFERENCE(reference_o2)
// -O3 -march=native: the best the compiler makes of it for this very processor.
DECLARE_FRAME_REFERENCE(reference_native)
