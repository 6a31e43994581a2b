/*
 * Runs a single button through the base class's control list, which brings it channels, mouse and
 * drawing; its operation is the same Game method that the game bar's button uses.
 */
#include "ui/InventoryButtonScreen.h"

#include "core/Game.h"
#include "ui/GameBarButtons.h"

InventoryButtonScreen::InventoryButtonScreen()
    : Screen(0, nullptr), inventoryButton(BarButton("inventory", kInventoryButtonPlace)) {
    SetBarButtonCallbacks(inventoryButton, &Game::OnInventoryButton);
    controls = {&inventoryButton};
}

InventoryButtonScreen::~InventoryButtonScreen() {}

int32_t InventoryButtonScreen::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    return HandleMouseWithCursor(x, y, buttons);
}

void InventoryButtonScreen::Draw() {
    ShowControlsWhileActive();
    Screen::Draw();
}
