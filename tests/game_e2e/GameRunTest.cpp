#include "DemoRun.h"
#include "DialogDriver.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "gfx/Image.h"

namespace {

TEST_F(DemoRun, StartsRunsTheLogosAndShutsDownCleanly) {
    testprog::Result result = RunGame("", {});
    ASSERT_TRUE(result.started);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);

    std::vector<std::string> lines = testprog::ReadLines(trace);
    ASSERT_FALSE(testprog::Grep(lines, "call Init 0 0").empty());
    EXPECT_FALSE(testprog::Grep(lines, "call SetCommandTable").empty());
    std::vector<std::string> runs = testprog::Grep(lines, " run ");
    ASSERT_FALSE(runs.empty());
    EXPECT_NE(runs.front().find("\"Logos.lst\""), std::string::npos);
    EXPECT_FALSE(testprog::Grep(lines, "ended \"Logos.lst\"").empty());
    // Then the main menu, which waits for the player until the window closes.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NE(runs.back().find("\"Script.lst\""), std::string::npos);
    EXPECT_FALSE(testprog::Grep(lines, "call Shutdown").empty());
}

TEST_F(DemoRun, ClosingTheWindowDuringTheLogosQuits) {
    testprog::Result result = RunGame("", {{"PANORAMA_MAX_FRAMES", "5"}});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);
    std::vector<std::string> lines = testprog::ReadLines(trace);
    EXPECT_FALSE(testprog::Grep(lines, "call Shutdown").empty());
    EXPECT_EQ(testprog::Grep(lines, " run ").size(), 1u) << "no script may run after the close";
}

// The engine's window carries the game's title, and a close request sent to it
// from outside reaches the game (through its window procedure), which quits.
TEST_F(DemoRun, TheTitledWindowClosesTheGame) {
    // Far more frames than the wait: only our close can end the run.
    testprog::Process game = StartGame("", {{"PANORAMA_MAX_FRAMES", "100000000"}});
    ASSERT_NE(nullptr, game.handle);
    HWND window = dialogs::WaitForProcessWindow("Ombrelith Demo", game.id);
    EXPECT_NE(nullptr, window);
    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    testprog::Result result = testprog::Wait(game, 30000);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);
    EXPECT_FALSE(testprog::Grep(testprog::ReadLines(trace), "call Shutdown").empty());
}

// The frame number that begins the first trace line holding text; -1 when none does.
int FrameOf(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> found = testprog::Grep(lines, text);
    return found.empty() ? -1 : atoi(found.front().c_str());
}

// Pixels of a rectangle of a snapshot that are near white: the message font's ink.
int InkPixels(const Image& frame, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = frame.pixels.get() + y * frame.stride + x * frame.bytesPerPixel;
            ink += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    return ink;
}

std::vector<int> Rgb(const Image& frame, int x, int y) {
    const uint8_t* p = frame.pixels.get() + y * frame.stride + x * frame.bytesPerPixel;
    return {p[2], p[1], p[0]};
}

// Level 1 shows its first message on the notepad and speaks it; a first run
// finds the frame, a second one takes a snapshot two frames later.
TEST_F(DemoRun, ALevelMessageShowsOnTheNotepadAndSpeaksItsVoice) {
    WriteInput(NewGame());
    ASSERT_EQ(RunGame("", {}).exitCode, 0u);
    std::vector<std::string> lines = testprog::ReadLines(trace);
    const int shown = FrameOf(lines, "game DISPLAY_MESSAGE 1 ");
    ASSERT_GT(shown, 0);
    EXPECT_EQ(FrameOf(lines, "call SetScreenSprite 40 \"FrameNotes\" 463 417"), shown);
    // The first sound of the demo is that voice, of the current language.
    const std::vector<std::string> sounds = testprog::Grep(lines, "sound play ");
    ASSERT_FALSE(sounds.empty());
    EXPECT_NE(sounds.front().find("\\Level1\\data\\EN\\voice\\0001.wav\""), std::string::npos) << sounds.front();
    EXPECT_EQ(atoi(sounds.front().c_str()), shown);

    const std::string snapshot = (demo / "snapshot.tga").string();
    WriteInput(NewGame() + "at " + std::to_string(shown + 2) + " snapshot " + snapshot + "\n");
    ASSERT_EQ(RunGame("", {}).exitCode, 0u);
    Image frame;
    ASSERT_TRUE(frame.LoadTga(snapshot.c_str()));
    ASSERT_EQ(frame.width, 640);

    // The notepad's border begins at (313, 357), over the hall's picture.
    EXPECT_EQ(Rgb(frame, 312, 356), (std::vector<int>{90, 60, 30}));
    EXPECT_EQ(Rgb(frame, 313, 357), (std::vector<int>{150, 118, 76}));
    // "You are in level 1." is one line from (337, 399); the lines below stay empty.
    EXPECT_GT(InkPixels(frame, 337, 399, 337 + 19 * 8, 413), 60);
    EXPECT_EQ(InkPixels(frame, 337 + 19 * 8, 399, 600, 413), 0);
    EXPECT_EQ(InkPixels(frame, 314, 413, 600, 470), 0);
}

} // namespace
