#include "core/GameWndProc.h"

#include "core/Game.h"
#include "ShowSystemError.h"

int16_t g_mouseX = 0;
int16_t g_mouseY = 0;
uint32_t g_mouseButtons = 0;
WNDPROC g_engineWndProc = nullptr;

// The engine whose window is subclassed; its cursor is in frame pixels, which
// the message's own coordinates are not.
static Engine* s_engine = nullptr;

static bool GameIsOverControl(int x, int y) {
    return g_game && g_game->IsOverControl(x, y);
}

ControlHitTest g_controlHitTest = GameIsOverControl;

bool InstallWndProc(Engine* engine) {
    s_engine = engine;
    HWND window = engine->GetMainWindow();
    // 0 is also a valid old value, so the error code tells failure apart.
    SetLastError(0);
    LONG_PTR old = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GameWndProc));
    DWORD error = GetLastError();
    if (old == 0 && error != 0) {
        ShowSystemError("'SetWindowLongPtr' failed", error);
        return false;
    }
    g_engineWndProc = reinterpret_cast<WNDPROC>(old);
    return true;
}

// Takes the engine's cursor position; the buttons it reports are not used.
static void ReadMouse() {
    uint32_t buttons = 0;
    s_engine->GetMouseState(&g_mouseX, &g_mouseY, &buttons);
}

static bool MouseOverControl() {
    return g_controlHitTest(g_mouseX, g_mouseY);
}

LRESULT CALLBACK GameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    bool consumed = false;
    switch (message) {
    case WM_CLOSE:
        if (g_game)
            g_game->Quit();
        break;
    case WM_MOUSEMOVE:
        ReadMouse();
        // The in-game bar is the one screen whose controls take drags.
        consumed = g_currentScreen == kScreenGameBar && g_mouseButtons != 0 && MouseOverControl();
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        g_mouseButtons = 1;
        ReadMouse();
        consumed = MouseOverControl();
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        g_mouseButtons = 0;
        ReadMouse();
        consumed = MouseOverControl();
        break;
    default:
        break;
    }
    if (consumed)
        return 0;
    return CallWindowProcA(g_engineWndProc, window, message, wParam, lParam);
}
