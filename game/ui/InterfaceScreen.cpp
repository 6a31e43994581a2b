/*
 * Shows a picture in one screen channel, with two buttons whose operations belong to Game. The
 * constructor registers the picture under its name, the base's SetActive assigns firstLayer, and
 * Draw fills or clears that channel according to active.
 */
#include "ui/InterfaceScreen.h"

#include <stdio.h>

#include "core/Game.h"
#include "gfx/SpriteImages.h"
#include "ui/GameBarButtons.h"

InterfaceScreen::InterfaceScreen(const char* picture)
    : Screen(1, nullptr), notebookButton(BarButton("notebook", kNotebookButtonPlace)),
      inventoryButton(BarButton("inventory", kInventoryButtonPlace)) {
    // Draw needs the name at each showing, so it is copied instead of keeping the caller's
    // pointer.
    snprintf(this->picture, sizeof this->picture, "%s", picture ? picture : "");
    if (picture) {
        char file[kPathMax];
        snprintf(file, sizeof file, "%s.tga", this->picture);
        AddSpriteImage(false, this->picture, file, 0, -1, -1);
    }
    SetBarButtonCallbacks(notebookButton, &Game::OnNotebookButton);
    SetBarButtonCallbacks(inventoryButton, &Game::OnInventoryButton);
    controls = {&notebookButton, &inventoryButton};
}

InterfaceScreen::~InterfaceScreen() {}

int32_t InterfaceScreen::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void InterfaceScreen::Draw() {
    // On closing, firstLayer still holds the number from the last opening, so the channel that was
    // filled is the one cleared.
    if (active)
        ShowCentredScreenSprite(firstLayer, picture);
    else
        ClearScreenChannel(firstLayer);
    ShowControlsWhileActive();
    Screen::Draw();
}
