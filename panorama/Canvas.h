// The 640x480 frame that every drawing step paints into.
#pragma once

#include "Picture.h"

const int kFrameWidth = 640;
const int kFrameHeight = 480;

class Canvas {
public:
    Canvas();

    // Fills the whole frame with colour (0xRRGGBB, opaque).
    void Clear(uint32_t colour);
    // Draws picture with its top-left corner at (x, y), clipped to the frame;
    // pixels are blended by their alpha.
    void Blend(const Picture& picture, int x, int y);
    // The frame as a picture (its pixels are the frame's).
    Picture& Frame() { return m_frame; }
    const Picture& Frame() const { return m_frame; }
    // Row y of the frame, for renderers that write whole rows.
    uint32_t* Row(int y) { return &m_frame.pixels[static_cast<size_t>(y) * kFrameWidth]; }

private:
    Picture m_frame;
};

// src over dst by src's alpha; the result is opaque. Each channel is
// (src * alpha + dst * (255 - alpha)) / 255, rounded down.
uint32_t BlendPixel(uint32_t src, uint32_t dst);

// The machine code that blends rows: for any x86-64 processor, or for those with AVX2.
enum class BlendCode { Plain, Avx2 };
// The code that Blend uses on this processor (Avx2 when it has AVX2).
BlendCode BlendCodeInUse();
// Blends count pixels of src over dst, each as BlendPixel does, with code; Avx2
// only where BlendCodeInUse() gives it.
void BlendRow(uint32_t* dst, const uint32_t* src, int count, BlendCode code);
