// The torch puzzle: the two built-in recipes, the torch block's start values
// and the gauge check that warns before the end, fails at the end and
// finishes the torches once the hot lamp is made.
#include "inventory/TorchState.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "config/Language.h"
#include "core/Action.h"
#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "core/GameClock.h"
#include "gfx/UiText.h"
#include "inventory/InventoryScreen.h"
#include "inventory/TorchSide.h"
#include "timers/GaugeState.h"

namespace {

const int32_t kTorchDescRow = 54;
const int32_t kTorchLitFrame = 11; ///< the lit torch's burning animation
const char kHotLampName[] = "ST_HOT_LAMP";

// The two-minute warning: UI text row, colour code and how long it stays.
const int kWarningRow = 16;
const int8_t kWarningColour = 4;
const float kWarningSeconds = 10.0f;
const int kMessageSlot = 0;

// The check's results.
const int32_t kTickIdle = -1;
const int32_t kTickGoOn = 0;
const int32_t kTickSolved = 1;
const int32_t kTickTimeUp = 2;

// True when the side's torch is still its item: one of the inventory's items,
// named after the recipe's last stage taken (a script may have renamed it).
bool IsTorchItem(const InventoryScreen& inventory, const TorchSide& side) {
    const Item* item = side.torch;
    const auto owns = [item](const std::vector<Item*>& items) {
        return std::find(items.begin(), items.end(), item) != items.end();
    };
    if (!item || side.step == 0 || side.step > side.stages.size())
        return false;
    return (owns(inventory.gridItems) || owns(inventory.hiddenItems)) &&
           strncmp(item->name, side.stages[side.step - 1].name, kItemNameMax - 1) == 0;
}

} // namespace

const TorchRecipe g_torchRecipes[2] = {
    {"WINE_STICK",
     {"WINE_RAG", "WINE_BOTTLWISK", "W_MATCHES"},
     {{"WINE_TORCH1", 0, kTorchDescRow, GameCallback()},
      {"WINE_TORCH3", 0, kTorchDescRow, GameCallback()},
      {"WINE_TORCH5", kTorchLitFrame, kTorchDescRow, GameCallback()}}},
    {"WINE_STICK2",
     {"WINE_RAG", "WINE_BOTTLWISK", "W_MATCHES"},
     {{"WINE_TORCH2", 0, kTorchDescRow, GameCallback()},
      {"WINE_TORCH4", 0, kTorchDescRow, GameCallback()},
      {"WINE_TORCH6", kTorchLitFrame, kTorchDescRow, GameCallback()}}},
};

TorchSide SideOf(TorchState& torch, int recipe) {
    if (recipe == kTorchRecipe2)
        return {torch.active2, torch.done2, torch.torch2, torch.step2, torch.ingredients2, torch.stages2};
    return {torch.active1, torch.done1, torch.torch1, torch.step1, torch.ingredients1, torch.stages1};
}

TorchSide OtherSideOf(TorchState& torch, int recipe) {
    return SideOf(torch, recipe == kTorchRecipe2 ? kTorchRecipe1 : kTorchRecipe2);
}

void UseUpTorch(const TorchSide& side) {
    side.active = 0;
    side.done = 1;
    InventoryScreen* inventory = Inventory();
    if (!inventory || !IsTorchItem(*inventory, side))
        return;
    // Its last use may hide it, and the cursor never holds a hidden item.
    if (side.torch == g_cursorItem)
        ReleaseCursor();
    inventory->ReturnItem(side.torch, true);
}

void TorchState::Fill() {
    limit = kTorchLimitSeconds;
    hotLampName = kHotLampName;
    for (int recipe : {kTorchRecipe1, kTorchRecipe2}) {
        const TorchRecipe& source = g_torchRecipes[recipe];
        TorchSide side = SideOf(*this, recipe);
        side.ingredients.assign(source.ingredients, source.ingredients + kTorchRecipeSteps);
        side.stages.clear();
        for (const ItemStage& from : source.stages) {
            TorchStage stage{};
            snprintf(stage.name, sizeof stage.name, "%s", from.name);
            stage.frame = from.frame;
            stage.descRow = from.descRow;
            stage.handler = from.handler;
            side.stages.push_back(stage);
        }
    }
}

void TorchState::Restart() {
    *this = TorchState();
    Fill();
}

void TorchState::Forget(const Item* item) {
    if (torch1 == item)
        torch1 = nullptr;
    if (torch2 == item)
        torch2 = nullptr;
}

int32_t Game::TorchTimerTick(float elapsed) {
    if (!torch.active1 && !torch.active2 && !g_gaugeState.active)
        return kTickIdle;

    if (elapsed > torch.limit - kTorchWarningBefore && !torch.warned) {
        g_messageTimeout = kWarningSeconds;
        g_clock.Reset();
        g_messageShownAt = g_clock.since;
        torch.warned = 1;
        ShowText(kMessageSlot, g_uiText[kWarningRow][g_languageIndex], kWarningColour, 0, -1, -1, -1, -1);
    }

    int32_t result = kTickGoOn;
    InventoryScreen* inventory = Inventory();
    const bool solved = inventory && torch.hotLampName && inventory->FindItem(torch.hotLampName, -1) >= 0;
    if (!solved) {
        if (elapsed > torch.limit) {
            result = kTickTimeUp;
            if (torch.active1)
                torch.active1 = 0;
            else
                torch.active2 = 0;
        }
    } else {
        for (int recipe : {kTorchRecipe1, kTorchRecipe2}) {
            const TorchSide side = SideOf(torch, recipe);
            if (side.Burning()) {
                UseUpTorch(side);
                result = kTickSolved;
            }
        }
    }

    if (result == kTickSolved || result == kTickTimeUp)
        HideGauge(g_engine);
    return result;
}
