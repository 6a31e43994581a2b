// game.exe on the demo's workshop driven by the mouse: items picked up by
// their zones, combined in the inventory opened from the bar, and a torch
// lit whose gauge runs until the hot lantern stops it.
#include "DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Image.h"

namespace {

// Where the workshop's items lie: their zones' centres.
const Point kRope = {182, 222};
const Point kStick = {252, 222};
const Point kRag = {322, 222};
const Point kMatches = {392, 222};
const Point kLantern = {252, 112};
const Point kFlask = {322, 112};
const Point kWhisky = {392, 112};
const Point kDoor = {DemoRun::kWorkshopDoorX, DemoRun::kWorkshopDoorY};

// On the inventory: its first cells (the first free cell takes each item
// picked up) and the description's box.
struct Cell {
    Point centre;
    int x0, x1; // the rectangle's left and right edges
};
const Cell kCells[] = {{{162, 148}, 134, 190}, {{238, 147}, 209, 268}, {{318, 146}, 288, 348},
                       {{398, 146}, 370, 427}, {{477, 146}, 449, 505}, {{169, 223}, 141, 198}};
const int kDescriptionBox[] = {180, 400, 580, 460};

// The gauge is drawn centred at this point; a row of its picture that is opaque across.
const Point kGauge = {626, 160};
const int kGaugeCapRow = 7;
// The gauge shows its meter after 3 seconds of game view, 75 frames.
const int kCapsuleFrames = 75;

// The trace's writes of the named variables, each "<frame> <name> <value>".
std::vector<std::string> VariableSets(const std::vector<std::string>& trace,
                                      const std::vector<std::string>& names) {
    std::vector<std::string> sets;
    const std::string call = " call SetVariable \"";
    for (const std::string& line : testprog::Grep(trace, call)) {
        const size_t name = line.find(call) + call.size();
        const size_t quote = line.find('"', name);
        const std::string variable = line.substr(name, quote - name);
        for (const std::string& wanted : names)
            if (variable == wanted)
                sets.push_back(line.substr(0, line.find(' ')) + " " + variable + " " +
                               line.substr(quote + 2, line.find(" =", quote) - quote - 2));
    }
    return sets;
}

// The frames of the trace lines that hold text from frame first on, up to frame last.
std::vector<int> FramesBetween(const std::vector<std::string>& trace, const std::string& text, int first,
                               int last) {
    std::vector<int> frames;
    for (int frame : FramesOf(trace, text))
        if (frame >= first && frame <= last)
            frames.push_back(frame);
    return frames;
}

// The middle row of an inventory cell shows what the empty inventory shows: no item is drawn there.
::testing::AssertionResult CellIsEmpty(const Image& frame, const Image& empty, int cell) {
    const int y = kCells[cell].centre.y;
    for (int x = kCells[cell].x0; x <= kCells[cell].x1; ++x)
        if (Bgr(frame, x, y) != Bgr(empty, x, y))
            return ::testing::AssertionFailure() << "cell " << cell << " shows something at x " << x;
    return ::testing::AssertionSuccess();
}

int DescriptionInk(const Image& frame) {
    return InkPixels(frame, kDescriptionBox[0], kDescriptionBox[1], kDescriptionBox[2], kDescriptionBox[3]);
}

class WorkshopRun : public DemoRun {
protected:
    // Plays the session after a new game, up to a few frames past its end.
    std::vector<std::string> Play(const Session& session) {
        WriteInput(NewGame() + session.Input());
        testprog::Result result =
            RunGame("", {{"PANORAMA_MAX_FRAMES", std::to_string(session.Frame() + 10)}});
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 0u);
        std::vector<std::string> lines = testprog::ReadLines(trace);
        const std::vector<int> workshop = FramesOf(lines, " warp \"L1_Workshop.vr\"");
        EXPECT_FALSE(workshop.empty());
        if (!workshop.empty()) {
            EXPECT_LE(workshop.front(), kWorkshopFrame)
                << "level 1 reaches its workshop later than the tests expect";
        }
        EXPECT_TRUE(testprog::Grep(lines, "cannot be read").empty())
            << "the demo misses a file the run reads";
        return lines;
    }
};

