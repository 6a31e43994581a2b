// A horizontal slider: a track and a knob on a grid of positions; its plus
// and minus buttons are built but never drawn or hit-tested.
#pragma once

#include "ui/Button.h"

class Slider : public Control {
public:
    /// Two body channels (knob, track); registers track, knob and knob_down; positions and position as given.
    Slider(Engine* engine, const char* track, const char* knob, int32_t centreX, int32_t centreY,
           int32_t halfWidth, int32_t halfHeight, int32_t positions, int32_t position);

    /// Inside the track zone a held button moves the knob to x; 2 when the position changed (onChange called).
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// Applies the same call to plusButton, minusButton, then itself.
    void SetFlag(uint32_t mask, bool on) override;
    /// Track at the centre, knob at its grid offset; clears both when not visible.
    void Draw() override;

    /// position = min(positions x value, positions - 1) truncated; calls onChange(position / (positions - 1)).
    void SetFraction(float value);
    /// True when (x, y) lies in the track zone: 10 pixels in from each side, full height, edges included.
    bool InTrackZone(int32_t x, int32_t y) const;

    int32_t positions;
    int32_t position;
    char trackImage[kPathMax] = "";
    char knobImage[kPathMax] = "";
    char knobDownImage[kPathMax] = "";
    Button plusButton;
    Button minusButton;
    GameCallback onChange; ///< kind void(float value)
};
