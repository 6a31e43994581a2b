// A sprite shown somewhere (a screen channel, a warp channel, the cursor) and
// the frame it shows at a given time.
#pragma once

#include <stdint.h>
#include <string>

struct Placement {
    bool shown = false;
    std::string name;
    float x = 0, y = 0; // screen position, warp angles or cursor offset
    int first = 0, last = 0, loop = 0;
    float fps = 0;
    uint32_t startTick = 0; // when the frames began to run

    // Shows name with these frames; the frames go on running when name and
    // frames are those already shown (callers refresh a placement every frame),
    // and start again at now otherwise.
    void Show(const std::string& name, float x, float y, int first, int last, int loop, float fps, uint32_t now);
    void Hide() { *this = Placement(); }
    // The frame shown at now.
    int FrameAt(uint32_t now) const;
};

// The frame shown after seconds: first, first + 1, ... up to last at fps a
// second, then from loop to last again and again; a loop above last stays on
// loop. A negative loop, fps of 0 or below, or last below first stand still on first.
int ChooseFrame(int first, int last, int loop, float fps, double seconds);
