// The inventory of a game on a FakeEngine, with save shares built byte by
// byte, written to and read from files in the test's folder, and items
// described as text so that whole lists compare at once.
#pragma once

#include "InventoryFixture.h"
#include "ShareBytes.h"

#include <stdio.h>

#include <sstream>
#include <string>

#include "inventory/InventoryScreen.h"

#include "inventory/ItemTables.h"
#include "inventory/PackageItem.h"
#include "inventory/StagedItem.h"

// The common part of an item record; the defaults are a plain item in the first cell.
struct RecordFields {
    uint32_t kind = kItemKindPlain;
    std::string name = "I_ROPE";
    int32_t state = kItemInGrid;
    int32_t column = 0;
    int32_t row = 0;
    bool stageHandler = false;
    bool useHandler = false;
    uint8_t keep = 0;
    int32_t descRow = 3;
    int32_t usesLeft = 1;
    int32_t usable = 1;
    int32_t frame = 0;
};

// Offsets in a record, from its kind.
const size_t kStateOffset = 5;
const size_t kDescRowOffset = 9;
const size_t kColumnOffset = 13;
const size_t kRowOffset = 17;
const size_t kUsesLeftOffset = 21;
const size_t kNameLengthOffset = 33;

inline std::string Record(const RecordFields& fields) {
    return Bytes()
        .U32(fields.kind)
        .U8(fields.keep)
        .I32(fields.state)
        .I32(fields.descRow)
        .I32(fields.column)
        .I32(fields.row)
        .I32(fields.usesLeft)
        .I32(fields.usable)
        .I32(fields.frame)
        .Text(fields.name)
        .Handler(fields.stageHandler)
        .Handler(fields.useHandler)
        .data;
}

class SaveFixture : public InventoryFixture {
protected:
    // What holds after every load: each index entry refers to a grid item in that cell or is empty,
    // each grid item is in its cell, the lists hold the states they should and nothing is held.
    void ExpectStoreConsistent() const {
        ExpectListsAndIndexAgree();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(nullptr, g_cursorItem);
        EXPECT_EQ("", g_spriteCursor.name);
    }

    // The inventory's share as Save writes it; its result goes to *code.
    std::string SaveShare(int32_t* code = nullptr) {
        return WrittenShare([this](FILE* file) { return inventory->Save(file); }, code);
    }

    // Load from a file holding bytes; its result.
    int32_t LoadShare(const std::string& bytes) {
        return ReadShare([this](FILE* file) { return inventory->Load(file); }, bytes);
    }

    // A share of the given grid and hidden records.
    static std::string Share(const std::vector<std::string>& grid, const std::vector<std::string>& hidden) {
        Bytes bytes;
        bytes.U32(static_cast<uint32_t>(grid.size()));
        for (const std::string& record : grid)
            bytes.Add(record);
        bytes.U32(static_cast<uint32_t>(hidden.size()));
        for (const std::string& record : hidden)
            bytes.Add(record);
        return bytes.data;
    }

    // The rule a use handler calls, by name; "none", or "other" for an operation of no rule.
    static std::string RuleName(const GameCallback& handler) {
        if (!handler.IsSet())
            return "none";
        static const struct {
            const char* name;
            ItemUseOperation rule;
        } kRules[] = {{"UseBag", &Game::UseBag},
                      {"UseNoteBag", &Game::UseNoteBag},
                      {"UseWineStick", &Game::UseWineStick},
                      {"UseWineStick2", &Game::UseWineStick2},
                      {"UseLampWithBottle", &Game::UseLampWithBottle},
                      {"UseAxe", &Game::UseAxe},
                      {"UseLamp", &Game::UseLamp}};
        for (const auto& rule : kRules)
            if (handler.operation == GameCallback::Of(rule.rule).operation)
                return rule.name;
        return "other";
    }

    // Every field of an item, its kind's own lists included, as one line.
    static std::string Describe(const Item* item) {
        std::ostringstream out;
        out << item->name << " keep " << int(item->keep) << " state " << item->state << " desc "
            << item->descRow << " cell " << item->column << "," << item->row << " uses " << item->usesLeft
            << " usable " << item->usable << " frame " << item->frame << " stage "
            << (item->stageHandler.IsSet() ? "set" : "none") << " use " << RuleName(item->useHandler);
        if (const auto* package = dynamic_cast<const PackageItem*>(item)) {
            out << " parts";
            for (const ItemPart& part : package->parts)
                out << " " << part.name << ":" << part.descRow;
        }
        if (const auto* staged = dynamic_cast<const StagedItem*>(item)) {
            out << " at " << staged->stageIndex << " keys";
            for (const std::string& key : staged->keys)
                out << " " << key;
            out << " stages";
            for (const ItemStage& stage : staged->stages)
                out << " " << stage.name << ":" << stage.frame << ":"
                    << (stage.handler.IsSet() ? "set" : "none");
        }
        return out.str();
    }

    // Describe of every item, grid list first, one per line.
    std::string DescribeAll() const {
        std::string text;
        for (const auto* list : {&inventory->gridItems, &inventory->hiddenItems})
            for (const Item* item : *list)
                text += (list == &inventory->gridItems ? "grid " : "hidden ") + Describe(item) + "\n";
        return text;
    }
};
