// The operations behind the popups' OK buttons.
#include "core/Game.h"

#include <windows.h>

#include "core/EngineGlobal.h"

namespace {

void CloseCurrentPopup(Game& game) {
    if (g_currentPopup >= 0)
        game.ShowPopup(g_currentPopup, 0);
}

} // namespace

void Game::OnQuitConfirmed() {
    CloseCurrentPopup(*this);
    // Sent, not posted: the window procedure has turned it into Quit before this returns.
    SendMessageA(g_engine->GetMainWindow(), WM_CLOSE, 0, 0);
}

void Game::OnLoadConfirmed() {
    CloseCurrentPopup(*this);
}

void Game::OnSaveConfirmed() {
    CloseCurrentPopup(*this);
}
