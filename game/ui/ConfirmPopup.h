// A confirmation popup: its text drawn onto a picture, OK and Cancel. Its
// channels are taken once, at construction, and kept for the whole run.
#pragma once

#include "ui/Button.h"
#include "ui/Screen.h"

class ConfirmPopup : public Screen {
public:
    /// One layer, no warp; renders row index of g_popupTexts onto "<common>\data\<picture>.tga".
    ConfirmPopup(int32_t index, const char* picture);
    ~ConfirmPopup() override;

    /// Shows or hides the picture and buttons and sets or clears the game's modalPopup; no channels, no warp.
    int32_t SetActive(uint8_t on) override;
    /// RestoreCursorState, then the buttons. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// The picture centred while active, the buttons visible exactly while active.
    void Draw() override;

    uint8_t modal = 1;                ///< copied into the game's modalPopup while shown
    char textSprite[kPathMax] = "";   ///< "QuitWindowText<index>" once the picture is made
    Button okButton;
    Button cancelButton;
};
