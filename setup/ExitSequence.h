// Leaving the setup dialog: keep, stop or roll back the installation.
#pragma once

#include <windows.h>

class InstallState;

// After a finished or failed copy: rolls a failure back and quits, the Exit
// button (exitButton) taking the ReadMe choice of a finished one. Otherwise
// holds the worker and asks whether to stop: No lets it go on; Yes stops it,
// waits for it while dispatching (not when it could not be released), rolls
// its copy back and quits. A call made while another runs does nothing.
void RunExitSequence(HWND dialog, InstallState& state, bool exitButton);
