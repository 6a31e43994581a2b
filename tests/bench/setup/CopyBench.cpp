// Times the setup's copy of the demo disc against two copies of ours over the
// same files, in one run under the same Wine: (a) the copy worker itself,
// started as the setup starts it, reporting into the setup's dialog; (b) a
// bare CopyFileA loop; (c) a reference worker thread making the control
// updates of the setup's copy (the frame's text before and after each file,
// the bar when it moves) around each CopyFileA, into the same dialog.
//
// The disc's title folder (build/disc) is first laid out in the temporary
// folder, read-only as on the disc; each copy goes into a fresh install
// folder there. The worker is stopped once its rows and the icon's copy are
// done, so it makes no shortcuts and writes no records. The three alternate in
// each round; standard output gets one line a comparison,
//   <name> <ratio> <value_ms> <reference_ms>
// with the median of the rounds' ratios and the medians of the two times, and
// standard error each round's times.
//
// The dialog is shown, as the setup shows it, unless "hidden" is given: its
// repainting then no longer overlaps the copies, and the names of the lines
// begin with "setup_copy_hidden".
//
// usage: setup_copy_bench [rounds] [hidden]
#include "CopyDialog.h"
#include "CopyThreadControl.h"
#include "MessageBoxes.h"
#include "ReferenceCopy.h"
#include "SetupGlobals.h"
#include "TestFiles.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
using namespace copybench;

const int kDefaultRounds = 11;
const DWORD kCopyTimeoutMs = 120000;

volatile LONG g_boxes = 0;

// Stands in for the setup's boxes: a copy that shows one has failed.
int WINAPI CountBox(HWND, LPCSTR text, LPCSTR, UINT) {
    InterlockedIncrement(&g_boxes);
    fprintf(stderr, "box: %s\n", text ? text : "");
    return IDOK;
}

