#include "Uninstall.h"

#include "FileOps.h"
#include "HistoryFile.h"
#include "MessageBoxes.h"
#include "PathWithin.h"
#include "SetupGlobals.h"
#include "ShortcutFolders.h"
#include "UninstallKey.h"

#include <stdio.h>
#include <string.h>

namespace {
// The short form of path, or path itself when the system has none.
std::string ShortPath(const std::string& path) {
    char shortPath[MAX_PATH];
    DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return path;
    return shortPath;
}

void RemoveFolder(const std::string& folder, int silent) {
    if (!RemoveDirectoryA(folder.c_str()) && !silent)
        ShowSetupError("'RemoveDirectory' failed", GetLastError());
}

// The history file lies in the install folder, where any user may write, so
// its paths are taken only where this setup makes shortcuts and folders.

// The shortcut link exactly where the copy worker makes it, ignoring case.
bool IsOwnShortcut(int link, const std::string& path) {
    return !path.empty() && _stricmp(path.c_str(), ShortcutPath(link).c_str()) == 0;
}

// The install folder or a folder within it, a level of the install folder's
// own path (the copy creates those that are missing), or the program group.
bool IsOwnFolder(const std::string& folder, const std::string& installFolder, const std::string& group) {
    return PathWithin(folder, installFolder) || PathWithin(installFolder, folder) ||
           (PathWithin(folder, group) && PathWithin(group, folder));
}

// Where the game keeps its saves.
std::string DataFolder(const InstallState& state) {
    return state.isNT ? std::string("C:\\OMBRL\\data\\") : state.installFolder + "data\\";
}
} // namespace

void DeleteDeferred(const std::string& path, const std::string& setupFolder, int silent) {
    if (DeleteFileA(path.c_str()))
        return;
    DWORD code = GetLastError();
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED) {
        g_installState.rebootNeeded = 1;
        DeleteFileThenFolderAtReboot(ShortPath(path).c_str(), ShortPath(setupFolder).c_str());
    } else if (!silent) {
        ShowSetupError("'DeleteFile' failed", code);
    }
}

int Uninstall(int silent) {
    InstallState& state = g_installState;
    g_abortCopy = 1;
    const std::string setupFolder = state.installFolder + "Setup";
    const char* code = state.LanguageCode();

    for (int32_t index : state.copiedFiles) {
        // A history file of another file list may name rows this one lacks.
        if (index >= 0 && index < static_cast<int32_t>(state.files.size()))
            DeleteDeferred(RowPath(state.installFolder, state.files[index], code), setupFolder, silent);
    }
    if (state.setupCopied) {
        DeleteDeferred(setupFolder + "\\" + g_setupExeName, setupFolder, silent);
        state.setupCopied = 0;
    }
    DeleteDeferred(setupFolder + "\\" + kHistoryFileName, setupFolder, silent);
    if (state.setupFolderCreated) {
        RemoveFolder(setupFolder, silent);
        state.setupFolderCreated = 0;
    }
    DeleteDeferred(state.installFolder + "qv.ini", setupFolder, silent);
    if (state.dataFolderCreated) {
        RemoveFolder(DataFolder(state), silent);
        state.dataFolderCreated = 0;
    }

    if (!silent && (!state.copiedFiles.empty() || state.treeCreated)) {
        char text[MAX_PATH];
        snprintf(text, sizeof text, MessageText(kMsgFilesRemoved), static_cast<int>(state.copiedFiles.size()));
        ShowBox(g_mainDialog, text, MessageText(kMsgUninstallFinished), MB_ICONINFORMATION);
    }
    state.copiedFiles.clear();
    state.treeCreated = 0;

    for (int link = 0; link < kLinkCount; ++link) {
        if (state.linkMade[link] && IsOwnShortcut(link, state.linkPaths[link]))
            DeleteDeferred(state.linkPaths[link], setupFolder, silent);
    }
    if (state.iconCopied)
        DeleteDeferred(state.installFolder + "qvicon.ico", setupFolder, silent);

    const std::string group = ProgramGroupFolder();
    for (auto folder = state.createdFolders.rbegin(); folder != state.createdFolders.rend(); ++folder) {
        if (IsOwnFolder(*folder, state.installFolder, group))
            RemoveFolder(*folder, silent);
    }
    state.createdFolders.clear();
    if (!RemoveDirectoryA(state.installFolder.c_str())) {
        if (!silent)
            ShowSetupError("'RemoveDirectory' failed", GetLastError());
        state.treeCreated = 0;
    }

    if (DeleteUninstallKey(silent) != 0)
        return -1;
    ShowBox(g_mainDialog, MessageText(kMsgUninstallFinished), MessageText(kMsgTitle), MB_ICONINFORMATION);
    if (state.rebootNeeded)
        ShowBox(g_messageOwner, MessageText(kMsgNeedsReboot), MessageText(kMsgWarning), MB_ICONWARNING);
    return 0;
}
