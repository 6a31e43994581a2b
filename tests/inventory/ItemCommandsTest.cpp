/*
 * Drives the item store through script commands and compares the outcome as text: the visible
 * grid, the hidden list, the held item and the script variables. Lines are split into words and
 * given to the fake engine, which records the calls that the game makes in return. Tables of cases
 * start from a fresh store where the whole state is compared, and clear the recorded calls where
 * only the reaction to one line counts. The later tests run a level whose script adds and takes
 * items, to show what is left at its end, and follow the cursor sprite from screen to screen.
 */
#include "ItemFixture.h"

namespace {

class ItemCommands : public ItemFixture {
protected:
    // Runs script lines through the game's command table, as the engine would.
    void Script(const std::vector<std::string>& lines) {
        // A command has to return 0 even when it does nothing, as with too few words or an unknown
        // item.
        for (const std::string& line : lines)
            EXPECT_EQ(engine.Command(Words(line)), 0) << line;
    }
    // emplace leaves a variable that already exists at its value. Names still at 0 do not appear
    // in the expected variable texts.
    void Declare(const std::vector<std::string>& names) {
        for (const std::string& name : names)
            engine.variables.emplace(name, 0.0f);
    }
};

TEST_F(ItemCommands, AddItemPlaysThePickUpSoundOnlyWhenAskedAndAdded) {
    game->currentLevel = 1;
    g_optSoundVolume = 0.5f;
    // Only the first line makes a sound: the second is refused because A exists, B has no flag,
    // C's is 0, and "x" reads as 0. Level index 1 gives the folder Level2.
    Script({"ADD_ITEM A 3 1", "ADD_ITEM A 3 1", "ADD_ITEM B 4", "ADD_ITEM C 5 0", "ADD_ITEM D 6 x"});
    EXPECT_EQ(Calls("PlaySoundFile"),
              std::vector<std::string>{"PlaySoundFile " + root + "\\Level2\\noise1.wav 0.5 1 0 0 0"});
    EXPECT_EQ(Grid(), "A:1@0,0 B:1@1,0 C:1@2,0 D:1@3,0");
    EXPECT_EQ(Named("A")->descRow, 3);
    EXPECT_EQ(Named("C")->descRow, 5);
}

// Each case runs script lines and compares both lists, the held item and the variables set.
struct CommandCase {
    // Grid entries read name:state@column,row and hidden ones name:state.
    const char* title;
    std::vector<std::string> lines;
    std::string grid;
    std::string hidden;
    std::string held;
    std::string vars;
};

// Variable and item state use different numbers. The variable is 1 for an item at hand, 2 while
// held, 3 once used or removed; the item's state is 1 in the grid, 3 while held and 9 when
// invisible. So after TAKE_ITEM A and the renaming, C shows state 3, while variable A stays at 2
// and C's is not set.
const CommandCase kCommandCases[] = {
    {"an invisible item goes to the hidden list, once",
     {"ADD_INVISIBLE_ITEM H", "ADD_INVISIBLE_ITEM H"}, "", "H:9", "", "H=1"},
    {"items are taken, renamed and removed by name",
     {"ADD_ITEM A 2", "ADD_ITEM B 2", "TAKE_ITEM A", "NAME_ITEM A C", "REMOVE_ITEM B", "REMOVE_ITEM Z"},
     "C:3@0,0", "", "C", "A=2 B=3"},
    {"every name of RESURRECT_ITEM comes back in order",
     {"ADD_ITEM A 1", "ADD_ITEM U1 1", "ADD_ITEM U2 1", "TAKE_ITEM U1", "USE_ITEM U1", "TAKE_ITEM U2",
      "USE_ITEM U2 1", "REMOVE_ITEM A", "RESURRECT_ITEM U2 Z U1"},
     "U2:1@0,0 U1:1@1,0", "", "", "A=3 U1=1 U2=1"},
    {"USE_ITEM with a flag of 0 spends no use",
     {"ADD_ITEM A 1", "TAKE_ITEM A", "USE_ITEM A 0", "USE_ITEM A"}, "A:1@0,0", "", "", "A=1"},
    {"DROP_ITEM puts the held item back without spending a use",
     {"ADD_ITEM A 1", "TAKE_ITEM A", "DROP_ITEM", "DROP_ITEM"}, "A:1@0,0", "", "", "A=1"},
    {"too few words do nothing",
     {"ADD_ITEM A", "ADD_INVISIBLE_ITEM", "ADD_ITEM B 1", "TAKE_ITEM", "REMOVE_ITEM", "RESURRECT_ITEM", "USE_ITEM",
      "NAME_ITEM B", "CURSOR_ITEM B 1", "ANIMATE_ITEMS B"},
     "B:1@0,0", "", "", "B=1"},
};

TEST_F(ItemCommands, CommandsCallTheirOperations) {
    for (const CommandCase& c : kCommandCases) {
        SCOPED_TRACE(c.title);
        // The expected texts describe the whole store, not a change to it, so nothing may be left
        // from the case before.
        StartOver();
        Declare({"A", "B", "C", "H", "U1", "U2", "Z"});
        Script(c.lines);
        EXPECT_EQ(Grid(), c.grid);
        EXPECT_EQ(Hidden(), c.hidden);
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(Vars(), c.vars);
        ExpectStoreConsistent();
    }
}

TEST_F(ItemCommands, CursorItemReadsItsStateCode) {
    // Leaves U used in the hidden list and A held in the grid, so the codes can be tried on both
    // lists.
    Script({"ADD_ITEM A 1", "ADD_ITEM U 1", "TAKE_ITEM U", "USE_ITEM U", "TAKE_ITEM A"});
    // A matching state selects the given cursor with a first argument of 0; a known item in
    // another state gives 1 0. An unknown item gives 1 with the given number. Codes 4 and -1 lie
    // just outside the accepted 0 to 3.
    const struct {
        const char* line;
        const char* select; // null: nothing happens
    } cases[] = {
        {"CURSOR_ITEM A 2 7", "SelectCursor 0 7"}, // code 2 is the held state
        {"CURSOR_ITEM A 1 7", "SelectCursor 1 0"}, // code 1, state 1: A is held
        {"CURSOR_ITEM U 3 5", "SelectCursor 0 5"}, // code 3 is the used state, in the hidden list
        {"CURSOR_ITEM A 0 3", "SelectCursor 1 0"},
        {"CURSOR_ITEM Z 1 6", "SelectCursor 1 6"},
        {"CURSOR_ITEM A 4 7", nullptr},
        {"CURSOR_ITEM A -1 7", nullptr},
    };
    for (const auto& c : cases) {
        engine.calls.clear();
        Script({c.line});
        EXPECT_EQ(Calls("SelectCursor"), c.select ? std::vector<std::string>{c.select} : std::vector<std::string>{})
            << c.line;
    }
}

TEST_F(ItemCommands, AnimateItemsPairsAndTheFlag) {
    // Gives one item for each situation: A in the grid, U used, H invisible; Z is never added. A
    // flag of 1 limits the animation to used items, so only U passes it; a flag of 0 limits
    // nothing.
    Script({"ADD_ITEM A 1", "ADD_ITEM U 1", "TAKE_ITEM U", "USE_ITEM U", "ADD_INVISIBLE_ITEM H"});
    const struct {
        const char* line;
        std::vector<std::string> blocks;
    } cases[] = {
        {"ANIMATE_ITEMS A ba U bu H bh Z bz", {"ba", "bu", "bh"}}, // even: no flag, either list, any state
        {"ANIMATE_ITEMS A ba U bu H bh 1", {"bu"}},                 // odd: the last word is the flag
        {"ANIMATE_ITEMS A ba 1", {}},                               // one pair and the flag
        {"ANIMATE_ITEMS U bu 0", {"bu"}},
        {"ANIMATE_ITEMS A ba U", {"ba"}},                           // "U" as a flag is 0
    };
    for (const auto& c : cases) {
        engine.calls.clear();
        Script({c.line});
        std::vector<std::string> expected;
        for (const std::string& block : c.blocks)
            expected.push_back("PlayAnimBloc " + block + "  1 25");
        EXPECT_EQ(Calls("PlayAnimBloc"), expected) << c.line;
    }
}

// The level loop with one level whose script runs the given lines.
class LevelEndItems : public ItemCommands {
protected:
    void PlayOneLevel(const std::vector<std::string>& lines) {
        // The function stays in the engine after this method returns, so it holds its own copy of
        // the lines.
        engine.onRunScript = [this, lines](const char*, const char*) {
            Script(lines);
            return 0;
        };
        // Starting at the last level index makes the loop end after a single level.
        game->PlayLevels(kLevelCount - 1);
    }
};

TEST_F(LevelEndItems, TheHeldItemGoesBackAndOnlyPersistentItemsSurvive) {
    const struct {
        const char* held;
        std::string grid;
    } cases[] = {
        {"A", "i_bandage:1@1,0 I_CORR_CLOTH:1@3,0"},
        {"i_bandage", "i_bandage:1@1,0 I_CORR_CLOTH:1@3,0"},
        {"I_CORR_CLOTH", "i_bandage:1@1,0 I_CORR_CLOTH:1@3,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        StartOver();
        Declare({"A", "i_bandage", "B", "I_CORR_CLOTH", "I_RIBBON"});
        // The five items fill cells 0 to 4 in this order, and using I_RIBBON moves it to the
        // hidden list. The held item is put back before the purge, so even A, which does not
        // survive, has its variable at 1.
        PlayOneLevel({"ADD_ITEM A 1", "ADD_ITEM i_bandage 1", "ADD_ITEM B 1", "ADD_ITEM I_CORR_CLOTH 1",
                      "ADD_ITEM I_RIBBON 1", "TAKE_ITEM I_RIBBON", "USE_ITEM I_RIBBON",
                      std::string("TAKE_ITEM ") + c.held});
        EXPECT_EQ(Grid(), c.grid);
        EXPECT_EQ(Hidden(), "");
        EXPECT_EQ(Held(), "");
        // The held item's variable is back at 1.0; the purge sets no other.
        EXPECT_EQ(engine.variables[c.held], 1.0f);
        EXPECT_EQ(engine.variables["I_RIBBON"], 3.0f);
        ExpectStoreConsistent();
        // The survivors keep cells 1 and 3 instead of moving up, so the cells of A and B must be
        // marked empty in the index.
        for (int32_t cell : {0, 2})
            EXPECT_EQ(inventory->cellIndex.entries[cell], -1) << cell;

        // The next item takes the first cell freed by the purge.
        EXPECT_EQ(inventory->AddItem("NEXT", 1, 0), 2);
        // The 2 returned above is not the cell: two survivors stand before NEXT in the list, while
        // its column shows that it took cell 0.
        EXPECT_EQ(Named("NEXT")->column, 0);
    }
}

TEST_F(LevelEndItems, NoPurgeAfterALoadThatClearedTheReset) {
    // This first run shows that the same script loses its item when the reset flag is left alone.
    PlayOneLevel({"ADD_ITEM A 1", "TAKE_ITEM A"});
    ASSERT_EQ(Grid(), "");
    StartOver();
    engine.onRunScript = [this](const char*, const char*) {
        Script({"ADD_ITEM A 1", "TAKE_ITEM A"});
        // With the flag at 0 the end of the level neither puts the held item back nor purges, so A
        // keeps its held state 3.
        g_levelEndReset = 0;
        return 0;
    };
    game->PlayLevels(kLevelCount - 1);
    EXPECT_EQ(Grid(), "A:3@0,0");
    EXPECT_EQ(Held(), "A");
}

TEST_F(ItemCommands, TheHeldItemFollowsTheCursorOverTheGameScreensButNotTheMenus) {
    Script({"ADD_ITEM A 1", "TAKE_ITEM A"});
    const std::string held = "SetCursorSprite A 50 50 0 0 0 25";
    const std::string none = "SetCursorSprite null 0 0 0 0 -1 25";
    // The steps build on each other. Hiding the options menu leaves the general menu shown, so the
    // cursor is empty again; only hiding that one too brings the item back.
    const struct {
        int32_t screen;
        uint8_t show;
        const std::string& sprite;
    } steps[] = {
        {kScreenGameBar, 1, held},      {kScreenGeneralMenu, 1, none}, {kScreenOptionsMenu, 1, held},
        {kScreenOptionsMenu, 0, none},  {kScreenGeneralMenu, 0, held}, {kScreenInventory, 1, held},
    };
    for (const auto& step : steps) {
        game->ShowScreen(step.screen, step.show);
        EXPECT_EQ(Calls("SetCursorSprite").back(), step.sprite) << step.screen << " " << int(step.show);
    }
    // With nothing held any more, a change of screen has to put the empty sprite on the cursor.
    Script({"DROP_ITEM"});
    game->ShowScreen(kScreenInventory, 0);
    EXPECT_EQ(Calls("SetCursorSprite").back(), none);
    EXPECT_EQ(g_spriteCursor.name, "");
}

} // namespace
