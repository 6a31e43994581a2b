// The licence agreement, which must be accepted before the setup dialog.
#pragma once

#include <windows.h>

#include <string>

// The raw data resource `number` of the program, exactly its size; empty when
// it is missing.
std::string LoadTextResource(int number);

// Runs the agreement dialog modally without owner; true when it ended with
// Accept.
bool ShowLicenceDialog();

// The agreement dialog 119.
class LicenceDialog {
public:
    // Procedure of dialog 119: fills the agreement at WM_INITDIALOG; Accept
    // ends it with 1, Exit and closing with 0.
    static INT_PTR CALLBACK LicenceDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInitDialog(HWND dialog);
};
