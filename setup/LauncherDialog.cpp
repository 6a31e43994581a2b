/*
 * Offers an already installed game for playing or removal through a modeless dialog. Create hands
 * this object to the dialog, and the static procedure gets it back for each message and passes
 * commands on. Every way out ends in QuitSetup, which only posts the request; the window is
 * destroyed by the code that ran the loop. The object must therefore outlive the dialog.
 */
#include "LauncherDialog.h"

#include "DialogBuild.h"
#include "DialogObject.h"
#include "HistoryFile.h"
#include "MessageBoxes.h"
#include "MessageLoop.h"
#include "SetupGlobals.h"
#include "Uninstall.h"
#include "resource.h"

#include <shellapi.h>

namespace {
const ControlText kLauncherTexts[] = {
    {IDC_INSTALLED_TEXT, kMsgLauncherText},
    {IDC_PLAY, kMsgPlay},
    {IDC_UNINSTALL, kMsgUninstallName},
    {IDOK, kMsgClose},
};
} // namespace

LauncherDialog::LauncherDialog(InstallState& state) : state(state) {}

bool LauncherDialog::Create() {
    dialog = CreateModelessDialog(IDD_INSTALLED, InstalledDlgProc, this);
    // Set before the checks, so that a dialog whose title fails can still be destroyed through
    // g_mainDialog after the false return.
    g_mainDialog = dialog;
    if (!dialog || !SetDialogTitle(dialog))
        return false;
    SetControlTexts(dialog, kLauncherTexts, sizeof kLauncherTexts / sizeof kLauncherTexts[0]);
    ShowWindow(dialog, SW_SHOW);
    return true;
}

INT_PTR CALLBACK LauncherDialog::InstalledDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // No object means the message cannot be routed, and 0 leaves it to the default handling.
    LauncherDialog* self = DialogObject<LauncherDialog>(dialog, message, lParam);
    if (!self)
        return 0;
    if (message == WM_CLOSE)
        QuitSetup();
    else if (message == WM_COMMAND)
        self->OnInstalledCommand(LOWORD(wParam));
    return 0;
}

void LauncherDialog::OnInstalledCommand(int id) {
    switch (id) {
    case IDOK:
        QuitSetup();
        break;
    case IDC_PLAY:
        Play();
        break;
    case IDC_UNINSTALL:
        AskAndUninstall();
        break;
    }
}

void LauncherDialog::Play() {
    // The full path, so that only the installed game can be started, never a
    // "game.exe" found on the search path.
    std::string folder = state.gameFolder;
    // Works on the local copy, so state.gameFolder keeps its form: "C:\Game" gives
    // "C:\Game\game.exe".
    AppendBackslash(folder);
    const std::string game = folder + "game.exe";
    ShellExecuteA(nullptr, nullptr, game.c_str(), nullptr, state.gameFolder.c_str(), SW_SHOWNORMAL);
    QuitSetup();
}

void LauncherDialog::AskAndUninstall() {
    if (ShowBox(dialog, MessageText(kMsgReallyUninstall), MessageText(kMsgWarning), MB_ICONQUESTION | MB_YESNO) !=
        IDYES)
        return;
    // Must come before Uninstall, because it loads the record of what was installed into the
    // state. The 1 suppresses its boxes.
    ReadHistoryFile(1);
    Uninstall(1);
    QuitSetup();
}
