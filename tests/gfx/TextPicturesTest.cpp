// Tooltip labels and the overlay text slots, as files and engine calls.
#include <windows.h>

#include <gtest/gtest.h>

#include "config/DataPaths.h"
#include "FakeEngine.h"
#include "gfx/ImageRegistry.h"
#include "MediaFixtures.h"
#include "gfx/TextLabel.h"
#include "gfx/TextSlots.h"

namespace {

// The three user-message pictures come first in the registry, as the game
// object registers them before anything else.
class UserMessagePictures : public testing::Environment {
public:
    void SetUp() override
    {
        // The order matters: ShowText's slots 0, 1 and 2 are expected to write UserMsg.tga,
        // UserMsg2.tga and UserMsg3.tga, so slot and registry index have to agree.
        for (const char* name : {"UserMsg", "UserMsg2", "UserMsg3"})
            RegisterImage(name, ".\\");
    }
};
// The initialiser runs before main, so the environment is known before the tests start; its SetUp
// then runs ahead of the first test. The framework owns and deletes the object.
testing::Environment* const g_userMessages = testing::AddGlobalTestEnvironment(new UserMessagePictures);

// Needs a picture with 4 bytes a pixel; with 3, the last byte would belong to the next pixel or
// lie past the end.
std::vector<uint8_t> Bgra(const Image& image, int x, int y)
{
    const uint8_t* p = PixelAt(image, x, y);
    return std::vector<uint8_t>(p, p + 4);
}

TEST(TextLabel, BackIsABorderedCyanBoxWithRedText)
{
    WriteFixtureSheet("label8x14.tga", 8, 14);
    Font font("label8x14.tga", 8, 14);
    MakeTextLabel("label.tga", "Back", font);
    Image label;
    ASSERT_TRUE(label.LoadTga("label.tga"));
    // Four letters of 8 columns plus a border column on each side give 34; 14 rows plus two border
    // rows give 16.
    ASSERT_EQ(34, label.width);
    ASSERT_EQ(16, label.height);
    ASSERT_EQ(1, label.hasAlpha);
    // The bytes are in the order blue, green, red, alpha, so cyan has its zero in third place.
    const std::vector<uint8_t> black = {0, 0, 0, 255}, cyan = {255, 255, 0, 60};
    for (auto xy : {std::make_pair(0, 0), {33, 0}, {0, 15}, {33, 15}, {0, 7}, {33, 7}, {17, 15}})
        EXPECT_EQ(black, Bgra(label, xy.first, xy.second)) << xy.first << ", " << xy.second;
    EXPECT_EQ(cyan, Bgra(label, 5, 14));   // below the text
    EXPECT_EQ(cyan, Bgra(label, 5, 13));   // the cell row without ink
    // Ink over the cyan: 255 * 60 / 255 = 60 for blue and green, red added in full.
    EXPECT_EQ((std::vector<uint8_t>{60, 60, 255, uint8_t(FixtureInk('B'))}), Bgra(label, 5, 5));
    // The fourth cell covers columns 25 to 32, so this is its last column, right beside the border
    // at 33.
    EXPECT_EQ((std::vector<uint8_t>{60, 60, 255, uint8_t(FixtureInk('k'))}), Bgra(label, 32, 5));
    // The text begins on the top row, over the black border.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 255, uint8_t(FixtureInk('a'))}), Bgra(label, 10, 0));
}

// Keeps a copy of every picture handed to LoadSprite, since the slot's file
// is removed right after.
class PictureEngine : public FakeEngine {
public:
    // LoadTga leaves the picture alone when the file cannot be read, so this may still hold the
    // one from an earlier call.
    Image loaded;
    bool accept = true;
    bool LoadSprite(const char* name, const char* file, int frame, int hx, int hy) override
    {
        // Only the record in calls is wanted from the base; its result is dropped and accept
        // decides what the caller sees.
        FakeEngine::LoadSprite(name, file, frame, hx, hy);
        loaded.LoadTga(file);
        return accept;
    }
};

class ShowTextTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_commonPath = ".";
        // This fails when the folder is left from an earlier run, which does not matter here.
        CreateDirectoryA("data", nullptr);
        WriteFixtureSheet("data\\Courier8_14.tga", 8, 14);
    }
    void SetUp() override { FillImage(notes, 300, 120, 40, 30, 20, 200); }

    PictureEngine engine;
    Image notes;
    Font font{".\\data\\Courier8_14.tga", 8, 14};
    // Declared last because it takes the addresses of the members above. Slot n uses engine
    // channel 40 + n.
    TextSlots slots{&engine, &font, &notes, 40};
};

