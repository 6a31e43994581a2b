/*
 * Sleeps until the thread ends or a message arrives, then empties the message queue and sleeps
 * again.
 */
#include "WaitDispatching.h"

void WaitDispatching(HANDLE thread) {
    for (;;) {
        DWORD woke = MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT);
        if (woke != WAIT_OBJECT_0 + 1)
            return; // the thread ended, or the wait itself failed
        MSG message;
        // Drained completely, because the wait wakes only for messages that are new since the last
        // look.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}
