#include "CopyThreadControl.h"

#include "CopyWorker.h"
#include "MessageBoxes.h"
#include "SetupGlobals.h"
#include "WaitDispatching.h"

#include <process.h>

volatile int g_copyPaused = 0;

bool StartCopyThread(int silent) {
    g_workerSilent = silent;
    g_copyThread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, CopyThreadProc, nullptr, 0, nullptr));
    if (g_copyThread)
        return true;
    DWORD code = GetLastError();
    if (!silent)
        ShowSetupError("'_beginthreadex' failed", code);
    return false;
}

int PauseCopyThread(int silent, int suspend) {
    if (!g_copyThread)
        return -3;
    DWORD result = suspend ? SuspendThread(g_copyThread) : ResumeThread(g_copyThread);
    if (result != static_cast<DWORD>(-1))
        return 0;
    DWORD code = GetLastError();
    if (!silent)
        ShowSetupError(suspend ? "'SuspendThread' failed" : "'ResumeThread' failed", code);
    return suspend ? -1 : -2;
}

void WaitForCopyThread() {
    if (g_copyThread && !g_copyPaused)
        WaitDispatching(g_copyThread);
}
