// The launcher of an installed game: Play, Uninstall, Close.
#pragma once

#include <windows.h>

class InstallState;

// Dialog 118, shown when the uninstall key says the game is installed.
class LauncherDialog {
public:
    explicit LauncherDialog(InstallState& state);

    // Creates dialog 118 into g_mainDialog, sets its texts and shows it;
    // false after a box when it cannot be built.
    bool Create();

    // Procedure of dialog 118: closing quits, commands go to
    // OnInstalledCommand; always answers 0.
    static INT_PTR CALLBACK InstalledDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    // Close quits; Play starts the installed game in its folder and quits;
    // Uninstall asks first, then removes the game and quits.
    void OnInstalledCommand(int id);

private:
    void Play();
    void AskAndUninstall();

    InstallState& state;
    HWND dialog = nullptr;
};
