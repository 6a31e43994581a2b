// The base of every game screen and popup: its controls, its own sprite
// channels and the warp shown behind it while it is open.
#pragma once

#include <stdint.h>
#include <vector>

#include "ui/Control.h"
#include "config/DataPaths.h"

// The centre of the 640x480 screen, where the screens centre their pictures.
const float kScreenCentreX = 320.0f;
const float kScreenCentreY = 240.0f;

class Screen {
public:
    /// layerCount own channels; warp (null or empty: keep the current warp), at most 259 characters.
    Screen(int32_t layerCount, const char* warp);
    /// Releases the control list, not the controls.
    virtual ~Screen();

    /// Shows (on not 0) or hides the screen: the controls' channels, its own, the drawing and its warp.
    /// Nothing when already in that state. Returns 0.
    virtual int32_t SetActive(uint8_t on);
    /// Gives the mouse state to every control in list order, ignoring their results. Returns 0.
    virtual int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons);
    /// Draw, then DrawLabel, of every control in list order.
    virtual void Draw();

    uint8_t active;
    int32_t firstLayer;
    int32_t layerCount;
    char warpFile[kPathMax];
    std::vector<Control*> controls;

protected:
    /// The concrete screens' mouse handling: RestoreCursorState, then Screen::HandleMouse. Returns 0.
    int32_t HandleMouseWithCursor(int32_t x, int32_t y, uint32_t buttons);
    /// Control::SetFlag(ControlVisible, active) on every control: visible exactly while shown.
    void ShowControlsWhileActive();
};

/// The cursor numbers of the menus, the letters screen and the popups: g_cursorOnIdle = 0 and
/// SelectCursor(0, 0), then g_cursorOnTest = 1 and SelectCursor(1, 1).
void ApplyMenuCursorNumbers();
/// Shows name centred on the screen in channel, still on frame 0.
void ShowCentredScreenSprite(int32_t channel, const char* name);
/// Clears screen sprite channel.
void ClearScreenChannel(int32_t channel);
