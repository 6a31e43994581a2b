// Screen 0, the main menu: new game, options, load, save, quit, credits.
#pragma once

#include "ui/Button.h"
#include "ui/Screen.h"

class MainMenu : public Screen {
public:
    /// No layer, no warp; the six buttons with their callbacks and tooltips.
    MainMenu();
    ~MainMenu() override;

    /// RestoreCursorState, then the buttons. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The menu cursor numbers while active, the buttons visible exactly while active.
    void Draw() override;

    Button newGameButton;
    Button optionsButton;
    Button loadButton;
    Button saveButton;
    Button quitButton;
    Button creditsButton;
};
