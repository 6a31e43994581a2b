// The built-in list of the game's files and where each lies below a root.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

// One row of the file list.
struct FileEntry {
    const char* name;          // the file's name, in the case it is created with
    const char* subfolder;     // relative folder ending with a backslash, or ""
    int32_t minType;           // the smallest install type that copies the row
    int32_t languageDependent; // nonzero: the file lies in data\<code>\ ...
    int32_t level;             // -1 outside the level folders, n for "level<n+1>\"
};

// Rows of the whole list.
const int kFileRows = 228;

// Appends the four constant lists, in their order, to files.
void AppendFileLists(std::vector<FileEntry>& files);

// The folder of a row below root (ending with a backslash when root does):
// root, the level folder, the language folder, then the row's subfolder.
std::string RowFolder(const std::string& root, const FileEntry& row, const char* languageCode);

// RowFolder followed by the row's name.
std::string RowPath(const std::string& root, const FileEntry& row, const char* languageCode);
