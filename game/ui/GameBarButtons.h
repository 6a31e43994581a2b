// The buttons of the game bars (screens 1 and 2): where they lie and what they call.
#pragma once

#include <stdint.h>

#include "ui/Button.h"

// A button's centre and half sizes on the 640x480 screen.
struct ButtonPlace {
    int32_t centreX, centreY;
    int32_t halfWidth, halfHeight;
};

const ButtonPlace kNotebookButtonPlace = {155, 429, 22, 24};
const ButtonPlace kInventoryButtonPlace = {65, 425, 31, 34};

/// The bar button name at place, drawn by the game's engine, without callbacks or tooltip.
Button BarButton(const char* name, const ButtonPlace& place);
/// Gives a bar button its callbacks: Game::DefaultHoverCallback on hover, onClick on a click.
void SetBarButtonCallbacks(Button& button, void (Game::*onClick)());
