/*
 * Carries out one run of the program as uninstaller, launcher or installer. The two dialog modes
 * share RunDialog, which builds the dialog, runs the message loop, waits for the copy thread and
 * only then destroys the window. Each mode works on g_installState and returns 0, also when the
 * user declines.
 */
#include "RunModes.h"

#include "CommandLine.h"
#include "CopyThreadControl.h"
#include "HistoryFile.h"
#include "LauncherDialog.h"
#include "LicenceDialog.h"
#include "MessageBoxes.h"
#include "MessageLoop.h"
#include "SetupDialog.h"
#include "SetupGlobals.h"
#include "Uninstall.h"

#include <commctrl.h>
#include <shellapi.h>

namespace {
// Runs the loop over a built dialog and destroys it afterwards.
template <class Dialog>
void RunDialog(Dialog& dialog) {
    if (dialog.Create()) {
        RunMessageLoop();
        // The worker may still be writing its records; it updates this dialog.
        WaitForCopyThread();
    }
    // Also reached when Create failed after making the window, which is then destroyed here.
    if (g_mainDialog)
        DestroyWindow(g_mainDialog);
    g_mainDialog = nullptr;
}
} // namespace

int RunUninstallMode() {
    // Without g_askArg no question is shown. Any answer but Yes leaves before anything is read or
    // removed.
    if (g_askArg && ShowBox(nullptr, MessageText(kMsgReallyUninstall), MessageText(kMsgWarning),
                            MB_ICONQUESTION | MB_YESNO) != IDYES)
        return 0;
    ReadHistoryFile(g_silent);
    Uninstall(g_silent);
    return 0;
}

int RunLauncherMode() {
    LauncherDialog dialog(g_installState);
    RunDialog(dialog);
    return 0;
}

int RunSetupMode() {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    // Registers the progress bar class, which must exist before SetupDialog creates its bar.
    InitCommonControlsEx(&controls);
    if (!ShowLicenceDialog())
        return 0;
    SetupDialog dialog(g_installState);
    RunDialog(dialog);
    if (g_installState.showReadMe) {
        // Composed after the dialog has ended, because the user can change installFolder there.
        // The folder must end with a backslash.
        const std::string readMe = g_installState.installFolder + "ReadMe.txt";
        ShellExecuteA(nullptr, "open", readMe.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
    return 0;
}