TEST_F(WorkshopRun, TwoItemsPickedUpCombineInTheInventoryIntoANewItem) {
    Session s(kWorkshopFrame);
    // The inventory with nothing in it, as its cells look empty.
    s.Click(kInventoryButton);
    s.Snapshot(Shot("empty.tga"));
    s.Click(kInventoryBack);
    const int axe = s.Click(kAxe);
    const int rope = s.Click(kRope);
    const int open = s.Click(kInventoryButton);
    s.Snapshot(Shot("carried.tga"));
    const int take = s.Click(kCells[1].centre);
    s.Snapshot(Shot("held.tga"));
    const int use = s.Click(kCells[0].centre);
    const int takeNew = s.Click(kCells[0].centre);
    const int putBack = s.Click(kCells[0].centre);
    s.Snapshot(Shot("combined.tga"));
    const int close = s.Click(kInventoryBack);
    const int door = s.Click(kDoor);
    const std::vector<std::string> lines = Play(s);

    // A zone acts on the press, the inventory on the release. The rope on
    // the axe is used up and the axe, renamed, leaves a used "I_AXE" behind;
    // the new name's variable follows the item from then on.
    EXPECT_EQ(VariableSets(lines, {"I_AXE", "I_ROPE", "I_AXE1"}),
              (std::vector<std::string>{At(axe - 1, "I_AXE 1"), At(rope - 1, "I_ROPE 1"),
                                        At(take, "I_ROPE 2"), At(use, "I_ROPE 3"), At(use, "I_AXE 3"),
                                        At(takeNew, "I_AXE1 2"), At(putBack, "I_AXE1 1")}));
    EXPECT_EQ(FramesOf(lines, "sound play \"Z:" + DemoFolderForTrace() + "\\\\Level1\\noise1.wav\""),
              (std::vector<int>{axe - 1, rope - 1}));
    std::vector<std::string> warps;
    for (const std::string& warp : Warps(lines))
        if (FrameOf(warp) >= axe && FrameOf(warp) <= close)
            warps.push_back(warp);
    EXPECT_EQ(warps, (std::vector<std::string>{At(open, "Inventory.vr"), At(close, "L1_Workshop.vr")}));
    // The level waited for the door.
    const std::vector<int> level2 = FramesOf(lines, " run \"Z:" + DemoFolderForTrace() + "\\\\Level2\\\"");
    ASSERT_EQ(level2.size(), 1u);
    EXPECT_GE(level2.front(), door - 1);
    EXPECT_LE(level2.front(), door);

    Image empty, carried, held, combined;
    ASSERT_TRUE(LoadSnapshot(Shot("empty.tga"), empty));
    ASSERT_TRUE(LoadSnapshot(Shot("carried.tga"), carried));
    ASSERT_TRUE(LoadSnapshot(Shot("held.tga"), held));
    ASSERT_TRUE(LoadSnapshot(Shot("combined.tga"), combined));
    EXPECT_TRUE(ShowsPictureAt(carried, Picture("Level1\\i_axe.tga"), kCells[0].centre));
    EXPECT_TRUE(ShowsPictureAt(carried, Picture("Level1\\i_rope.tga"), kCells[1].centre));
    EXPECT_EQ(DescriptionInk(carried), 0);
    // The rope on the cursor leaves its cell and shows its description.
    EXPECT_TRUE(ShowsPictureAt(held, Picture("Level1\\i_axe.tga"), kCells[0].centre));
    EXPECT_TRUE(CellIsEmpty(held, empty, 1));
    EXPECT_GT(DescriptionInk(held), 100);
    EXPECT_TRUE(ShowsPictureAt(combined, Picture("Level1\\i_axe1.tga"), kCells[0].centre));
    EXPECT_TRUE(CellIsEmpty(combined, empty, 1));
    EXPECT_EQ(DescriptionInk(combined), 0);
}

