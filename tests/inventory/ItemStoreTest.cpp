/*
 * Runs the inventory through short text steps and compares the outcome with expected text, so that
 * a case is one table row. The fixture turns steps into calls on its inventory and prints the two
 * item lists, the held item and the script variables back as text. Table cases start from a fresh
 * inventory, while the later tests set up one inventory and look at its items, the cursor globals
 * and the recorded engine calls directly. Steps have to run before anything is compared, because
 * they change the state that the printers read.
 */
#include "ItemFixture.h"

#include <iterator>

#include "inventory/PackageItem.h"

namespace {

class ItemStore : public ItemFixture {};

// Each case runs its steps on an empty inventory and compares the results of
// the steps, both lists, the held item and the variables set.
struct StoreCase {
    const char* title;
    // A step is a verb, usually a name or cell, and sometimes a number. After "add" the number is
    // a flag that ends up on top of state 1: "add H 8" gives state 9 and "add U 4" gives state 5.
    // After "use" and "return", 1 spends a use and 0 does not.
    std::vector<std::string> steps;
    // One number per step, in order. An add answers the grid list's size before it, a take answers
    // the item's index in that list, and -1 is a refusal.
    std::string results;
    // Items in list order as name:state@column,row. State 1 lies in the grid and state 3 is on the
    // cursor but still owns its cell.
    std::string grid;
    // Hidden items have no cell, so only name:state is printed: 5 is used up, 9 invisible, 13
    // both.
    std::string hidden;
    std::string held;
    // Variables hold 1 for an item in the inventory, 2 for a held one and 3 for a used or removed
    // one. Names still at 0 are left out.
    std::string vars;
};

const std::string kLongName(70, 'X');
// 63 characters is the longest name an item stores. The 70-character name is cut to this one, so
// adding either of them afterwards finds it taken and answers -1.
const std::string kCutName(63, 'X');

// Cells count along rows of five, so "place 7" means column 2, row 1. In that case A leaves cell
// 0,0 and the next add, C, lands there although it answers 2, the list size: list index and cell
// are independent. The purge shows the same, as I_BANDAGE and i_ribbon stay in cells 1 and 2 after
// A is deleted from cell 0.
const StoreCase kStoreCases[] = {
    {"an item bound for the hidden list answers the grid list's size before it",
     {"add A", "add B", "add C 8", "add D 4"}, "0 1 2 2",
     "A:1@0,0 B:1@1,0", "C:9 D:5", "", "A=1 B=1 C=1 D=3"},
    {"a name exists once, in either list and in any state",
     {"add A", "add H 8", "add U 4", "take A", "add A", "add H", "add U", "add H 4"}, "0 1 1 0 -1 -1 -1 -1",
     "A:3@0,0", "H:9 U:5", "A", "A=2 H=1 U=3"},
    {"a long name is stored cut and then found as taken",
     {"add " + kLongName, "add " + kLongName, "add " + kCutName}, "0 -1 -1",
     kCutName + ":1@0,0", "", "", kCutName + "=1"},
    {"removing the held item takes it off the cursor",
     {"add A", "add B", "take B", "remove B"}, "0 1 1 0",
     "A:1@0,0", "", "", "A=1 B=3"},
    {"removing a hidden item sets its variable too; an absent name sets none",
     {"add H 8", "add U 4", "remove H", "remove U", "remove H", "remove Z"}, "0 0 0 0 -1 -1",
     "", "", "", "H=3 U=3"},
    {"an invisible item brought back stays hidden as invisible and used",
     {"add A", "add H 8", "resurrect H", "resurrect A"}, "0 1 0 -1",
     "A:1@0,0", "H:13", "", "A=1 H=1"},
    {"a used item brought back takes the first free cell",
     {"add A", "add B", "add U 4", "remove A", "resurrect U"}, "0 1 2 0 0",
     "B:1@1,0 U:1@0,0", "", "", "A=3 B=1 U=1"},
    {"taking a second item leaves the first held in its own cell",
     {"add A", "add B", "take A", "take B", "take A"}, "0 1 0 1 -1",
     "A:3@0,0 B:3@1,0", "", "B", "A=2 B=2"},
    {"the item left held comes back by its name and the cursor keeps the other",
     {"add A", "add B", "take A", "take B", "use A 0", "use Z 1"}, "0 1 0 1 0 -1",
     "A:1@0,0 B:3@1,0", "", "B", "A=1 B=2"},
    {"three uses: the matches stay twice and are used up the third time",
     {"add W_MATCHES", "take W_MATCHES", "use W_MATCHES 1", "take W_MATCHES", "use W_MATCHES 1"}, "0 0 0 0 0",
     "W_MATCHES:1@0,0", "", "", "W_MATCHES=1"},
    {"three uses: the third use hides them",
     {"add W_MATCHES", "return W_MATCHES 1", "return W_MATCHES 1", "return W_MATCHES 1"}, "0 0 0 0",
     "", "W_MATCHES:5", "", "W_MATCHES=3"},
    {"a use without consuming returns the item, a consuming one uses a one-use item up",
     {"add A", "take A", "use A 0", "take A", "use A 1", "use A 1"}, "0 0 0 0 0 -1",
     "", "A:5", "", "A=3"},
    {"dropping spends a use; cancelling only puts the item back",
     {"add A", "add B", "take A", "drop", "take B", "cancel", "drop"}, "0 1 0 0 0 -1",
     "B:1@1,0", "A:5", "", "A=3 B=1"},
    {"renaming an item that is not held changes nothing; an absent one is refused",
     {"add A", "rename A B", "rename Z B"}, "0 0 -1",
     "A:1@0,0", "", "", "A=1"},
    {"renaming the held item puts its new sprite on the cursor and sets no variable",
     {"add A", "take A", "rename A B"}, "0 0 0",
     "B:3@0,0", "", "B", "A=2"},
    {"placing onto another item is refused and the item stays on the cursor",
     {"add A", "add B", "take A", "place 1"}, "0 1 0 -1",
     "A:3@0,0 B:1@1,0", "", "A", "A=2 B=1"},
    {"placing onto an empty cell moves the item and frees its cell for the next one",
     {"add A", "add B", "take A", "place 7", "add C"}, "0 1 0 1 2",
     "A:1@2,1 B:1@1,0 C:1@0,0", "", "", "A=1 B=1 C=1"},
    {"placing onto its own cell or missing every cell",
     {"add A", "takeat 0", "place -1", "place 0", "takeat 3", "takeat -1"}, "0 0 -1 1 -1 -1",
     "A:1@0,0", "", "", "A=1"},
    {"the purge puts the held item back first and keeps the persistent names in any case",
     {"add A", "add I_BANDAGE", "add i_ribbon", "add B", "add I_Corr_Cloth 8", "take i_ribbon", "purge"},
     "0 1 2 3 4 2 0", "I_BANDAGE:1@1,0 i_ribbon:1@2,0", "", "", "A=1 B=1 I_BANDAGE=1 I_Corr_Cloth=1 i_ribbon=1"},
    {"the purge deletes a held item that is not kept",
     {"add I_CORR_CLOTH", "add A", "take A", "purge", "add B"}, "0 1 1 0 1",
     "I_CORR_CLOTH:1@0,0 B:1@1,0", "", "", "A=1 B=1 I_CORR_CLOTH=1"},
    // A used item may share the name that a held item is given: only the used one goes hidden.
    {"a live item named like a hidden one stays in the grid",
     {"add U 4", "add A", "take A", "rename A U", "use U 0"}, "0 0 0 0 0",
     "U:1@0,0", "U:5", "", "A=2 U=1"},
};

TEST_F(ItemStore, OperationsAndTheirEdgeCases) {
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.title);
        // The cases reuse names such as A and B, and a name left over from the previous case would
        // make an add answer -1.
        StartOver();
        DeclareNames(c.steps);
        // This comparison comes first because evaluating it is what runs the steps.
        EXPECT_EQ(RunAll(c.steps), c.results);
        EXPECT_EQ(Grid(), c.grid);
        EXPECT_EQ(Hidden(), c.hidden);
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(Vars(), c.vars);
        ExpectStoreConsistent();
    }
}

