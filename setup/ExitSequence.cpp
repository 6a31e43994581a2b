#include "ExitSequence.h"

#include "CommandLine.h"
#include "CopyThreadControl.h"
#include "MessageBoxes.h"
#include "MessageLoop.h"
#include "SetupGlobals.h"
#include "Uninstall.h"
#include "resource.h"

namespace {
void RollBackFailure(HWND dialog) {
    Uninstall(1);
    ShowBox(dialog, MessageText(kMsgFinishedWithError), MessageText(kMsgTitle), MB_ICONINFORMATION);
}

void ResumeIfPaused(int silent) {
    if (g_copyPaused && PauseCopyThread(silent, 0) == 0)
        g_copyPaused = 0;
}
} // namespace

void RunExitSequence(HWND dialog, InstallState& state, bool exitButton) {
    // Exit or WM_CLOSE dispatched while a box is open or while the worker is
    // awaited must not start a second exit (a second rollback, a ReadMe).
    static bool running = false;
    if (running)
        return;
    struct Running {
        Running() { running = true; }
        ~Running() { running = false; }
    } guard;

    const int silent = g_silent ? 1 : 0;
    if (state.finished || g_copyFailed) {
        const bool failed = g_copyFailed != 0;
        if (failed)
            RollBackFailure(dialog);
        // A rolled-back install has no ReadMe left to open.
        if (exitButton && state.finished && !failed)
            state.showReadMe = IsDlgButtonChecked(dialog, IDC_SHOW_README) == BST_CHECKED;
        QuitSetup();
        return;
    }

    if (!g_copyPaused && PauseCopyThread(silent, 1) == 0)
        g_copyPaused = 1;
    if (ShowBox(dialog, MessageText(kMsgTerminate), MessageText(kMsgTitle), MB_ICONQUESTION | MB_YESNO) != IDYES) {
        ResumeIfPaused(silent);
        return;
    }

    g_abortCopy = 1;
    // Before the worker started nothing was copied: a rollback would only
    // delete what the chosen folder held before.
    if (g_copyThread) {
        // When releasing failed (its box said so) the worker stays held:
        // the rollback goes on without waiting for it.
        ResumeIfPaused(silent);
        WaitForCopyThread();
        Uninstall(1);
        if (g_copyFailed)
            RollBackFailure(dialog);
    }
    QuitSetup();
}
