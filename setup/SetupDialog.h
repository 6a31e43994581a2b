// The setup dialog 101: five steps, the folder chooser and the exit sequence.
#pragma once

#include <windows.h>

class InstallState;

class SetupDialog {
public:
    explicit SetupDialog(InstallState& state);

    // Creates dialog 101 into g_mainDialog, sets its texts, makes it the owner
    // of the step boxes, fills the step rows with row 0 enabled and shows it;
    // false after a box when it cannot be built.
    bool Create();

    // Procedure of dialog 101: initialization, commands and closing go to the
    // members below; every other message is left to the system (answer 0).
    static INT_PTR CALLBACK MainDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    // Fills the lists and the folder edit and lays the progress bar over its
    // place; returns 0 (the system does not set the focus).
    INT_PTR OnMainInitDialog();

    // The Continue buttons advance the steps, Browse opens the folder
    // chooser, Exit runs the exit sequence with the ReadMe choice.
    void OnMainCommand(int id);

private:
    int Selection(int list) const;
    void CreateProgressBar();
    void BrowseFolder();

    InstallState& state;
    HWND dialog = nullptr;
};
