// Test helper for the demo disc in build/disc: where it lies as the tests see
// it, the rows of the setup's file list on it, and their files' sizes.
#pragma once

#include "FileList.h"
#include "RunProgram.h"
#include "TestFiles.h"

#include <windows.h>

#include <stdlib.h>

#include <string>
#include <vector>

namespace disc {

const char kTitle[] = "Ombrelith Demo";
const char kLanguage[] = "EN";
// The disc must fit on the smallest medium the demo is handed out on.
const unsigned long long kMaxDiscBytes = 8ull * 1024 * 1024;

// build/disc as a Unix path, for drive mappings.
inline std::string UnixRoot() {
    return std::string(getenv("TEST_BINARY_DIR")) + "/disc";
}

// build/disc as a Windows path, without a trailing backslash.
inline std::string Root() {
    return testprog::WindowsPath(UnixRoot());
}

// The title folder below root (which ends without a backslash), with one.
inline std::string TitleFolder(const std::string& root) {
    return root + "\\" + kTitle + "\\";
}

// A row as the failures name it: its index and its path below the title folder.
inline std::string RowName(int index, const FileEntry& row) {
    return "row " + std::to_string(index) + " " + RowPath("", row, kLanguage);
}

inline std::vector<FileEntry> Rows() {
    std::vector<FileEntry> rows;
    AppendFileLists(rows);
    return rows;
}

inline bool IsFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The bytes of every file below folder.
inline unsigned long long TreeBytes(const std::string& folder) {
    unsigned long long total = 0;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            total += TreeBytes(folder + "\\" + name);
        else
            total += (static_cast<unsigned long long>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return total;
}

} // namespace disc
