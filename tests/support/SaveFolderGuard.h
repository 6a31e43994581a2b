// Test helper: the game's save folder in the Wine prefix, set aside while a
// test plays the game and put back as it was whatever happens.
#pragma once

#include <windows.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace savefolder {

// The game's save folder in the prefix: Wine reports the NT platform.
const char kSaveRoot[] = "C:\\OMBRL";
const char kSaveFolder[] = "C:\\OMBRL\\data";

// The names of the files (not folders) in folder.
inline std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

inline bool IsFolder(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The save folder as the test found it comes back whatever happens: the files
// it held are taken out while the test runs, so that every slot starts empty,
// and put back after it; whatever the runs leave there goes, and so do the
// folders that were not there before.
class SaveFolderGuard {
public:
    SaveFolderGuard() {
        rootMade = !IsFolder(kSaveRoot);
        folderMade = !IsFolder(kSaveFolder);
        for (const std::string& name : FileNames(kSaveFolder)) {
            std::ifstream in(Path(name), std::ios::binary);
            kept[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            in.close();
            SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(Path(name).c_str());
        }
    }

    ~SaveFolderGuard() {
        for (const std::string& name : FileNames(kSaveFolder)) {
            SetFileAttributesA(Path(name).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(Path(name).c_str());
        }
        for (const auto& file : kept)
            std::ofstream(Path(file.first), std::ios::binary) << file.second;
        if (folderMade)
            RemoveDirectoryA(kSaveFolder);
        if (rootMade)
            RemoveDirectoryA(kSaveRoot);
    }

    SaveFolderGuard(const SaveFolderGuard&) = delete;
    SaveFolderGuard& operator=(const SaveFolderGuard&) = delete;

    // The files the folder holds now.
    static std::vector<std::string> Files() { return FileNames(kSaveFolder); }
    // Whether it holds none, for a check that the slots started empty.
    bool Empty() const { return Files().empty(); }

private:
    static std::string Path(const std::string& name) { return std::string(kSaveFolder) + "\\" + name; }

    bool rootMade = false;
    bool folderMade = false;
    std::map<std::string, std::string> kept;
};

} // namespace savefolder
