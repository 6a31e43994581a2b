// An inventory item: its state bits, its grid cell, its uses and its two
// callbacks. Its name is also its sprite name and its script variable, which
// follows it: 1.0 in the inventory, 2.0 on the cursor, 3.0 used or removed.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include "ui/GameCallback.h"

// State bits.
const int32_t ItemPresent = 1;   ///< set on every live item
const int32_t ItemHeld = 2;      ///< on the cursor
const int32_t ItemUsed = 4;      ///< used up
const int32_t ItemInvisible = 8; ///< never shown
// The states that occur: in the grid, held, used, invisible, invisible and used.
const int32_t kItemInGrid = ItemPresent;
const int32_t kItemOnCursor = ItemPresent | ItemHeld;
const int32_t kItemUsedUp = ItemPresent | ItemUsed;
const int32_t kItemHidden = ItemPresent | ItemInvisible;
const int32_t kItemHiddenUsed = ItemPresent | ItemInvisible | ItemUsed;

// Use handler result bits.
const int32_t kUseHandled = 1; ///< the click does nothing more
const int32_t kUseRemove = 2;  ///< remove the clicked item

// The item script variable's values.
const float kItemVarInInventory = 1.0f;
const float kItemVarOnCursor = 2.0f;
const float kItemVarGone = 3.0f;

const int kItemNameMax = 64; ///< name buffers: at most 63 characters

// Save-record kinds.
enum ItemKind : uint32_t { kItemKindPlain = 1, kItemKindStaged = 2, kItemKindPackage = 3 };

class Item;
// The kind of an item's use handler: (clicked item, held item or null) -> kUse* bits.
using ItemUseOperation = int32_t (Game::*)(Item* clicked, Item* held);

class Item {
public:
    /// A plain item: keep 0, usesLeft 1, usable 1, frame 0, no handlers; a null name is empty, a long one cut to 63.
    Item(int32_t state, int32_t descRow, int32_t column, int32_t row, const char* name);
    virtual ~Item();

    /// With a stage or use handler set: the tool cursor (g_cursorOnIdle 4, SelectCursor(0, 4)).
    virtual void OnHover();
    /// Calls useHandler(this, g_cursorItem) when set and usable; its result bits, else 0.
    virtual int32_t OnUse();
    /// Writes the whole record, kind first. 0, or the failing field's code; a null stream writes nothing.
    virtual int32_t Save(FILE* stream);
    /// Reads the record after its kind. 0, or the failing field's code; a null stream reads nothing.
    virtual int32_t Load(FILE* stream);

    /// Copies text into name, cut to 63 characters.
    void SetName(const char* text);

    uint8_t keep = 0;       ///< survives a level end (name in g_persistentItems)
    int32_t state;          ///< state bits
    int32_t descRow;        ///< 1-based row of items.txt
    int32_t column;         ///< grid column 0..4
    int32_t row;            ///< grid row, unbounded downwards
    int32_t usesLeft = 1;   ///< uses before it is used up
    int32_t usable = 1;     ///< the use handler runs only while non-zero
    int32_t frame = 0;      ///< last animation frame of its sprite
    char name[kItemNameMax] = "";
    GameCallback stageHandler; ///< never called; only its presence matters
    GameCallback useHandler;   ///< kind ItemUseOperation
};

// The held item, null when none; it stays in the grid list and keeps its cell.
extern Item* g_cursorItem;
