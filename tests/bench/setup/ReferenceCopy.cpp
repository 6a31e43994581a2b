/*
 * Turns the setup's file rows into a list of folders and copies, then runs that list either on the
 * calling thread or on a worker thread that also updates the dialog. PlanCopy does the row work
 * beforehand, so both runs make the same folder and copy calls. The thread reads the plan through
 * the caller's pointer and the dialog through its globals, so the dialog has to be open already
 * for the updates to land.
 */
#include "ReferenceCopy.h"

#include "MessageTable.h"
#include "Progress.h"
#include "SetupGlobals.h"
#include "resource.h"

#include <commctrl.h>
#include <process.h>
#include <stdio.h>

#include <set>

namespace copybench {
namespace {

bool MakeFolders(const CopyPlan& plan) {
    bool made = true;
    // The call stands left of && so that one failure does not keep later folders from being tried.
    // A folder that already exists counts as a failure too.
    for (const std::string& folder : plan.folders)
        made = CreateDirectoryA(folder.c_str(), nullptr) && made;
    return made;
}

// The copy frame's text for a file, as the setup shows it.
void ShowCopying(HWND frame, const char* name) {
    char text[MAX_PATH];
    snprintf(text, sizeof text, "%s: %s...[OK]", MessageText(kMsgCopying), name);
    SetWindowTextA(frame, text);
}

unsigned __stdcall ReferenceCopyProc(void* argument) {
    const CopyPlan& plan = *static_cast<const CopyPlan*>(argument);
    HWND frame = GetDlgItem(g_mainDialog, IDC_COPY_FRAME);
    bool copied = MakeFolders(plan);
    const size_t total = plan.files.size();
    int shown = 0;
    for (size_t i = 0; i < total; ++i) {
        const FileCopy& file = plan.files[i];
        ShowCopying(frame, file.name);
        if (!CopyFileA(file.source.c_str(), file.target.c_str(), FALSE)) {
            copied = false;
            continue;
        }
        ShowCopying(frame, file.name);
        // Three files give 33, 66 and 100. With 200 files the first gives 0.5, cut to 0, which
        // equals shown, so no message is sent. The share comes from i, so files that failed
        // earlier still count in it.
        int percent = static_cast<int>((i + 1) * 100.0 / total);
        if (percent != shown) {
            shown = percent;
            SendMessageA(g_progressBar, PBM_SETPOS, static_cast<WPARAM>(percent), 0);
        }
    }
    return copied ? 0 : 1;
}

} // namespace

CopyPlan PlanCopy(const InstallState& state) {
    CopyPlan plan;
    std::set<std::string> planned;
    const char* code = state.LanguageCode();
    for (const FileEntry& row : state.files) {
        if (row.minType > state.installType)
            continue;
        std::string folder = RowFolder(state.installFolder, row, code);
        // Every level from the install folder down that no earlier row needed.
        for (size_t slash = state.installFolder.size() - 1; slash != std::string::npos;
             slash = folder.find('\\', slash + 1)) {
            std::string level = folder.substr(0, slash);
            if (planned.insert(level).second)
                plan.folders.push_back(level);
        }
        plan.files.push_back({RowPath(state.sourceFolder, row, code), folder + row.name, row.name});
    }
    return plan;
}

bool BareCopy(const CopyPlan& plan) {
    bool copied = MakeFolders(plan);
    for (const FileCopy& file : plan.files)
        copied = CopyFileA(file.source.c_str(), file.target.c_str(), FALSE) && copied;
    return copied;
}

HANDLE StartReferenceCopy(const CopyPlan& plan) {
    return reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, ReferenceCopyProc, const_cast<CopyPlan*>(&plan), 0, nullptr));
}

} // namespace copybench
