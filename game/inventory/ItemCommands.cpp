// The item commands: each reads its arguments as the scripts give them and
// calls one operation of the inventory (screen 7).
#include <vector>

#include "audio/RememberedSounds.h"
#include "config/Options.h"
#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"

namespace {

// The pick-up sound of ADD_ITEM, in the current level's folder; it plays once.
const char kPickUpSound[] = "noise1.wav";
const int32_t kPlayOnce = 1;

// ADD_INVISIBLE_ITEM's description row and state.
const int32_t kInvisibleDescRow = 1;

// CURSOR_ITEM's state codes 0..3 and the item states they stand for.
const int32_t kCursorItemStates[] = {0, kItemInGrid, kItemOnCursor, kItemUsedUp};
const int32_t kCursorItemCodes = 4;

// Screen 7 when the command has its words and the game its screens; else null.
InventoryScreen* InventoryFor(int count, int min) {
    return CommandReady(count, min, true) ? Inventory() : nullptr;
}

} // namespace

COMMAND_HANDLER(CmdAddItem) {
    InventoryScreen* inventory = InventoryFor(count, 3);
    if (!inventory)
        return 0;
    const int32_t row = ArgInt(count, words, 2, 0);
    const bool sound = ArgInt(count, words, 3, 0) != 0;
    if (inventory->AddItem(words[1], row, 0) >= 0 && sound) {
        char path[kPathMax];
        PlayGameSound(g_game->LevelFilePath(path, kPickUpSound), g_optSoundVolume, kPlayOnce);
    }
    return 0;
}

COMMAND_HANDLER(CmdAddInvisibleItem) {
    if (InventoryScreen* inventory = InventoryFor(count, 2))
        inventory->AddItem(words[1], kInvisibleDescRow, ItemInvisible);
    return 0;
}

COMMAND_HANDLER(CmdRemoveItem) {
    if (InventoryScreen* inventory = InventoryFor(count, 2))
        inventory->RemoveItem(words[1]);
    return 0;
}

COMMAND_HANDLER(CmdResurrectItem) {
    InventoryScreen* inventory = InventoryFor(count, 2);
    if (!inventory)
        return 0;
    for (int n = 1; n < count; ++n)
        inventory->ResurrectItem(words[n]);
    return 0;
}

COMMAND_HANDLER(CmdUseItem) {
    InventoryScreen* inventory = InventoryFor(count, 2);
    if (!inventory)
        return 0;
    const bool consume = ArgInt(count, words, 2, 1) != 0;
    inventory->UseHeldItem(words[1], consume);
    return 0;
}

COMMAND_HANDLER(CmdDropItem) {
    if (CommandReady(count, 1, true))
        CancelCursorItem();
    return 0;
}

COMMAND_HANDLER(CmdNameItem) {
    if (InventoryScreen* inventory = InventoryFor(count, 3))
        inventory->NameItem(words[1], words[2]);
    return 0;
}

COMMAND_HANDLER(CmdCursorItem) {
    InventoryScreen* inventory = InventoryFor(count, 4);
    if (!inventory)
        return 0;
    const int32_t code = ArgInt(count, words, 2, 0);
    if (code < 0 || code >= kCursorItemCodes)
        return 0;
    const int32_t cursor = ArgInt(count, words, 3, 0);
    inventory->ApplyItemCursor(words[1], kCursorItemStates[code], cursor);
    return 0;
}

COMMAND_HANDLER(CmdTakeItem) {
    if (InventoryScreen* inventory = InventoryFor(count, 2))
        inventory->TakeItem(words[1]);
    return 0;
}

COMMAND_HANDLER(CmdAnimateItems) {
    InventoryScreen* inventory = InventoryFor(count, 3);
    if (!inventory)
        return 0;
    // Pairs of item and block while two words remain; an odd last word is the flag.
    const int given = count - 1;
    const int pairs = given / 2;
    const int32_t flag = given % 2 ? ArgInt(count, words, count - 1, 0) : 0;
    std::vector<const char*> names, blocks;
    for (int pair = 0; pair < pairs; ++pair) {
        names.push_back(words[1 + 2 * pair]);
        blocks.push_back(words[2 + 2 * pair]);
    }
    inventory->AnimateItems(pairs, names.data(), blocks.data(), flag);
    return 0;
}
