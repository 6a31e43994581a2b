// A game object on a FakeEngine with its inventory (screen 7), the item lists
// and the set variables written out as text so that a table of cases can
// compare them, and the cell index's agreement with the grid list checked.
#pragma once

#include "GameFixture.h"

#include <sstream>
#include <string>

#include "inventory/InventoryScreen.h"

class InventoryFixture : public GameFixture {
protected:
    InventoryScreen* inventory = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        MakeGame();
        inventory = Inventory();
        ASSERT_NE(inventory, nullptr);
    }

    // A fresh game and inventory, for the next case of a table; no variable is declared.
    void StartOver() {
        TearDown();
        engine.variables.clear();
        SetUp();
    }

    // The grid item of that name, else the hidden one; null for none.
    Item* Named(const std::string& name) const {
        for (const auto* list : {&inventory->gridItems, &inventory->hiddenItems})
            for (Item* item : *list)
                if (name == item->name)
                    return item;
        return nullptr;
    }

    // "NAME:state@column,row ..." in grid-list order.
    std::string Grid() const {
        std::string text;
        for (const Item* item : inventory->gridItems)
            text += (text.empty() ? "" : " ") + std::string(item->name) + ":" + std::to_string(item->state) + "@" +
                    std::to_string(item->column) + "," + std::to_string(item->row);
        return text;
    }

    // "NAME:state ..." in hidden-list order.
    std::string Hidden() const {
        std::string text;
        for (const Item* item : inventory->hiddenItems)
            text += (text.empty() ? "" : " ") + std::string(item->name) + ":" + std::to_string(item->state);
        return text;
    }

    std::string Held() const { return g_cursorItem ? g_cursorItem->name : ""; }

    // "NAME=value ..." of the declared variables that are not 0, in name order.
    std::string Vars() const {
        std::string text;
        for (const auto& entry : engine.variables)
            if (entry.second != 0.0f) {
                std::ostringstream value;
                value << entry.second;
                text += (text.empty() ? "" : " ") + entry.first + "=" + value.str();
            }
        return text;
    }

    // Each index entry refers to a grid item in that cell or is empty, every grid item is found in
    // its cell, and the lists hold the states they should.
    void ExpectListsAndIndexAgree() const {
        const CellIndex& index = inventory->cellIndex;
        ASSERT_EQ(index.entries.size(), static_cast<size_t>(index.rows * index.columns));
        for (int32_t cell = 0; cell < index.rows * index.columns; ++cell) {
            const int32_t position = index.entries[cell];
            if (position < 0)
                continue;
            ASSERT_LT(position, static_cast<int32_t>(inventory->gridItems.size())) << "cell " << cell;
            const Item* item = inventory->gridItems[position];
            EXPECT_EQ(item->row * kInventoryColumns + item->column, cell) << item->name;
        }
        for (size_t i = 0; i < inventory->gridItems.size(); ++i) {
            const Item* item = inventory->gridItems[i];
            EXPECT_EQ(item->state & (ItemUsed | ItemInvisible), 0) << item->name << " in the grid list";
            EXPECT_EQ(index.At(item->column, item->row), static_cast<int32_t>(i)) << item->name;
        }
        for (const Item* item : inventory->hiddenItems)
            EXPECT_NE(item->state & (ItemUsed | ItemInvisible), 0) << item->name << " in the hidden list";
    }
};
