// The inventory's share of a save file: the grid list, then the hidden list,
// each a u32 count and that many item records.
#include <new>
#include <vector>

#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "inventory/InventoryShare.h"
#include "inventory/ItemRecord.h"
#include "inventory/PackageItem.h"
#include "inventory/StagedItem.h"

namespace {

// The share's own failures: a count or a kind that cannot be read or written, an unknown kind,
// an item that cannot be created.
const int32_t kShareFailed = -1;

// The variable a loaded item gets for its state; other states leave it alone.
struct StateVariable {
    int32_t state;
    float value;
};
const StateVariable kGridVariables[] = {
    {kItemInGrid, kItemVarInInventory}, {kItemOnCursor, kItemVarOnCursor}, {kItemUsedUp, kItemVarGone}};
const StateVariable kHiddenVariables[] = {{kItemUsedUp, kItemVarGone}, {kItemHidden, kItemVarInInventory}};

// A blank item of a record's kind, to read the record into; null for another kind or no memory.
Item* NewItemOfKind(uint32_t kind) {
    const int32_t kNoCell = -1;
    switch (kind) {
    case kItemKindPlain:
        return new (std::nothrow) Item(0, kNoCell, kNoCell, kNoCell, nullptr);
    case kItemKindStaged:
        return new (std::nothrow) StagedItem(0, kNoCell, kNoCell, kNoCell, nullptr);
    case kItemKindPackage:
        return new (std::nothrow) PackageItem(0, kNoCell, kNoCell, kNoCell, nullptr);
    default:
        return nullptr;
    }
}

int32_t WriteItems(FILE* stream, const std::vector<Item*>& items) {
    if (!WriteU32(stream, static_cast<uint32_t>(items.size())))
        return kShareFailed;
    for (Item* item : items) {
        const int32_t code = item->Save(stream);
        if (code != kRecordOk)
            return code;
    }
    return kRecordOk;
}

// Reads a count and that many records into items. 0, or the code of the first failure; the items
// read before it stay. The count sizes nothing: a count that the file cannot hold fails at the
// record where the file runs out.
int32_t ReadItems(FILE* stream, std::vector<Item*>& items) {
    uint32_t count;
    if (!ReadU32(stream, &count))
        return kShareFailed;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t kind;
        if (!ReadU32(stream, &kind))
            return kShareFailed;
        Item* item = NewItemOfKind(kind);
        if (!item)
            return kShareFailed;
        const int32_t code = item->Load(stream);
        if (code != kRecordOk) {
            delete item;
            return code;
        }
        items.push_back(item);
    }
    return kRecordOk;
}

// Sets the item's variable by its state from variables.
template <size_t N> void SetStateVariable(const Item& item, const StateVariable (&variables)[N]) {
    for (const StateVariable& variable : variables)
        if (item.state == variable.state)
            SetItemVariable(item.name, variable.value);
}

} // namespace

int32_t ReadShareItems(FILE* stream, std::vector<Item*>& items, size_t* gridRecords) {
    int32_t code = ReadItems(stream, items);
    *gridRecords = items.size();
    if (code == kRecordOk)
        code = ReadItems(stream, items);
    return code;
}

int32_t InventoryScreen::Save(FILE* stream) {
    if (!stream)
        return kRecordOk;
    CancelCursorItem();
    const int32_t code = WriteItems(stream, gridItems);
    return code != kRecordOk ? code : WriteItems(stream, hiddenItems);
}

int32_t InventoryScreen::Load(FILE* stream) {
    if (!stream)
        return kRecordOk;
    CancelCursorItem();
    DeleteAllItems();
    // The torches were among the deleted items; the save body finds them again by name.
    if (g_game)
        g_game->torch.torch1 = g_game->torch.torch2 = nullptr;

    // Both lists are read into the grid list; the used and invisible items then move out of
    // it, also after a failure, so that the cell index only holds items that are there.
    size_t gridRecords;
    const int32_t code = ReadShareItems(stream, gridItems, &gridRecords);
    for (size_t i = 0; i < gridItems.size(); ++i) {
        if (i < gridRecords)
            SetStateVariable(*gridItems[i], kGridVariables);
        else
            SetStateVariable(*gridItems[i], kHiddenVariables);
    }
    MoveUsedItemsToHidden();
    UpdateMaxRow();
    return code;
}
