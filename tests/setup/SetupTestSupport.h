// Helpers for the setup's tests: a recorder in place of the message box,
// Wine paths of the build tree, and small file and state helpers.
#pragma once

#include "MessageBoxes.h"
#include "RunProgram.h"
#include "SetupGlobals.h"
#include "TestFiles.h"

#include <windows.h>

#include <stdlib.h>

#include <mutex>
#include <string>
#include <vector>

namespace setuptest {

struct Box {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Records every box of the setup (from any thread) and answers it.
class BoxRecorder {
public:
    BoxRecorder() {
        Instance() = this;
        g_messageBox = &Record;
    }
    ~BoxRecorder() {
        g_messageBox = previous;
        Instance() = nullptr;
    }
    std::vector<Box> Boxes() {
        std::lock_guard<std::mutex> hold(lock);
        return boxes;
    }
    // The texts, one a line, for readable failures.
    std::string Texts() {
        std::string all;
        for (const Box& box : Boxes())
            all += box.caption + ": " + box.text + "\n";
        return all;
    }
    void Clear() {
        std::lock_guard<std::mutex> hold(lock);
        boxes.clear();
    }
    int answer = IDOK;

private:
    static BoxRecorder*& Instance() {
        static BoxRecorder* instance = nullptr;
        return instance;
    }
    static int WINAPI Record(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
        BoxRecorder* self = Instance();
        std::lock_guard<std::mutex> hold(self->lock);
        self->boxes.push_back({owner, text ? text : "", caption ? caption : "", type});
        return self->answer;
    }
    MessageBoxFunction previous = g_messageBox;
    std::mutex lock;
    std::vector<Box> boxes;
};

// A Unix path as Wine's drive Z sees it.
inline std::string WinPath(const std::string& unixPath) {
    return testprog::WindowsPath(unixPath);
}

inline std::string BinaryDir() {
    return getenv("TEST_BINARY_DIR");
}

// A fresh folder below the build's testwork folder, as a Unix path.
inline std::string WorkFolder(const std::string& name) {
    return BinaryDir() + "/testwork/setup/" + name;
}

inline bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline bool IsReadOnly(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

inline std::string ReadAll(const std::string& path) {
    std::string bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD got;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD wrote;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(file);
}

using testfiles::RemoveTree;

// Copies a folder tree; copies are left writable.
inline void CopyTree(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            CopyTree(from + "\\" + name, to + "\\" + name);
        } else {
            CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
            SetFileAttributesA((to + "\\" + name).c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

// Clears what an installation records in the install state.
inline void ResetRecords() {
    InstallState& s = g_installState;
    s.currentFile = -1;
    s.finished = s.rebootNeeded = s.treeCreated = s.setupFolderCreated = s.dataFolderCreated = 0;
    s.setupCopied = s.iconCopied = 0;
    s.createdFolders.clear();
    s.copiedFiles.clear();
    for (int link = 0; link < kLinkCount; ++link) {
        s.linkMade[link] = 0;
        s.linkPaths[link].clear();
    }
    s.languageIndex = 0;
    g_abortCopy = 0;
    g_copyFailed = 0;
}

} // namespace setuptest