// The cell a new item gets after the steps, and the rows the index then has.
struct CellCase {
    const char* title;
    // "fill N" adds N items named I0 to I(N-1), so on an empty inventory item Ik lies in cell k.
    std::vector<std::string> steps;
    std::string cell;
    // The index starts with three rows and grows when they are full.
    int32_t rows;
};

// The search goes row by row from the top. After "fill 17" and "remove I2" both 2,0 and the rest
// of row 3 from column 2 are free, and 2,0 wins. With "place 12" I0 moves to column 2, row 2,
// which frees 0,0.
const CellCase kCellCases[] = {
    {"the 16th item opens row 3", {"fill 15"}, "0,3", 4},
    {"a freed cell is reused before a new row", {"fill 15", "remove I7"}, "2,1", 3},
    {"a freed cell in the first row comes before the free cells of row 3", {"fill 17", "remove I2"}, "2,0", 4},
    {"a hidden item occupies no cell", {"fill 2", "add H 8", "add U 4"}, "2,0", 3},
    {"a held item keeps its cell", {"fill 2", "take I0"}, "2,0", 3},
    {"an item placed in row 2 leaves its cell in row 0 free", {"fill 3", "take I0", "place 12"}, "0,0", 3},
};

TEST_F(ItemStore, FirstFreeCell) {
    for (const CellCase& c : kCellCases) {
        SCOPED_TRACE(c.title);
        StartOver();
        RunAll(c.steps);
        // Taken before the add, since the answer is the old list size and not the cell: after
        // "fill 15" and "remove I7" it is 14, while the cell is 2,1.
        const std::string before = std::to_string(inventory->gridItems.size());
        EXPECT_EQ(Run("add NEW"), before);
        const Item* added = Named("NEW");
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(std::to_string(added->column) + "," + std::to_string(added->row), c.cell);
        EXPECT_EQ(inventory->cellIndex.rows, c.rows);
        ExpectStoreConsistent();
    }
}

