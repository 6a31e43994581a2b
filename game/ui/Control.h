// The base of the game's buttons, check boxes and sliders: a hit rectangle
// around a centre on the 640x480 screen, drawn with engine screen sprites in
// channels taken from g_spriteIdCounter each time its screen is shown.
#pragma once

#include <stdint.h>

#include "Engine.h"
#include "config/DataPaths.h"
#include "ui/GameCallback.h"

// ControlFlags bits.
const uint32_t ControlEnabled = 1; ///< reacts to the mouse
const uint32_t ControlVisible = 2; ///< drawn; the screens set it to their own active state
const uint32_t ControlLabel = 4;   ///< the label is drawn
const uint32_t ControlTooltip = 8; ///< has a tooltip (set after SetTooltip)
using ControlFlags = uint32_t;

// HandleMouse result bits.
const int32_t kMouseOver = 1;       ///< the mouse is over the control
const int32_t kMouseClick = 2;      ///< a click (a slider: its position changed)
const int32_t kMouseCheckFlip = 4;  ///< the check box changed

// Controls are members of their screens and die with them; none is deleted
// through this base, so it has no virtual destructor.
class Control {
public:
    /// Stores the engine, the number of body channels and the hit rectangle; loads g_widgetFont's sheet.
    Control(Engine* engine, int32_t bodyCount, int32_t centreX, int32_t centreY, int32_t halfWidth,
            int32_t halfHeight);

    /// The frame's mouse state (screen pixels; buttons non-zero while held). Result: kMouse* bits.
    virtual int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) = 0;
    /// Sets (on) or clears the bits of mask by the XOR rule: flips them when (flags & mask) > 0 differs from on.
    virtual void SetFlag(uint32_t mask, bool on);
    /// Shows the body by state, or clears it when not visible.
    virtual void Draw() = 0;
    /// Shows labelName in labelChannel when enabled, visible and labelled together; else clears it.
    virtual void DrawLabel();

    /// With show: label = counter, tooltip = counter + 1, body from counter + 2; the counter passes them. Returns 0.
    int32_t AllocateSpriteIds(bool show);
    /// Renders text as the tooltip picture under key (copied into tooltipKey) and registers it as a temporary sprite.
    void SetTooltip(const char* text, const char* key);
    /// True when (x, y) lies in the hit rectangle, edges included.
    bool Contains(int32_t x, int32_t y) const;

    uint8_t hovered = 0;  ///< the mouse is over it (buttons only)
    uint8_t pressed = 0;  ///< a mouse button went down on it and is held
    ControlFlags flags = ControlEnabled | ControlLabel;
    int32_t bodyChannel = 0;    ///< first body channel
    int32_t tooltipChannel = 0; ///< the tooltip's channel
    int32_t bodyCount;          ///< body channels: 1, a slider 2
    int32_t labelChannel = 0;   ///< the label's channel
    int32_t labelX = 0, labelY = 0;
    int32_t centreX, centreY;
    int32_t halfWidth, halfHeight;
    Engine* engine;
    char labelName[kPathMax] = "";  ///< never set: names no sprite, so the label shows nothing
    char tooltipKey[kPathMax] = ""; ///< the tooltip's sprite and image name
    GameCallback onHover;           ///< called while the mouse is over it

protected:
    /// True when the control is both enabled and visible, the state in which it takes the mouse.
    bool EnabledAndVisible() const;
    /// Registers the picture "<common>\data\<name>.tga" as the sprite name (not temporary, no hot spot).
    static void RegisterDataSprite(const char* name, int32_t frame);
    /// Shows name in channel at (x, y), frames 0..0, no loop, 25 fps.
    void ShowSprite(int32_t channel, const char* name, float x, float y);
    /// Clears channel.
    void ClearSprite(int32_t channel);
    /// Shows the tooltip 16 pixels above the cursor, when the control has one.
    void ShowTooltip(int32_t x, int32_t y);
    /// Clears the tooltip channel, when the control has a tooltip.
    void HideTooltip();
};
