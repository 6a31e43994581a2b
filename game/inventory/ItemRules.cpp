// The items with a rule of their own: the axe and the rope, the two lamps,
// the lamp and the bottle, the bag and the note bag, and the two torch sticks.
#include <string.h>

#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "inventory/TorchSide.h"
#include "script/Operand.h"
#include "timers/GaugeState.h"

namespace {

const char kRopeName[] = "I_ROPE";
const char kJoinedAxeName[] = "I_AXE1";
const char kLampKey[] = "I_LAMP";
const char kJoinedLampName[] = "I_LAMP2";
const char kBottleKey[] = "ST_BOTTLE";

// What the hot lamp uses up: the torches of both recipes, then the sticks and
// the ingredients (the bottle twice, for its two uses).
const char* const kTorchItems[] = {"WINE_TORCH1", "WINE_TORCH3", "WINE_TORCH5",
                                   "WINE_TORCH2", "WINE_TORCH4", "WINE_TORCH6"};
const char* const kTorchMaterials[] = {"WINE_STICK", "WINE_STICK2",    "WINE_RAG",
                                       "WINE_RAG2",  "WINE_BOTTLWISK", "WINE_BOTTLWISK"};
const char kMatchesName[] = "W_MATCHES";
const int32_t kMatchesLeft = 1;

const char kNoteBagName[] = "I_NOTE_BAG";
const int32_t kNoteBagDescRow = 65;
const int32_t kNoteBagState = 0;
const char kTreasureTextVar[] = "TEXT_TREASURE_BAG";
const char kLetterPositionVar[] = "L_POS";
const char kTreasureLetterVar[] = "L_TREASURE_BAG";
const int kNoteBagMessageRow = 5;
const int kMessageSlot = 0;

// The gauge of a lit torch.
const char kTorchGaugeVar[] = "BOMB_TORCH";
const char kTorchDeathWarp[] = "warp_c_dead.vr";
const int32_t kTorchGaugeEndBlock = -2; ///< below -1: the end fires no block
const char kTorchLitVar[] = "TORCH_LIGHTED";

// Result bits of the rules; a failed bag reports every bit, handled and remove.
const int32_t kUseRefused = 0;
const int32_t kUseEveryBit = -1;

// The item that records a replaced item as used: hidden from the grid, its variable 3.0.
const int32_t kReplacedState = ItemUsed;

// Turns clicked into the item newName: the held item goes back with a use
// spent, and a used item of the old name tells the scripts that it is gone.
void Rename(Item* clicked, const char* newName) {
    char oldName[kItemNameMax];
    memcpy(oldName, clicked->name, sizeof oldName);
    const int32_t descRow = clicked->descRow;
    DropCursorItem();
    clicked->SetName(newName);
    if (InventoryScreen* inventory = Inventory())
        inventory->AddItem(oldName, descRow, kReplacedState);
}

// Each grid item of these names spends one use.
template <size_t N> void UseOnce(InventoryScreen& inventory, const char* const (&names)[N]) {
    for (const char* name : names) {
        const int32_t position = inventory.FindItem(name, -1);
        if (position >= 0)
            inventory.ReturnItem(inventory.gridItems[position], true);
    }
}

void SetScriptVariable(const char* name, float value) {
    Operand(name, g_engine).Set(value);
}

// Starts the gauge of a lit torch from empty.
void StartTorchGauge(Game& game) {
    LoadGaugeSprites(g_engine);
    g_gaugeState.active = 1;
    g_gaugeState.variable = kTorchGaugeVar;
    g_gaugeState.fillSeconds = game.torch.limit;
    g_gaugeState.check = GameCallback::Of(&Game::TorchTimerTick);
    g_gaugeState.endBlock = kTorchGaugeEndBlock;
    g_gaugeState.channel = kGaugeChannel;
    g_gaugeState.frameCount = kGaugeFrames;
    g_gaugeState.lastTick = g_engine->GetTicks();
    g_gaugeState.elapsed = 0;
    g_gaugeState.endWarp = kTorchDeathWarp;
}

// One ingredient of a recipe on its stick; the last one lights the torch, and
// the torch of the other recipe, still burning, is used up.
int32_t ApplyTorchIngredient(Game& game, int recipe, Item* stick, Item* held) {
    const TorchSide own = SideOf(game.torch, recipe);
    const TorchSide other = OtherSideOf(game.torch, recipe);
    if (!held || own.Complete() || !strstr(held->name, own.ingredients[own.step].c_str()))
        return kUseRefused;
    // The second torch waits for the first one's warning.
    if (other.Complete() && !game.torch.warned)
        return kUseRefused;

    const TorchStage& stage = own.stages[own.step];
    Rename(stick, stage.name);
    stick->frame = stage.frame;
    if (stage.descRow >= 0)
        stick->descRow = stage.descRow;
    stick->stageHandler = stage.handler;
    ++own.step;
    own.torch = stick;
    if (!own.Complete())
        return kUseRefused;

    // The older torch goes out also when its item has left the inventory.
    if (other.Burning())
        UseUpTorch(other);
    own.active = 1;
    StartTorchGauge(game);
    SetScriptVariable(kTorchGaugeVar, 0.0f);
    SetScriptVariable(kTorchLitVar, 1.0f);
    stick->useHandler = GameCallback::None();
    return kUseRefused;
}

} // namespace