// Copies a folder tree with CopyFileA, which keeps the files' attributes;
// false when any copy failed.
bool LayOut(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((from + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    bool copied = true;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..")
            continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            copied = LayOut(from + "\\" + name, to + "\\" + name) && copied;
        else
            copied = CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE) && copied;
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return copied;
}

class CopyBench {
public:
    explicit CopyBench(const std::string& temp) : installRoot(temp + "install") {}

    // Fills the install state for a Demo install from source; false when
    // the plan names a file that is not there.
    bool Prepare(const std::string& source) {
        InstallState& state = g_installState;
        state.installType = kInstallDemo;
        state.languageIndex = 0;
        state.sourceFolder = source + "\\";
        state.installFolder = installRoot + "\\Ombrelith Demo\\";
        plan = PlanCopy(state);
        for (const FileCopy& file : plan.files) {
            if (GetFileAttributesA(file.source.c_str()) == INVALID_FILE_ATTRIBUTES) {
                fprintf(stderr, "the disc lacks %s\n", file.source.c_str());
                return false;
            }
        }
        return !plan.files.empty();
    }

    // Each run's milliseconds, or -1 when it failed.
    double Worker() {
        Fresh();
        InstallState& state = g_installState;
        state.finished = state.iconCopied = 0;
        g_abortCopy = g_copyFailed = 0;
        AbortWhenRowsDone(true);
        LARGE_INTEGER start;
        QueryPerformanceCounter(&start);
        double ms = StartCopyThread(1) ? DispatchUntilEnded(g_copyThread, start, kCopyTimeoutMs) : -1;
        AbortWhenRowsDone(false);
        if (ms < 0)
            return Failed("the worker did not end");
        CloseHandle(g_copyThread);
        g_copyThread = nullptr;
        if (g_copyFailed || !state.finished || !state.iconCopied ||
            state.copiedFiles.size() != plan.files.size())
            return Failed("the worker did not copy every row");
        return ms;
    }

    double Bare() {
        Fresh();
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        bool copied = BareCopy(plan);
        QueryPerformanceCounter(&end);
        return copied ? Milliseconds(start, end) : Failed("the bare loop failed");
    }

    double Reference() {
        Fresh();
        LARGE_INTEGER start;
        QueryPerformanceCounter(&start);
        HANDLE thread = StartReferenceCopy(plan);
        if (!thread)
            return Failed("the reference did not start");
        double ms = DispatchUntilEnded(thread, start, kCopyTimeoutMs);
        if (ms < 0)
            return Failed("the reference did not end");
        DWORD code = 1;
        GetExitCodeThread(thread, &code);
        CloseHandle(thread);
        return code == 0 ? ms : Failed("the reference copy failed");
    }

    // Removes the last copy's install folder.
    void Clean() { testfiles::RemoveTree(installRoot); }

private:
    void Fresh() {
        Clean();
        CreateDirectoryA(installRoot.c_str(), nullptr);
        ResetCopyDialog();
    }
    static double Failed(const char* what) {
        fprintf(stderr, "%s\n", what);
        return -1;
    }

    std::string installRoot;
    CopyPlan plan;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median of the rounds' ratios (each round's two times were taken close
// together, under the same load), then the medians of the two times.
void PrintRatio(const std::string& prefix, const char* name, const std::vector<double>& values,
                const std::vector<double>& references) {
    std::vector<double> ratios;
    for (size_t i = 0; i < values.size(); ++i)
        ratios.push_back(values[i] / references[i]);
    printf("%s_%s %.2f %.1f %.1f\n", prefix.c_str(), name, Median(ratios), Median(values),
           Median(references));
}

// The rounds on a laid-out source; 0, or 1 when a copy failed.
int Measure(CopyBench& bench, int rounds, const std::string& prefix) {
    typedef double (CopyBench::*Run)();
    const Run runs[] = {&CopyBench::Worker, &CopyBench::Bare, &CopyBench::Reference};
    const int kRuns = 3;
    // An untimed round first spares the timed ones a cold start.
    for (Run run : runs)
        if ((bench.*run)() < 0)
            return 1;
    std::vector<double> times[kRuns];
    for (int round = 0; round < rounds; ++round) {
        // Each round starts with the next copy, so none always follows the same one.
        for (int i = 0; i < kRuns; ++i) {
            const int which = (round + i) % kRuns;
            double ms = (bench.*runs[which])();
            if (ms < 0 || g_boxes)
                return 1;
            times[which].push_back(ms);
        }
        fprintf(stderr, "round %d: worker %.1f ms, bare loop %.1f ms, reference %.1f ms\n", round + 1,
                times[0].back(), times[1].back(), times[2].back());
    }
    PrintRatio(prefix, "vs_reference", times[0], times[2]);
    PrintRatio(prefix, "vs_bare", times[0], times[1]);
    PrintRatio(prefix, "reference_vs_bare", times[2], times[1]);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : kDefaultRounds;
    const bool hidden = argc > 2 && strcmp(argv[2], "hidden") == 0;
    g_messageBox = CountBox;
    char tempPath[MAX_PATH];
    GetTempPathA(sizeof tempPath, tempPath);
    const std::string temp = std::string(tempPath) + "setup_copy_bench\\";
    testfiles::RemoveTree(temp.substr(0, temp.size() - 1));
    CreateDirectoryA(temp.c_str(), nullptr);

    CopyBench bench(temp);
    const std::string source = temp + "source";
    int result = 1;
    if (!LayOut(testfiles::ProgramFolder() + "..\\disc\\Ombrelith Demo", source) || !bench.Prepare(source))
        fprintf(stderr, "the demo disc could not be laid out (is build/disc built?)\n");
    else if (!OpenCopyDialog(!hidden))
        fprintf(stderr, "the setup dialog could not be made\n");
    else
        result = Measure(bench, rounds, hidden ? "setup_copy_hidden" : "setup_copy");
    CloseCopyDialog();
    testfiles::RemoveTree(temp.substr(0, temp.size() - 1));
    return result;
}
