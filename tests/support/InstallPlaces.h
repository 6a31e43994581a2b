// Test helper: where an install of the game shows on the machine (its
// shortcuts and its uninstall key), and the setup's window titles, for the
// tests that drive QVSetup.exe.
#pragma once

#include "UninstallKey.h"

#include <windows.h>

#include <shlobj.h>

#include <string>

namespace installplaces {

const char kSetupTitle[] = "Ombrelith setup";
const char kLicenceTitle[] = "Software Licence Agreement";
const char kGameTitle[] = "Ombrelith Demo";

inline bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline std::string SpecialFolder(int id) {
    char path[MAX_PATH] = {};
    SHGetSpecialFolderPathA(nullptr, path, id, FALSE);
    return path;
}

// Where the installed shortcuts lie (the system is of the NT family).
inline std::string DesktopShortcut() {
    return SpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\" + kGameTitle + ".lnk";
}
inline std::string ProgramGroup() {
    return SpecialFolder(CSIDL_COMMON_PROGRAMS) + "\\" + kGameTitle;
}

inline bool UninstallKeyExists() {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

} // namespace installplaces
