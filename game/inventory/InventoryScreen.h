// Screen 7, the inventory: a 5-column grid of item sprites over
// "Inventory.vr", three rows at a time, scrolled with two arrows, with the
// held item's description below. It holds the item store and its operations.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <vector>

#include "Engine.h"
#include "TextTable.h"
#include "inventory/CellIndex.h"
#include "inventory/Item.h"
#include "ui/Button.h"
#include "ui/Screen.h"

/// A cell rectangle in screen pixels, bounds inclusive.
struct CellRect {
    int32_t x0, y0, x1, y1;
};
const int32_t kInventoryCells = kInventoryColumns * kInventoryVisibleRows;
/// The 15 visible cells, row-major.
extern const CellRect g_inventoryCells[kInventoryCells];
/// The engine the inventory was built with; the item operations draw through it.
extern Engine* g_inventoryEngine;

class InventoryScreen : public Screen {
public:
    /// 15 layers, warp "Inventory.vr", the two arrows, descriptions from descPath; the geometry arguments are fixed cells.
    InventoryScreen(Engine* engine, const char* descPath, int32_t centreX, int32_t centreY, int32_t columns,
                    int32_t visibleRows, int32_t cellWidth, int32_t cellHeight);
    /// Deletes every item of both lists.
    ~InventoryScreen() override;

    // The screen.
    /// Hover, take, place and use with the mouse; nothing while inactive or locked. Returns 0.
    int32_t HandleMouse(int32_t x, int32_t y, uint32_t buttons) override;
    /// Full redraw: the visible items, the held item's description, the arrows.
    void Draw() override;
    /// Shows or hides one item's sprite in its cell and the held item's description; nothing while inactive.
    void DrawItem(Item* item);
    /// DrawItem of the grid item at that position, if any.
    void DrawItemAt(int32_t position);
    /// One row up / down, when there is one.
    void ScrollUp();
    void ScrollDown();

    // The item store.
    /// Creates an item (the rule and package decided by name). The grid list's size before; -1 for a taken name.
    int32_t AddItem(const char* name, int32_t descRow, int32_t state);
    /// Deletes the first item of that name from either list; its variable 3.0. 0, -1 when absent.
    int32_t RemoveItem(const char* name);
    /// RemoveItem of this very item, not of the first of its name. 0, -1 when neither list holds it.
    int32_t RemoveThisItem(Item* item);
    /// Toggles the used bit of a hidden item and puts it back in the grid. 0, -1 when not hidden.
    int32_t ResurrectItem(const char* name);
    /// Position in the grid list of the first live item of that name (and state, unless negative); -1.
    int32_t FindItem(const char* name, int32_t state) const;
    /// The same in the hidden list.
    int32_t FindHiddenItem(const char* name, int32_t state) const;
    /// Puts the item of that name in the grid on the cursor. Its position, -1.
    int32_t TakeItem(const char* name);
    /// Puts item (from cell, on screen) on the cursor. The cell, -1.
    int32_t TakeItemAt(int32_t cell, Item* item);
    /// Returns the held item of that name (consume: one use spent) and releases the cursor. Its position, -1.
    int32_t UseHeldItem(const char* name, bool consume);
    /// Back to its cell (consume: one use spent, the last hides it); the cursor is left to the caller. 0, -1 for null.
    int32_t ReturnItem(Item* item, bool consume);
    /// Renames a held item and puts the new sprite on the cursor. 0, -1 when absent.
    int32_t NameItem(const char* name, const char* newName);
    /// Puts the held item down in cell (on screen) holding target. 1 placed, -1 refused.
    int32_t PlaceItem(Item* held, int32_t cell, Item* target);
    /// Cursor numbers by whether the item is found and in state. Its position, -1.
    int32_t ApplyItemCursor(const char* name, int32_t state, int32_t cursor);
    /// Plays each pair's block when its item is there (usedOnly: used up).
    void AnimateItems(int32_t count, const char* const* names, const char* const* blocks, int32_t usedOnly);
    /// Level end: the held item back, every item but the kept grid items deleted. 0.
    int32_t PurgeItems();
    /// The cell index anew from the grid list.
    void RebuildGrid();
    /// maxRow anew: the highest row of a grid item in state exactly 1.
    void UpdateMaxRow();
    /// Used and invisible grid items to the hidden list.
    void MoveUsedItemsToHidden();
    /// Deletes every item of both lists and empties them; the held item must be released first.
    void DeleteAllItems();

    // The inventory's share of a save file.
    /// Ends the holding, then writes both lists. 0, -1 for a count, or an item's code.
    int32_t Save(FILE* stream);
    /// Replaces both lists from the stream. 0, -1 for a count, a kind or a creation, or an item's code.
    int32_t Load(FILE* stream);
    /// Reads a share as Load does, with its codes, changing nothing. 0 (also for a null stream), or the code.
    static int32_t CheckShare(FILE* stream);

    uint8_t locked = 0; ///< LOCK: the inventory ignores the mouse and no screen can be opened
    int32_t columns = kInventoryColumns;
    int32_t visibleRows = kInventoryVisibleRows;
    int32_t descBox[4] = {180, 400, 400, 60}; ///< x, y, width, height of the description
    int32_t descColour = 0;                    ///< ShowText colour code
    int32_t descFont = 0;                      ///< ShowText font code
    CellIndex cellIndex;
    std::vector<Item*> gridItems;   ///< the grid list, insertion order; owned
    std::vector<Item*> hiddenItems; ///< used and invisible items; owned
    TextTable descriptions;         ///< items.txt: row r describes descRow r
    int32_t firstRow = 0;           ///< first grid row on screen
    int32_t maxRow = 0;
    Button upArrow;
    Button downArrow;
};

/// Screen 7 of the game object; null before the screens are built.
InventoryScreen* Inventory();
/// Deletes an item that has left both lists: neither the cursor nor the torch block keeps pointing at it.
void DeleteItem(Item* item);
/// Returns the held item with one use spent and releases the cursor. 0, -1 when nothing is held.
int32_t DropCursorItem();
/// The held item back in its own cell (variable 1.0), cursor released; nothing when none is held.
void CancelCursorItem();
/// The held item on the cursor, or no cursor sprite.
void RefreshCursorSprite();
/// Puts item's sprite on the cursor at (50, 50).
void AttachItemToCursor(const Item& item);
/// g_cursorItem null, no cursor sprite.
void ReleaseCursor();
/// Sets the item variable of name to value (only when the running script declares it).
void SetItemVariable(const char* name, float value);
