// The CD-ROM drives of the machine.
#pragma once

#include <windows.h>
#include <vector>

// A drive root such as "D:\" with its terminator.
struct DriveRoot {
    char root[4];
};
typedef std::vector<DriveRoot> DriveList;

// Guards drive enumeration. Each program initialises it before its one call of
// EnumDrives and deletes it at its end.
extern CRITICAL_SECTION g_driveListLock;

// Appends the root of every CD-ROM drive to drives and returns how many entries
// the list then holds, or -1 (no drive strings), -2 (no memory), -3 (the drive
// strings grew between two calls) after showing the error; the list then keeps
// what it held.
int EnumDrives(DriveList& drives);
