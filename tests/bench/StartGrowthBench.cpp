// Times how the game's starts grow with its data: game.exe headless on a copy
// of the demo data and on a copy whose scripts, zones and sprite loads are
// repeated 50 times (ScaledDemo.h), both made in the temporary folder. For
// each it times the game's start (from the process's start to the main menu's
// first frame) and a level start (from the frame in which the main menu's
// new-game button is released to the level's first frame).
//
// Untimed runs with the engine's trace find the frames: the main menu's first
// is the one in which its new-game button is first drawn, the level's first
// the one after the frame in which the level's script starts. The timed runs,
// without the trace, have the engine snapshot those frames, and a frame counts
// as shown once its snapshot file is whole.
//
// Each measurement prints "name ratio value_ms reference_ms": the value is
// the time at 50x divided by 50, the reference the time at 1x, so both are
// per copy of the data; a ratio near 1 means the time grows as fast as the
// data, far below 1 that fixed costs rule it. The times themselves go to
// standard error.
//
// usage: start_growth_bench [rounds]
#include "BenchReport.h"
#include "RunProgram.h"
#include "ScaledDemo.h"
#include "TestFiles.h"

#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

const int kScale = 50;
// The new-game button shown at its place (its loading names no place).
const char kMenuMark[] = "\"b_newgame\" 255 120";
const int kNewGameX = 255, kNewGameY = 120;
// The engine's snapshot: a TGA header and the 640 x 480 frame at 32 bits.
const ULONGLONG kSnapshotBytes = 18 + 640 * 480 * 4;
// Frames the game runs past the last one timed before its window is closed.
const int kFramesAfter = 5;
// Frames a traced run may take to reach what it looks for.
const int kFramesToFind = 400;
const DWORD kTimeoutMs = 60000;

std::string FullPath(const std::string& path) {
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    return n > 0 && n < sizeof full ? std::string(full, n) : path;
}

// One data folder under test and what the traced runs found in it.
struct DataSet {
    int copies;
    std::string folder;
    int menuFrame = -1;    // the main menu's first frame
    int releaseFrame = -1; // the new-game button released
    int levelFrame = -1;   // the level's first frame
    std::vector<double> startMs, levelMs;
};

// The input that starts a new game from the main menu: the mouse moves onto
// the button in its first frame, the button goes down and up in the next two.
std::string NewGameInput(const DataSet& data) {
    return "at " + std::to_string(data.menuFrame) + " move " + std::to_string(kNewGameX) + " " +
           std::to_string(kNewGameY) + "\n" + "at " + std::to_string(data.menuFrame + 1) + " down\n" + "at " +
           std::to_string(data.releaseFrame) + " up\n";
}

testprog::Process StartGame(const DataSet& data, const std::string& work, const std::string& input,
                            int frames, const std::string& trace) {
    std::map<std::string, std::string> env = {{"PANORAMA_HEADLESS", "1"},
                                              {"PANORAMA_LOG", work + "panorama.log"},
                                              {"PANORAMA_MAX_FRAMES", std::to_string(frames)}};
    if (!input.empty()) {
        std::ofstream(work + "input.txt") << input;
        env["PANORAMA_INPUT"] = work + "input.txt";
    }
    if (!trace.empty())
        env["PANORAMA_TRACE"] = trace;
    return testprog::Start(testfiles::ProgramFolder() + "game.exe", "", data.folder, env);
}

// The trace of a run that ends cleanly; empty otherwise.
std::vector<std::string> TracedRun(const DataSet& data, const std::string& work, const std::string& input,
                                   int frames) {
    const std::string trace = work + "trace.txt";
    DeleteFileA(trace.c_str());
    testprog::Process game = StartGame(data, work, input, frames, trace);
    const testprog::Result result = testprog::Wait(game, kTimeoutMs);
    if (!result.started || result.timedOut || result.exitCode != 0)
        return {};
    return testprog::ReadLines(trace);
}

// Finds the data set's frames through two traced runs; false when the main menu or the level never came.
bool FindFrames(DataSet& data, const std::string& work) {
    const std::vector<std::string> menu = testprog::Grep(TracedRun(data, work, "", kFramesToFind), kMenuMark);
    if (menu.empty())
        return false;
    data.menuFrame = atoi(menu[0].c_str());
    data.releaseFrame = data.menuFrame + 2;
    for (const std::string& line : testprog::Grep(
             TracedRun(data, work, NewGameInput(data), data.releaseFrame + kFramesToFind), " run \"")) {
        if (atoi(line.c_str()) >= data.releaseFrame) {
            data.levelFrame = atoi(line.c_str()) + 1;
            return true;
        }
    }
    return false;
}

