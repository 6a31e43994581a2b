// The operations of the menus' buttons and of the popups' Cancel.
#include "core/Game.h"

#include "audio/GameMovie.h"
#include "config/DataPaths.h"
#include "core/EngineGlobal.h"

namespace {

const char kCreditsMovie[] = "credits.4xm";
// The warp a loaded game also passes through; entering it ends the menu run.
const char kLoadBackWarp[] = "LoadBack.vr";

} // namespace

void Game::OnBackButton() {
    if (g_currentScreen >= 0)
        ShowScreen(g_currentScreen, 0);
}

void Game::OnLettersButton() {
    ShowScreen(kScreenLetters, 1);
}

void Game::OnNotesButton() {
    ShowScreen(kScreenNotes, 1);
}

void Game::OnSaveButton() {
    ShowScreen(kScreenSaveMenu, 1);
}

void Game::OnLoadButton() {
    ShowScreen(kScreenLoadMenu, 1);
}

void Game::OnOptionsButton() {
    ShowScreen(kScreenOptionsMenu, 1);
}

void Game::OnQuitButton() {
    ShowPopup(kPopupQuit, 1);
}

void Game::OnPopupCancel() {
    if (g_currentPopup >= 0)
        ShowPopup(g_currentPopup, 0);
}

void Game::OnCreditsButton() {
    char path[kPathMax];
    PlayGameMovie(g_engine, FormatPath(path, "%s\\%s", g_dataPath.c_str(), kCreditsMovie), 0);
}

void Game::OnNewGameButton() {
    OnBackButton();
    g_engine->GotoWarp(kLoadBackWarp);
    // A quit already queued waits one frame more, as after a load that changes level.
    pendingFrames += 1;
}
