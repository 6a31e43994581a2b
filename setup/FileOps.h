// Small file operations of the copy worker and the uninstaller.
#pragma once

// Removes the read-only attribute of a file (its attributes are written only
// when it has it); 0, or -1 after an error box (shown in every mode).
int ClearReadOnly(const char* path);

// Schedules path for deletion (newName null) or renaming at the next system
// start; nonzero on success. Uses the delayed move, and the WinInit.Ini
// [Rename] section of the Windows folder where that is not offered.
int DeleteAtReboot(const char* path, const char* newName);

// Schedules file and then its folder for deletion at the next system start,
// in the order the system will carry them out: the folder goes once the file
// has left it. Nonzero when both were scheduled.
int DeleteFileThenFolderAtReboot(const char* file, const char* folder);

// The WinInit.Ini branch of DeleteAtReboot on the file iniPath: inserts
// "<newName or NUL>=<path>" directly below its [Rename] header, adding the
// header at the end when it is missing. 1 on success, 0 when the file cannot
// be opened or mapped.
int AddWinInitRename(const char* iniPath, const char* path, const char* newName);
