// Everything the setup knows about one installation.
#pragma once

#include <windows.h>

#include <stdint.h>
#include <string>
#include <vector>

#include "FileList.h"

// The install types; the setup offers Demo and Full.
enum InstallType { kInstallLow = 0, kInstallDemo = 1, kInstallFull = 2 };

// One language the setup offers.
struct LanguageEntry {
    char code[3];  // two letters and the terminator
    char name[64]; // as shown in the language list
};

// Steps of the setup dialog, each a row of controls.
const int kStepRowCount = 5;

// The four shortcuts, in the order of linkMade and linkPaths.
enum LinkIndex { kLinkDesktop = 0, kLinkGroup = 1, kLinkWeb = 2, kLinkUninstall = 3, kLinkCount = 4 };

class InstallState {
public:
    // Settles the default install folder and the source folder, fills the
    // message table, the drive list and the settings table; owner becomes the
    // owner of the step and uninstall boxes.
    explicit InstallState(HWND owner);
    // Deletes the drive lock and closes the copy worker's thread handle.
    ~InstallState();

    // Appends window to step row `row`; -1 when the row does not exist, else 0.
    int AddStepControl(int row, HWND window);
    // Enables (enable nonzero) or disables every window of a step row in list
    // order; -1 when the row does not exist, else 0.
    int EnableStepRow(int row, int enable);
    // The code of the chosen language; the first language's when the index
    // is outside the list.
    const char* LanguageCode() const;

    std::vector<LanguageEntry> languages;
    int32_t languageIndex;
    std::vector<std::string> typeNames;
    int32_t installType;
    std::string installFolder;
    std::vector<FileEntry> files;
    int32_t currentFile;
    uint8_t finished;
    uint8_t rebootNeeded;
    int32_t cdIndex;
    int32_t step;
    std::string sourceFolder;
    std::string cdFolder;
    std::string gameFolder;
    std::vector<std::string> createdFolders;
    std::vector<std::vector<HWND>> stepRows;
    uint8_t showReadMe;
    uint8_t treeCreated;
    uint8_t setupFolderCreated;
    uint8_t dataFolderCreated;
    uint8_t setupCopied;
    uint8_t linkMade[kLinkCount];
    uint8_t iconCopied;
    uint8_t isNT;
    std::vector<int32_t> copiedFiles;
    std::string linkPaths[kLinkCount];

private:
    InstallState(const InstallState&) = delete;
    InstallState& operator=(const InstallState&) = delete;

    void SettleOwnFolder(std::string& driveRoot);
    void ApplyDriveRule(const std::string& driveRoot);
    void ApplySettingsFile();
};

// Appends a backslash to folder unless it ends with one (an empty folder
// becomes a single backslash).
void AppendBackslash(std::string& folder);
