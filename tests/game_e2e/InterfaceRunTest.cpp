// game.exe on the demo driven through its menus with the mouse: the main menu,
// the options, a new game, the game bar, the notebook's menu and the quit popup.
#include "DemoSession.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include "gfx/Image.h"

namespace {

// Where the demo's controls sit, and the pictures they show when idle.
struct Shown {
    const char* picture;  // below the demo's "data" folder, without ".tga"
    Point at;
};

const Point kOptions = {387, 118};
const Point kNewGame = {255, 120};
const Point kFilterRightEnd = {424, 161};
const Point kOptionsBack = {319, 373};
const Point kGeneralOptions = {257, 327};
const Point kPopupCancel = {354, 267};

::testing::AssertionResult ShowsAt(const Image& frame, const std::string& demo, const Shown& shown) {
    return ShowsRowAt(frame, demo + "\\data\\" + shown.picture + ".tga", shown.at);
}

// The frame of the first line holding text after the line mark; -1 when none does.
int FirstFrameAfter(const std::vector<std::string>& lines, const std::string& mark, const std::string& text) {
    bool seen = false;
    for (const std::string& line : lines) {
        if (seen && line.find(text) != std::string::npos)
            return FrameOf(line);
        seen = seen || line == mark;
    }
    return -1;
}

TEST_F(DemoRun, MenusOptionsNewGameNotebookAndQuitDrivenByTheMouse) {
    const std::string folder = demo.string();
    auto shot = [&](const char* name) { return (demo / name).string(); };
    Session s(kMainMenuFrame);
    s.Snapshot(shot("main.tga"));
    const int options = s.Click(kOptions);
    const int filter = s.Click(kFilterRightEnd);
    s.Snapshot(shot("options.tga"));
    const int back = s.Click(kOptionsBack);
    const int newGame = s.Click(kNewGame);
    s.Snapshot(shot("bar.tga"));
    const int notebook = s.Click(kNotebook);
    s.Snapshot(shot("general.tga"));
    const int generalOptions = s.Click(kGeneralOptions);
    const int generalBack = s.Click(kOptionsBack);
    const int quit = s.Click(kGeneralQuit);
    s.Snapshot(shot("popup.tga"));
    const int cancel = s.Click(kPopupCancel);
    const int quitAgain = s.Click(kGeneralQuit);
    const int ok = s.Click(kPopupOk);
    WriteInput(s.Input());

    testprog::Result result = RunGame("", {{"PANORAMA_MAX_FRAMES", "3000"}});
    ASSERT_TRUE(result.started);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);
    const std::vector<std::string> lines = testprog::ReadLines(trace);

    // The warps in the order of the screens' chains: a menu's warp over the
    // current one, the way back when it closes; between two menus of a level
    // the level's warp comes back before the next menu's is entered.
    const auto at = [](int frame, const char* warp) { return std::to_string(frame) + " " + warp; };
    const std::vector<std::string> warps = Warps(lines);
    ASSERT_GE(warps.size(), 2u);
    const std::vector<std::string> expected = {
        at(options, "Options_Menu.vr"), at(back, "Main_Menu.vr"),        at(newGame, "LoadBack.vr"),
        at(newGame, "L1_Hall.vr"),      at(notebook, "General_Menu.vr"), at(generalOptions, "L1_Hall.vr"),
        at(generalOptions, "Options_Menu.vr"), at(generalBack, "L1_Hall.vr"), at(generalBack, "General_Menu.vr")};
    EXPECT_EQ(std::vector<std::string>(warps.begin() + 2, warps.end()), expected);
    EXPECT_EQ(warps[0], "0 Logo");
    EXPECT_NE(warps[1].find(" Main_Menu.vr"), std::string::npos) << warps[1];

    // Pressing at the slider's right end chose the third filter mode.
    const std::vector<std::string> modes = testprog::Grep(lines, "call SetFilterMode 2");
    ASSERT_FALSE(modes.empty());
    EXPECT_GE(FrameOf(modes.front()), options);
    EXPECT_LE(FrameOf(modes.front()), filter);
    // The level's bar picture in its channel above the two buttons' nine.
    const std::vector<std::string> bar = testprog::Grep(lines, "call SetScreenSprite 70 \"iNTER\" 320 240");
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(FrameOf(bar.front()), newGame);
    // The quit popup's picture, in popup 0's own channel, shown twice: Cancel
    // closed the first one and the game went on until OK.
    const std::vector<std::string> popups = testprog::Grep(lines, "call SetScreenSprite 49 \"QuitWindowText0\" 320 240");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(FrameOf(popups[0]), quit);
    EXPECT_EQ(FrameOf(popups[1]), quitAgain);
    EXPECT_EQ(FirstFrameAfter(lines, popups[0], "call SetScreenSprite 49 null"), cancel);
    const std::vector<std::string> shutdown = testprog::Grep(lines, "call Shutdown");
    ASSERT_EQ(shutdown.size(), 1u);
    EXPECT_GE(FrameOf(shutdown.front()), ok);
    EXPECT_LE(FrameOf(shutdown.front()), ok + 2) << "OK did not end the game";
    EXPECT_TRUE(testprog::Grep(lines, "warp \"L1_Tower.vr\"").empty()) << "the hall's time ran out before the quit";

    struct Snapshot {
        const char* file;
        std::vector<Shown> pictures;
    } snapshots[] = {
        {"main.tga",
         {{"b_newgame", kNewGame}, {"b_options", kOptions}, {"b_load", {227, 223}}, {"b_save", {419, 223}},
          {"b_quit2", {388, 326}}, {"b_credits", {258, 326}}}},
        // The knob at the track's right end, 3 pixels below its centre; "Show Notes" on.
        {"options.tga",
         {{"SliderBall", {kFilterRightEnd.x, kFilterRightEnd.y + 3}}, {"check_down", {359, 250}},
          {"b_back2", kOptionsBack}}},
        {"bar.tga", {{"notebook", kNotebook}, {"inventory", {65, 425}}}},
        {"general.tga",
         {{"b_letters", {255, 120}}, {"b_notes", {387, 118}}, {"b_load", {227, 223}}, {"b_save", {419, 223}},
          {"b_quit", kGeneralQuit}, {"b_options", kGeneralOptions}, {"b_back", {388, 326}}}},
        {"popup.tga", {{"b_active", kPopupOk}, {"b_cancel", kPopupCancel}, {"b_quit", kGeneralQuit}}},
    };
    for (const Snapshot& snapshot : snapshots) {
        SCOPED_TRACE(snapshot.file);
        Image frame;
        ASSERT_TRUE(frame.LoadTga(shot(snapshot.file).c_str()));
        ASSERT_EQ(frame.width, 640);
        for (const Shown& shown : snapshot.pictures)
            EXPECT_TRUE(ShowsAt(frame, folder, shown));
    }
    // The question written in white on one line of the popup's window (160..480
    // x 160..320): the line that holds its pixel row 40, within its margins.
    Image popup;
    ASSERT_TRUE(popup.LoadTga(shot("popup.tga").c_str()));
    EXPECT_GT(InkPixels(popup, 210, 185, 430, 205), 100);
    EXPECT_EQ(InkPixels(popup, 165, 165, 475, 185), 0);
    EXPECT_EQ(InkPixels(popup, 165, 205, 475, 250), 0);
    EXPECT_EQ(InkPixels(popup, 165, 185, 210, 205) + InkPixels(popup, 430, 185, 475, 205), 0);
}

} // namespace
