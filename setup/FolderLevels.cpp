/*
 * Creates a folder path level by level, remembering in present what exists so that later calls
 * skip it.
 */
#include "FolderLevels.h"

#include "MessageBoxes.h"

FolderLevels::FolderLevels(std::vector<std::string>& created) : created(created) {}

DWORD FolderLevels::Make(const std::string& folder, uint8_t* allNew, LevelFailure onFailure, int silent) {
    size_t slash = folder.find('\\');
    // The condition itself advances slash, so each continue moves to the next level.
    // "C:\Games\QV\" gives "C:\Games", then "C:\Games\QV"; without the last backslash the second
    // would not be made.
    while (slash != std::string::npos && (slash = folder.find('\\', slash + 1)) != std::string::npos) {
        std::string level = folder.substr(0, slash);
        if (present.count(level))
            continue;
        if (CreateDirectoryA(level.c_str(), nullptr)) {
            created.push_back(level);
            present.insert(std::move(level));
            continue;
        }
        DWORD code = GetLastError();
        if (code == ERROR_ALREADY_EXISTS) {
            if (allNew)
                *allNew = 0;
            present.insert(std::move(level));
            continue;
        }
        // Not remembered: a later row asks again.
        if (onFailure == kStopAtFailure)
            return code;
        if (!silent)
            ShowSetupError("'CreateDirectory' failed", code);
    }
    return 0;
}
