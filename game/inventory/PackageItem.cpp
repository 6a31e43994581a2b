// "I_PACKAGE": unpacks into its parts, and its save record with the parts.
#include "inventory/PackageItem.h"

#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "inventory/ItemRecord.h"
#include "inventory/ToolCursor.h"

namespace {

// The result codes of the package's own fields.
const int32_t kPartCountCode = -10;
const int32_t kPartNameLengthCode = -11;
const int32_t kPartNameCode = -12;
const int32_t kPartDescRowCode = -13;

// The level message shown once the package is open: cell 0 of row 32, in the message slot.
const int kOpenedMessageRow = 32;
const int kMessageSlot = 0;
const int8_t kMessageColour = 0;
const int kMessageFont = 0;
const int kDefaultPlace = -1; ///< the slot's own position and size

} // namespace

PackageItem::PackageItem(int32_t state, int32_t descRow, int32_t column, int32_t row, const char* name)
    : Item(state, descRow, column, row, name) {}

void PackageItem::AddPart(const char* name, int32_t descRow) {
    ItemPart part = {};
    CopyShortText(part.name, name);
    part.descRow = descRow;
    parts.push_back(part);
}

void PackageItem::OnHover() {
    if (!g_cursorItem)
        ShowToolCursor();
}

int32_t PackageItem::OnUse() {
    InventoryScreen* inventory = Inventory();
    // With an item held the click goes on to place it, which this occupied cell refuses.
    if (g_cursorItem || !inventory)
        return 0;
    for (const ItemPart& part : parts)
        inventory->AddItem(part.name, part.descRow, 0);
    inventory->ReturnItem(this, true);
    if (g_game)
        g_game->ShowText(kMessageSlot, g_game->messages.Cell(kOpenedMessageRow, 0).c_str(), kMessageColour,
                         kMessageFont, kDefaultPlace, kDefaultPlace, kDefaultPlace, kDefaultPlace);
    return 0;
}

int32_t PackageItem::Save(FILE* stream) {
    if (!stream)
        return kRecordOk;
    int32_t code = WriteItemFields(stream, *this, kItemKindPackage);
    if (code != kRecordOk)
        return code;
    if (!WriteU32(stream, static_cast<uint32_t>(parts.size())))
        return kPartCountCode;
    for (const ItemPart& part : parts) {
        code = WriteName(stream, part.name, kPartNameLengthCode, kPartNameCode);
        if (code != kRecordOk)
            return code;
        if (!WriteI32(stream, part.descRow))
            return kPartDescRowCode;
    }
    return kRecordOk;
}

int32_t PackageItem::Load(FILE* stream) {
    if (!stream)
        return kRecordOk;
    int32_t code = ReadItemFields(stream, *this);
    if (code != kRecordOk)
        return code;
    uint32_t count;
    if (!ReadCount(stream, kMinPartBytes, &count))
        return kPartCountCode;
    parts.assign(count, ItemPart());
    for (ItemPart& part : parts) {
        code = ReadText(stream, part.name, kPartNameLengthCode, kPartNameCode);
        if (code != kRecordOk)
            return code;
        // The part becomes an item of that descRow when the package opens.
        if (!ReadI32(stream, &part.descRow) || part.descRow < kLeastDecrementable)
            return kPartDescRowCode;
    }
    return kRecordOk;
}
