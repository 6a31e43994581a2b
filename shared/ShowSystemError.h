// The error box for a failed system call.
#pragma once

#include <windows.h>

// The longest message shown, in characters.
const int kSystemErrorMessageMax = 259;

// Writes the message for a caller's text and a Windows error code into out
// (at least kSystemErrorMessageMax + 1 bytes): "%s\nError: %s" with the
// system's text, or "%s\nError ID: %d\nError %d from FormatMessage" when the
// system has none. Cut to kSystemErrorMessageMax characters.
void ComposeSystemErrorMessage(char* out, const char* text, DWORD code);

// Shows that message in a modal error box with no owner and an empty caption;
// returns when the user has closed it.
int ShowSystemError(const char* text, DWORD code);
