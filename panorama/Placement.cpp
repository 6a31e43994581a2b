/*
 * Works out which frame of a sprite shows at a given tick. Show keeps the start tick while the
 * sprite stays the same, and FrameAt hands the seconds since then to ChooseFrame.
 */
#include "Placement.h"

#include <math.h>

void Placement::Show(const std::string& n, float px, float py, int f, int l, int lp, float rate, uint32_t now) {
    const bool same = shown && name == n && first == f && last == l && loop == lp && fps == rate;
    shown = true;
    name = n;
    x = px;
    y = py;
    first = f;
    last = l;
    loop = lp;
    fps = rate;
    if (!same)
        startTick = now;
}

int Placement::FrameAt(uint32_t now) const {
    return ChooseFrame(first, last, loop, fps, (now - startTick) / 1000.0);
}

int ChooseFrame(int first, int last, int loop, float fps, double seconds) {
    if (loop < 0 || fps <= 0 || last < first || seconds <= 0)
        return first;
    // The addend lifts a product that rounding left just under a whole number.
    const double steps = floor(seconds * fps + 1e-6);
    const double length = double(last) - first + 1;
    if (steps < length)
        return first + static_cast<int>(steps);
    if (loop > last)
        return loop;
    // With first 0, last 9 and loop 4, step 13 is 3 beyond the 10 frames, the cycle is 6 long, and
    // frame 7 shows.
    const double beyond = steps - length;
    const double cycle = double(last) - loop + 1;
    return loop + static_cast<int>(fmod(beyond, cycle));
}
