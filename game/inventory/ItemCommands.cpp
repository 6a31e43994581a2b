// The item commands. Each reads its arguments as the scripts give them; the
// inventory operations they call (screen 7) are marked where they join once
// the inventory lands.
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"

COMMAND_HANDLER(CmdAddItem) {
    if (!CommandReady(count, 3, true))
        return 0;
    const int32_t row = ArgInt(count, words, 2, 0);
    const bool sound = ArgInt(count, words, 3, 0) != 0;
    // AddItem(words[1], row, state 0); when it gives 0 or more and sound is set,
    // PlayGameSound(the level file path of "noise1.wav", g_optSoundVolume, 1).
    (void)row, (void)sound;
    return 0;
}

COMMAND_HANDLER(CmdAddInvisibleItem) {
    if (!CommandReady(count, 2, true))
        return 0;
    // AddItem(words[1], 1, state 8).
    return 0;
}

COMMAND_HANDLER(CmdRemoveItem) {
    if (!CommandReady(count, 2, true))
        return 0;
    // RemoveItem(words[1]).
    return 0;
}

COMMAND_HANDLER(CmdResurrectItem) {
    if (!CommandReady(count, 2, true))
        return 0;
    // ResurrectItem(words[n]) for n = 1 .. count - 1 in order.
    return 0;
}

COMMAND_HANDLER(CmdUseItem) {
    if (!CommandReady(count, 2, true))
        return 0;
    const uint8_t consume = ArgInt(count, words, 2, 1) != 0;
    // UseHeldItem(words[1], consume).
    (void)consume;
    return 0;
}

COMMAND_HANDLER(CmdDropItem) {
    if (!CommandReady(count, 1, true))
        return 0;
    // CancelCursorItem().
    return 0;
}

COMMAND_HANDLER(CmdNameItem) {
    if (!CommandReady(count, 3, true))
        return 0;
    // NameItem(words[1], words[2]).
    return 0;
}

COMMAND_HANDLER(CmdCursorItem) {
    if (!CommandReady(count, 4, true))
        return 0;
    static const int32_t kStates[4] = {0, 1, 3, 5};
    const int32_t code = ArgInt(count, words, 2, 0);
    if (code < 0 || code > 3)
        return 0;
    const int32_t cursor = ArgInt(count, words, 3, 0);
    // ApplyItemCursor(words[1], kStates[code], cursor).
    (void)kStates, (void)cursor;
    return 0;
}

COMMAND_HANDLER(CmdTakeItem) {
    if (!CommandReady(count, 2, true))
        return 0;
    // TakeItem(words[1]).
    return 0;
}

COMMAND_HANDLER(CmdAnimateItems) {
    if (!CommandReady(count, 3, true))
        return 0;
    const int given = count - 1;
    const int pairs = given / 2;
    const int32_t flag = given % 2 ? ArgInt(count, words, count - 1, 0) : 0;
    // AnimateItems(pairs, the item names words[1], words[3], ..., the block
    // names words[2], words[4], ..., flag).
    (void)pairs, (void)flag;
    return 0;
}
