// Screen 4, the options menu over "Options_Menu.vr": the filtering slider, the
// "Show Notes" check box and back; the two volume sliders are built but never shown.
#pragma once

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Slider.h"
#include "ui/Screen.h"

class OptionsMenu : public Screen {
public:
    /// No layer, warp "Options_Menu.vr"; applies the four options through their callbacks at once.
    OptionsMenu();
    ~OptionsMenu() override;

    /// RestoreCursorState, then the controls. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// While active: the menu cursor numbers and the options applied again; the volume sliders stay hidden.
    void Draw() override;

    Slider musicSlider;
    Slider soundSlider;
    Slider filterSlider;
    CheckBox showNotesBox;
    Button backButton;
    Button showNotesZone; ///< "fake": shows its tooltip only
    Button filteringZone; ///< "fake": shows its tooltip only
};
