// game.exe on the demo over two runs of the program: a game played into the
// workshop is saved into the first slot from the notebook and the program
// quit; started again, the game loads that slot from the main menu and goes
// on where it was saved, up to opening the workshop's safe by its combination.
#include "DemoSession.h"
#include "SaveFolderGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "gfx/Image.h"

namespace {

using savefolder::FileNames;
using savefolder::kSaveFolder;
using savefolder::SaveFolderGuard;

// The workshop's safe under the bench; its close-up: its three dials, the
// key inside once it is open, and the plate back.
const Point kSafe = {286, 324};
const Point kDials[] = {{220, 170}, {320, 170}, {420, 170}};
const Point kKey = {320, 262};
const Point kSafeBack = {587, 42};
// The safe's combination.
const int kCombination[] = {4, 1, 7};

// The notebook's menu, the main menu, the notes screen and the slot menus.
const Point kGeneralNotes = {387, 118};
const Point kGeneralSave = {419, 223};
const Point kMainLoad = {227, 223};
const Point kNotesBack = {476, 455};
const Point kSlot0 = {222, 85};
const Point kSlot1 = {418, 85};
const Point kSlotMenuBack = {561, 415};
const Point kSlotMenuClose = {320, 300};
// The inventory's first cell, which takes the first item picked up.
const Point kFirstCell = {162, 148};

// The notes' page where the game draws it, 200 x 400 around the screen's centre, over the paper.
const Point kPageCentre = {320, 240};
const int kPage[] = {220, 40, 420, 440};
// A row of the paper above the page, where nothing covers it.
const int kPaperTopRow = 7;

// Pixels of a rectangle that are near black: the notes' ink on their paper.
int DarkPixels(const Image& frame, int x0, int y0, int x1, int y1) {
    int dark = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::vector<int> p = Bgr(frame, x, y);
            dark += p[0] < 60 && p[1] < 60 && p[2] < 60;
        }
    return dark;
}

// The trace's writes of the named variables, by the game or the script, each "<frame> <name> <value>".
std::vector<std::string> VariableWrites(const std::vector<std::string>& trace, const std::string& name) {
    std::vector<std::string> writes;
    const std::string line = " var " + name + " = ";
    for (const std::string& found : testprog::Grep(trace, line))
        writes.push_back(found.substr(0, found.find(' ')) + " " + name + " " +
                         found.substr(found.find(line) + line.size()));
    return writes;
}

// The frame of the first trace line holding text from frame first on; -1 when none does.
int FirstFrom(const std::vector<std::string>& trace, const std::string& text, int first) {
    for (int frame : FramesOf(trace, text))
        if (frame >= first)
            return frame;
    return -1;
}

class SaveGameRun : public DemoRun {
protected:
    // One run of the program on input, with a trace of its own, until frame
    // lastFrame at most; returns the trace.
    std::vector<std::string> Play(const std::string& events, int lastFrame, const char* traceName) {
        trace = (demo / traceName).string();
        WriteInput(events);
        testprog::Result result = RunGame("", {{"PANORAMA_MAX_FRAMES", std::to_string(lastFrame)}});
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 0u);
        std::vector<std::string> lines = testprog::ReadLines(trace);
        EXPECT_TRUE(testprog::Grep(lines, "cannot be read").empty())
            << "the demo misses a file the run reads";
        EXPECT_TRUE(testprog::Grep(lines, "unknown command").empty());
        return lines;
    }

    std::string LevelRun(int number) const {
        return " run \"Z:" + DemoFolderForTrace() + "\\\\Level" + std::to_string(number) +
               "\\\" \"Script.lst\"";
    }

    SaveFolderGuard saves;
};

