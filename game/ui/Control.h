// The base of the game's buttons, check boxes and sliders: a hit rectangle
// around a centre on the 640x480 screen.
#pragma once

#include <stdint.h>

#include "Engine.h"

class Control {
public:
    // Stores the engine, the number of body channels and the hit rectangle.
    Control(Engine* engine, int32_t bodyCount, int32_t centreX, int32_t centreY, int32_t halfWidth,
            int32_t halfHeight);

    // The frame's mouse state, given by the screen that holds the control.
    virtual int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) = 0;

    // True when (x, y) lies in the hit rectangle, edges included.
    bool Contains(int32_t x, int32_t y) const;

    int32_t bodyCount;
    int32_t centreX, centreY;
    int32_t halfWidth, halfHeight;
    Engine* engine;
};
