// Drawing the inventory: the sprites at their cells' centres, the held item's
// description from the table, and what closing and off-screen rows leave alone.
#include <gmock/gmock.h>

#include "InventoryScreenFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InventoryDrawTest : public InventoryScreenFixture {};

TEST_F(InventoryDrawTest, OpeningDrawsEveryItemAtItsCellsCentre) {
    const struct {
        int x, y;
    } centres[kInventoryCells] = {
        {162, 148}, {238, 147}, {318, 146}, {398, 146}, {477, 146}, {169, 223}, {243, 222}, {320, 222},
        {393, 223}, {468, 223}, {176, 295}, {248, 296}, {318, 295}, {398, 296}, {462, 295},
    };
    std::vector<Item*> items = AddItems(kInventoryCells);
    items[3]->frame = 7; // an animated sprite plays all of its frames
    // Nothing draws while the screen is closed.
    EXPECT_THAT(Calls("SetScreenSprite"), IsEmpty());

    game->ShowScreen(kScreenInventory, 1);
    for (int cell = 0; cell < kInventoryCells; ++cell)
        EXPECT_TRUE(Called(Shown(CellChannel(cell), "ITEM_" + std::to_string(cell), centres[cell].x,
                                 centres[cell].y, cell == 3 ? 7 : 0)))
            << cell;
    // The cursor numbers of the open inventory, and no description.
    EXPECT_EQ(g_cursorOnIdle, 0);
    EXPECT_EQ(g_cursorOnTest, 1);
    EXPECT_TRUE(Called(DescriptionHidden()));
}

TEST_F(InventoryDrawTest, TheHeldItemsDescriptionComesFromItsRowOfTheTable) {
    // Each case takes an item by script while the key, described by row 1, is held.
    const struct {
        int32_t descRow;
        std::vector<std::string> slotCalls; // what slot 1 gets: shown, emptied or left alone
    } cases[] = {
        {2, {"shown"}},
        {kDescriptionRows, {"shown"}}, // the last row
        {0, {"cleared"}},              // before the first: an empty description
        {kDescriptionRows + 1, {}},    // beyond the table: the key's description stays
    };
    for (const auto& c : cases) {
        Add("I_KEY", 1);
        Add("I_THING", c.descRow);
        Open();
        ClickCell(0);
        ASSERT_TRUE(Called(DescriptionShown())) << c.descRow;
        engine.calls.clear();
        ASSERT_GE(inventory->TakeItem("I_THING"), 0) << c.descRow;
        std::vector<std::string> slotCalls;
        for (const std::string& call : ChannelCalls(DescriptionChannel()))
            slotCalls.push_back(call == DescriptionShown() ? "shown" : call == DescriptionHidden() ? "cleared" : call);
        EXPECT_EQ(slotCalls, c.slotCalls) << c.descRow;

        // Put back, the description goes.
        engine.calls.clear();
        ClickCell(1);
        EXPECT_EQ(g_cursorItem, nullptr) << c.descRow;
        EXPECT_TRUE(Called(DescriptionHidden())) << c.descRow;
        inventory->RemoveItem("I_KEY");
        inventory->RemoveItem("I_THING");
        game->ShowScreen(kScreenInventory, 0);
    }
}

TEST_F(InventoryDrawTest, ClosingClearsTheCellsTheDescriptionAndTheArrows) {
    AddItems(16);
    Open();
    ClickCell(0);
    inventory->ScrollDown();
    engine.calls.clear();
    game->ShowScreen(kScreenInventory, 0);
    for (int cell = 0; cell < kInventoryCells; ++cell)
        EXPECT_TRUE(Called(Cleared(CellChannel(cell)))) << cell;
    EXPECT_TRUE(Called(DescriptionHidden()));
    EXPECT_FALSE(inventory->upArrow.flags & ControlVisible);
    EXPECT_FALSE(inventory->downArrow.flags & ControlVisible);
    EXPECT_THAT(Calls("SetScreenSprite " + std::to_string(CellChannel(0)) + " ITEM"), IsEmpty());
}

TEST_F(InventoryDrawTest, AnItemReturnedToARowOffScreenTouchesNoCell) {
    std::vector<Item*> items = AddItems(16);
    Open();
    ClickCell(0);
    ASSERT_EQ(g_cursorItem, items[0]);
    inventory->ScrollDown();
    ASSERT_EQ(inventory->firstRow, 1);
    engine.calls.clear();
    EXPECT_GE(inventory->UseHeldItem("ITEM_0", false), 0);
    EXPECT_EQ(items[0]->state, kItemInGrid);
    for (int cell = 0; cell < kInventoryCells; ++cell)
        EXPECT_THAT(ChannelCalls(CellChannel(cell)), IsEmpty()) << cell;

    // Scrolled back, it is drawn in its own cell.
    inventory->ScrollUp();
    EXPECT_TRUE(Called(Shown(CellChannel(0), "ITEM_0", 162, 148)));
}

} // namespace