// Sixteen items fill rows 0 to 2 and put I15 alone in row 3. Taking it drops maxRow to 2 at once,
// although a held item keeps its cell, and removing it then changes nothing more.
TEST_F(ItemStore, TheRowBelowTheScreenCountsForMaxRowOnlyWhileInTheGrid) {
    RunAll({"fill 16"});
    EXPECT_EQ(inventory->maxRow, 3);
    Run("take I15");
    EXPECT_EQ(inventory->maxRow, 2);
    Run("remove I15");
    EXPECT_EQ(inventory->maxRow, 2);
    // Grown rows stay; the last one is empty again.
    EXPECT_EQ(inventory->cellIndex.rows, 4);
    // -1 marks a free cell in the index.
    EXPECT_EQ(inventory->cellIndex.At(0, 3), -1);
    ExpectStoreConsistent();
}

// Use rules are matched with regard to case, so i_axe gets none, while kept names match in any
// case, as I_Bandage shows. All ten items go into one inventory, which also proves that I_AXE and
// i_axe count as different names.
TEST_F(ItemStore, NewItemsTakeUsesRulesAndKeepingFromTheirNames) {
    const struct {
        const char* name;
        int32_t usesLeft;
        int32_t usable;
        bool rule;
        uint8_t keep;
    } cases[] = {
        {"W_MATCHES", 3, 1, false, 0}, {"WINE_BOTTLWISK", 2, 1, false, 0}, {"WINE_BATON", 2, 1, false, 0},
        {"I_BAG", 1, 2, true, 0},      {"I_AXE", 1, 1, true, 0},           {"I_LAMP1", 1, 1, true, 0},
        {"I_NOTE_BAG", 1, 1, false, 0}, {"i_axe", 1, 1, false, 0},         {"I_RIBBON", 1, 1, false, 1},
        {"I_Bandage", 1, 1, false, 1},
    };
    for (const auto& c : cases) {
        ASSERT_GE(inventory->AddItem(c.name, 7, 0), 0) << c.name;
        const Item* item = Named(c.name);
        EXPECT_EQ(item->usesLeft, c.usesLeft) << c.name;
        EXPECT_EQ(item->usable, c.usable) << c.name;
        EXPECT_EQ(item->useHandler.IsSet(), c.rule) << c.name;
        EXPECT_FALSE(item->stageHandler.IsSet()) << c.name;
        EXPECT_EQ(item->keep, c.keep) << c.name;
        EXPECT_EQ(item->descRow, 7) << c.name;
    }
    // A kept name added as a used item is not kept: it is deleted at the level end like every hidden item.
    ASSERT_EQ(inventory->AddItem("I_CORR_CLOTH", 1, ItemUsed), static_cast<int32_t>(std::size(cases)));
    // The add above answered 10, the size of the grid list, although the item itself went to the
    // hidden list.
    EXPECT_EQ(Named("I_CORR_CLOTH")->keep, 0);
}