int32_t Game::UseAxe(Item* axe, Item* held) {
    if (!held || _stricmp(held->name, kRopeName) != 0)
        return kUseRefused;
    Rename(axe, kJoinedAxeName);
    axe->useHandler = GameCallback::None();
    return kUseRefused;
}

int32_t Game::UseLamp(Item* lamp, Item* held) {
    if (!held || !strstr(held->name, kLampKey))
        return kUseRefused;
    Rename(lamp, kJoinedLampName);
    lamp->useHandler = GameCallback::None();
    return kUseRefused;
}

int32_t Game::UseLampWithBottle(Item* lamp, Item* held) {
    if (!held || !strstr(held->name, kBottleKey))
        return kUseRefused;
    Rename(lamp, torch.hotLampName);

    g_gaugeState.active = 0;
    torch.active1 = torch.active2 = 0;
    torch.torch1 = torch.torch2 = nullptr;
    if (InventoryScreen* inventory = Inventory()) {
        UseOnce(*inventory, kTorchItems);
        UseOnce(*inventory, kTorchMaterials);
        const int32_t matches = inventory->FindItem(kMatchesName, -1);
        if (matches >= 0)
            inventory->gridItems[matches]->usesLeft = kMatchesLeft;
    }
    lamp->useHandler = GameCallback::None();
    return kUseRefused;
}

int32_t Game::UseBag(Item* bag, Item* /*held*/) {
    InventoryScreen* inventory = Inventory();
    if (!inventory)
        return kUseRefused;
    const int32_t position = inventory->AddItem(kNoteBagName, kNoteBagDescRow, kNoteBagState);
    if (position < 0)
        return kUseEveryBit;
    const int32_t noteBag = inventory->FindItem(kNoteBagName, -1);
    if (noteBag >= 0)
        inventory->gridItems[noteBag]->useHandler = GameCallback::Of(&Game::UseNoteBag);
    bag->usable = 0;
    bag->useHandler = GameCallback::None();
    return kUseHandled;
}

int32_t Game::UseNoteBag(Item* noteBag, Item* /*held*/) {
    SetScriptVariable(kTreasureTextVar, 1.0f);
    SetScriptVariable(kLetterPositionVar, Operand(kTreasureLetterVar, g_engine).value);
    ShowScreen(kScreenLetters, 1);
    ShowText(kMessageSlot, messages.Cell(kNoteBagMessageRow, 0).c_str(), 0, 0, -1, -1, -1, -1);
    noteBag->useHandler = GameCallback::None();
    return kUseHandled | kUseRemove;
}

int32_t Game::UseWineStick(Item* stick, Item* held) {
    return ApplyTorchIngredient(*this, kTorchRecipe1, stick, held);
}

int32_t Game::UseWineStick2(Item* stick, Item* held) {
    return ApplyTorchIngredient(*this, kTorchRecipe2, stick, held);
}
