// The setup's message loop, which runs its modeless dialogs.
#pragma once

extern int g_running; // the loop runs while nonzero; 1 at start

// Takes and dispatches the thread's messages until WM_QUIT clears g_running.
// It polls without waiting and does no dialog-keyboard handling: the dialogs
// are driven by the mouse.
void RunMessageLoop();

// Asks the loop to end.
void QuitSetup();
