// The setup program's global objects and the flags shared by its two threads.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "EnumDrives.h"
#include "InstallState.h"
#include "MessageTable.h"
#include "TextTable.h"

extern TextTable g_setupIni;                // qvsetup.ini beside the setup program
extern std::vector<MessageColumns> g_messages; // the message table's rows
extern DriveList g_setupCdDrives;           // roots of the CD-ROM drives
extern std::string g_setupFolder;           // the setup program's folder, with a trailing backslash
extern std::string g_setupExeName;          // the setup program's file name
extern InstallState g_installState;         // the one install state

extern int g_uiLanguage;    // the interface language column, a build setting
extern HWND g_messageOwner; // owner of the step and uninstall boxes
extern HWND g_mainDialog;   // the run's modeless dialog, owner of most boxes

extern HANDLE g_copyThread;         // the copy worker, closed by the install state's destructor
extern volatile LONG g_abortCopy;   // the worker stops before its next row
extern volatile LONG g_copyFailed;  // the worker met a fatal error
extern int g_workerSilent;          // the silent flag handed to the worker
