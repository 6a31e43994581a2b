// Times game.exe from its start to the first frame of the main menu, against
// a trivial window program (trivial_window.exe) from its start to its window
// painted, under the same Wine, alternating the two; prints the medians and
// their ratio.
//
// The game runs headless on the demo data beside the program folder, so the
// logos' frames run back to back. A first, untimed run with the engine's trace
// finds the frame in which the main menu's new-game button is first drawn; the
// timed runs, without the trace, have the engine snapshot that frame, and the
// frame counts as shown once its snapshot file is whole.
//
// usage: startup_bench [rounds]
#include "RunProgram.h"
#include "TestFiles.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The new-game button shown at its place (its loading names no place).
const char kMenuMark[] = "\"b_newgame\" 255 120";
// The engine's snapshot: a TGA header and the 640 x 480 frame at 32 bits.
const ULONGLONG kSnapshotBytes = 18 + 640 * 480 * 4;
// Frames the game runs past the main menu's first before its window is closed.
const int kFramesAfter = 5;
const DWORD kTimeoutMs = 60000;

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

std::string TempFile(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    return std::string(temp) + name;
}

// Milliseconds from the start of the trivial program to its window painted; -1 when it failed.
double TrivialStart(const std::string& bin) {
    static const char kEvent[] = "startup_bench_trivial_shown";
    HANDLE shownEvent = CreateEventA(nullptr, TRUE, FALSE, kEvent);
    LARGE_INTEGER start, shown;
    QueryPerformanceCounter(&start);
    testprog::Process trivial = testprog::Start(bin + "trivial_window.exe", kEvent, "", {});
    HANDLE both[] = {shownEvent, trivial.handle};
    const bool painted = trivial.handle && WaitForMultipleObjects(2, both, FALSE, kTimeoutMs) == WAIT_OBJECT_0;
    QueryPerformanceCounter(&shown);
    testprog::Result result = testprog::Wait(trivial, kTimeoutMs);
    CloseHandle(shownEvent);
    return painted && !result.timedOut && result.exitCode == 0 ? 1000 * Seconds(start, shown) : -1;
}

testprog::Process StartGame(const std::string& bin, std::map<std::string, std::string> env) {
    env["PANORAMA_HEADLESS"] = "1";
    return testprog::Start(bin + "game.exe", "", bin + "..\\demo", env);
}

// The frame in which the main menu is first drawn, from a traced run; -1 when it never is.
int MainMenuFrame(const std::string& bin) {
    const std::string trace = TempFile("startup_bench_trace.txt");
    testprog::Process game = StartGame(bin, {{"PANORAMA_TRACE", trace}, {"PANORAMA_MAX_FRAMES", "200"}});
    testprog::Result result = testprog::Wait(game, kTimeoutMs);
    const std::vector<std::string> marked = testprog::Grep(testprog::ReadLines(trace), kMenuMark);
    DeleteFileA(trace.c_str());
    return result.started && !result.timedOut && result.exitCode == 0 && !marked.empty() ? atoi(marked[0].c_str())
                                                                                          : -1;
}

bool SnapshotWhole(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
           ((ULONGLONG(data.nFileSizeHigh) << 32) | data.nFileSizeLow) == kSnapshotBytes;
}

// Milliseconds from the game's start to the main menu's first frame; -1 when
// that frame never came or the game did not end cleanly.
double GameStart(const std::string& bin, int menuFrame) {
    const std::string snapshot = TempFile("startup_bench_menu.tga");
    const std::string input = TempFile("startup_bench_input.txt");
    DeleteFileA(snapshot.c_str());
    std::ofstream(input) << "at " << menuFrame << " snapshot " << snapshot << "\n";
    LARGE_INTEGER start, shown;
    QueryPerformanceCounter(&start);
    testprog::Process game =
        StartGame(bin, {{"PANORAMA_INPUT", input}, {"PANORAMA_MAX_FRAMES", std::to_string(menuFrame + kFramesAfter)}});
    if (!game.handle)
        return -1;
    bool whole = false;
    // Polled each millisecond until the snapshot is written or the game has ended.
    while (!(whole = SnapshotWhole(snapshot)) && WaitForSingleObject(game.handle, 1) == WAIT_TIMEOUT) {
    }
    QueryPerformanceCounter(&shown);
    whole = whole || SnapshotWhole(snapshot);
    testprog::Result result = testprog::Wait(game, kTimeoutMs);
    DeleteFileA(snapshot.c_str());
    DeleteFileA(input.c_str());
    return whole && !result.timedOut && result.exitCode == 0 ? 1000 * Seconds(start, shown) : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 && atoi(argv[1]) > 0 ? atoi(argv[1]) : 9;
    const std::string bin = testfiles::ProgramFolder();
    // The untimed runs also spare the timed ones a cold start.
    const int menuFrame = MainMenuFrame(bin);
    if (menuFrame < 0 || TrivialStart(bin) < 0) {
        fprintf(stderr, "the game showed no main menu or the trivial program did not run (is the demo data built?)\n");
        return 1;
    }
    std::vector<double> trivial, game;
    for (int i = 0; i < rounds; ++i) {
        trivial.push_back(TrivialStart(bin));
        game.push_back(GameStart(bin, menuFrame));
        if (trivial.back() < 0 || game.back() < 0) {
            fprintf(stderr, "round %d failed\n", i + 1);
            return 1;
        }
        printf("round %d: trivial window %.1f ms, game to main menu %.1f ms\n", i + 1, trivial.back(), game.back());
    }
    const double t = Median(trivial), g = Median(game);
    printf("median of %d: trivial window %.1f ms, game to main menu (frame %d) %.1f ms, ratio %.2f\n", rounds, t,
           menuFrame, g, g / t);
    return 0;
}
