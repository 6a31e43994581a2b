/*
 * Reads the program-files folder from the registry and reports failures in a box.
 */
#include "ProgramFiles.h"

#include "MessageBoxes.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

namespace {
const char kVersionKey[] = "Software\\Microsoft\\Windows\\CurrentVersion";
}

int GetProgramFilesDir(char* buffer) {
    HKEY key;
    LONG result = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kVersionKey, 0, KEY_READ, &key);
    if (result != ERROR_SUCCESS) {
        char text[MAX_PATH];
        snprintf(text, sizeof text, "'%s' for '%s' failed (Error code: %d)", "RegOpenKeyEx", kVersionKey,
                 static_cast<int>(result));
        // Registry functions return their error code directly, so result is passed on instead of
        // GetLastError.
        ShowSetupError(text, static_cast<DWORD>(result));
        return -1;
    }
    char value[MAX_PATH] = {};
    DWORD size = sizeof value - 1; // room for a terminator the registry may not store
    result = RegQueryValueExA(key, "ProgramFilesDir", nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    // Closed before the result is tested, so both outcomes release the key.
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        ShowSetupError("'RegQueryValueEx' failed", static_cast<DWORD>(result));
        return -1;
    }
    // Fits the caller's MAX_PATH buffer: at most 259 characters were read into a zeroed array of
    // 260.
    strcpy(buffer, value);
    return 0;
}
