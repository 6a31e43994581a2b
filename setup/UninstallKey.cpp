/*
 * Carries the install state to the registry and back through one key path. Writing stores, among
 * others, the folder, type and language from the state and two source values from the ini table;
 * reading puts these back, so the value names in both functions must match. Texts are stored
 * without a terminator and numbers as REG_DWORD, and the reading helpers rely on that form.
 */
#include "UninstallKey.h"

#include "MessageBoxes.h"
#include "SetupGlobals.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

const char kUninstallKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Ombrelith";

namespace {
void FailKey(const char* call, LONG code, int silent) {
    if (silent)
        return;
    char text[MAX_PATH];
    snprintf(text, sizeof text, "'%s' for '%s' failed", call, kUninstallKeyPath);
    ShowSetupError(text, static_cast<DWORD>(code));
}

// A value could not be set: the values before it stay.
int FailValue(HKEY key, LONG code, int silent) {
    if (!silent)
        ShowSetupError("'RegSetValueEx' failed", static_cast<DWORD>(code));
    // Closed here because the callers return this function's result straight away.
    RegCloseKey(key);
    return -1;
}

// Stores a text without its terminator.
LONG SetText(HKEY key, const char* name, const std::string& value) {
    return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size()));
}

LONG SetNumber(HKEY key, const char* name, int32_t value) {
    // A negative index survives the trip: -1 is stored as 0xFFFFFFFF, and GetNumber casts it back
    // to -1.
    DWORD number = static_cast<DWORD>(value);
    return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
}

// Reads a text of at most MAX_PATH characters; false leaves value as it was.
bool GetText(HKEY key, const char* name, std::string& value) {
    char text[MAX_PATH];
    DWORD size = sizeof text;
    // A value longer than the buffer fails with ERROR_MORE_DATA and counts as not read.
    if (RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
        return false;
    // size is now the stored byte count, which covers no terminator for values from SetText: "2"
    // gives size 1, and strnlen stops there instead of reading on into unset characters.
    value.assign(text, strnlen(text, size));
    return true;
}

// Reads a REG_DWORD; any other type or size leaves value as it was.
bool GetNumber(HKEY key, const char* name, int32_t& value) {
    DWORD number = 0;
    DWORD size = sizeof number;
    DWORD type = REG_NONE;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof number)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}
} // namespace

int WriteUninstallKey(int silent) {
    InstallState& state = g_installState;
    state.gameFolder = state.installFolder;

    HKEY key;
    // Opens the key when it already exists, so a repeated installation overwrites its values.
    LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, kUninstallKeyPath, 0, const_cast<char*>(""),
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (result != ERROR_SUCCESS) {
        FailKey("RegCreateKeyEx", result, silent);
        return -1;
    }

    const std::string title = MessageText(kMsgGameTitle);
    // The install folder must already end in a backslash, or "Setup" would run into its last name.
    const std::string command = state.installFolder + "Setup\\" + g_setupExeName + " /u /s /a";
    // Written in this order; a number where text is null.
    const struct {
        const char* name;
        const std::string* text;
        const int32_t* number;
    } values[] = {
        {"DisplayName", &title, nullptr},
        {"UninstallString", &command, nullptr},
        {"gamexepath", &state.gameFolder, nullptr},
        {"install", nullptr, &state.installType},
        {"language", nullptr, &state.languageIndex},
    };
    for (const auto& value : values) {
        // Each row above sets exactly one of the two pointers, so testing text is enough to
        // choose.
        LONG set = value.text ? SetText(key, value.name, *value.text) : SetNumber(key, value.name, *value.number);
        if (set != ERROR_SUCCESS)
            return FailValue(key, set, silent);
    }

    for (int row = 0; row < g_setupIni.RowCount(); ++row) {
        if (g_setupIni.CellCount(row) < 2)
            continue;
        const std::string& name = g_setupIni.Cell(row, 0);
        // The name is stored as the ini file spells it; registry value names ignore case, so
        // ReadUninstallKey still finds it.
        if (_stricmp(name.c_str(), "sourcepath") != 0 && _stricmp(name.c_str(), "cdrom") != 0)
            continue;
        LONG set = SetText(key, name.c_str(), g_setupIni.Cell(row, 1));
        if (set != ERROR_SUCCESS)
            return FailValue(key, set, silent);
    }
    RegCloseKey(key);
    return 0;
}

int ReadUninstallKey(int silent) {
    HKEY key;
    if (RegOpenKeyA(HKEY_LOCAL_MACHINE, kUninstallKeyPath, &key) != ERROR_SUCCESS)
        return -1;
    InstallState& state = g_installState;
    // One value sets both folders, mirroring the copy made when writing. Here and below, a value
    // that cannot be read leaves its field as it was, and the result is still 0.
    if (GetText(key, "gamexepath", state.gameFolder))
        state.installFolder = state.gameFolder;
    GetNumber(key, "install", state.installType);
    GetNumber(key, "language", state.languageIndex);
    GetText(key, "sourcepath", state.sourceFolder);
    std::string cdrom;
    // The drive index is kept as text: "2" gives 2, while a text that does not start with a number
    // gives 0.
    if (GetText(key, "cdrom", cdrom))
        state.cdIndex = static_cast<int32_t>(strtol(cdrom.c_str(), nullptr, 10));
    RegCloseKey(key);
    return 0;
}

int DeleteUninstallKey(int silent) {
    // A key that is already gone counts as a failure too.
    LONG result = RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKeyPath);
    if (result != ERROR_SUCCESS) {
        FailKey("RegDeleteKey", result, silent);
        return -1;
    }
    return 0;
}
