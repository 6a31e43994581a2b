// Screen 8, the letters: only its warp "letter_inventory.vr", whose script
// blocks show the letters; the script closes it.
#pragma once

#include "ui/Screen.h"

class LettersScreen : public Screen {
public:
    /// No layer, warp "letter_inventory.vr", no controls.
    LettersScreen();
    ~LettersScreen() override;

    /// RestoreCursorState (there are no controls). Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The menu cursor numbers while active.
    void Draw() override;
};
