// An item that becomes its next stage each time the right item is used on it.
#pragma once

#include <string>
#include <vector>

#include "inventory/Item.h"

/// A stage of a staged item or a torch recipe: the new name, frame, description row and stage handler.
struct ItemStage {
    char name[kItemNameMax];
    int32_t frame;
    int32_t descRow;
    GameCallback handler;
};

class StagedItem : public Item {
public:
    /// As a plain item, at stage 0 with no keys or stages.
    StagedItem(int32_t state, int32_t descRow, int32_t column, int32_t row, const char* name);

    /// The tool cursor while the held item's name contains the next key.
    void OnHover() override;
    /// With the next key in the held item's name: drops it, takes the next stage, records the old name as used. 0.
    int32_t OnUse() override;
    int32_t Save(FILE* stream) override;
    int32_t Load(FILE* stream) override;

    /// Appends a key and its stage.
    void AddStage(const char* key, const char* stageName, int32_t frame, const GameCallback& handler);

    int32_t stageIndex = 0; ///< the next key and stage
    std::vector<std::string> keys;
    std::vector<ItemStage> stages;
};
