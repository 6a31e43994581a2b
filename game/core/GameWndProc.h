// The game's window procedure in front of the engine's: it sees mouse clicks
// and the close request first and passes on what it does not consume.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "Engine.h"

// The engine cursor position in frame pixels, as of the last mouse message.
extern int16_t g_mouseX;
extern int16_t g_mouseY;
// 1 while a mouse button is held, else 0; the open screen reads it each frame.
extern uint32_t g_mouseButtons;
// The procedure the engine gave its window; GameWndProc passes messages on to it.
extern WNDPROC g_engineWndProc;

// Tells whether (x, y), in frame pixels, lies on one of the game's own controls.
typedef bool (*ControlHitTest)(int x, int y);
// The hit test of GameWndProc; by default the game object's (false while there is none).
extern ControlHitTest g_controlHitTest;

// Puts GameWndProc in front of the procedure of the engine's main window and
// keeps the old one in g_engineWndProc. False (after an error box) when the
// window refuses.
bool InstallWndProc(Engine* engine);

// Answers consumed mouse messages with 0 and passes everything else to
// g_engineWndProc, returning its result; WM_CLOSE also makes the game quit.
LRESULT CALLBACK GameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
