// A push button: normal, "_over" and "_down" pictures, and a click callback.
#pragma once

#include "ui/Control.h"

class Button : public Control {
public:
    /// One body channel; registers name, name_over and name_down from "<common>\data\<name>.tga".
    Button(Engine* engine, const char* name, int32_t centreX, int32_t centreY, int32_t halfWidth,
           int32_t halfHeight);

    /// Hover, press, drag and click as the button's state machine; calls onHover and onClick.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The down, over or normal picture at the centre; clears body and tooltip when not visible.
    void Draw() override;

    char image[kPathMax];     ///< the normal picture's sprite name
    char overImage[kPathMax]; ///< image + "_over"
    char downImage[kPathMax]; ///< image + "_down"
    GameCallback onClick;
};
