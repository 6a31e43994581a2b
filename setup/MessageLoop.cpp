/*
 * Drains the thread's message queue again and again until a posted quit request clears the flag.
 */
#include "MessageLoop.h"

#include <windows.h>

int g_running = 1;

void RunMessageLoop() {
    while (g_running) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                g_running = 0;
                // The queue is emptied before g_running is tested again. Nothing here sets it back
                // to 1, so a second run would return at once.
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

void QuitSetup() {
    PostQuitMessage(0);
}
