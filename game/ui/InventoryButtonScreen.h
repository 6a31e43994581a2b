// Screen 1: the game bar's inventory button alone, opened by the level scripts.
#pragma once

#include "ui/Button.h"
#include "ui/Screen.h"

class InventoryButtonScreen : public Screen {
public:
    /// No layer, no warp; the inventory button as the game bar has it.
    InventoryButtonScreen();
    ~InventoryButtonScreen() override;

    /// RestoreCursorState, then the button. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The button visible exactly while active.
    void Draw() override;

    Button inventoryButton;
};
