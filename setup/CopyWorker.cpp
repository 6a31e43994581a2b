#include "CopyWorker.h"

#include "CopyThreadControl.h"
#include "FileOps.h"
#include "FolderLevels.h"
#include "GameIni.h"
#include "HistoryFile.h"
#include "MessageBoxes.h"
#include "Progress.h"
#include "PublisherSite.h"
#include "SetupGlobals.h"
#include "ShortcutFolders.h"
#include "Shortcuts.h"
#include "UninstallKey.h"
#include "resource.h"

#include <stdio.h>

#include <string>

namespace {
// The dialog belongs to another thread, so setting a text sends it a message and blocks the worker
// until that thread handles it. A thread waiting for the worker must therefore keep dispatching,
// as WaitForCopyThread does.
void SetStatus(int control, const char* text) {
    SetDlgItemTextA(g_mainDialog, control, text);
}

void EnableControl(int control, BOOL enable) {
    EnableWindow(GetDlgItem(g_mainDialog, control), enable);
}

// frame is the copy frame's window, looked up once for all rows.
void ShowCopying(HWND frame, const char* name) {
    char text[MAX_PATH];
    snprintf(text, sizeof text, "%s: %s...[OK]", MessageText(kMsgCopying), name);
    SetWindowTextA(frame, text);
}

// Row 22 filled with the failed call, as the final status.
void SetFailedStatus(const char* call, char (&text)[MAX_PATH]) {
    // The message row itself is the format, so it must hold exactly one %s.
    snprintf(text, sizeof text, MessageText(kMsgFailed), call);
    SetStatus(IDC_FINAL_STATUS, text);
}

bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Both callers treat kDiskFull as fatal. kPassedOver stands for every other failure: that file is
// left out and the installation goes on.
enum CopyOutcome { kCopied, kPassedOver, kDiskFull };

// Copies one file; a failure shows row 38 unless silent.
CopyOutcome CopyOne(const std::string& source, const std::string& target, int silent) {
    // FALSE lets the copy replace a file that is already there.
    if (CopyFileA(source.c_str(), target.c_str(), FALSE))
        return kCopied;
    // Read at once, because the calls that build and show the message may change the thread's last
    // error.
    DWORD code = GetLastError();
    if (!silent) {
        char text[MAX_PATH];
        snprintf(text, sizeof text, MessageText(kMsgCopyFailed), source.c_str(), target.c_str());
        ShowSetupError(text, code);
    }
    return code == ERROR_DISK_FULL ? kDiskFull : kPassedOver;
}

// The four shortcuts and the program group; false after a fatal error.
bool MakeShortcuts(int silent) {
    InstallState& state = g_installState;
    const std::string title = MessageText(kMsgGameTitle);
    const std::string game = state.installFolder + "game.exe";
    const std::string icon = state.installFolder + "qvicon.ico";

    // Without the system's folder there is no place for a shortcut: it is left out.
    state.linkPaths[kLinkDesktop] = ShortcutPath(kLinkDesktop);
    if (!state.linkPaths[kLinkDesktop].empty()) {
        CreateShellLink(game.c_str(), state.installFolder.c_str(), state.linkPaths[kLinkDesktop].c_str(),
                        title.c_str(), nullptr, icon.c_str());
        state.linkMade[kLinkDesktop] = 1;
    }

    std::string group = ProgramGroupFolder();
    if (group.empty())
        return true;
    if (CreateDirectoryA(group.c_str(), nullptr)) {
        state.createdFolders.push_back(group);
    } else {
        DWORD code = GetLastError();
        // A file of the group's name "exists" as well, but no shortcut can go into it.
        if (code != ERROR_ALREADY_EXISTS || !IsFolder(group)) {
            if (!silent)
                ShowSetupError("'CreateDirectory' failed", code);
            g_copyFailed = 1;
            return false;
        }
    }

    state.linkPaths[kLinkGroup] = ShortcutPath(kLinkGroup);
    CreateShellLink(game.c_str(), state.installFolder.c_str(), state.linkPaths[kLinkGroup].c_str(), title.c_str(),
                    nullptr, icon.c_str());
    state.linkMade[kLinkGroup] = 1;

    state.linkPaths[kLinkWeb] = ShortcutPath(kLinkWeb);
    CreateInternetShortcut(kPublisherWebAddress, state.linkPaths[kLinkWeb].c_str(), kPublisherSiteName, nullptr,
                           -1);
    state.linkMade[kLinkWeb] = 1;

    state.linkPaths[kLinkUninstall] = ShortcutPath(kLinkUninstall);
    std::string setup = state.installFolder + "Setup\\" + g_setupExeName;
    CreateShellLink(setup.c_str(), state.installFolder.c_str(), state.linkPaths[kLinkUninstall].c_str(),
                    MessageText(kMsgUninstallName), "/u /s /a", icon.c_str());
    state.linkMade[kLinkUninstall] = 1;
    return true;
}

// Everything after the rows; false after a fatal error.
bool FinishCopy(int silent, char (&status)[MAX_PATH]) {
    InstallState& state = g_installState;
    // The icon is no row of the list, so it has its own flag and does not count in copiedFiles.
    switch (CopyOne(state.sourceFolder + "qvicon.ico", state.installFolder + "qvicon.ico", silent)) {
    case kCopied:
        state.iconCopied = 1;
        ClearReadOnly((state.installFolder + "qvicon.ico").c_str());
        break;
    case kDiskFull:
        SetFailedStatus("CopyFile", status);
        g_copyFailed = 1;
        return false;
    case kPassedOver:
        break;
    }

    // From here on RunExitSequence quits without asking whether to stop, and rolls back only if
    // g_copyFailed is set.
    state.finished = 1;
    char text[MAX_PATH];
    snprintf(text, sizeof text, MessageText(kMsgFilesCopied), static_cast<int>(state.copiedFiles.size()));
    SetStatus(IDC_COPY_FRAME, text);
    EnableControl(IDC_SHOW_README, TRUE);

    // Last safe point. The abort flag must be read after the wait, since RunExitSequence sets it
    // while the worker is held; read earlier, a stop would be missed and the shortcuts made.
    WaitWhileHeld();
    if (!g_abortCopy) {
        // Disabled while shortcuts and records are being written. If MakeShortcuts fails,
        // CopyThreadProc enables the button again.
        EnableControl(IDOK, FALSE);
        if (!MakeShortcuts(silent))
            return false;
        WriteHistoryFile(silent);
        WriteGameIni(silent);
        WriteUninstallKey(silent);
    }
    EnableControl(IDOK, TRUE);
    snprintf(status, sizeof status, "%s", MessageText(kMsgInstalled));
    SetStatus(IDC_FINAL_STATUS, status);
    return true;
}

// The rows of the file list; false after a fatal error.
bool CopyRows(int silent, int total, FolderLevels& folders, char (&status)[MAX_PATH]) {
    InstallState& state = g_installState;
    const char* code = state.LanguageCode();
    HWND frame = GetDlgItem(g_mainDialog, IDC_COPY_FRAME);
    state.copiedFiles.clear();
    // Starts one before the first row because the loop increments at its head; that way each
    // continue below also moves on to the next row.
    state.currentFile = -1;
    for (;;) {
        ++state.currentFile;
        WaitWhileHeld();
        if (state.currentFile >= static_cast<int32_t>(state.files.size()) || g_abortCopy)
            break;
        const FileEntry& row = state.files[state.currentFile];
        // With install type 1, a row with minType 2 is skipped and a row with minType 0 or 1 is
        // copied.
        if (row.minType > state.installType)
            continue;
        std::string source = RowFolder(state.sourceFolder, row, code);
        std::string target = RowFolder(state.installFolder, row, code);
        // Make creates a level only in front of a backslash, so it gets the folder with its
        // trailing one. A failure here does not end the loop: the copy below then fails too and
        // decides whether to go on.
        folders.Make(target, nullptr, kReportAndGoOn, silent);
        source += row.name;
        target += row.name;

        ShowCopying(frame, row.name);
        CopyOutcome outcome = CopyOne(source, target, silent);
        if (outcome == kDiskFull) {
            SetFailedStatus("CopyFile", status);
            g_copyFailed = 1;
            return false;
        }
        if (outcome == kPassedOver)
            continue;
        // Holds the index of the row, not its name, and only after the copy succeeded.
        state.copiedFiles.push_back(state.currentFile);
        ShowCopying(frame, row.name);
        // total counts this row, so it is at least 1 here.
        SetProgress(static_cast<int>(state.copiedFiles.size() * 100.0 / total));
        // CopyFile carries the attributes over, so a file from a read-only medium would otherwise
        // stay read-only.
        ClearReadOnly(target.c_str());
    }
    // An abort also ends with true, so FinishCopy still runs and tests g_abortCopy itself.
    return true;
}
} // namespace

