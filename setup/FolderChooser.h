// The folder chooser: the classic open-file dialog with its file controls hidden.
#pragma once

#include <windows.h>

#include <string>

extern int g_chooserFirstPaint; // select the first folder entry at the first paint

// Lets the user choose a folder, starting in initialFolder; true and the
// folder (without a trailing backslash) in chosen when OK was pressed.
bool ChooseFolder(HWND owner, const std::string& initialFolder, std::string& chosen);

// Hook of the chooser: hides the file controls and names the rest at
// WM_INITDIALOG, selects the first folder at the first paint; always 0.
UINT_PTR CALLBACK FolderChooserHook(HWND chooser, UINT message, WPARAM wParam, LPARAM lParam);
