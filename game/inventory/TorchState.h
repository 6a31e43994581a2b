// The torch puzzle's block of the game object: two three-step recipes, and
// the countdown that a lit torch runs on the gauge.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "inventory/StagedItem.h"

const float kTorchLimitSeconds = 1200.0f;
const float kTorchWarningBefore = 120.0f; ///< the warning comes this long before the end
const int32_t kTorchRecipeSteps = 3;

/// What a stick becomes after an ingredient.
struct TorchStage {
    char name[260];
    int32_t frame;
    int32_t descRow; ///< -1 keeps the item's own
    GameCallback handler;
};

/// A built-in recipe: the stick, its ingredients in order and the stage after each.
struct TorchRecipe {
    const char* stick;
    const char* ingredients[kTorchRecipeSteps];
    ItemStage stages[kTorchRecipeSteps];
};
extern const TorchRecipe g_torchRecipes[2];

struct TorchState {
    uint8_t active1 = 0, active2 = 0; ///< that recipe's torch burns
    uint8_t warned = 0;               ///< the two-minute warning was shown
    uint8_t done1 = 0, done2 = 0;     ///< that recipe's torch is used up
    float limit = 0;                  ///< burning time in seconds
    const char* hotLampName = nullptr; ///< the item that solves the puzzle
    Item* torch1 = nullptr;
    Item* torch2 = nullptr;
    uint32_t step1 = 0, step2 = 0; ///< ingredients applied so far
    std::vector<std::string> ingredients1, ingredients2;
    std::vector<TorchStage> stages1, stages2;

    /// The constructor's torch step: the limit, "ST_HOT_LAMP" and both recipes.
    void Fill();
    /// A new game's block: flags, item pointers and step counters 0, then Fill.
    void Restart();
    /// Clears torch1 and torch2 where they point at item, which is being deleted.
    void Forget(const Item* item);
};
