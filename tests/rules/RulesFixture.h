// A game object on a FakeEngine with its inventory at hand: items are added
// by name, held on the cursor and clicked as the inventory clicks them, and
// the notepad text slot can show (the demo's font sheet and notepad frame).
#pragma once

#include "GameFixture.h"

#include <initializer_list>
#include <string>

#include "core/GameClock.h"
#include "inventory/InventoryScreen.h"
#include "timers/GaugeState.h"

class RulesFixture : public GameFixture {
protected:
    InventoryScreen* inventory = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        CopyDemoFile("data\\Courier8_14.tga");
        CopyDemoFile("data\\AnimFrame\\Frame0010TranspSmall.tga");
        g_gaugeState = GaugeState();
        MakeGame();
        inventory = Inventory();
        ASSERT_NE(inventory, nullptr);
    }

    void TearDown() override {
        g_gaugeState = GaugeState();
        GameFixture::TearDown();
    }

    // Declares script variables at 0, as a level script would.
    void Declare(std::initializer_list<const char*> names) {
        for (const char* name : names)
            engine.variables[name] = 0.0f;
    }

    // A new grid item; fails the test when the name is taken.
    Item* Add(const char* name, int32_t descRow = 1) {
        const int32_t position = inventory->AddItem(name, descRow, 0);
        EXPECT_GE(position, 0) << name;
        return position >= 0 ? inventory->gridItems[position] : nullptr;
    }

    // The live grid item of that name, or null.
    Item* Grid(const char* name) const {
        const int32_t position = inventory->FindItem(name, -1);
        return position >= 0 ? inventory->gridItems[position] : nullptr;
    }

    // True when an item of that name is used up: out of the grid, a used item among the hidden ones.
    bool UsedUp(const char* name) const {
        return !Grid(name) && inventory->FindHiddenItem(name, kItemUsedUp) >= 0;
    }

    // Clicks clicked in the inventory with the grid item held (none for null): the rule's result.
    int32_t Use(Item* clicked, const char* held) {
        if (held) {
            EXPECT_GE(inventory->TakeItem(held), 0) << held;
        }
        return clicked->OnUse();
    }

    // Times the notepad text slot (slot 0) has been shown.
    size_t NotepadShows() const {
        return Calls("SetScreenSprite " + std::to_string(game->textChannel) + " FrameNotes").size();
    }
};