TEST_F(ItemStore, ThePackageHoldsItsFiveParts) {
    ASSERT_EQ(inventory->AddItem("I_PACKAGE", 12, 0), 0);
    // The name alone makes AddItem create the derived type; the cast gives null for a plain item.
    const PackageItem* package = dynamic_cast<const PackageItem*>(Named("I_PACKAGE"));
    ASSERT_NE(package, nullptr);
    std::string parts;
    for (const ItemPart& part : package->parts)
        parts += std::string(part.name) + ":" + std::to_string(part.descRow) + " ";
    // The order matters, because opening the package hands out cells in this order.
    EXPECT_EQ(parts, "I_RIBBON:30 I_MOSAIC1:29 I_MOSAIC2:29 I_MOSAIC3:29 I_MOSAIC4:29 ");
    EXPECT_EQ(package->state, kItemInGrid);
    EXPECT_EQ(package->descRow, 12);
}

TEST_F(ItemStore, ApplyItemCursorOutcomes) {
    // Leaves A at grid index 0, B held at grid index 1 and H at index 0 of the hidden list. The
    // cases below can share this setup, as none of them moves an item.
    RunAll({"add A", "add B", "take B", "add H 8"});
    const struct {
        const char* name;
        int32_t state;
        int32_t cursor;
        // The item's position is answered even when its state does not match; -1 means that the
        // name is absent.
        int32_t result;
        int32_t onIdle, onTest;
        const char* select;
    } cases[] = {
        {"A", kItemInGrid, 4, 0, 4, -9, "SelectCursor 0 4"},   // found in that state: the normal cursor
        {"B", kItemOnCursor, 6, 1, 6, -9, "SelectCursor 0 6"}, // the held item in state 3
        {"H", kItemHidden, 5, 0, 5, -9, "SelectCursor 0 5"},   // the position in the hidden list
        {"A", kItemOnCursor, 4, 0, -9, 0, "SelectCursor 1 0"}, // in another state: no cursor over zones
        {"A", 0, 4, 0, -9, 0, "SelectCursor 1 0"},             // state 0 never matches a live item
        {"Z", kItemInGrid, 7, -1, -9, 7, "SelectCursor 1 7"},  // absent: the given cursor over zones
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.state));
        // No case uses -9 as a cursor, so a global that still holds it afterwards was not written
        // by the call.
        g_cursorOnIdle = g_cursorOnTest = -9;
        engine.calls.clear();
        EXPECT_EQ(inventory->ApplyItemCursor(c.name, c.state, c.cursor), c.result);
        EXPECT_EQ(g_cursorOnIdle, c.onIdle);
        EXPECT_EQ(g_cursorOnTest, c.onTest);
        EXPECT_EQ(Calls("SelectCursor"), std::vector<std::string>{c.select});
    }
}

TEST_F(ItemStore, HoverShowsTheToolCursorOnlyOverAnItemWithAHandler) {
    RunAll({"add I_AXE", "add A", "add B"});
    // I_AXE has a use handler from its name and A has no handler; giving B a stage handler shows
    // that either kind is enough.
    Named("B")->stageHandler = GameCallback::Of(&Game::UseLamp);
    // Differs from the tool cursor's 4, so that hovering over A can be seen to leave it alone.
    g_cursorOnIdle = 1;
    engine.calls.clear();
    Named("A")->OnHover();
    EXPECT_TRUE(Calls("SelectCursor").empty());
    EXPECT_EQ(g_cursorOnIdle, 1);
    Named("I_AXE")->OnHover();
    Named("B")->OnHover();
    EXPECT_EQ(Calls("SelectCursor"), (std::vector<std::string>{"SelectCursor 0 4", "SelectCursor 0 4"}));
    EXPECT_EQ(g_cursorOnIdle, 4);
}

} // namespace
