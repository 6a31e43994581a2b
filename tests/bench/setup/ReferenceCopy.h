// The two copies the setup's worker is measured against, over the files the
// worker copies: a bare CopyFileA loop, and a reference worker thread that
// makes the control updates of the setup's copy around each CopyFileA.
#pragma once

#include "InstallState.h"

#include <windows.h>

#include <string>
#include <vector>

namespace copybench {

struct FileCopy {
    std::string source, target;
    const char* name; // the row's name, shown in the copy frame
};

// What both copies do: the folders to make, parents first, then the files.
struct CopyPlan {
    std::vector<std::string> folders;
    std::vector<FileCopy> files;
};

// The rows of state.files that its install type copies, from its source
// folder to its install folder (the install folder's parent must exist).
CopyPlan PlanCopy(const InstallState& state);

// Makes the plan's folders, then copies its files with CopyFileA on the
// calling thread; false when any call failed.
bool BareCopy(const CopyPlan& plan);

// Starts a thread that makes the plan's folders and copies its files, each
// between two texts of g_mainDialog's copy frame and followed by the bar's
// new position when it moved; null when the thread cannot be started.
// The plan must live until the thread has ended, whose exit code is 0 when
// every call succeeded.
HANDLE StartReferenceCopy(const CopyPlan& plan);

} // namespace copybench
