// Whether the user may create a folder below the program-files folder.
#pragma once

#include <windows.h>

// The calls the test makes; tests replace them to produce every outcome.
struct AdminFolderCalls {
    BOOL(WINAPI* createDirectory)(LPCSTR path, LPSECURITY_ATTRIBUTES security);
    BOOL(WINAPI* removeDirectory)(LPCSTR path);
    int (*programFilesDir)(char* buffer); // as GetProgramFilesDir
};

// The system's calls unless a test replaced them.
extern AdminFolderCalls g_adminFolderCalls;

// Creates and removes the folder "TEST" below the program-files folder; true
// when both are allowed. False when the program-files folder cannot be read.
// The flag is not used.
bool IsAdministrator(int silent);
