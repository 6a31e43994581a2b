// The item store of the inventory screen: adding, finding, taking, returning,
// placing and removing items, and keeping the cell index in step with the
// grid list.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "core/CursorState.h"
#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "inventory/ItemTables.h"
#include "inventory/PackageItem.h"

namespace {

// The one package, and the bag whose rule runs on either kind of click.
const char kPackageName[] = "I_PACKAGE";
const char kBagName[] = "I_BAG";
const int32_t kBagUsable = 2;

// SelectCursor's two cursors, and the empty cursor slot.
const int kNormalCursor = 0;
const int kZoneCursor = 1;
const int32_t kEmptyCursor = 0;

// ANIMATE_ITEMS blocks set no variable at their end.
const char kNoEndVariable[] = "";
const float kAnimEndValue = 1.0f;
const float kAnimFps = 25.0f;

// Cell numbers are i32: rows beyond this cannot be addressed.
const int32_t kLastAddressableRow = INT32_MAX / kInventoryColumns;

const char* NameOrEmpty(const char* name) {
    return name ? name : "";
}

// Used and invisible items belong in the hidden list.
bool BelongsHidden(int32_t state) {
    return (state & (ItemUsed | ItemInvisible)) != 0;
}

int32_t FindIn(const std::vector<Item*>& items, const char* name, int32_t state) {
    name = NameOrEmpty(name);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item* item = items[i];
        if (item->state != 0 && strcmp(item->name, name) == 0 && (state < 0 || item->state == state))
            return static_cast<int32_t>(i);
    }
    return -1;
}

// A plain item, or the package with its parts; null when it cannot be made.
Item* CreateItem(const char* name, int32_t descRow, int32_t state, int32_t column, int32_t row) {
    if (strcmp(name, kPackageName) == 0) {
        PackageItem* package = new (std::nothrow) PackageItem(state, descRow, column, row, name);
        if (package)
            for (const ItemPart& part : g_packageParts)
                package->AddPart(part.name, part.descRow);
        return package;
    }
    Item* item = new (std::nothrow) Item(state, descRow, column, row, name);
    if (item)
        item->usesLeft = UseCountForName(name);
    return item;
}

struct GridPlace {
    int32_t column;
    int32_t row;
};

// The column and row of a cell number, counted row by row from the first grid row.
GridPlace PlaceOfCell(int32_t cell, int32_t columns) {
    return {cell % columns, cell / columns};
}

// Where the next item goes: the first free cell, else the first cell of a new row.
GridPlace FirstFreePlace(const CellIndex& index) {
    return PlaceOfCell(index.FirstFreeCell(), index.columns);
}

// The index entry of a cell that the index holds.
int32_t& EntryOf(CellIndex& index, int32_t column, int32_t row) {
    return index.entries[static_cast<size_t>(row) * index.columns + column];
}

// The position of that very item in items; -1 when it is not there.
int32_t PositionOf(const std::vector<Item*>& items, const Item* item) {
    const auto at = std::find(items.begin(), items.end(), item);
    return at != items.end() ? static_cast<int32_t>(at - items.begin()) : -1;
}

// Puts a grid item on the cursor; an item held before stays in its held state.
void HoldItem(InventoryScreen& inventory, Item* item) {
    item->state = kItemOnCursor;
    g_cursorItem = item;
    SetItemVariable(item->name, kItemVarOnCursor);
    inventory.DrawItem(item);
    AttachItemToCursor(*item);
}

// Deletes the item at position in items, the grid or hidden list of inventory;
// a grid item leaves the cursor and its sprite first. Its variable becomes 3.0; 0.
int32_t EraseItem(InventoryScreen& inventory, std::vector<Item*>& items, int32_t position) {
    Item* item = items[position];
    const std::string name = item->name;
    const bool inGrid = &items == &inventory.gridItems;
    if (inGrid) {
        if (item == g_cursorItem)
            ReleaseCursor();
        // Its sprite goes with it.
        item->state = 0;
        inventory.DrawItem(item);
    }
    items.erase(items.begin() + position);
    DeleteItem(item);
    if (inGrid) {
        inventory.UpdateMaxRow();
        inventory.RebuildGrid();
    }
    SetItemVariable(name.c_str(), kItemVarGone);
    return 0;
}

} // namespace

