// The game object's per-frame update and the hit test of the window procedure.
#include "core/Game.h"

#include "core/GameClock.h"
#include "core/GameWndProc.h"
#include "core/HeldButton.h"

uint8_t g_mouseDown = 0;
uint8_t g_mouseReleased = 0;
float g_messageTimeout = 0;
float g_messageShownAt = 0;

int Game::OnFrame() {
    // Taken once, so that the screen and the popup see the same buttons in a frame.
    const uint32_t buttons = TakeFrameButtons();

    if (g_currentScreen >= 0 && g_currentScreen < static_cast<int>(screens.size()) && modalPopup == 0)
        screens[g_currentScreen]->HandleMouse(g_mouseX, g_mouseY, buttons);
    if (g_currentPopup >= 0 && g_currentPopup < static_cast<int>(popups.size()))
        popups[g_currentPopup]->HandleMouse(g_mouseX, g_mouseY, buttons);

    // Comes after the mouse handling, so that actions queued by a click run in the same frame.
    ProcessActions();

    g_clock.Update();
    // A message shown at 10 with a timeout of 3 is hidden in the first frame where since is above
    // 13; a timeout of 0 leaves it up.
    if (g_messageTimeout > 0 && g_clock.since - g_messageShownAt > g_messageTimeout) {
        g_messageTimeout = 0;
        ShowText(0, "", 0, 0, -1, -1, -1, -1);
        g_messageShownAt = g_clock.since;
    }
    return 0;
}

bool Game::IsOverControl(int x, int y) {
    if (g_currentScreen < 0 || g_currentScreen >= static_cast<int>(screens.size()))
        return false;
    for (const Control* control : screens[g_currentScreen]->controls)
        if (control && control->Contains(x, y))
            return true;
    return false;
}
