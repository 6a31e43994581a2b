/*
 * Remembers the last position so that repeated percentages send no message to the bar.
 */
#include "Progress.h"

#include <commctrl.h>

HWND g_progressBar = nullptr;
int g_progressPos = 0;

void SetProgress(int percent) {
    if (percent == g_progressPos)
        return;
    g_progressPos = percent;
    SendMessageA(g_progressBar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
}
