// The inventory under the mouse: which cell a point hits, the cursor numbers
// while hovering, what a click takes, puts down or refuses, and the lock.
#include <gmock/gmock.h>

#include "InventoryScreenFixture.h"

#include <algorithm>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InventoryMouseTest : public InventoryScreenFixture {};

TEST_F(InventoryMouseTest, EdgesOfACellHitItAndTheGapsHitNothing) {
    const std::vector<Item*> items = AddItems(kInventoryCells);
    Open();
    const struct {
        int x, y;
        int cell; // -1: no cell
    } cases[] = {
        {134, 148, 0},  {190, 148, 0},  {162, 122, 0},  {162, 175, 0},  // the four edges of cell 0
        {133, 148, -1}, {191, 148, -1}, {208, 148, -1}, {162, 121, -1}, {162, 176, -1},
        {505, 146, 4},  {506, 146, -1}, {477, 117, 4},  {477, 176, 4},  {477, 116, -1},
        {147, 268, 10}, {205, 322, 10}, {350, 250, 7},  {351, 250, -1}, {200, 185, -1},
        {435, 295, 13}, // cells 13 and 14 overlap here: the first one takes it
        {434, 269, 14}, {490, 322, 14}, {491, 322, -1}, {462, 323, -1},
    };
    for (const auto& c : cases) {
        Click(c.x, c.y);
        if (c.cell < 0) {
            EXPECT_EQ(g_cursorItem, nullptr) << c.x << "," << c.y;
            continue;
        }
        EXPECT_EQ(g_cursorItem, items[c.cell]) << c.x << "," << c.y;
        // The same point is the held item's own cell: the click puts it back.
        Click(c.x, c.y);
        EXPECT_EQ(g_cursorItem, nullptr) << c.x << "," << c.y;
        EXPECT_EQ(items[c.cell]->state, kItemInGrid) << c.x << "," << c.y;
    }
    // Nothing moved.
    for (int cell = 0; cell < kInventoryCells; ++cell) {
        EXPECT_EQ(items[cell]->column, cell % 5) << cell;
        EXPECT_EQ(items[cell]->row, cell / 5) << cell;
    }
}

