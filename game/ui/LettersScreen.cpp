/*
 * With an empty control list, opening just queues the warp, and drawing only sets the cursor
 * numbers.
 */
#include "ui/LettersScreen.h"

LettersScreen::LettersScreen() : Screen(0, "letter_inventory.vr") {}

LettersScreen::~LettersScreen() {}

int32_t LettersScreen::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void LettersScreen::Draw() {
    if (active)
        ApplyMenuCursorNumbers();
    Screen::Draw();
}
