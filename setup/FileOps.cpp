/*
 * Clears read-only attributes and schedules deletions or renames for the next system start.
 * Scheduling first tries the system's delayed move; when that call fails, a line is put into the
 * Windows folder's WinInit.Ini instead. That file is edited in place through a memory mapping,
 * which has to be grown beforehand and trimmed afterwards.
 */
#include "FileOps.h"

#include "MessageBoxes.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

namespace {
int FailAttributes(const char* call, const char* path) {
    DWORD code = GetLastError();
    char text[MAX_PATH];
    snprintf(text, sizeof text, "'%s' for '%s failed", call, path);
    ShowSetupError(text, code);
    return -1;
}

const char kRenameHeader[] = "[Rename]\r\n";

// Offset just after the header in text, or -1.
long FindHeaderEnd(const char* text, DWORD length) {
    // Leaves out the terminating null: the header is 10 bytes.
    const DWORD headerLength = sizeof kRenameHeader - 1;
    // Written as a sum because the values are unsigned: length - headerLength would wrap for a
    // text shorter than the header.
    for (DWORD i = 0; i + headerLength <= length; ++i) {
        if (memcmp(text + i, kRenameHeader, headerLength) == 0)
            return static_cast<long>(i + headerLength);
    }
    return -1;
}

// The WinInit.Ini line for path in the Windows folder; nonzero on success.
int AddWinInitLine(const char* path, const char* newName) {
    char iniPath[MAX_PATH];
    UINT length = GetWindowsDirectoryA(iniPath, MAX_PATH);
    // The sizeof is 13 with its null, so a folder of up to 247 characters fits. The test also
    // catches the required size that the call returns when the buffer is too small.
    if (length == 0 || length + sizeof "\\WinInit.Ini" > MAX_PATH)
        return 0;
    strcat(iniPath, "\\WinInit.Ini");
    return AddWinInitRename(iniPath, path, newName);
}
} // namespace

int ClearReadOnly(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return FailAttributes("GetFileAttributes", path);
    // Writing back the same attributes would change nothing.
    if (!(attributes & FILE_ATTRIBUTE_READONLY))
        return 0;
    if (!SetFileAttributesA(path, attributes & ~FILE_ATTRIBUTE_READONLY))
        return FailAttributes("SetFileAttributes", path);
    return 0;
}

int DeleteAtReboot(const char* path, const char* newName) {
    if (MoveFileExA(path, newName, MOVEFILE_DELAY_UNTIL_REBOOT))
        return 1;
    return AddWinInitLine(path, newName);
}

int DeleteFileThenFolderAtReboot(const char* file, const char* folder) {
    if (MoveFileExA(file, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT))
        return DeleteAtReboot(folder, nullptr);
    // WinInit.Ini takes each new line above the earlier ones.
    int folderScheduled = AddWinInitLine(folder, nullptr);
    // The folder's result was stored first so that the file's line is attempted even when the
    // folder's failed.
    return AddWinInitLine(file, nullptr) && folderScheduled;
}

int AddWinInitRename(const char* iniPath, const char* path, const char* newName) {
    char line[2 * MAX_PATH + 8];
    int lineLength = snprintf(line, sizeof line, "%s=%s\r\n", newName ? newName : "NUL", path);
    // A line that would be cut off is refused before the file is touched.
    if (lineLength < 0 || lineLength >= static_cast<int>(sizeof line))
        return 0;

    HANDLE file = CreateFileA(iniPath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD size = GetFileSize(file, nullptr);
    // Room for the line and, when it is missing, the 10-byte header.
    DWORD room = size + static_cast<DWORD>(lineLength) + 10;
    // Mapping more than the file's size extends the file to room bytes.
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READWRITE, 0, room, nullptr);
    if (!mapping) {
        CloseHandle(file);
        return 0;
    }
    char* text = static_cast<char*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, room));
    if (!text) {
        CloseHandle(mapping);
        SetFilePointer(file, static_cast<LONG>(size), nullptr, FILE_BEGIN);
        SetEndOfFile(file); // the mapping grew the file
        CloseHandle(file);
        return 0;
    }

    DWORD newSize = size;
    long at = FindHeaderEnd(text, size);
    if (at < 0) {
        memcpy(text + newSize, kRenameHeader, sizeof kRenameHeader - 1);
        newSize += sizeof kRenameHeader - 1;
        // The line goes to the very end here, so the memmove below moves nothing.
        at = static_cast<long>(newSize);
    }
    // Opens a gap below the header; the ranges may overlap, hence memmove. With at 10, size 30 and
    // a line of 20 bytes, bytes 10 to 29 move to 30 to 49.
    memmove(text + at + lineLength, text + at, newSize - static_cast<DWORD>(at));
    memcpy(text + at, line, static_cast<size_t>(lineLength));
    newSize += static_cast<DWORD>(lineLength);

    // View and mapping must be closed before SetEndOfFile, which cannot shorten a file that is
    // still mapped. With size 30, a 10-byte line and the header present, room was 50 but newSize
    // is 40, so 10 spare bytes are cut.
    UnmapViewOfFile(text);
    CloseHandle(mapping);
    SetFilePointer(file, static_cast<LONG>(newSize), nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
    return 1;
}
