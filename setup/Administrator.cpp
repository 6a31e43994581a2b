#include "Administrator.h"

#include "ProgramFiles.h"

#include <string>

AdminFolderCalls g_adminFolderCalls = {CreateDirectoryA, RemoveDirectoryA, GetProgramFilesDir};

bool IsAdministrator(int) {
    const AdminFolderCalls& calls = g_adminFolderCalls;
    char programFiles[MAX_PATH];
    // Without the folder there is no place to test: the rights are not shown.
    if (calls.programFilesDir(programFiles) != 0)
        return false;
    const std::string folder = std::string(programFiles) + "\\TEST";
    const char* path = folder.c_str();

    if (!calls.createDirectory(path, nullptr)) {
        DWORD code = GetLastError();
        if (code == ERROR_ACCESS_DENIED)
            return false;
        if (code != ERROR_ALREADY_EXISTS) {
            // Something in the way: clear it and try once more.
            if (!calls.removeDirectory(path) && GetLastError() == ERROR_ACCESS_DENIED)
                return false;
            if (!calls.createDirectory(path, nullptr) && GetLastError() == ERROR_ACCESS_DENIED)
                return false;
        }
    }
    return calls.removeDirectory(path) != FALSE;
}
