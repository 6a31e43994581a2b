#include "CopyThreadControl.h"

#include "CopyWorker.h"
#include "MessageBoxes.h"
#include "SetupGlobals.h"
#include "WaitDispatching.h"

#include <process.h>

volatile int g_copyPaused = 0;
HANDLE g_copyGate = nullptr;
HANDLE g_copyHeld = nullptr;

namespace {
// Raised while PauseCopyThread has the gate closed: the worker asks the
// system about the gate only then, not at every safe point.
volatile LONG g_gateClosed = 0;
} // namespace

std::string CopyHeldEventName(DWORD processId) {
    return "QVSetupCopyHeld." + std::to_string(processId);
}

bool StartCopyThread(int silent) {
    g_workerSilent = silent;
    if (!g_copyGate)
        g_copyGate = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    if (!g_copyGate) {
        DWORD code = GetLastError();
        if (!silent)
            ShowSetupError("'CreateEvent' failed", code);
        return false;
    }
    // Only ever watched: without it the worker is held all the same.
    if (!g_copyHeld)
        g_copyHeld = CreateEventA(nullptr, TRUE, FALSE, CopyHeldEventName(GetCurrentProcessId()).c_str());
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
    if (suspend) {
        // Raised first: a worker that still sees it lowered has not reached the closed gate.
        LONG wasClosed = InterlockedExchange(&g_gateClosed, 1);
        if (ResetEvent(g_copyGate))
            return 0;
        InterlockedExchange(&g_gateClosed, wasClosed);
    } else if (SetEvent(g_copyGate)) {
        InterlockedExchange(&g_gateClosed, 0);
        return 0;
    }
    DWORD code = GetLastError();
    if (!silent)
        ShowSetupError(suspend ? "'ResetEvent' failed" : "'SetEvent' failed", code);
    return suspend ? -1 : -2;
}

void WaitWhileHeld() {
    if (!g_gateClosed || !g_copyGate || WaitForSingleObject(g_copyGate, 0) != WAIT_TIMEOUT)
        return;
    if (g_copyHeld)
        SetEvent(g_copyHeld);
    WaitForSingleObject(g_copyGate, INFINITE);
    if (g_copyHeld)
        ResetEvent(g_copyHeld);
}

void WaitForCopyThread() {
    if (g_copyThread && !g_copyPaused)
        WaitDispatching(g_copyThread);
}
