/*
 * Turns a system error code into readable text and shows it, falling back to bare numbers when the
 * system has no message for the code.
 */
#include "ShowSystemError.h"

#include <stdio.h>

// out must hold kSystemErrorMessageMax + 1 characters; a longer message is cut.
void ComposeSystemErrorMessage(char* out, const char* text, DWORD code) {
    char* system = nullptr;
    // With the allocate flag the system creates the text and stores its address through the cast
    // pointer, so LocalFree must release it.
    DWORD found = FormatMessageA(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&system), 0,
        nullptr);
    if (found && system) {
        snprintf(out, kSystemErrorMessageMax + 1, "%s\nError: %s", text, system);
        LocalFree(system);
    } else {
        DWORD lookup = GetLastError();
        snprintf(out, kSystemErrorMessageMax + 1, "%s\nError ID: %d\nError %d from FormatMessage", text,
                 static_cast<int>(code), static_cast<int>(lookup));
    }
}

int ShowSystemError(const char* text, DWORD code) {
    char message[kSystemErrorMessageMax + 1];
    ComposeSystemErrorMessage(message, text, code);
    return MessageBoxA(nullptr, message, "", MB_ICONERROR);
}
