// The base of every game screen and popup: its controls, its own sprite
// channels and the warp shown behind it while it is open.
#pragma once

#include <stdint.h>
#include <vector>

#include "ui/Control.h"
#include "config/DataPaths.h"

class Screen {
public:
    // layerCount own channels; warp (null or empty: keep the current warp), at most 259 characters.
    Screen(int32_t layerCount, const char* warp);
    // Releases the control list, not the controls.
    virtual ~Screen();

    // Shows (on not 0) or hides the screen: channels, drawing and its warp. Returns 0.
    virtual int32_t SetActive(uint8_t on);
    // Gives the mouse state to every control in list order. Returns 0.
    virtual int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons);
    // Draws the controls.
    virtual void Draw();

    uint8_t active;
    int32_t firstLayer;
    int32_t layerCount;
    char warpFile[kPathMax];
    std::vector<Control*> controls;
};

// Screen 10: a screen that only hands all channels back when shown.
class BlankScreen : public Screen {
public:
    BlankScreen();
    // Shown: g_spriteIdCounter = 0; nothing else, the screen stays inactive.
    int32_t SetActive(uint8_t on) override;
};
