// The copy progress bar of the setup dialog.
#pragma once

#include <windows.h>

extern HWND g_progressBar; // the bar in the setup dialog
extern int g_progressPos;  // the last position sent to it

// Moves the bar to percent when that differs from the last position.
void SetProgress(int percent);
