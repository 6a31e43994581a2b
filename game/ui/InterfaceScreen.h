// Screen 2, the game bar: the bar picture with the notebook and inventory buttons.
#pragma once

#include "ui/Button.h"
#include "ui/Screen.h"

class InterfaceScreen : public Screen {
public:
    /// One layer, no warp; picture (null: none) is registered as the sprite of "<picture>.tga" in the
    /// folder current when the sprites load.
    explicit InterfaceScreen(const char* picture);
    ~InterfaceScreen() override;

    /// RestoreCursorState, then the buttons. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The picture centred in firstLayer while active (cleared otherwise), the buttons visible exactly while active.
    void Draw() override;

    char picture[kPathMax]; ///< the bar picture's sprite name; empty for none
    Button notebookButton;
    Button inventoryButton;
};
