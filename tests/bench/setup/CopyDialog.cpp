/*
 * Keeps the dialog that the timed copies draw into and waits for the threads that do the copying.
 * Opening the dialog fills g_mainDialog and g_progressBar and puts a hook in front of the copy
 * frame's window procedure, where a worker's text can raise g_abortCopy. A worker's updates are
 * messages sent from another thread, so the thread that opened the dialog must also run
 * DispatchUntilEnded; otherwise the worker would block in its first update.
 */
#include "CopyDialog.h"

#include "MessageTable.h"
#include "ProgressPlace.h"
#include "Progress.h"
#include "SetupGlobals.h"
#include "resource.h"

#include <commctrl.h>
#include <string.h>

namespace copybench {
namespace {

bool g_abortWhenDone = false;
WNDPROC g_frameProcedure = nullptr;

// Whether text is the worker's count of copied rows, shown once the rows are done.
bool IsCountOfCopied(const char* text) {
    const char* format = MessageText(kMsgFilesCopied);
    // The format's fixed part before its first % is the mark; without a %, strcspn gives the whole
    // length and the text must begin with all of it.
    const size_t prefix = strcspn(format, "%");
    return text && strncmp(text, format, prefix) == 0;
}

// Runs on the dialog thread while the worker waits for its text to be set.
LRESULT CALLBACK WatchingFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The flag goes up before the text is passed on, so it is already set when the worker's call
    // returns.
    if (message == WM_SETTEXT && g_abortWhenDone && IsCountOfCopied(reinterpret_cast<const char*>(lParam)))
        g_abortCopy = 1;
    return CallWindowProcA(g_frameProcedure, window, message, wParam, lParam);
}

// Only places the bar, as the setup's own dialog does.
INT_PTR CALLBACK CopyDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    g_progressBar = testdialog::PlaceProgressBar(dialog);
    if (!g_progressBar)
        return TRUE;
    g_frameProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        GetDlgItem(dialog, IDC_COPY_FRAME), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchingFrame)));
    return TRUE;
}

} // namespace

bool OpenCopyDialog(bool shown) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    g_mainDialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SETUP), nullptr,
                                      CopyDialogProc, 0);
    if (!g_mainDialog || !g_progressBar)
        return false;
    if (shown) {
        ShowWindow(g_mainDialog, SW_SHOW);
        UpdateWindow(g_mainDialog);
    }
    return true;
}

void CloseCopyDialog() {
    if (g_mainDialog)
        DestroyWindow(g_mainDialog);
    g_mainDialog = nullptr;
    g_progressBar = nullptr;
}

void ResetCopyDialog() {
    g_progressPos = 0;
    SendMessageA(g_progressBar, PBM_SETPOS, 0, 0);
    SetDlgItemTextA(g_mainDialog, IDC_COPY_FRAME, MessageText(kMsgCopying));
}

void AbortWhenRowsDone(bool on) {
    g_abortWhenDone = on;
}

double DispatchUntilEnded(HANDLE thread, const LARGE_INTEGER& start, DWORD timeoutMs) {
    const DWORD began = GetTickCount();
    for (DWORD spent = 0; spent < timeoutMs; spent = GetTickCount() - began) {
        // Waits only for what is left: with a timeout of 1000 and 300 spent, 700. The unsigned
        // subtraction of tick counts stays right when the counter wraps to 0.
        DWORD woken = MsgWaitForMultipleObjects(1, &thread, FALSE, timeoutMs - spent, QS_ALLINPUT);
        if (woken == WAIT_OBJECT_0) {
            LARGE_INTEGER end;
            QueryPerformanceCounter(&end);
            return Milliseconds(start, end);
        }
        MSG message;
        // The queue is emptied before the next wait, because that wait wakes only for new input.
        // PeekMessageA also delivers messages sent by other threads, which lets the worker go on.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }
    return -1;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // With a frequency of 10,000,000, a difference of 25,000 counts gives 2.5.
    return 1000.0 * double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

} // namespace copybench