bool SnapshotWhole(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA found;
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &found) &&
           ((ULONGLONG(found.nFileSizeHigh) << 32) | found.nFileSizeLow) == kSnapshotBytes;
}

// One timed run: the game's start and the level's start in milliseconds; false when a frame never came.
bool TimedRun(DataSet& data, const std::string& work) {
    const std::vector<std::pair<int, std::string>> shots = {{data.menuFrame, work + "menu.tga"},
                                                            {data.releaseFrame, work + "release.tga"},
                                                            {data.levelFrame, work + "level.tga"}};
    std::string input = NewGameInput(data);
    for (const auto& shot : shots) {
        DeleteFileA(shot.second.c_str());
        input += "at " + std::to_string(shot.first) + " snapshot " + shot.second + "\n";
    }
    const double start = bench::NowMs();
    testprog::Process game = StartGame(data, work, input, data.levelFrame + kFramesAfter, "");
    if (!game.handle)
        return false;
    std::vector<double> shown(shots.size(), -1);
    // Polled each millisecond until every snapshot is written or the game has ended.
    for (bool ended = false;;) {
        bool all = true;
        for (size_t i = 0; i < shots.size(); ++i) {
            if (shown[i] < 0 && SnapshotWhole(shots[i].second))
                shown[i] = bench::NowMs();
            all = all && shown[i] >= 0;
        }
        if (all || ended)
            break;
        ended = WaitForSingleObject(game.handle, 1) != WAIT_TIMEOUT;
    }
    const testprog::Result result = testprog::Wait(game, kTimeoutMs);
    for (const auto& shot : shots)
        DeleteFileA(shot.second.c_str());
    if (result.timedOut || result.exitCode != 0 || shown[0] < 0 || shown[1] < 0 || shown[2] < 0)
        return false;
    data.startMs.push_back(shown[0] - start);
    data.levelMs.push_back(shown[2] - shown[1]);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 7;
    const std::string demo = FullPath(testfiles::ProgramFolder() + "..\\demo");
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string root = std::string(temp) + "start_growth_bench";
    testfiles::RemoveTree(root);
    CreateDirectoryA(root.c_str(), nullptr);

    std::vector<DataSet> sets;
    for (int copies : {1, kScale}) {
        DataSet data;
        data.copies = copies;
        data.folder = root + "\\x" + std::to_string(copies);
        std::string error;
        if (!scaled::CopyScaledData(demo, data.folder, copies, &error)) {
            fprintf(stderr, "cannot make the %dx data: %s\n", copies, error.c_str());
            return 1;
        }
        // The traced runs also spare the timed ones a cold start.
        if (!FindFrames(data, data.folder + "-")) {
            fprintf(stderr, "the %dx data showed no main menu or no level after a new game (see %s)\n",
                    copies, (data.folder + "-panorama.log").c_str());
            return 1;
        }
        fprintf(stderr, "%dx: main menu at frame %d, new game released at %d, level at %d\n", copies,
                data.menuFrame, data.releaseFrame, data.levelFrame);
        sets.push_back(data);
    }
    for (int round = 1; round <= rounds; ++round) {
        for (DataSet& data : sets) {
            if (!TimedRun(data, data.folder + "-")) {
                fprintf(stderr, "round %d failed at %dx\n", round, data.copies);
                return 1;
            }
            fprintf(stderr, "round %d, %dx: game start %.1f ms, level start %.1f ms\n", round, data.copies,
                    data.startMs.back(), data.levelMs.back());
        }
    }
    const DataSet& one = sets[0];
    const DataSet& many = sets[1];
    const double start1 = bench::Median(one.startMs), start50 = bench::Median(many.startMs);
    const double level1 = bench::Median(one.levelMs), level50 = bench::Median(many.levelMs);
    fprintf(
        stderr,
        "median of %d: game start %.1f ms at 1x, %.1f ms at %dx; level start %.1f ms at 1x, %.1f ms at %dx\n",
        rounds, start1, start50, kScale, level1, level50, kScale);
    bench::Report("start_growth_game_start", start50 / kScale, start1);
    bench::Report("start_growth_level_start", level50 / kScale, level1);
    testfiles::RemoveTree(root);
    return 0;
}
