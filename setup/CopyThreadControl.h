// Starting the copy worker and holding it while the user is asked to stop.
#pragma once

extern volatile int g_copyPaused; // the dialog thread has suspended the worker

// Starts CopyThreadProc with the silent flag into g_copyThread; false when
// the thread cannot be started, after a box unless silent.
bool StartCopyThread(int silent);

// Suspends (suspend nonzero) or resumes the worker. 0; -3 when no worker was
// started; -1 / -2 when suspending / resuming fails, after a box unless silent.
int PauseCopyThread(int silent, int suspend);

// Waits, dispatching, until the worker has ended; returns at once when none
// was started or it is still suspended (it could never end).
void WaitForCopyThread();
