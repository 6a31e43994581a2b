// Making the folder levels of one copy, each asked of the file system once.
#pragma once

#include <windows.h>

#include <stdint.h>

#include <string>
#include <unordered_set>
#include <vector>

// What Make does at a level it cannot create.
enum LevelFailure { kStopAtFailure, kReportAndGoOn };

class FolderLevels {
public:
    // Levels made by Make are appended to created, which must outlive this.
    explicit FolderLevels(std::vector<std::string>& created);

    // Creates every level of folder after its first backslash (the text before
    // each further backslash) that this object has not made or found before:
    // made levels go to created, a level that exists already clears *allNew
    // when given. Another failure returns its code (kStopAtFailure) or shows
    // "'CreateDirectory' failed" unless silent and goes on with the next level
    // (kReportAndGoOn); 0 when it did not stop.
    DWORD Make(const std::string& folder, uint8_t* allNew, LevelFailure onFailure, int silent);

private:
    std::vector<std::string>& created;
    std::unordered_set<std::string> present; // made or found by this object
};
