#include "CommandLine.h"
#include "EntryChecks.h"
#include "RunModes.h"
#include "SetupGlobals.h"
#include "UninstallKey.h"

#include <windows.h>

#include <string>
#include <vector>

// One program installs, launches and uninstalls; the command line and the
// uninstall key choose which.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    if (BringRunningSetupForward())
        return 0;
    QuerySystemVersion(g_installState);

    std::vector<std::string> pieces;
    SplitCommandLine(commandLine, pieces);
    ReadCommandLineFlags(pieces);

    if (!CheckAdministratorRights(g_installState))
        return 0;
    if (ReadUninstallKey(g_silent) == 0)
        return g_uninstallArg ? RunUninstallMode() : RunLauncherMode();
    if (g_uninstallArg)
        return 0;
    return RunSetupMode();
}