unsigned __stdcall CopyThreadProc(void*) {
    InstallState& state = g_installState;
    // Taken once, so the whole run keeps one mode.
    const int silent = g_workerSilent;
    char status[MAX_PATH] = {};

    // Counted with the same test CopyRows uses to skip rows, as the base of the progress. With 200
    // rows chosen and 50 copied, SetProgress gets 25; a row passed over adds nothing, so the last
    // value then stays below 100.
    int total = 0;
    for (const FileEntry& row : state.files) {
        if (row.minType <= state.installType)
            ++total;
    }

    // Starts at 1 and is cleared by Make when a level of the install folder already existed.
    state.treeCreated = 1;
    state.createdFolders.clear();
    // Works directly on createdFolders, and is handed on to CopyRows so that levels made for the
    // install folder are not tried again for each row.
    FolderLevels folders(state.createdFolders);
    DWORD failure = 0;
    // A folder without a drive letter has no level to create here.
    if (state.installFolder.empty() || state.installFolder[0] != '\\')
        failure = folders.Make(state.installFolder, &state.treeCreated, kStopAtFailure, silent);
    if (failure) {
        SetFailedStatus("CreateDirectory", status);
        if (!silent)
            ShowSetupError(status, failure);
        g_copyFailed = 1;
    } else if (CopyRows(silent, total, folders, status)) {
        FinishCopy(silent, status);
    }

    // Reached after success, failure and abort alike, so the user can always close the dialog.
    EnableControl(IDOK, TRUE);
    ShowWindow(GetDlgItem(g_mainDialog, IDC_FINAL_STATUS), SW_SHOW);
    SetDlgItemTextA(g_mainDialog, IDOK, MessageText(kMsgClose));
    return 0;
}
