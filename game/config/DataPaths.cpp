/*
 * Works out the folders that the game's paths start from and builds paths on them.
 * SettleProgramFolder has to run first, since the temporary folder, the save folder and the roots
 * can all fall back on g_exeFolder. SettleRoots then layers the program folder, the CD-ROM drive,
 * the configuration rows and the install type, later steps overriding earlier ones.
 */
#include "config/DataPaths.h"

#include <windows.h>

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "config/Config.h"
#include "config/Language.h"

char g_exeFolder[kPathMax];
char g_tempFolder[kPathMax];
std::string g_sourcePath;
std::string g_commonPath;
std::string g_dataPath;
std::string g_saveFolder;
std::string g_cdFolder;
int32_t g_cdDriveIndex = 0;
int32_t g_installType = 0;
DriveList g_cdDrives;

char* FormatPath(char* dest, const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(dest, kPathMax, format, args);
    va_end(args);
    return dest;
}

char* CommonDataPath(char* dest, const char* file) {
    return FormatPath(dest, "%s\\data\\%s\\%s", g_commonPath.c_str(), g_languageCodes[g_languageIndex], file);
}

void SettleProgramFolder() {
    char module[kPathMax] = "";
    GetModuleFileNameA(nullptr, module, kPathMax);
    // A truncated module path may arrive without a terminator, which strrchr needs.
    module[kPathMax - 1] = '\0';
    char* slash = strrchr(module, '\\');
    if (slash)
        slash[1] = '\0';
    g_exeFolder[0] = '\0';
    DWORD got = GetShortPathNameA(module, g_exeFolder, kPathMax);
    // A result of the buffer size or more is the size required, not a length written.
    if (got == 0 || got >= static_cast<DWORD>(kPathMax))
        g_exeFolder[0] = '\0';
}

void SettleTempFolder() {
    DWORD got = GetTempPathA(kPathMax, g_tempFolder);
    if (got == 0 || got > static_cast<DWORD>(kPathMax - 1))
        snprintf(g_tempFolder, kPathMax, "%s", g_exeFolder);
}

// For "C:\OMBRL\data\" the order is that text, "C:\OMBRL", "C:\OMBRL\data". If OMBRL is missing,
// the first creation fails and the later two make both levels.
std::vector<std::string> SaveFolderCreationOrder(const std::string& folder) {
    std::vector<std::string> order{folder};
    size_t first = folder.find('\\');
    if (first == std::string::npos)
        return order;
    for (size_t at = folder.find('\\', first + 1); at != std::string::npos; at = folder.find('\\', at + 1))
        order.push_back(folder.substr(0, at));
    return order;
}

std::string SaveFolderFor(bool ntPlatform) {
    std::string base = ntPlatform ? "C:\\OMBRL\\" : g_exeFolder;
    return base + "data\\";
}

namespace {

bool IsNtPlatform() {
    OSVERSIONINFOA info = {};
    info.dwOSVersionInfoSize = sizeof info;
    return GetVersionExA(&info) && info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// An existing folder is no error and any other failure shows up at the first save.
void CreateSaveFolder() {
    for (const std::string& folder : SaveFolderCreationOrder(g_saveFolder))
        CreateDirectoryA(folder.c_str(), nullptr);
}

// A drive index inside the list makes both roots the drive's folder of the game.
void ApplyCdromRule(const DriveList& drives) {
    if (g_cdDriveIndex < 0 || g_cdDriveIndex >= static_cast<int32_t>(drives.size()))
        return;
    // No separator is added after g_cdFolder, so a non-empty one must end in its own backslash.
    std::string root = std::string(drives[g_cdDriveIndex].root) + g_cdFolder + g_windowTitles[g_languageIndex] + "\\";
    g_sourcePath = root;
    g_commonPath = root;
}

} // namespace

void SettleRoots(const TextTable& ini, const DriveList& drives) {
    g_sourcePath = g_exeFolder;
    g_commonPath = g_exeFolder;

    g_saveFolder = SaveFolderFor(IsNtPlatform());
    CreateSaveFolder();

    // Applied before the rows so that a sourcepath or commonpath row can replace the drive's root.
    // The index starts at 0, so a listed drive counts even without a cdrom row.
    ApplyCdromRule(drives);

    const IniKeysSeen seen = ReadIniRows(ini);
    if (seen.install)
        g_installType = seen.installType;
    // The rows may have changed the drive, folder or language used above; a path row keeps
    // precedence over the drive.
    if (seen.cdrom && !seen.path)
        ApplyCdromRule(drives);

    // Taken before the install type replaces g_sourcePath, so type 1 keeps its media root.
    g_dataPath = g_sourcePath;
    // Demo (1): scripts and common data from the installation, media from the
    // source; Full (2): everything from the installation.
    if (g_installType == 1 || g_installType == 2) {
        g_sourcePath = g_exeFolder;
        g_commonPath = g_exeFolder;
    }
    if (g_installType == 2)
        g_dataPath = g_exeFolder;
}
