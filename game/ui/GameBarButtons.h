// The buttons of the game bars (screens 1 and 2): where they lie and what they call.
#pragma once

#include "ui/Button.h"
#include "ui/MenuControls.h"

// Built with MakeMenuButton; the bar buttons have no tooltip.
const MenuControlLayout kNotebookButton = {"notebook", 155, 429, 22, 24};
const MenuControlLayout kInventoryButton = {"inventory", 65, 425, 31, 34};

/// Gives a bar button its callbacks: Game::DefaultHoverCallback on hover, onClick on a click.
void SetBarButtonCallbacks(Button& button, void (Game::*onClick)());
