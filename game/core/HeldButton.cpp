#include "core/HeldButton.h"

#include "core/Action.h"
#include "core/GameWndProc.h"

namespace {

// A button went down before the last screen change or movie and is not yet up again.
bool s_disowned = false;

} // namespace

uint32_t TakeFrameButtons() {
    if (s_disowned && g_mouseButtons == 0)
        s_disowned = false;
    const uint32_t buttons = s_disowned ? 0 : g_mouseButtons;
    g_mouseReleased = buttons != 1 && g_mouseDown ? 1 : 0;
    g_mouseDown = buttons == 1 ? 1 : 0;
    return buttons;
}

void DisownHeldButton() {
    g_mouseDown = 0;
    g_mouseReleased = 0;
    s_disowned = g_mouseButtons != 0;
}

void ResetHeldButton() {
    g_mouseDown = 0;
    g_mouseReleased = 0;
    s_disowned = false;
}