int32_t InventoryScreen::AddItem(const char* name, int32_t descRow, int32_t state) {
    // The name as it will be stored, so that a long name is found again once cut.
    char stored[kItemNameMax] = "";
    strncpy(stored, NameOrEmpty(name), kItemNameMax - 1);
    if (FindItem(stored, -1) >= 0 || FindHiddenItem(stored, -1) >= 0)
        return -1;

    const GridPlace place = FirstFreePlace(cellIndex);
    const int32_t result = static_cast<int32_t>(gridItems.size());
    Item* item = CreateItem(stored, descRow, state | ItemPresent, place.column, place.row);
    if (!item)
        return -1;
    item->useHandler = UseHandlerForName(stored, false);
    if (strcmp(stored, kBagName) == 0)
        item->usable = kBagUsable;

    if (!BelongsHidden(state)) {
        item->keep = IsPersistentItem(stored) ? 1 : 0;
        gridItems.push_back(item);
        DrawItem(item);
    } else {
        hiddenItems.push_back(item);
    }

    if (item->state == kItemInGrid || item->state == kItemHidden)
        SetItemVariable(item->name, kItemVarInInventory);
    else if (item->state & ItemUsed)
        SetItemVariable(item->name, kItemVarGone);

    UpdateMaxRow();
    RebuildGrid();
    return result;
}

void DeleteItem(Item* item) {
    if (item == g_cursorItem)
        ReleaseCursor();
    if (g_game)
        g_game->torch.Forget(item);
    delete item;
}

int32_t InventoryScreen::RemoveItem(const char* name) {
    int32_t i = FindItem(name, -1);
    if (i >= 0)
        return EraseItem(*this, gridItems, i);
    i = FindHiddenItem(name, -1);
    return i >= 0 ? EraseItem(*this, hiddenItems, i) : -1;
}

int32_t InventoryScreen::RemoveThisItem(Item* item) {
    int32_t i = PositionOf(gridItems, item);
    if (i >= 0)
        return EraseItem(*this, gridItems, i);
    i = PositionOf(hiddenItems, item);
    return i >= 0 ? EraseItem(*this, hiddenItems, i) : -1;
}

int32_t InventoryScreen::ResurrectItem(const char* name) {
    const int32_t j = FindHiddenItem(name, -1);
    if (j < 0)
        return -1;
    Item* item = hiddenItems[j];
    item->state ^= ItemUsed;
    hiddenItems.erase(hiddenItems.begin() + j);
    const GridPlace place = FirstFreePlace(cellIndex);
    item->column = place.column;
    item->row = place.row;
    gridItems.push_back(item);
    DrawItem(item);
    SetItemVariable(item->name, kItemVarInInventory);
    UpdateMaxRow();
    // An invisible item goes straight back to the hidden list.
    MoveUsedItemsToHidden();
    return 0;
}

int32_t InventoryScreen::FindItem(const char* name, int32_t state) const {
    return FindIn(gridItems, name, state);
}

int32_t InventoryScreen::FindHiddenItem(const char* name, int32_t state) const {
    return FindIn(hiddenItems, name, state);
}

int32_t InventoryScreen::TakeItem(const char* name) {
    const int32_t i = FindItem(name, -1);
    if (i < 0 || gridItems[i]->state != kItemInGrid)
        return -1;
    HoldItem(*this, gridItems[i]);
    UpdateMaxRow();
    RebuildGrid();
    return i;
}

int32_t InventoryScreen::TakeItemAt(int32_t cell, Item* item) {
    if (cell < 0 || !item || item->state != kItemInGrid)
        return -1;
    HoldItem(*this, item);
    return cell;
}