TEST_F(ShowTextTest, SlotZeroDrawsOnTheNotepadAtItsDefaultPlace)
{
    // Colour code 4 is red and font code 0 the 8 x 14 sheet. The -1 values ask for the default
    // place and size; the size is then the notepad's.
    EXPECT_EQ(0, ShowText(slots, 0, "Hi", 4, 0, -1, -1, -1, -1));
    EXPECT_EQ((std::vector<std::string>{"LoadSprite FrameNotes .\\UserMsg.tga 0 -1 -1",
                                        "SetScreenSprite 40 FrameNotes 463 417 0 0 0 25"}),
              engine.calls);
    EXPECT_FALSE(FileExists(".\\UserMsg.tga"));
    const Image& shown = engine.loaded;
    ASSERT_EQ(300, shown.width);
    ASSERT_EQ(120, shown.height);
    // 'H' from (24, 42): the notepad weighted by its alpha, plus red.
    EXPECT_EQ((std::vector<uint8_t>{31, 23, 255, uint8_t(FixtureInk('H'))}), Bgra(shown, 25, 43));
    // The second cell starts 8 columns further, at 32. In both letters blue is 40 * 200 / 255 = 31
    // and green 30 * 200 / 255 = 23, rounded down; red is 15 + 255, held at 255.
    EXPECT_EQ((std::vector<uint8_t>{31, 23, 255, uint8_t(FixtureInk('i'))}), Bgra(shown, 33, 43));
    // One row above and one column left of the text the notepad is unchanged, which pins the
    // text's corner.
    EXPECT_EQ((std::vector<uint8_t>{40, 30, 20, 200}), Bgra(shown, 25, 41));
    EXPECT_EQ((std::vector<uint8_t>{40, 30, 20, 200}), Bgra(shown, 23, 43));
}

TEST_F(ShowTextTest, OtherSlotsDrawBareTextWhereTheyAreTold)
{
    ShowText(slots, 2, "X", 0, 0, 380, 430, 400, 60);
    EXPECT_EQ((std::vector<std::string>{"LoadSprite UserMsg3 .\\UserMsg3.tga 0 -1 -1",
                                        "SetScreenSprite 42 UserMsg3 380 430 0 0 0 25"}),
              engine.calls);
    ASSERT_EQ(400, engine.loaded.width);
    ASSERT_EQ(60, engine.loaded.height);
    EXPECT_EQ((std::vector<uint8_t>{255, 255, 255, uint8_t(FixtureInk('X'))}), Bgra(engine.loaded, 1, 1));
    // Column 9 lies in the second cell, where no letter is drawn: unlike slot 0, nothing is laid
    // under the text.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), Bgra(engine.loaded, 9, 1));
}

TEST_F(ShowTextTest, AnEmptyTextClearsTheChannelAndWritesNothing)
{
    // Empty and null text take the same path: a single call that puts no sprite on channel 41,
    // without a LoadSprite before it.
    ShowText(slots, 1, "", 0, 0, -1, -1, -1, -1);
    ShowText(slots, 1, nullptr, 0, 0, -1, -1, -1, -1);
    EXPECT_EQ((std::vector<std::string>{"SetScreenSprite 41 null 0 0 0 0 -1 25",
                                        "SetScreenSprite 41 null 0 0 0 0 -1 25"}),
              engine.calls);
    EXPECT_FALSE(FileExists(".\\UserMsg2.tga"));
}

