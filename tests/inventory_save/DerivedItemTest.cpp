// Using the package and a staged item: what each adds, spends and shows.
#include "SaveFixture.h"

#include <string.h>

#include "gfx/Image.h"

namespace {

// The message font's sheet and the notepad picture, so that slot 0 can show a message.
void WriteTextPictures() {
    // CreateDirectoryA makes one level per call, so parents come first. It fails when the
    // directory exists already, which is harmless here, so the result is not looked at.
    CreateDirectoryA("fixture", nullptr);
    CreateDirectoryA("fixture\\data", nullptr);
    CreateDirectoryA("fixture\\data\\AnimFrame", nullptr);
    Image sheet;
    // 16 by 14 cells of 8 by 14 pixels, 128 by 196 in all.
    sheet.Create(16 * 8, 14 * 14, true);
    // Stride times height covers whole rows, including any padding at their ends.
    memset(sheet.pixels.get(), 0xFF, static_cast<size_t>(sheet.stride) * sheet.height);
    sheet.SaveTga("fixture\\data\\Courier8_14.tga");
    Image notes;
    notes.Create(200, 80, true);
    memset(notes.pixels.get(), 0x80, static_cast<size_t>(notes.stride) * notes.height);
    notes.SaveTga("fixture\\data\\AnimFrame\\Frame0010TranspSmall.tga");
}

// A message table of count rows, "message 0" to "message <count - 1>".
std::string MessageRows(int count) {
    std::string text;
    // A count of 33 ends with "message 32", the row that the package shows.
    for (int row = 0; row < count; ++row)
        text += "message " + std::to_string(row) + "&0\n";
    return text;
}

} // namespace

class PackageItemTest : public SaveFixture {
protected:
    // Runs once before the suite's first test; the files then serve all of its tests.
    static void SetUpTestSuite() { WriteTextPictures(); }

    PackageItem* AddPackage() {
        // The package and its five parts get their variables up front, so that opening it can be
        // checked for all six names.
        for (const char* name : {"I_PACKAGE", "I_RIBBON", "I_MOSAIC1", "I_MOSAIC2", "I_MOSAIC3", "I_MOSAIC4"})
            engine.variables[name] = 0.0f;
        inventory->AddItem("I_PACKAGE", 7, 0);
        return dynamic_cast<PackageItem*>(Named("I_PACKAGE"));
    }
};

TEST_F(PackageItemTest, UsedWithNothingHeldItAddsItsPartsHidesItselfAndShowsMessageRow32) {
    // Row 32 counts from 0: with rows 0 to 31 only, the message slot is cleared instead.
    for (int rows : {33, 32}) {
        SCOPED_TRACE(std::to_string(rows) + " message rows");
        StartOver();
        const std::string messages = MessageRows(rows);
        game->messages.Parse(messages.c_str(), static_cast<long>(messages.size()));
        PackageItem* package = AddPackage();
        ASSERT_NE(nullptr, package);
        // Drops the calls made while adding the package, so that those counted below come from
        // OnUse.
        engine.calls.clear();

        EXPECT_EQ(0, package->OnUse());
        // The package still owns cell 0,0 while its parts are added. They therefore start at 1,0,
        // the fifth wraps to 0,1, and the first cell is empty once the package has gone to the
        // hidden list.
        EXPECT_EQ("I_RIBBON:1@1,0 I_MOSAIC1:1@2,0 I_MOSAIC2:1@3,0 I_MOSAIC3:1@4,0 I_MOSAIC4:1@0,1", Grid());
        EXPECT_EQ("I_PACKAGE:5", Hidden());
        EXPECT_EQ(30, Named("I_RIBBON")->descRow);
        for (const char* mosaic : {"I_MOSAIC1", "I_MOSAIC2", "I_MOSAIC3", "I_MOSAIC4"})
            EXPECT_EQ(29, Named(mosaic)->descRow) << mosaic;
        EXPECT_EQ("I_MOSAIC1=1 I_MOSAIC2=1 I_MOSAIC3=1 I_MOSAIC4=1 I_PACKAGE=3 I_RIBBON=1", Vars());
        // The space after 40 keeps other numbers that begin with 40 from matching.
        const std::vector<std::string> shown = Calls("SetScreenSprite 40 ");
        // Must stop the test on a mismatch, because the next line indexes the first entry.
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(rows == 33 ? "FrameNotes" : "null", Words(shown[0])[2]);
        ExpectStoreConsistent();
    }
}

TEST_F(PackageItemTest, WithAnItemHeldItNeitherOpensNorOffersTheToolCursor) {
    PackageItem* package = AddPackage();
    ASSERT_NE(nullptr, package);
    engine.variables["I_ROPE"] = 0.0f;
    inventory->AddItem("I_ROPE", 3, 0);
    inventory->TakeItem("I_ROPE");
    engine.calls.clear();

    package->OnHover();
    // The answer is 0 here as well as after opening, so the lists and the calls have to show that
    // nothing happened.
    EXPECT_EQ(0, package->OnUse());
    EXPECT_EQ("I_PACKAGE:1@0,0 I_ROPE:3@1,0", Grid());
    EXPECT_EQ("", Hidden());
    EXPECT_EQ("I_ROPE", Held());
    EXPECT_EQ(std::vector<std::string>{}, Calls("SelectCursor"));
    EXPECT_EQ(std::vector<std::string>{}, Calls("SetScreenSprite"));

    // With the rope back in its cell the same package offers the tool cursor. The calls are not
    // cleared in between, so the single entry below also shows that cancelling selected no cursor.
    CancelCursorItem();
    g_cursorOnIdle = 0;
    package->OnHover();
    EXPECT_EQ(std::vector<std::string>{"SelectCursor 0 4"}, Calls("SelectCursor"));
    EXPECT_EQ(4, g_cursorOnIdle);
}

