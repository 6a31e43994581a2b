// Level scripts with odd or hostile arguments, run by game.exe itself: the game
// goes on, with what the screen can show.
#include "SmallDataRun.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The frame number that begins the first trace line holding text; -1 when none does.
int FrameOf(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<std::string> found = testprog::Grep(lines, text);
    return found.empty() ? -1 : atoi(found.front().c_str());
}

// The index of the first trace line from first on holding text; -1 when none does.
int LineOf(const std::vector<std::string>& lines, const std::string& text, size_t first = 0) {
    for (size_t i = first; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

std::vector<int> Rgb(const Image& picture, int x, int y) {
    const uint8_t* p = picture.pixels.get() + y * picture.stride + x * picture.bytesPerPixel;
    return {p[2], p[1], p[0]};
}

// A message far larger than the screen, centred on it: its canvas is the
// screen's, so the notepad lies at the top-left corner, and the picture made
// for it is gone from the temporary folder.
TEST_F(SmallDataRun, AMessageLargerThanTheScreenIsCutToIt) {
    WriteLevel(1,
               "[WARP] L1.vr warp.tga FLAT\n[ENTRY]\n"
               "DISPLAY_MESSAGE 1 0 0 0 320 240 20000 20000\n"
               "[END]\n",
               "A message with room to spare.&0\n");
    // Shown as the level starts; the mouse stays clear of the corners checked.
    const std::string snapshot = (folder / "snapshot.tga").string();
    WriteInput("at 1 move 320 300\nat 35 snapshot " + snapshot + "\n");
    testprog::Result result = RunGame(40);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);

    const std::vector<std::string> lines = Trace();
    const int shown = FrameOf(lines, "call SetScreenSprite 40 \"FrameNotes\" 320 240");
    ASSERT_GE(shown, 0) << "the message was not shown";
    ASSERT_LT(shown, 35);
    Image frame, notepad;
    ASSERT_TRUE(frame.LoadTga(snapshot.c_str()));
    ASSERT_TRUE(
        notepad.LoadTga((folder / "data" / "AnimFrame" / "Frame0010TranspSmall.tga").string().c_str()));
    ASSERT_EQ(frame.width, 640);
    // The notepad's opaque border at the screen's corner; beyond the notepad the warp shows through.
    EXPECT_EQ(Rgb(frame, 0, 0), Rgb(notepad, 0, 0));
    EXPECT_EQ(Rgb(frame, notepad.width - 1, 0), Rgb(notepad, notepad.width - 1, 0));
    const std::vector<int> warp = {kWarpRed, kWarpGreen, kWarpBlue};
    EXPECT_EQ(Rgb(frame, notepad.width + 1, 1), warp);
    EXPECT_EQ(Rgb(frame, 639, 479), warp);

    for (const auto& entry : std::filesystem::directory_iterator(temp))
        EXPECT_NE(entry.path().extension(), ".tga") << entry.path() << " was left behind";
}

// A block that queues a warp change and then ends the level: the change goes
// with that level, and the next level plays from its own first warp.
TEST_F(SmallDataRun, AWarpChangeQueuedAtALevelsEndStaysWithThatLevel) {
    WriteLevel(1, "[WARP] L1_Hall.vr warp.tga FLAT\n[ENTRY]\n"
                  "WAIT 0.1\n"
                  "QV_GOTO_WARP L1_Tower.vr\n"
                  "END_SCRIPT\n"
                  "[END]\n"
                  "[WARP] L1_Tower.vr warp.tga FLAT\n[ENTRY]\nLOG in the tower\n[END]\n");
    WriteLevel(2, "[WARP] L2_Hall.vr warp.tga FLAT\n[ENTRY]\n"
                  "LOG level 2 begins\n"
                  "WAIT 0.1\n"
                  "EXIT_GAME\n"
                  "[END]\n");
    testprog::Result result = RunGame(300);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u) << "3: the engine found a warp that level 2 does not declare";

    const std::vector<std::string> lines = Trace();
    const int level2 = FrameOf(lines, "\\Level2\\\" \"Script.lst\"");
    ASSERT_GT(level2, 0) << "level 2 did not run";
    EXPECT_GE(FrameOf(lines, "log level 2 begins"), level2);
    EXPECT_GT(FrameOf(lines, "game EXIT_GAME"), level2);
    EXPECT_TRUE(testprog::Grep(lines, "GotoWarp \"L1_Tower.vr\"").empty());
    EXPECT_TRUE(testprog::Grep(lines, "log in the tower").empty());
}

// An empty warp name names the warp of every screen without one: the first of
// them opens, and no warp change is asked of the engine.
TEST_F(SmallDataRun, AnEmptyWarpNameOpensAScreenAndTheLevelGoesOn) {
    WriteLevel(1, "[WARP] L1.vr warp.tga FLAT\n[ENTRY]\n"
                  "QV_GOTO_WARP \"\"\n"
                  "WAIT 0.1\n"
                  "LOG still in level 1\n"
                  "EXIT_GAME\n"
                  "[END]\n");
    testprog::Result result = RunGame(300);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u) << "3: the engine was asked for a warp without a name";

    const std::vector<std::string> lines = Trace();
    const int level1 = LineOf(lines, "\\Level1\\\" \"Script.lst\"");
    ASSERT_GE(level1, 0);
    const int command = LineOf(lines, "game QV_GOTO_WARP", level1);
    ASSERT_GT(command, level1);
    // Opening the screen cleared the screen channels within the command.
    const int cleared = LineOf(lines, "call SetScreenSprite 100 null", level1);
    EXPECT_GT(cleared, level1);
    EXPECT_LT(cleared, command);
    EXPECT_TRUE(testprog::Grep(lines, "call GotoWarp \"\"").empty());
    const int asked = atoi(lines[command].c_str());
    EXPECT_GT(FrameOf(lines, "log still in level 1"), asked);
    EXPECT_GT(FrameOf(lines, "game EXIT_GAME"), asked);
}

} // namespace
