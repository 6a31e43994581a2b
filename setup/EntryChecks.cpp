/*
 * Looks for a running setup, the system family and the user's rights; QuerySystemVersion must run
 * before CheckAdministratorRights, which reads the isNT it sets.
 */
#include "EntryChecks.h"

#include "Administrator.h"
#include "CommandLine.h"
#include "MessageBoxes.h"
#include "SetupGlobals.h"

bool BringRunningSetupForward() {
    HWND running = FindWindowA(nullptr, MessageText(kMsgTitle));
    if (!running)
        return false;
    // Bringing a minimized window to the foreground does not restore it, so that is done first.
    if (IsIconic(running))
        ShowWindow(running, SW_RESTORE);
    SetForegroundWindow(running);
    return true;
}

void QuerySystemVersion(InstallState& state) {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version)) {
        ShowSetupError("'GetVersionEx' failed", GetLastError());
        state.isNT = 1;
        return;
    }
    state.isNT = version.dwPlatformId == VER_PLATFORM_WIN32_NT ? 1 : 0;
}

bool CheckAdministratorRights(const InstallState& state) {
    // Outside the NT family the rights are not queried at all.
    if (!state.isNT || IsAdministrator(g_silent))
        return true;
    ShowBox(nullptr, MessageText(kMsgNeedsAdmin), MessageText(kMsgWarning), MB_OK);
    return false;
}
