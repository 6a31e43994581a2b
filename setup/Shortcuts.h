// Shortcut files made through the shell's COM objects.
#pragma once

#include <windows.h>

// Saves a ".lnk" shortcut at linkPath to target, started in workingFolder
// with arguments (none when null), showing icon 0 of iconPath. Returns the
// shell's last result.
HRESULT CreateShellLink(const char* target, const char* workingFolder, const char* linkPath,
                        const char* description, const char* arguments, const char* iconPath);

// Saves a ".url" Internet shortcut at linkPath to address, with description
// and icon iconIndex of iconPath (none when null). Returns the shell's last
// result.
HRESULT CreateInternetShortcut(const char* address, const char* linkPath, const char* description,
                               const char* iconPath, int iconIndex);
