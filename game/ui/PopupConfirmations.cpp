// The operations behind the popups' OK buttons. Each first closes the current
// popup, as its Cancel button does.
#include "core/Game.h"

#include <windows.h>

#include "core/EngineGlobal.h"
#include "save/LoadMenu.h"
#include "save/SaveMenu.h"

void Game::OnQuitConfirmed() {
    OnPopupCancel();
    // Sent, not posted: the window procedure has turned it into Quit before this returns.
    SendMessageA(g_engine->GetMainWindow(), WM_CLOSE, 0, 0);
}

void Game::OnLoadConfirmed() {
    OnPopupCancel();
    LoadMenu* menu = static_cast<LoadMenu*>(screens[kScreenLoadMenu]);
    if (menu->pendingInfo)
        menu->ReadSaveFile(*menu->pendingInfo);
}

void Game::OnSaveConfirmed() {
    OnPopupCancel();
    SaveMenu* menu = static_cast<SaveMenu*>(screens[kScreenSaveMenu]);
    if (menu->pendingSlot)
        menu->SaveToSlot(*menu->pendingSlot);
}
