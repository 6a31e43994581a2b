/*
 * Builds the starting state of a setup run and gives the dialogs access to it. The constructor
 * works in a fixed order: texts first, then the install folder, the program's own folder, the
 * drive list and the file list, with the settings file last so that its values win. Several
 * results go into globals such as g_messages, g_setupFolder and g_setupCdDrives, which later steps
 * here read back. The step rows hold window handles that the dialog registers and then enables or
 * disables as a group.
 */
#include "InstallState.h"

#include "ProgramFiles.h"
#include "SetupGlobals.h"

#include <stdlib.h>
#include <string.h>

void AppendBackslash(std::string& folder) {
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
}

InstallState::InstallState(HWND owner)
    : languageIndex(0), installType(0), currentFile(0), finished(0), rebootNeeded(0), cdIndex(0), step(0),
      showReadMe(0), treeCreated(0), setupFolderCreated(0), dataFolderCreated(0), setupCopied(0), linkMade(),
      iconCopied(0), isNT(0) {
    g_messageOwner = owner;

    // Filled before the first MessageText call below, since the setup's texts are taken from this
    // copy.
    g_messages.assign(MessageTable, MessageTable + kMessageRows);

    // Zeroed, and each copy stops one short of its array, so both texts stay terminated. code has
    // room for two letters.
    LanguageEntry language = {};
    strncpy(language.code, MessageText(kMsgLanguageCode), sizeof language.code - 1);
    strncpy(language.name, MessageText(kMsgLanguageName), sizeof language.name - 1);
    languages.push_back(language);

    typeNames = {MessageText(kMsgTypeLow), MessageText(kMsgTypeDemo), MessageText(kMsgTypeFull)};

    char programFiles[MAX_PATH];
    // The buffer is read only on success; a failed query leaves it unset.
    if (GetProgramFilesDir(programFiles) == 0)
        installFolder = std::string(programFiles) + "\\Halvenmoor\\" + MessageText(kMsgGameTitle);
    AppendBackslash(installFolder);

    std::string driveRoot;
    SettleOwnFolder(driveRoot);

    // The lock is global and the destructor deletes it, so only one InstallState may exist at a
    // time.
    InitializeCriticalSection(&g_driveListLock);
    int drives = EnumDrives(g_setupCdDrives);
    // Without a CD drive, sourceFolder stays the program's own folder.
    if (drives == 0)
        cdIndex = -1;
    else
        ApplyDriveRule(driveRoot);

    // The rows must exist before the dialog is built, because AddStepControl refuses a row outside
    // this vector.
    stepRows.assign(kStepRowCount, std::vector<HWND>());
    files.clear();
    AppendFileLists(files);

    ApplySettingsFile();
    // The settings file may have given a source path without its trailing backslash.
    AppendBackslash(sourceFolder);
}

InstallState::~InstallState() {
    // Nothing may use the drive list lock after this. Closing the handle below does not stop the
    // copy thread.
    DeleteCriticalSection(&g_driveListLock);
    if (g_copyThread) {
        CloseHandle(g_copyThread);
        g_copyThread = nullptr;
    }
}

// Splits the program's path: "D:\Setup\setup.exe" gives the name "setup.exe", the folder
// "D:\Setup\" and the drive root "D:\". The name is taken first, as the cut overwrites its first
// character.
void InstallState::SettleOwnFolder(std::string& driveRoot) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* lastSlash = strrchr(path, '\\');
    if (lastSlash) {
        g_setupExeName = lastSlash + 1;
        lastSlash[1] = '\0';
    }
    SetCurrentDirectoryA(path);
    driveRoot.assign(path, strnlen(path, 3));
    g_setupFolder = path;
    sourceFolder = path;
    cdIndex = 0;
    cdFolder.clear();
}

// Started from "D:\Setup\" with D: in the list, the source becomes "D:\Setup\", the game title and
// a backslash. Without a match, cdIndex keeps the 0 set by SettleOwnFolder, so the first listed
// drive is used with an empty cdFolder.
void InstallState::ApplyDriveRule(const std::string& driveRoot) {
    for (size_t i = 0; i < g_setupCdDrives.size(); ++i) {
        if (_stricmp(g_setupCdDrives[i].root, driveRoot.c_str()) == 0) {
            cdIndex = static_cast<int32_t>(i);
            cdFolder = g_setupFolder.size() > 3 ? g_setupFolder.substr(3) : std::string();
            break;
        }
    }
    if (cdIndex >= 0 && !g_setupCdDrives.empty())
        sourceFolder = std::string(g_setupCdDrives[cdIndex].root) + cdFolder + MessageText(kMsgGameTitle) + "\\";
}

void InstallState::ApplySettingsFile() {
    g_setupIni.LoadFile((g_setupFolder + "qvsetup.ini").c_str());
    // Rows are applied in order, so the last one wins when a key is repeated. Keys ignore case,
    // and other keys have no effect.
    for (int row = 0; row < g_setupIni.RowCount(); ++row) {
        if (g_setupIni.CellCount(row) < 2)
            continue;
        const std::string& key = g_setupIni.Cell(row, 0);
        const std::string& value = g_setupIni.Cell(row, 1);
        if (_stricmp(key.c_str(), "sourcepath") == 0)
            sourceFolder = value;
        else if (_stricmp(key.c_str(), "cdrom") == 0)
            cdIndex = static_cast<int32_t>(strtol(value.c_str(), nullptr, 10));
    }
}

int InstallState::AddStepControl(int row, HWND window) {
    if (row < 0 || row >= static_cast<int>(stepRows.size()))
        return -1;
    stepRows[row].push_back(window);
    return 0;
}

int InstallState::EnableStepRow(int row, int enable) {
    if (row < 0 || row >= static_cast<int>(stepRows.size()))
        return -1;
    for (HWND window : stepRows[row])
        EnableWindow(window, enable ? TRUE : FALSE);
    return 0;
}

// The text belongs to the languages vector, so the pointer holds only while that vector is
// unchanged.
const char* InstallState::LanguageCode() const {
    if (languageIndex >= 0 && languageIndex < static_cast<int>(languages.size()))
        return languages[languageIndex].code;
    return languages.empty() ? "" : languages[0].code;
}
