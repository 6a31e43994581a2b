// The folder roots that every data path of the game is built from, and the
// rule that settles them once at start.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "EnumDrives.h"
#include "TextTable.h"

// Every path of the game is built into a buffer of this size.
const int kPathMax = 260;

// The program's folder in short form, with a trailing backslash.
extern char g_exeFolder[kPathMax];
// The system's temporary folder, else the program folder.
extern char g_tempFolder[kPathMax];
// Root of the level folders; set from qv.ini, then settled at start.
extern std::string g_sourcePath;
// Root of the common data; set from qv.ini, then settled at start.
extern std::string g_commonPath;
// Root of the level media (sounds, music, movies, voices).
extern std::string g_dataPath;
// Folder of the save files, with a trailing backslash.
extern std::string g_saveFolder;
// qv.ini's cdfolder: a folder below a CD-ROM root.
extern std::string g_cdFolder;
// qv.ini's cdrom: index into g_cdDrives; -1 means no CD-ROM.
extern int32_t g_cdDriveIndex;
// qv.ini's install: 0 when absent, 1 Demo, 2 Full.
extern int32_t g_installType;
// The CD-ROM drive roots, listed once at start.
extern DriveList g_cdDrives;

// Sets g_exeFolder from the program file's folder in short form.
void SettleProgramFolder();
// Sets g_tempFolder from the system, falling back to g_exeFolder.
void SettleTempFolder();
// Steps 4-9 of the settling: the source, common, data and save roots and the
// language, from the configuration rows and the CD-ROM list; g_exeFolder must
// be settled first.
void SettleRoots(const TextTable& ini, const DriveList& drives);

// The folders that creating folder makes, in call order: the whole folder,
// then each prefix ending before a backslash, shortest first, the drive excepted.
std::vector<std::string> SaveFolderCreationOrder(const std::string& folder);
// The save folder for the platform: "C:\OMBRL\data\" on NT, else the program folder and "data\".
std::string SaveFolderFor(bool ntPlatform);

// Writes "<common root>\data\<language code>\<file>" into dest (kPathMax bytes) and returns dest.
char* CommonDataPath(char* dest, const char* file);
// snprintf into a kPathMax buffer; a longer result is cut to kPathMax - 1.
char* FormatPath(char* dest, const char* format, ...);
