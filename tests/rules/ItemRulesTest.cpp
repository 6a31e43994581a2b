// The combining rules (axe and rope, the two lamps), the bag and the note bag.
#include "RulesFixture.h"

#include "ui/ScreenIndex.h"

namespace {

using ItemRulesTest = RulesFixture;

TEST_F(ItemRulesTest, CombiningRulesRenameTheClickedItemOnlyWithTheRightHeldItem) {
    const struct {
        const char* clicked;
        const char* held; // null: nothing on the cursor
        const char* becomes; // null: refused
    } cases[] = {
        {"I_AXE", "i_rope", "I_AXE1"},       // the whole name, ignoring case
        {"I_AXE", "I_ROPE", "I_AXE1"},
        {"I_AXE", "I_ROPE_END", nullptr},    // merely containing it is not enough
        {"I_AXE", "AN_I_ROPE", nullptr},
        {"I_AXE", nullptr, nullptr},
        {"I_LAMP1", "I_LAMP", "I_LAMP2"},    // either lamp with the other
        {"I_LAMP", "I_LAMP1", "I_LAMP2"},
        {"I_LAMP", "i_lamp1", nullptr},      // containing, case-sensitive
        {"I_LAMP1", nullptr, nullptr},
        {"ST_LAMP", "I_ROPE", nullptr},
        {"ST_LAMP", "ST_BOTTLE_FULL", "ST_HOT_LAMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.clicked) + " with " + (c.held ? c.held : "nothing"));
        TearDown();
        SetUp();
        Declare({c.clicked});
        if (c.held)
            Declare({c.held});
        const int32_t descRow = 7;
        Item* clicked = Add(c.clicked, descRow);
        if (c.held)
            Add(c.held);

        EXPECT_EQ(Use(clicked, c.held), 0);

        if (!c.becomes) {
            EXPECT_STREQ(clicked->name, c.clicked);
            EXPECT_TRUE(clicked->useHandler.IsSet());
            EXPECT_TRUE(inventory->hiddenItems.empty());
            EXPECT_EQ(g_cursorItem, c.held ? Grid(c.held) : nullptr);
            continue;
        }
        EXPECT_STREQ(clicked->name, c.becomes);
        EXPECT_FALSE(clicked->useHandler.IsSet());
        // The held item spent its one use and the cursor is free.
        EXPECT_EQ(g_cursorItem, nullptr);
        EXPECT_TRUE(UsedUp(c.held));
        EXPECT_FLOAT_EQ(engine.variables[c.held], kItemVarGone);
        // The old name stays behind as a used item with the clicked item's description.
        const int32_t old = inventory->FindHiddenItem(c.clicked, kItemUsedUp);
        ASSERT_GE(old, 0);
        EXPECT_EQ(inventory->hiddenItems[old]->descRow, descRow);
        EXPECT_FLOAT_EQ(engine.variables[c.clicked], kItemVarGone);
    }
}

TEST_F(ItemRulesTest, TheBagGivesTheNoteBagOnceAndThenIsAnOrdinaryItem) {
    Item* bag = Add("I_BAG");
    EXPECT_EQ(Use(bag, nullptr), kUseHandled);

    Item* noteBag = Grid("I_NOTE_BAG");
    ASSERT_NE(noteBag, nullptr);
    EXPECT_EQ(noteBag->descRow, 65);
    EXPECT_EQ(noteBag->state, kItemInGrid);
    EXPECT_EQ(noteBag->useHandler.operation, GameCallback::Of(&Game::UseNoteBag).operation);
    EXPECT_EQ(bag->usable, 0);
    EXPECT_FALSE(bag->useHandler.IsSet());
    // A second click runs no rule: the inventory picks the bag up as any item.
    EXPECT_EQ(Use(bag, nullptr), 0);
    EXPECT_EQ(inventory->gridItems.size(), 2u);
}

TEST_F(ItemRulesTest, ABagWhoseNoteBagExistsAsksToBeRemoved) {
    Add("I_NOTE_BAG");
    Item* bag = Add("I_BAG");
    // Every result bit: handled, and remove the bag.
    EXPECT_EQ(Use(bag, nullptr), -1);
    EXPECT_EQ(inventory->gridItems.size(), 2u);
    EXPECT_TRUE(bag->useHandler.IsSet());
}

TEST_F(ItemRulesTest, TheNoteBagOpensTheLettersShowsItsMessageAndLeaves) {
    // Message row 5 counts from 0: a table of five rows has none and hides the notepad text.
    for (const bool sixRows : {false, true}) {
        SCOPED_TRACE(sixRows ? "six message rows" : "five message rows");
        TearDown();
        SetUp();
        const char* table = sixRows ? "one\ntwo\nthree\nfour\nfive\nthe bag's letter\n" : "one\ntwo\nthree\nfour\nfive\n";
        game->messages.Parse(table, static_cast<long>(strlen(table)));
        Declare({"TEXT_TREASURE_BAG", "L_POS", "L_TREASURE_BAG", "I_NOTE_BAG"});
        engine.variables["L_TREASURE_BAG"] = 4.0f;
        Add("I_BAG");
        Use(Grid("I_BAG"), nullptr);

        // A click on the note bag in its cell (the second) of the open inventory.
        ASSERT_EQ(game->ShowScreen(kScreenInventory, 1), 0);
        engine.calls.clear();
        const CellRect& cell = g_inventoryCells[1];
        g_mouseX = (cell.x0 + cell.x1) / 2;
        g_mouseY = (cell.y0 + cell.y1) / 2;
        g_mouseButtons = 1;
        game->OnFrame();
        g_mouseButtons = 0;
        game->OnFrame();

        EXPECT_EQ(g_currentScreen, kScreenLetters);
        EXPECT_FLOAT_EQ(engine.variables["TEXT_TREASURE_BAG"], 1.0f);
        EXPECT_FLOAT_EQ(engine.variables["L_POS"], 4.0f);
        EXPECT_EQ(NotepadShows(), sixRows ? 1u : 0u);
        EXPECT_EQ(inventory->FindItem("I_NOTE_BAG", -1), -1);
        EXPECT_EQ(inventory->FindHiddenItem("I_NOTE_BAG", -1), -1);
        EXPECT_FLOAT_EQ(engine.variables["I_NOTE_BAG"], kItemVarGone);
    }
}

} // namespace