TEST_F(ShowTextTest, RefusedPictureLeavesTheSlotAndRemovesTheFile)
{
    engine.accept = false;
    ShowText(slots, 1, "Lost", 0, 0, -1, -1, -1, -1);
    // No SetScreenSprite follows a refusal, so channel 41 goes on showing what it had.
    EXPECT_EQ((std::vector<std::string>{"LoadSprite UserMsg2 .\\UserMsg2.tga 0 -1 -1"}), engine.calls);
    EXPECT_FALSE(FileExists(".\\UserMsg2.tga"));
}

// Sizes from a script can be anything; the canvas never exceeds the screen.
TEST_F(ShowTextTest, SizesBeyondTheScreenAreCutToIt)
{
    // Width and height are cut separately, and exactly 640 x 480 passes unchanged. The notepad
    // case has to stay last, because the pixel checks after the loop read its picture.
    struct Case {
        int slot, width, height;
        int shownWidth, shownHeight;
    } cases[] = {
        {1, 20000, 20000, 640, 480},
        {2, 641, 60, 640, 60},
        {1, 50, 481, 50, 480},
        {2, 640, 480, 640, 480},
        {0, 20000, 20000, 640, 480},
    };
    for (const Case& c : cases) {
        // Without this, a case that wrote no file would be compared with the picture of the case
        // before it.
        engine.loaded = Image();
        ShowText(slots, c.slot, "Big", 0, 0, 320, 240, c.width, c.height);
        const std::string asked = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(c.shownWidth, engine.loaded.width) << "slot " << c.slot << ", " << asked;
        EXPECT_EQ(c.shownHeight, engine.loaded.height) << "slot " << c.slot << ", " << asked;
    }
    // The last one, on the notepad: beyond the notepad the canvas is transparent.
    ASSERT_EQ(640, engine.loaded.width);
    EXPECT_EQ((std::vector<uint8_t>{40, 30, 20, 200}), Bgra(engine.loaded, 299, 119));
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), Bgra(engine.loaded, 300, 119));
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), Bgra(engine.loaded, 639, 479));
    for (const char* file : {".\\UserMsg.tga", ".\\UserMsg2.tga", ".\\UserMsg3.tga"})
        EXPECT_FALSE(FileExists(file)) << file;
}

TEST_F(ShowTextTest, FontCodesChooseTheSheet)
{
    // The font is changed in place and carried from case to case, so the order counts. Code 2
    // keeps the current sheet: Courier8_14 at first, Arial12_14 after code 1. Codes other than 0,
    // 1 and 2 choose Courier9_15.
    struct Case {
        int code;
        const char* sheet;
        int cellWidth, cellHeight;
    } cases[] = {
        {2, ".\\data\\Courier8_14.tga", 8, 14},  // the sheet the game object gave the font
        {1, ".\\data\\Arial12_14.tga", 12, 14},
        {2, ".\\data\\Arial12_14.tga", 12, 14},
        {0, ".\\data\\Courier8_14.tga", 8, 14},
        {3, ".\\data\\Courier9_15.tga", 9, 15},
        {-7, ".\\data\\Courier9_15.tga", 9, 15},
    };
    for (const Case& c : cases) {
        ShowText(slots, 2, "F", 0, c.code, 1, 1, 20, 20);
        EXPECT_STREQ(c.sheet, font.sheetName) << "font code " << c.code;
        EXPECT_EQ(c.cellWidth, font.cellWidth);
        EXPECT_EQ(c.cellHeight, font.cellHeight);
    }
}

TEST(TextColour, Codes)
{
    // Values are 0xRRGGBB. Codes outside 0 to 8, negative ones included, fall back to the green of
    // code 3.
    const std::pair<int, uint32_t> cases[] = {
        {0, 0xFFFFFF}, {1, 0x000000}, {2, 0x0000FF}, {3, 0x00FF00}, {4, 0xFF0000}, {5, 0x7F7F7F},
        {6, 0x00FFFF}, {7, 0xFF00FF}, {8, 0xFFFF00}, {9, 0x00FF00}, {-1, 0x00FF00}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, TextColourFromCode(int8_t(c.first))) << c.first;
}

} // namespace
