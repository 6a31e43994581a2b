// game.exe on a small data folder: a level shows thirty messages, the player
// opens the notebook's notes with the mouse, pages forward and closes it.
#include "SmallDataRun.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Point {
    int x, y;
};
const Point kNotebook = {155, 429};
const Point kNotesButton = {387, 118};
const Point kForwardArrow = {165, 452};
const Point kBackButton = {476, 455};
const Point kAside = {630, 470};

// The page on the screen: its top-left corner and its lines.
const int kPageLeft = 220, kPageTop = 40, kPageWidth = 200, kPageHeight = 400;
const int kLineHeight = 14;
const int kPageLines = 28;
const int kMessages = 30;

std::string ClickAt(int frame, Point p) {
    return "at " + std::to_string(frame) + " move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" +
           "at " + std::to_string(frame + 1) + " down\nat " + std::to_string(frame + 2) + " up\n";
}
std::string SnapshotAt(int frame, const std::string& path) {
    return "at " + std::to_string(frame) + " move " + std::to_string(kAside.x) + " " +
           std::to_string(kAside.y) + "\nat " + std::to_string(frame + 2) + " snapshot " + path + "\n";
}

// The frames of the trace lines holding text, in order.
std::vector<int> FramesOf(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<int> frames;
    for (const std::string& line : testprog::Grep(lines, text))
        frames.push_back(atoi(line.c_str()));
    return frames;
}

// The lines of the page on the frame that hold dark pixels: the black text on the white paper.
std::vector<int> InkedLines(const Image& frame) {
    std::vector<int> inked;
    for (int line = 0; line < kPageLines; ++line) {
        int dark = 0;
        for (int y = kPageTop + line * kLineHeight; y < kPageTop + (line + 1) * kLineHeight; ++y)
            for (int x = kPageLeft; x < kPageLeft + kPageWidth; ++x) {
                const uint8_t* p = frame.pixels.get() + y * frame.stride + x * frame.bytesPerPixel;
                dark += p[0] < 128 && p[1] < 128 && p[2] < 128;
            }
        if (dark > 0)
            inked.push_back(line);
    }
    return inked;
}

std::vector<int> Range(int end) {
    std::vector<int> lines;
    for (int line = 0; line < end; ++line)
        lines.push_back(line);
    return lines;
}

TEST_F(SmallDataRun, TheNotesShowTheLevelsMessagesAPageAtATime) {
    std::string script = "[WARP] L1.vr warp.tga FLAT\n[ENTRY]\n";
    std::string messages;
    for (int id = 1; id <= kMessages; ++id) {
        script += "DISPLAY_MESSAGE " + std::to_string(id) + " 0\n";
        // Short enough for one line with any date.
        messages += "M" + std::to_string(id) + "&0\n";
    }
    script += "[END]\n[WARP] General_Menu.vr warp.tga FLAT\n[WARP] Notes_Menu.vr warp.tga FLAT\n";
    WriteLevel(1, script, messages);
    // White paper under the page, so that the page's black text shows.
    Image paper;
    ASSERT_TRUE(paper.Create(kPageWidth, kPageHeight, true));
    memset(paper.pixels.get(), 0xFF, static_cast<size_t>(paper.stride) * paper.height);
    paper.SaveTga((folder / "data" / "Notes_Paper.tga").string().c_str());

    const std::string page0 = (folder / "page0.tga").string();
    const std::string page1 = (folder / "page1.tga").string();
    const int opened = 22, forward = 32, closed = 42;
    WriteInput(ClickAt(10, kNotebook) + ClickAt(opened - 2, kNotesButton) + SnapshotAt(25, page0) +
               ClickAt(forward - 2, kForwardArrow) + SnapshotAt(35, page1) +
               ClickAt(closed - 2, kBackButton));
    testprog::Result result = RunGame(50);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u) << "3: the engine was asked for a warp the level does not declare";

    const std::vector<std::string> lines = Trace();
    EXPECT_EQ(FramesOf(lines, "warp \"Notes_Menu.vr\""), std::vector<int>{opened});
    EXPECT_EQ(FramesOf(lines, "call LoadSprite \"notespage0\""), std::vector<int>{opened});
    EXPECT_EQ(FramesOf(lines, "\"notespage0\" 320 240 0 0 0 25 = true"), std::vector<int>{opened});
    EXPECT_EQ(FramesOf(lines, "\"notespage1\" 320 240 0 0 0 25 = true"), std::vector<int>{forward});
    // The general menu's way back as the notes open, then the notes' own as Back closes them.
    EXPECT_EQ(FramesOf(lines, "call GoBack"), (std::vector<int>{opened, closed}));

    Image shot;
    ASSERT_TRUE(shot.LoadTga(page0.c_str()));
    EXPECT_EQ(InkedLines(shot), Range(kPageLines));
    ASSERT_TRUE(shot.LoadTga(page1.c_str()));
    EXPECT_EQ(InkedLines(shot), Range(kMessages - (kPageLines - 1)));
    // The paper below the last line, under the transparent rest of the page.
    const uint8_t* below =
        shot.pixels.get() + (kPageTop + kPageHeight - 2) * shot.stride + (kPageLeft + 2) * shot.bytesPerPixel;
    EXPECT_EQ(std::vector<int>(below, below + 3), (std::vector<int>{255, 255, 255}));

    // The rendered pages went once the engine had them.
    for (const auto& entry : std::filesystem::directory_iterator(temp))
        EXPECT_EQ(entry.path().filename().string().rfind("notespage", 0), std::string::npos)
            << entry.path() << " was left behind";
}

} // namespace