TEST_F(SaveGameRun, ASaveMadeInTheWorkshopLoadsFromTheMainMenuOfTheNextRun) {
    ASSERT_TRUE(saves.Empty());

    // First run: the axe taken, two of the safe's dials turned, the notes
    // read, the game saved into the empty first slot, and the game quit.
    Session first(kWorkshopFrame);
    const int axe = first.Click(kAxe);
    first.Click(kSafe);
    for (int turn = 0; turn < kCombination[0]; ++turn)
        first.Click(kDials[0]);
    for (int turn = 0; turn < kCombination[1]; ++turn)
        first.Click(kDials[1]);
    first.Click(kSafeBack);
    first.Click(kNotebook);
    first.Click(kGeneralNotes);
    first.Snapshot(Shot("notes.tga"));
    first.Click(kNotesBack);
    const int saveMenu = first.Click(kGeneralSave);
    const int save = first.Click(kSlot0);
    first.Snapshot(Shot("saved.tga"));
    first.Click(kSlotMenuBack);
    first.Click(kGeneralQuit);
    const int quit = first.Click(kPopupOk);
    const std::vector<std::string> one = Play(NewGame() + first.Input(), first.Frame() + 50, "first.txt");

    const std::vector<int> workshop = FramesOf(one, " warp \"L1_Workshop.vr\"");
    ASSERT_FALSE(workshop.empty());
    ASSERT_LE(workshop.front(), kWorkshopFrame) << "level 1 reaches its workshop later than the test expects";
    EXPECT_EQ(VariableWrites(one, "I_AXE"), std::vector<std::string>{At(axe - 1, "I_AXE 1")});
    // An empty slot saves at once: its thumbnail is loaded and shown in it.
    EXPECT_EQ(FirstFrom(one, "call LoadSprite \"Slot0\"", saveMenu), save);
    EXPECT_EQ(FirstFrom(one, "\"Slot0\" 222 85", saveMenu), save);
    EXPECT_EQ(FirstFrom(one, "\"SlotEmpty\" 418 85", saveMenu), saveMenu);
    // OK in the quit popup ends the program, in level 1.
    const std::vector<int> shutdown = FramesOf(one, "call Shutdown");
    ASSERT_EQ(shutdown.size(), 1u);
    EXPECT_GE(shutdown.front(), quit);
    EXPECT_LE(shutdown.front(), quit + 2) << "OK did not end the game";
    EXPECT_TRUE(testprog::Grep(one, LevelRun(2)).empty());

    // The slot's files and nothing else: no temporary file is left beside them.
    std::vector<std::string> files = FileNames(kSaveFolder);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"Slot0.sav", "Slot0.tga"}));
    std::ifstream saved(std::string(kSaveFolder) + "\\Slot0.sav", std::ios::binary);
    char magic[5] = {};
    saved.read(magic, sizeof magic);
    EXPECT_EQ(std::string(magic, sizeof magic), std::string("QV02\0", 5));
    Image thumbnail;
    ASSERT_TRUE(thumbnail.LoadTga((std::string(kSaveFolder) + "\\Slot0.tga").c_str()));
    EXPECT_EQ(thumbnail.width, 135);
    EXPECT_EQ(thumbnail.height, 120);
    EXPECT_GT(InkPixels(thumbnail, 0, 0, thumbnail.width, thumbnail.height), 50) << "no caption";

    // Second run: the slot loaded from the main menu's load menu. The game
    // goes on in the workshop with the axe in the inventory and the dials as
    // they were left; the third dial opens the safe, and the key is taken.
    Session second(kMainMenuFrame);
    const int loadMenu = second.Click(kMainLoad);
    second.Snapshot(Shot("load.tga"));
    second.Click(kSlot0);
    const int load = second.Click(kPopupOk);
    second.Wait(20);
    const int inventory = second.Click(kInventoryButton);
    second.Snapshot(Shot("inventory.tga"));
    second.Click(kInventoryBack);
    second.Click(kSafe);
    second.Snapshot(Shot("dials.tga"));
    std::vector<int> turns;
    for (int turn = 0; turn < kCombination[2]; ++turn)
        turns.push_back(second.Click(kDials[2]) - 1);
    second.Snapshot(Shot("open.tga"));
    const int key = second.Click(kKey);
    const std::vector<std::string> two = Play(second.Input(), second.Frame() + 10, "second.txt");

    // Through the pass that ends the menu's run into level 1, whose start
    // applies the saved variables and goes to the saved warp at once; the
    // hall, entered first, leaves the player there.
    EXPECT_EQ(FirstFrom(two, "\"Slot0\" 222 85", loadMenu), loadMenu);
    EXPECT_EQ(FramesOf(two, " warp \"LoadBack.vr\""), std::vector<int>{load});
    EXPECT_EQ(FramesOf(two, LevelRun(1)), std::vector<int>{load});
    EXPECT_EQ(FirstFrom(two, " warp \"L1_Workshop.vr\"", load), load + 1);
    EXPECT_TRUE(testprog::Grep(two, " warp \"L1_Tower.vr\"").empty());
    EXPECT_EQ(VariableWrites(two, "I_AXE"), std::vector<std::string>{At(load, "I_AXE 1")});
    EXPECT_EQ(VariableWrites(two, "SAFE_DIAL1"), std::vector<std::string>{At(load, "SAFE_DIAL1 4")});
    // The inventory holds the axe in its first cell.
    EXPECT_EQ(FirstFrom(two, "\"I_AXE\" 162 148", load), inventory);
    // The puzzle opened at the last turn of the third dial, and then only.
    std::vector<std::string> dial;
    for (int n = 1; n <= kCombination[2]; ++n)
        dial.push_back(At(turns[n - 1], "SAFE_DIAL3 " + std::to_string(n)));
    std::vector<std::string> written;
    for (const std::string& write : VariableWrites(two, "SAFE_DIAL3"))
        if (FrameOf(write) > load && (written.empty() || written.back() != write))
            written.push_back(write);
    EXPECT_EQ(written, dial);
    EXPECT_EQ(VariableWrites(two, "SAFE"),
              (std::vector<std::string>{At(load, "SAFE 0"), At(turns.back(), "SAFE 1")}));
    EXPECT_EQ(VariableWrites(two, "I_KEY_AC"),
              (std::vector<std::string>{At(load, "I_KEY_AC 0"), At(key - 1, "I_KEY_AC 1")}));

    Image frame;
    {
        SCOPED_TRACE("the notes");
        ASSERT_TRUE(LoadSnapshot(Shot("notes.tga"), frame));
        EXPECT_TRUE(ShowsRowAt(frame, Picture("data\\Notes_Paper.tga"), kPageCentre, kPaperTopRow));
        EXPECT_TRUE(ShowsRowAt(frame, Picture("data\\b_back3.tga"), kNotesBack));
        // Four notes, newest first from the top of the page, leave its bottom blank.
        EXPECT_GT(DarkPixels(frame, kPage[0], kPage[1], kPage[2], kPage[1] + 14), 50);
        EXPECT_EQ(DarkPixels(frame, kPage[0], kPage[3] - 90, kPage[2], kPage[3]), 0);
    }
    for (const char* shot : {"saved.tga", "load.tga"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(LoadSnapshot(Shot(shot), frame));
        EXPECT_TRUE(ShowsRowAt(frame, Picture("data\\BoxEmpty0.tga"), kSlot0, 2));
        // The saved slot's caption in the game's white; the next slot, empty, shows none.
        EXPECT_GT(InkPixels(frame, kSlot0.x - 60, kSlot0.y - 50, kSlot0.x + 60, kSlot0.y + 50), 50)
            << "no caption";
        EXPECT_EQ(InkPixels(frame, kSlot1.x - 60, kSlot1.y - 50, kSlot1.x + 60, kSlot1.y + 50), 0);
        EXPECT_TRUE(ShowsRowAt(frame, Picture("data\\close.tga"), kSlotMenuClose));
        EXPECT_TRUE(ShowsRowAt(frame, Picture("data\\b_back2.tga"), kSlotMenuBack));
    }
    ASSERT_TRUE(LoadSnapshot(Shot("inventory.tga"), frame));
    EXPECT_TRUE(ShowsPictureAt(frame, Picture("Level1\\i_axe.tga"), kFirstCell));
    ASSERT_TRUE(LoadSnapshot(Shot("dials.tga"), frame));
    EXPECT_TRUE(ShowsPictureAt(frame, Picture("Level1\\enigma_4.tga"), kDials[0]));
    EXPECT_TRUE(ShowsPictureAt(frame, Picture("Level1\\enigma_1.tga"), kDials[1]));
    EXPECT_TRUE(ShowsPictureAt(frame, Picture("Level1\\enigma_0.tga"), kDials[2]));
    ASSERT_TRUE(LoadSnapshot(Shot("open.tga"), frame));
    EXPECT_TRUE(ShowsPictureAt(frame, Picture("Level1\\i_key_ac.tga"), kKey));
}

} // namespace