class StagedItemTest : public SaveFixture {
protected:
    // "WINE_STICK9" in the first cell: key "RAG" becomes "WINE_TORCH7" at frame 11.
    StagedItem* AddStaged() {
        auto* staged = new StagedItem(kItemInGrid, 54, 0, 0, "WINE_STICK9");
        staged->AddStage("RAG", "WINE_TORCH7", 11, GameCallback::Of(&Game::UseAxe));
        inventory->gridItems.push_back(staged);
        inventory->RebuildGrid();
        return staged;
    }

    // The item has to be in the grid before it can be taken. The staged item occupies the first
    // cell, so this one lands beside it.
    void Hold(const char* name) {
        engine.variables[name] = 0.0f;
        inventory->AddItem(name, 20, 0);
        inventory->TakeItem(name);
    }
};

// A key matches as part of the held name: "WINE_RAG" contains "RAG". The item is changed in place,
// so the pointer stays good and its name, frame and handler become those of the stage.
TEST_F(StagedItemTest, TheHeldKeyTurnsItIntoItsStageOnceAndSpendsTheKey) {
    engine.variables["WINE_STICK9"] = 0.0f;
    StagedItem* staged = AddStaged();
    Hold("WINE_RAG");
    engine.calls.clear();

    staged->OnHover();
    EXPECT_EQ(std::vector<std::string>{"SelectCursor 0 4"}, Calls("SelectCursor"));
    EXPECT_EQ(0, staged->OnUse());
    EXPECT_STREQ("WINE_TORCH7", staged->name);
    EXPECT_EQ(11, staged->frame);
    // The index now equals the number of keys, which is what makes a further use do nothing.
    EXPECT_EQ(1, staged->stageIndex);
    EXPECT_EQ(GameCallback::Of(&Game::UseAxe).operation, staged->stageHandler.operation);
    // The rag's one use is spent; the stick's old name stays as a used item with the stick's description.
    EXPECT_EQ("WINE_TORCH7:1@0,0", Grid());
    EXPECT_EQ("WINE_RAG:5 WINE_STICK9:5", Hidden());
    EXPECT_EQ(54, Named("WINE_STICK9")->descRow);
    EXPECT_EQ("WINE_RAG=3 WINE_STICK9=3", Vars());
    EXPECT_EQ("", Held());
    ExpectStoreConsistent();

    // No further key: another rag is neither taken nor does it change the item.
    Hold("RAG2");
    // "RAG2" contains the old key too, so being ignored comes from the stage index and not from
    // the name.
    engine.calls.clear();
    staged->OnHover();
    EXPECT_EQ(0, staged->OnUse());
    EXPECT_STREQ("WINE_TORCH7", staged->name);
    EXPECT_EQ("RAG2", Held());
    EXPECT_EQ("WINE_RAG:5 WINE_STICK9:5", Hidden());
    EXPECT_EQ(std::vector<std::string>{}, Calls("SelectCursor"));
}

// A stage change needs a valid index, a key at that index contained in the held name with the same
// case, and a stage at the same index. Each row breaks one of these.
TEST_F(StagedItemTest, WithoutTheNextKeyAndItsStageNothingHappens) {
    const struct Case {
        const char* what;
        const char* held; // null: nothing held
        int32_t stageIndex;
        bool extraKey; // a second key without a second stage
    } cases[] = {
        {"nothing held", nullptr, 0, false},
        {"a held name without the key", "I_ROPE", 0, false},
        {"the key in another case", "WINE_rag", 0, false},
        {"a negative stage index", "WINE_RAG", -1, false},
        {"a stage index past the keys", "WINE_RAG", 5, false},
        {"a key without its stage", "I_BOTTLE", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        StagedItem* staged = AddStaged();
        // Gives two keys but one stage. With index 1 the held I_BOTTLE matches "BOTTLE", yet there
        // is nothing to turn into.
        if (c.extraKey)
            staged->keys.push_back("BOTTLE");
        staged->stageIndex = c.stageIndex;
        if (c.held)
            Hold(c.held);
        // Taken after Hold, because holding adds an item to the grid.
        const std::string grid = Grid();
        engine.calls.clear();

        staged->OnHover();
        EXPECT_EQ(0, staged->OnUse());
        EXPECT_EQ(grid, Grid());
        EXPECT_EQ("", Hidden());
        EXPECT_EQ(c.held ? c.held : "", Held());
        // An index out of range is left as it was and not pulled back into range.
        EXPECT_EQ(c.stageIndex, staged->stageIndex);
        EXPECT_EQ(std::vector<std::string>{}, Calls("SelectCursor"));
    }
}
