// A game object on a FakeEngine with its inventory (screen 7), steps that
// drive the item store in a few words, and the store written out as text so
// that a table of cases can compare it.
#pragma once

#include "InventoryFixture.h"

#include <ctype.h>
#include <stdlib.h>

#include <set>

class ItemFixture : public InventoryFixture {
protected:
    // Declares a script variable for every name that the steps use (0 until an operation sets it).
    void DeclareNames(const std::vector<std::string>& steps) {
        static const std::set<std::string> verbs = {"add", "take", "takeat", "use", "return", "drop", "cancel",
                                                    "remove", "resurrect", "rename", "place", "purge", "fill"};
        for (const std::string& step : steps)
            for (const std::string& word : Words(step))
                if (!verbs.count(word) && !isdigit(static_cast<unsigned char>(word[0])) && word[0] != '-')
                    engine.variables.emplace(word, 0.0f);
    }

    // The grid item that the cell index gives for a cell on screen; null for an empty cell.
    Item* InCell(int32_t cell) const {
        const int32_t position =
            inventory->cellIndex.At(cell % kInventoryColumns, cell / kInventoryColumns + inventory->firstRow);
        return position >= 0 ? inventory->gridItems[position] : nullptr;
    }

    // Runs one step and gives the operation's result as text, "" for an operation without one:
    // add NAME [STATE] | fill N | take NAME | takeat CELL | use NAME CONSUME | return NAME CONSUME |
    // drop | cancel | remove NAME | resurrect NAME | rename NAME NEW | place CELL | purge
    std::string Run(const std::string& step) {
        const std::vector<std::string> w = Words(step);
        const auto arg = [&w](size_t n) { return n < w.size() ? w[n].c_str() : ""; };
        const auto num = [&w](size_t n) { return n < w.size() ? atoi(w[n].c_str()) : 0; };
        const std::string& verb = w[0];
        int32_t result = 0;
        if (verb == "add")
            result = inventory->AddItem(arg(1), 1, num(2));
        else if (verb == "fill")
            for (int i = 0; i < num(1); ++i)
                result = inventory->AddItem(("I" + std::to_string(i)).c_str(), 1, 0);
        else if (verb == "take")
            result = inventory->TakeItem(arg(1));
        else if (verb == "takeat")
            result = inventory->TakeItemAt(num(1), InCell(num(1)));
        else if (verb == "use")
            result = inventory->UseHeldItem(arg(1), num(2) != 0);
        else if (verb == "return")
            result = inventory->ReturnItem(Named(arg(1)), num(2) != 0);
        else if (verb == "drop")
            result = DropCursorItem();
        else if (verb == "cancel")
            return CancelCursorItem(), "";
        else if (verb == "remove")
            result = inventory->RemoveItem(arg(1));
        else if (verb == "resurrect")
            result = inventory->ResurrectItem(arg(1));
        else if (verb == "rename")
            result = inventory->NameItem(arg(1), arg(2));
        else if (verb == "place")
            result = inventory->PlaceItem(g_cursorItem, num(1), num(1) >= 0 ? InCell(num(1)) : nullptr);
        else if (verb == "purge")
            result = inventory->PurgeItems();
        else
            ADD_FAILURE() << "unknown step " << step;
        return std::to_string(result);
    }

    // Runs the steps; their results, space-separated.
    std::string RunAll(const std::vector<std::string>& steps) {
        std::string results;
        for (const std::string& step : steps) {
            const std::string result = Run(step);
            if (!result.empty())
                results += (results.empty() ? "" : " ") + result;
        }
        return results;
    }

    // The sprite that the last SetCursorSprite put on the cursor, "null" for none (also before any call).
    std::string EngineCursorSprite() const {
        const std::vector<std::string> calls = Calls("SetCursorSprite ");
        return calls.empty() ? "null" : Words(calls.back())[1];
    }

    // What holds after every operation: each index entry refers to a grid item in that cell or is
    // empty, every placed grid item is found in its cell, the held item is a grid item and the cursor
    // (the game's state and the engine's) shows it.
    void ExpectStoreConsistent() const {
        ExpectListsAndIndexAgree();
        if (HasFatalFailure())
            return;
        if (g_cursorItem) {
            bool inGrid = false;
            for (const Item* item : inventory->gridItems)
                inGrid = inGrid || item == g_cursorItem;
            EXPECT_TRUE(inGrid) << "the held item is not in the grid list";
        }
        EXPECT_EQ(g_spriteCursor.name, Held());
        EXPECT_EQ(EngineCursorSprite(), g_cursorItem ? Held() : "null");
    }
};
