// The check box: a button that shows its "_down" picture while checked.
#pragma once

#include "ui/Button.h"

class CheckBox : public Button {
public:
    /// A button of the same arguments, unchecked.
    CheckBox(Engine* engine, const char* name, int32_t centreX, int32_t centreY, int32_t halfWidth,
             int32_t halfHeight);

    /// Draws first, then flips checked on a click inside; calls onHover and onChange(checked).
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// downImage while checked, else image; clears the body (not the tooltip) when not visible.
    void Draw() override;

    /// Nothing for the current state or when disabled; else stores it, redraws when visible, calls onChange.
    void SetChecked(uint8_t state);

    uint8_t checked = 0;
    GameCallback onChange; ///< kind void(uint8_t state)
};