int32_t InventoryScreen::UseHeldItem(const char* name, bool consume) {
    name = NameOrEmpty(name);
    for (size_t i = 0; i < gridItems.size(); ++i) {
        Item* item = gridItems[i];
        if (item->state != kItemOnCursor || strcmp(item->name, name) != 0)
            continue;
        // An item left held by an earlier take comes back without taking the cursor's item off it.
        const bool onCursor = item == g_cursorItem;
        ReturnItem(item, consume);
        if (onCursor)
            ReleaseCursor();
        return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t InventoryScreen::ReturnItem(Item* item, bool consume) {
    if (!item)
        return -1;
    float variable = kItemVarInInventory;
    if (consume && --item->usesLeft <= 0) {
        item->state |= ItemUsed;
        variable = kItemVarGone;
    }
    SetItemVariable(item->name, variable);
    item->state &= ~ItemHeld;
    DrawItem(item);
    MoveUsedItemsToHidden();
    return 0;
}

int32_t InventoryScreen::NameItem(const char* name, const char* newName) {
    const int32_t i = FindItem(name, -1);
    if (i < 0)
        return -1;
    Item* item = gridItems[i];
    if (!(item->state & ItemHeld))
        return 0;
    item->SetName(newName);
    if (item == g_cursorItem)
        AttachItemToCursor(*item);
    DrawItem(item);
    return 0;
}

int32_t InventoryScreen::PlaceItem(Item* held, int32_t cell, Item* target) {
    if (cell < 0 || !held)
        return -1;
    // Cells on screen count from the first visible row.
    const GridPlace place = PlaceOfCell(cell, cellIndex.columns);

    if (target == held) {
        held->state = kItemInGrid;
        ReleaseCursor();
        DrawItem(held);
        SetItemVariable(held->name, kItemVarInInventory);
        return 1;
    }
    if (target && target->state == kItemInGrid)
        return -1;

    ReleaseCursor();
    held->state = 0;
    if (cellIndex.At(held->column, held->row) >= 0)
        EntryOf(cellIndex, held->column, held->row) = -1;
    DrawItem(held);
    held->column = place.column;
    held->row = place.row + firstRow;
    held->state = kItemInGrid;
    DrawItem(held);
    RebuildGrid();
    SetItemVariable(held->name, kItemVarInInventory);
    UpdateMaxRow();
    return 1;
}

int32_t InventoryScreen::ApplyItemCursor(const char* name, int32_t state, int32_t cursor) {
    int32_t position = FindItem(name, -1);
    const Item* found = position >= 0 ? gridItems[position] : nullptr;
    if (!found) {
        position = FindHiddenItem(name, -1);
        found = position >= 0 ? hiddenItems[position] : nullptr;
    }
    if (!found) {
        g_cursorOnTest = cursor;
        g_engine->SelectCursor(kZoneCursor, cursor);
        return -1;
    }
    if (found->state == state) {
        g_cursorOnIdle = cursor;
        g_engine->SelectCursor(kNormalCursor, cursor);
    } else {
        g_cursorOnTest = kEmptyCursor;
        g_engine->SelectCursor(kZoneCursor, kEmptyCursor);
    }
    return position;
}

void InventoryScreen::AnimateItems(int32_t count, const char* const* names, const char* const* blocks,
                                   int32_t usedOnly) {
    if (!names || !blocks)
        return;
    for (int32_t i = 0; i < count; ++i) {
        const char* name = names[i];
        const char* block = blocks[i];
        if (!name || !block)
            continue;
        const bool plays = usedOnly ? FindHiddenItem(name, kItemUsedUp) >= 0
                                    : FindItem(name, -1) >= 0 || FindHiddenItem(name, -1) >= 0;
        if (plays)
            g_engine->PlayAnimBloc(block, kNoEndVariable, kAnimEndValue, kAnimFps);
    }
}

int32_t InventoryScreen::PurgeItems() {
    CancelCursorItem();
    std::vector<Item*> kept;
    for (Item* item : gridItems) {
        if (item->keep)
            kept.push_back(item);
        else
            DeleteItem(item);
    }
    gridItems.swap(kept);
    for (Item* item : hiddenItems)
        DeleteItem(item);
    hiddenItems.clear();
    UpdateMaxRow();
    RebuildGrid();
    return 0;
}

void InventoryScreen::RebuildGrid() {
    cellIndex.Clear();
    for (size_t i = 0; i < gridItems.size(); ++i) {
        const Item* item = gridItems[i];
        // An item outside the grid (only a damaged save gives one) occupies no cell.
        if (item->state == 0 || item->column < 0 || item->column >= cellIndex.columns || item->row < 0 ||
            item->row >= kLastAddressableRow)
            continue;
        if (item->row >= cellIndex.rows)
            cellIndex.GrowTo(item->row + 1);
        EntryOf(cellIndex, item->column, item->row) = static_cast<int32_t>(i);
    }
}

void InventoryScreen::UpdateMaxRow() {
    maxRow = 0;
    for (const Item* item : gridItems)
        if (item->state == kItemInGrid && item->row > maxRow)
            maxRow = item->row;
}

void InventoryScreen::MoveUsedItemsToHidden() {
    // Moved by identity, in grid order: a live grid item that shares a hidden
    // item's name stays where it is.
    std::vector<Item*> staying;
    for (Item* item : gridItems) {
        if (BelongsHidden(item->state))
            hiddenItems.push_back(item);
        else
            staying.push_back(item);
    }
    gridItems.swap(staying);
    RebuildGrid();
}
