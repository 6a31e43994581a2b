// Test helper: maps and unmaps Wine drives through Wine's mount manager, the
// way Wine's own configuration tool does, so that tests can give the machine a
// CD-ROM drive. The mapping holds for the whole Wine prefix: tests that use it
// run serially (add_wine_test ... SERIAL).
#pragma once

#include <windows.h>
#include <winioctl.h>

#include <stdlib.h>
#include <string.h>

namespace winedrives {

// Wine's mount-manager request that defines or removes a drive letter.
const DWORD kDefineUnixDrive = CTL_CODE(0x6D, 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);

struct UnixDrive {
    ULONG size;
    ULONG type; // DRIVE_* of the drive, 0 removes it
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset; // the Unix folder, a NUL-terminated string after the struct
    USHORT deviceOffset;
    USHORT labelOffset;
};

inline bool Define(char letter, const char* unixFolder, ULONG type) {
    HANDLE manager = CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (manager == INVALID_HANDLE_VALUE)
        return false;
    size_t length = sizeof(UnixDrive) + (unixFolder ? strlen(unixFolder) + 1 : 0);
    UnixDrive* request = static_cast<UnixDrive*>(calloc(1, length));
    request->size = static_cast<ULONG>(length);
    request->type = type;
    request->letter = static_cast<WCHAR>(letter);
    if (unixFolder) {
        request->mountPointOffset = sizeof(UnixDrive);
        strcpy(reinterpret_cast<char*>(request + 1), unixFolder);
    }
    BOOL ok = DeviceIoControl(manager, kDefineUnixDrive, request, static_cast<DWORD>(length), nullptr, 0,
                              nullptr, nullptr);
    free(request);
    CloseHandle(manager);
    return ok != FALSE;
}

// Maps letter (a to z) to a Unix folder as a CD-ROM drive.
inline bool MapCdrom(char letter, const char* unixFolder) {
    return Define(letter, unixFolder, DRIVE_CDROM);
}

// Maps letter to a Unix folder as a fixed disk.
inline bool MapFixed(char letter, const char* unixFolder) {
    return Define(letter, unixFolder, DRIVE_FIXED);
}

inline bool Unmap(char letter) {
    return Define(letter, nullptr, 0);
}

} // namespace winedrives
