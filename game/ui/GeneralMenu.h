// Screen 3, the general menu over "General_Menu.vr": letters, notes, load,
// save, quit, options, back.
#pragma once

#include "ui/Button.h"
#include "ui/Screen.h"

class GeneralMenu : public Screen {
public:
    /// No layer, warp "General_Menu.vr"; the seven buttons with their callbacks and tooltips.
    GeneralMenu();
    ~GeneralMenu() override;

    /// RestoreCursorState, then the buttons. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The menu cursor numbers while active, the buttons visible exactly while active.
    void Draw() override;

    Button lettersButton;
    Button notesButton;
    Button loadButton;
    Button saveButton;
    Button quitButton;
    Button optionsButton;
    Button backButton;
};