TEST_F(WorkshopRun, ALitTorchRunsTheGaugeUntilTheHotLanternStopsIt) {
    Session s(kWorkshopFrame);
    // Picked up into the cells 0 to 5 in this order; a zone acts on the press.
    std::vector<int> pressed;
    for (Point item : {kStick, kRag, kWhisky, kMatches, kLantern, kFlask})
        pressed.push_back(s.Click(item) - 1);
    s.Click(kInventoryButton);
    // The rag, the whisky and a match, each taken and used on the stick.
    s.Click(kCells[1].centre);
    const int rag = s.Click(kCells[0].centre);
    s.Click(kCells[2].centre);
    const int whisky = s.Click(kCells[0].centre);
    s.Click(kCells[3].centre);
    const int match = s.Click(kCells[0].centre);
    const int close = s.Click(kInventoryBack);
    s.Wait(kCapsuleFrames + 10);
    s.Snapshot(Shot("gauge.tga"));
    const int reopen = s.Click(kInventoryButton);
    // The spirit into the lantern.
    s.Click(kCells[5].centre);
    const int lantern = s.Click(kCells[4].centre);
    const int closeAgain = s.Click(kInventoryBack);
    s.Wait(20);
    const std::vector<std::string> lines = Play(s);

    EXPECT_EQ(
        VariableSets(lines, {"WINE_STICK", "WINE_RAG", "WINE_BOTTLWISK", "W_MATCHES", "WINE_TORCH1",
                             "WINE_TORCH3", "WINE_TORCH5", "TORCH_LIGHTED", "ST_LAMP", "ST_HOT_LAMP"}),
        (std::vector<std::string>{
            At(pressed[0], "WINE_STICK 1"), At(pressed[1], "WINE_RAG 1"), At(pressed[2], "WINE_BOTTLWISK 1"),
            At(pressed[3], "W_MATCHES 1"), At(pressed[4], "ST_LAMP 1"), At(rag - 6, "WINE_RAG 2"),
            At(rag, "WINE_RAG 3"), At(rag, "WINE_STICK 3"), At(whisky - 6, "WINE_BOTTLWISK 2"),
            At(whisky, "WINE_BOTTLWISK 1"), At(whisky, "WINE_TORCH1 3"), At(match - 6, "W_MATCHES 2"),
            At(match, "W_MATCHES 1"), At(match, "WINE_TORCH3 3"), At(match, "TORCH_LIGHTED 1"),
            At(lantern, "ST_LAMP 3"), At(lantern, "WINE_TORCH5 3"), At(lantern, "WINE_BOTTLWISK 3")}));
    // Lighting the torch loads the gauge's 22 pictures.
    const std::vector<std::string> loads = testprog::Grep(lines, "call LoadSprite \"gauge");
    EXPECT_EQ(FramesBetween(lines, "call LoadSprite \"gauge", match, match).size(), 22u);
    for (const std::string& load : loads)
        EXPECT_EQ(load.substr(load.size() - 6), "= true") << load;

    // The meter shows once the view has run 3 seconds with the inventory
    // closed, fills "BOMB_TORCH" while the workshop shows, stops under the
    // inventory, and the hot lantern switches it off for good.
    const std::string meter = "call SetScreenSprite 100 \"gauge\" 626 160";
    const std::vector<int> shown = FramesOf(lines, meter);
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.front(), close + kCapsuleFrames - 5);
    EXPECT_LE(shown.front(), close + kCapsuleFrames + 5);
    EXPECT_EQ(shown.back(), reopen - 1);
    const std::vector<int> filled = FramesOf(lines, "call SetVariable \"BOMB_TORCH\"");
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(filled.front(), match);
    EXPECT_EQ(filled.size(), 1 + shown.size()) << "the meter and the variable move together";
    EXPECT_TRUE(FramesBetween(lines, meter, reopen, s.Frame()).empty());
    EXPECT_TRUE(FramesBetween(lines, "call SetVariable \"BOMB_TORCH\"", reopen, s.Frame()).empty());
    EXPECT_FALSE(FramesBetween(lines, "call SetScreenSprite 100 null", closeAgain, s.Frame()).empty());

    Image frame;
    ASSERT_TRUE(LoadSnapshot(Shot("gauge.tga"), frame));
    EXPECT_TRUE(ShowsRowAt(frame, Picture("data\\timer\\timerdown\\gauge00.tga"), kGauge, kGaugeCapRow));
}

} // namespace
