// Starting the copy worker and holding it while the user is asked to stop.
//
// The worker is held at its own safe points (before each row, and before its
// last steps) rather than suspended wherever it happens to be: a thread
// suspended inside a system call or its own message box can hold what the
// dialog thread needs to show the question, and both would wait for ever.
#pragma once

#include <windows.h>

#include <string>

extern volatile int g_copyPaused; // the dialog thread holds the worker
extern HANDLE g_copyGate;         // manual-reset event, set while the worker may go on
extern HANDLE g_copyHeld;         // manual-reset event, set while the worker waits at the closed gate

// The name of g_copyHeld in the setup process processId, so that another
// program (a test driving the dialog) can see where the worker stopped.
std::string CopyHeldEventName(DWORD processId);

// Starts CopyThreadProc with the silent flag into g_copyThread, with the gate
// open and the held event made; false when the gate or the thread cannot be
// made, after a box unless silent.
bool StartCopyThread(int silent);

// Holds (suspend nonzero) or releases the worker. 0; -3 when no worker was
// started; -1 / -2 when holding / releasing fails, after a box unless silent.
// A held worker stops at its next safe point; one in its own box stays there.
// The gate is closed only through here: the worker looks at it only then.
int PauseCopyThread(int silent, int suspend);

// Called by the worker at its safe points: waits while the dialog thread
// holds it, with g_copyHeld set. Returns at once when no gate was made (the
// worker runs alone).
void WaitWhileHeld();

// Waits, dispatching, until the worker has ended; returns at once when none
// was started or it is still held (it could never end).
void WaitForCopyThread();