TEST_F(InventoryMouseTest, HoverSetsTheNormalCursorByWhatLiesUnderTheMouse) {
    Item* key = Add("I_KEY");
    Add("I_AXE"); // has a use handler: the tool cursor
    Open();
    const CellRect gap = {200, 150, 200, 150};
    auto hover = [&](int cell) {
        engine.calls.clear();
        const CellRect& r = cell < 0 ? gap : g_inventoryCells[cell];
        Frame((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2, 0);
        return Calls("SelectCursor 0");
    };
    EXPECT_THAT(hover(0), ElementsAre("SelectCursor 0 1"));
    EXPECT_THAT(hover(1), ElementsAre("SelectCursor 0 1", "SelectCursor 0 4"));
    EXPECT_EQ(g_cursorOnIdle, 4);
    EXPECT_THAT(hover(2), ElementsAre("SelectCursor 0 0")); // an empty cell
    EXPECT_THAT(hover(-1), ElementsAre("SelectCursor 0 0"));
    EXPECT_EQ(g_cursorOnIdle, 0);

    // Holding an item, the action cursor shows everywhere but over the tool items.
    ClickCell(0);
    ASSERT_EQ(g_cursorItem, key);
    EXPECT_THAT(hover(0), ElementsAre("SelectCursor 0 1")); // its own cell: the item is in state 3
    EXPECT_THAT(hover(2), ElementsAre("SelectCursor 0 1"));
    EXPECT_THAT(hover(-1), ElementsAre("SelectCursor 0 1"));
    EXPECT_EQ(g_cursorOnIdle, 1);
}

TEST_F(InventoryMouseTest, AClickTakesPutsBackMovesOrIsRefusedByAnOccupiedCell) {
    Item* key = Add("I_KEY", 1);
    Item* rope = Add("I_ROPE", 2);
    Declare("I_KEY");
    Open();

    // Taking: the cell shows empty, the item follows the cursor, its variable is 2.0.
    ClickCell(0);
    EXPECT_EQ(g_cursorItem, key);
    EXPECT_EQ(key->state, kItemOnCursor);
    EXPECT_EQ(Variable("I_KEY"), 2.0f);
    ASSERT_FALSE(ChannelCalls(CellChannel(0)).empty());
    EXPECT_EQ(ChannelCalls(CellChannel(0)).back(), Cleared(CellChannel(0)));
    EXPECT_THAT(Calls("SetCursorSprite"), ElementsAre("SetCursorSprite I_KEY 50 50 0 0 0 25"));
    EXPECT_TRUE(Called(DescriptionShown()));

    // A click on another item without a rule of its own: the cell is taken, nothing changes.
    engine.calls.clear();
    ClickCell(1);
    EXPECT_EQ(g_cursorItem, key);
    EXPECT_EQ(key->state, kItemOnCursor);
    EXPECT_EQ(rope->state, kItemInGrid);
    EXPECT_EQ(key->column, 0);
    EXPECT_EQ(rope->column, 1);
    EXPECT_THAT(Calls("SetCursorSprite"), IsEmpty());
    // A click outside the cells changes nothing either.
    Click(200, 150);
    EXPECT_EQ(g_cursorItem, key);

    // Its own cell: back in the grid, variable 1.0, the sprite back in its cell.
    engine.calls.clear();
    ClickCell(0);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_EQ(key->state, kItemInGrid);
    EXPECT_EQ(Variable("I_KEY"), 1.0f);
    EXPECT_TRUE(Called(Shown(CellChannel(0), "I_KEY", 162, 148)));
    EXPECT_TRUE(Called(DescriptionHidden()));
    EXPECT_EQ(Calls("SetCursorSprite").back(), "SetCursorSprite null 0 0 0 0 -1 25");

    // An empty cell: the item moves there.
    ClickCell(0);
    engine.calls.clear();
    ClickCell(7);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_EQ(key->state, kItemInGrid);
    EXPECT_EQ(key->column, 2);
    EXPECT_EQ(key->row, 1);
    EXPECT_TRUE(Called(Shown(CellChannel(7), "I_KEY", 320, 222)));
    EXPECT_EQ(Variable("I_KEY"), 1.0f);
    // The cell it left is free.
    ClickCell(0);
    EXPECT_EQ(g_cursorItem, nullptr);
    ClickCell(7);
    EXPECT_EQ(g_cursorItem, key);
}

TEST_F(InventoryMouseTest, AClickedItemsRuleIsOfferedTheClickFirst) {
    Item* axe = Add("I_AXE");
    Item* rope = Add("I_ROPE");
    Item* bag = Add("I_BAG");
    Declare("I_NOTE_BAG");
    Open();

    // The rope on the axe: the rule joins them and drops the rope; the click does nothing more.
    ClickCell(1);
    ASSERT_EQ(g_cursorItem, rope);
    ClickCell(0);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_STREQ(axe->name, "I_AXE1");
    EXPECT_EQ(axe->column, 0);
    EXPECT_GE(inventory->FindHiddenItem("I_ROPE", kItemUsedUp), 0);
    EXPECT_TRUE(Called(Cleared(CellChannel(1))));

    // The bag handles the click itself: a note bag comes out, nothing is taken.
    ClickCell(2);
    EXPECT_EQ(g_cursorItem, nullptr);
    const int32_t noteBagAt = inventory->FindItem("I_NOTE_BAG", kItemInGrid);
    ASSERT_GE(noteBagAt, 0);
    const Item* noteBag = inventory->gridItems[noteBagAt];
    const int noteBagCell = noteBag->row * kInventoryColumns + noteBag->column;
    // Emptied, the bag is taken like any item.
    ClickCell(2);
    EXPECT_EQ(g_cursorItem, bag);
    ClickCell(2);
    ASSERT_EQ(g_cursorItem, nullptr);

    // The note bag's rule handles the click and removes it; the letters open.
    ClickCell(noteBagCell);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_LT(inventory->FindItem("I_NOTE_BAG", -1), 0);
    EXPECT_EQ(Variable("I_NOTE_BAG"), 3.0f);
    EXPECT_EQ(g_currentScreen, kScreenLetters);
}

TEST_F(InventoryMouseTest, ARuleThatRemovesTheClickedItemSparesAHeldItemOfTheSameName) {
    Item* rope = Add("I_ROPE");
    Item* bag = Add("I_BAG");
    Add("I_NOTE_BAG");
    Open();
    // NAME_ITEM does not check names: the held rope becomes a second "I_BAG", ahead of the bag in the grid.
    ClickCell(0);
    ASSERT_EQ(g_cursorItem, rope);
    engine.Command({"NAME_ITEM", "I_ROPE", "I_BAG"});

    // With a note bag already there, the bag's rule asks for the clicked bag's removal.
    ClickCell(1);
    ASSERT_EQ(g_cursorItem, rope);
    EXPECT_EQ(rope->state, kItemOnCursor);
    EXPECT_EQ(g_spriteCursor.name, "I_BAG");
    EXPECT_EQ(std::count(inventory->gridItems.begin(), inventory->gridItems.end(), bag), 0);
    EXPECT_EQ(std::count(inventory->gridItems.begin(), inventory->gridItems.end(), rope), 1);
    EXPECT_LT(inventory->cellIndex.At(1, 0), 0);
}

TEST_F(InventoryMouseTest, WithTheSecondRowFirstTheTopCellsAddressRowOne) {
    const std::vector<Item*> items = AddItems(16);
    Open();
    inventory->ScrollDown();
    ASSERT_EQ(inventory->firstRow, 1);
    ClickCell(0);
    EXPECT_EQ(g_cursorItem, items[5]);
    // Put down in cell 11, the second cell of row 3, empty so far.
    ClickCell(11);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_EQ(items[5]->column, 1);
    EXPECT_EQ(items[5]->row, 3);
    ClickCell(10);
    EXPECT_EQ(g_cursorItem, items[15]);
}

TEST_F(InventoryMouseTest, TheArrowsScrollOneRowAndShowOnlyWhenThereIsOne) {
    auto visible = [](const Button& arrow) { return (arrow.flags & ControlVisible) != 0; };
    AddItems(kInventoryCells);
    Open();
    EXPECT_FALSE(visible(inventory->upArrow));
    EXPECT_FALSE(visible(inventory->downArrow)); // three rows, all on screen
    Click(kDownArrowX, kDownArrowY);
    EXPECT_EQ(inventory->firstRow, 0);

    // A 16th item fills row 3: the down arrow shows once the screen is drawn again.
    Add("ITEM_15");
    game->ShowScreen(kScreenInventory, 0);
    engine.calls.clear();
    game->ShowScreen(kScreenInventory, 1);
    EXPECT_FALSE(visible(inventory->upArrow));
    EXPECT_TRUE(visible(inventory->downArrow));
    // Row 3 lies below the screen.
    for (const std::string& call : Calls("SetScreenSprite"))
        EXPECT_EQ(call.find(" ITEM_15 "), std::string::npos) << call;

    engine.calls.clear();
    Click(kDownArrowX, kDownArrowY);
    EXPECT_EQ(inventory->firstRow, 1);
    EXPECT_TRUE(visible(inventory->upArrow));
    EXPECT_FALSE(visible(inventory->downArrow));
    // Rows 1 to 3 are drawn from the top cells down; row 0 is off screen.
    EXPECT_TRUE(Called(Shown(CellChannel(0), "ITEM_5", 162, 148)));
    EXPECT_TRUE(Called(Shown(CellChannel(10), "ITEM_15", 176, 295)));
    EXPECT_THAT(Calls("SetScreenSprite " + std::to_string(CellChannel(0)) + " ITEM_0"), IsEmpty());

    Click(kDownArrowX, kDownArrowY);
    EXPECT_EQ(inventory->firstRow, 1);
    inventory->ScrollDown();
    EXPECT_EQ(inventory->firstRow, 1);

    Click(kUpArrowX, kUpArrowY);
    EXPECT_EQ(inventory->firstRow, 0);
    EXPECT_FALSE(visible(inventory->upArrow));
    EXPECT_TRUE(visible(inventory->downArrow));
    inventory->ScrollUp();
    EXPECT_EQ(inventory->firstRow, 0);

    // The scroll position survives closing and opening.
    inventory->ScrollDown();
    game->ShowScreen(kScreenInventory, 0);
    Open();
    EXPECT_EQ(inventory->firstRow, 1);
}

TEST_F(InventoryMouseTest, WhileLockedNeitherTheGridNorTheArrowsReactAndNoScreenOpens) {
    const std::vector<Item*> items = AddItems(16);
    Open();
    engine.Command({"LOCK"});
    engine.calls.clear();
    ClickCell(0);
    Click(kDownArrowX, kDownArrowY);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_EQ(items[0]->state, kItemInGrid);
    EXPECT_EQ(inventory->firstRow, 0);
    EXPECT_THAT(Calls("SelectCursor"), IsEmpty());
    EXPECT_THAT(Calls("SetScreenSprite"), IsEmpty());
    game->ShowScreen(kScreenGeneralMenu, 1);
    EXPECT_EQ(g_currentScreen, kScreenInventory);

    engine.Command({"UNLOCK"});
    ClickCell(0);
    EXPECT_EQ(g_cursorItem, items[0]);
    Click(kDownArrowX, kDownArrowY);
    EXPECT_EQ(inventory->firstRow, 1);
}

TEST_F(InventoryMouseTest, NothingReactsWhileTheScreenIsClosed) {
    const std::vector<Item*> items = AddItems(1);
    Open();
    game->ShowScreen(kScreenInventory, 0);
    engine.calls.clear();
    g_mouseReleased = 1;
    inventory->HandleMouse(162, 148, 0);
    EXPECT_EQ(g_cursorItem, nullptr);
    EXPECT_EQ(items[0]->state, kItemInGrid);
    EXPECT_THAT(engine.calls, IsEmpty());
}

TEST_F(InventoryMouseTest, DestroyingTheGameLeavesNoHeldItem) {
    AddItems(1);
    Open();
    ClickCell(0);
    ASSERT_NE(g_cursorItem, nullptr);
    delete game;
    game = nullptr;
    g_game = nullptr;
    EXPECT_EQ(g_cursorItem, nullptr);
}

} // namespace
