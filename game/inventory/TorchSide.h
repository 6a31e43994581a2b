// One recipe's share of the torch block, so that both recipes, and each
// recipe facing the other, run through the same code.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "inventory/Item.h"
#include "inventory/TorchState.h"

const int kTorchRecipe1 = 0;
const int kTorchRecipe2 = 1;

struct TorchSide {
    uint8_t& active;
    uint8_t& done;
    Item*& torch;
    uint32_t& step;
    std::vector<std::string>& ingredients;
    std::vector<TorchStage>& stages;

    /// True once every ingredient has been applied.
    bool Complete() const { return step >= ingredients.size(); }
    /// True while the torch is lit and not yet used up.
    bool Burning() const { return active && !done; }
};

/// The fields of recipe kTorchRecipe1 or kTorchRecipe2 of torch.
TorchSide SideOf(TorchState& torch, int recipe);
/// The other recipe's fields.
TorchSide OtherSideOf(TorchState& torch, int recipe);
/// The torch goes out for good: active 0, done 1, and its item, while the inventory still has it, spends a use.
void UseUpTorch(const TorchSide& side);
