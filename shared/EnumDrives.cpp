/*
 * Walks two views of the drives side by side, the bit mask and the list of root strings. Roots
 * whose type is CD-ROM are appended to the caller's list. The lock is held throughout, so each way
 * out, Fail included, must leave it.
 */
#include "EnumDrives.h"

#include "ShowSystemError.h"

#include <stdlib.h>
#include <string.h>

CRITICAL_SECTION g_driveListLock;

namespace {
int Fail(const char* text, int code) {
    ShowSystemError(text, GetLastError());
    LeaveCriticalSection(&g_driveListLock);
    return code;
}
}

int EnumDrives(DriveList& drives) {
    EnterCriticalSection(&g_driveListLock);

    DWORD size = GetLogicalDriveStringsA(0, nullptr);
    if (size == 0)
        return Fail("EnumDrives: Get Drive Strings error", -1);

    char* strings = static_cast<char*>(calloc(size + 1, 1));
    if (!strings)
        return Fail("EnumDrives: Allocation error", -2);

    // On success the count leaves out the final terminator and stays below size; a larger one is
    // the room now needed.
    if (GetLogicalDriveStringsA(size, strings) > size) {
        free(strings);
        return Fail("EnumDrives: Drive String size Changed!", -3);
    }

    // Each present drive consumes one entry of the drive strings, in letter order.
    const char* entry = strings;
    const char* end = strings + size;
    DWORD mask = GetLogicalDrives();
    // With mask 0xC, bits 2 and 3 are set: the first entry belongs to C and the second to D.
    for (int bit = 0; bit < 26; ++bit) {
        if (!(mask & (1u << bit)))
            continue;
        if (entry >= end || *entry == '\0')
            continue; // no entry left for this drive
        char root[] = "?:\\";
        root[0] = static_cast<char>('a' + bit);
        if (GetDriveTypeA(root) == DRIVE_CDROM) {
            DriveRoot found = {};
            // found starts zeroed, so copying three characters leaves the fourth as terminator.
            strncpy(found.root, entry, 3);
            drives.push_back(found);
        }
        entry += strlen(entry) + 1;
    }

    free(strings);
    LeaveCriticalSection(&g_driveListLock);
    return static_cast<int>(drives.size());
}
