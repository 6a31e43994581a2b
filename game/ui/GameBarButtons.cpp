// The game bars' buttons and their two operations.
#include "ui/GameBarButtons.h"

#include <stdio.h>

#include "core/EngineGlobal.h"
#include "core/Game.h"

Button BarButton(const char* name, const ButtonPlace& place) {
    return Button(g_engine, name, place.centreX, place.centreY, place.halfWidth, place.halfHeight);
}

void SetBarButtonCallbacks(Button& button, void (Game::*onClick)()) {
    button.onHover = GameCallback::Of(&Game::DefaultHoverCallback);
    button.onClick = GameCallback::Of(onClick);
}

void Game::OnNotebookButton() {
    // A save made from the menus returns to this warp.
    snprintf(notebookWarp, sizeof notebookWarp, "%s", g_currentWarp);
    // The screen still shows the game: the picture of a later save.
    CaptureThumbnail();
    // Opened by the action queue later in this frame, not inside the bar's own mouse pass.
    PushAction(kActionShowScreen, kScreenGeneralMenu, 1);
}

void Game::OnInventoryButton() {
    ShowScreen(kScreenInventory, 1);
}
