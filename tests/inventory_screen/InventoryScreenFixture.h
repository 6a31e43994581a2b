// A game object on a FakeEngine with the message font and an item description
// table in its common root, the inventory driven frame by frame with the mouse.
#pragma once

#include "GameFixture.h"

#include <windows.h>

#include <string>
#include <vector>

#include "gfx/ImageRegistry.h"
#include "inventory/InventoryScreen.h"

class InventoryScreenFixture : public GameFixture {
protected:
    // Rows of the fixture's items.txt; its comment line makes no row.
    static constexpr int kDescriptionRows = 3;
    // The arrows' centres.
    static constexpr int kUpArrowX = 90, kUpArrowY = 80;
    static constexpr int kDownArrowX = 90, kDownArrowY = 340;

    InventoryScreen* inventory = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        CopyDemoFile("data\\Courier8_14.tga");
        WriteFixtureFile("fixture\\data\\EN\\items.txt",
                         "// descriptions of the test items\nA brass key&unused\nA coil of rope\nAn oil lamp\n");
        MakeGame();
        inventory = Inventory();
    }

    // Shows the inventory and forgets the calls that showing it made.
    void Open() {
        game->ShowScreen(kScreenInventory, 1);
        engine.calls.clear();
    }

    // Adds an item to the grid (its first free cell); null when refused.
    Item* Add(const std::string& name, int32_t descRow = 1) {
        const int32_t position = inventory->AddItem(name.c_str(), descRow, 0);
        return position < 0 ? nullptr : inventory->gridItems[position];
    }
    // Adds "ITEM_0" .. "ITEM_<count - 1>", which fill the cells in order.
    std::vector<Item*> AddItems(int count) {
        std::vector<Item*> items;
        for (int i = 0; i < count; ++i)
            items.push_back(Add("ITEM_" + std::to_string(i)));
        return items;
    }

    // A click in the middle of a visible cell.
    void ClickCell(int cell) {
        const CellRect& r = g_inventoryCells[cell];
        Click((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
    }

    // The SetScreenSprite calls on channel.
    std::vector<std::string> ChannelCalls(int32_t channel) const {
        return Calls("SetScreenSprite " + std::to_string(channel) + " ");
    }
    // The line FakeEngine records for showing name in channel at (x, y), frames 0..lastFrame.
    static std::string Shown(int32_t channel, const std::string& name, int x, int y, int lastFrame = 0) {
        return "SetScreenSprite " + std::to_string(channel) + " " + name + " " + std::to_string(x) + " " +
               std::to_string(y) + " 0 " + std::to_string(lastFrame) + " 0 25";
    }
    static std::string Cleared(int32_t channel) {
        return "SetScreenSprite " + std::to_string(channel) + " null 0 0 0 0 -1 25";
    }

    // The channel of visible cell c.
    int32_t CellChannel(int cell) const { return inventory->firstLayer + cell; }
    // The channel of text slot 1, where the held item's description shows.
    int32_t DescriptionChannel() const { return game->textChannel + 1; }
    // The call that shows a description in slot 1: the slot's picture at the description's centre.
    std::string DescriptionShown() const { return Shown(DescriptionChannel(), FindImageEntry(1)->name, 380, 430); }
    std::string DescriptionHidden() const { return Cleared(DescriptionChannel()); }

    // Declares an item's script variable, as a level script would.
    void Declare(const std::string& name) { engine.variables[name] = 0.0f; }
    float Variable(const std::string& name) const { return engine.variables.at(name); }
};
