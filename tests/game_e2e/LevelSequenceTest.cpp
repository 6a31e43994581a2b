/*
 * Plays game.exe on the demo and judges each run by its trace: which scripts ran, in what order,
 * and what happened between them. Every test writes its input first, starts the game under a limit
 * of 3000 frames and only then reads the trace. Expected script lines are built in the same quoted
 * form that the trace uses, so they compare as plain strings.
 */
#include "DemoRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The "run" lines of the trace: the folder and script of every script run.
std::vector<std::string> Runs(const std::vector<std::string>& trace) {
    std::vector<std::string> runs;
    // Skipping the 5 characters of " run " keeps the opening quote, so an entry compares directly
    // with what LevelRun builds.
    for (const std::string& line : testprog::Grep(trace, " run \""))
        runs.push_back(line.substr(line.find(" run ") + 5));
    return runs;
}

std::string LevelRun(int number) {
    // The trace has two backslashes before the level's folder and one after it: LevelRun(2) ends
    // in \\Level2\" "Script.lst".
    return "\"Z:" + DemoRun::DemoFolderForTrace() + "\\\\Level" + std::to_string(number) + "\\\" \"Script.lst\"";
}

TEST_F(DemoRun, MenuThenEveryLevelInOrderThenQuit) {
    WriteInput(NewGame() + LeaveWorkshop(kWorkshopFrame));
    testprog::Result result = RunGame("", {{"PANORAMA_MAX_FRAMES", "3000"}});
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);

    std::vector<std::string> runs = Runs(testprog::ReadLines(trace));
    std::string common = "\"Z:" + DemoFolderForTrace() + "\\\" ";
    // Comparing the whole list also fails on a script run twice or after level 5.
    std::vector<std::string> expected = {common + "\"Logos.lst\"", common + "\"Script.lst\"", LevelRun(1),
                                         LevelRun(2), LevelRun(3), LevelRun(4), LevelRun(5)};
    EXPECT_EQ(runs, expected);
}

// The first line of the trace holding text, or -1.
int LineOf(const std::vector<std::string>& lines, const std::string& text) {
    // The index gives the order of events even within one frame.
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

// Level 2 starts its music and a looping ambience from its own folder; the
// level's end stops both before level 3 runs.
TEST_F(DemoRun, ALevelsMusicAndLoopingSoundEndWithTheLevel) {
    WriteInput(NewGame());
    testprog::Result result = RunGame("1", {{"PANORAMA_MAX_FRAMES", "3000"}});
    ASSERT_EQ(result.exitCode, 0u);
    std::vector<std::string> lines = testprog::ReadLines(trace);

    const int music = LineOf(lines, "music play ");
    const int ambience = LineOf(lines, "sound play ");
    ASSERT_GE(music, 0);
    ASSERT_GE(ambience, 0);
    EXPECT_NE(lines[music].find("\\Level2\\music.wav\""), std::string::npos) << lines[music];
    EXPECT_NE(lines[ambience].find("\\Level2\\ambience.wav\""), std::string::npos) << lines[ambience];

    // A missing stop gives -1, which fails the comparison with the start's index below.
    const int ambienceStop = LineOf(lines, "sound stop ");
    const int musicStop = LineOf(lines, "music stop");
    const int level3 = LineOf(lines, " run " + LevelRun(3));
    ASSERT_GE(level3, 0);
    EXPECT_GT(ambienceStop, ambience);
    EXPECT_LT(ambienceStop, level3);
    EXPECT_GT(musicStop, music);
    EXPECT_LT(musicStop, level3);
}

TEST_F(DemoRun, StartLevelFromTheCommandLine) {
    WriteInput(NewGame());
    testprog::Result result = RunGame("3", {{"PANORAMA_MAX_FRAMES", "3000"}});
    EXPECT_EQ(result.exitCode, 0u);
    std::vector<std::string> runs = Runs(testprog::ReadLines(trace));
    // The argument is one less than the folder's number: 3 skips to Level4, leaving two common
    // scripts and two levels.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[2], LevelRun(4));
    EXPECT_EQ(runs[3], LevelRun(5));
}

TEST_F(DemoRun, CloseRequestDuringALevelQuits) {
    // In level 1's hall, which lasts 500 frames.
    WriteInput(NewGame() + "at " + std::to_string(kMainMenuFrame + 30) + " close\n");
    testprog::Result result = RunGame("", {{"PANORAMA_MAX_FRAMES", "3000"}});
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);

    std::vector<std::string> lines = testprog::ReadLines(trace);
    std::vector<std::string> runs = Runs(lines);
    // Three runs mean level 1 had begun; a full game makes seven.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_LT(runs.size(), 7u) << "the levels went on after the close request";
    EXPECT_FALSE(testprog::Grep(lines, "call Shutdown").empty());
}

} // namespace
