// Every box of the setup goes through one function pointer, so that tests can
// answer boxes instead of a user.
#pragma once

#include <windows.h>

typedef int(WINAPI* MessageBoxFunction)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// The box function: the system's message box unless a test replaced it.
extern MessageBoxFunction g_messageBox;

// Shows a box through g_messageBox and returns the button pressed.
int ShowBox(HWND owner, const char* text, const char* caption, UINT type);

// The system-error box (the caller's text and the system's text for code)
// through g_messageBox: no owner, empty caption, error icon.
int ShowSetupError(const char* text, DWORD code);
