// The fixed item tables: uses and rules by name, the items kept across
// levels and the parts of the package.
#pragma once

#include <stdint.h>

#include "inventory/Item.h"

/// One part of a package: a name and its description row.
struct ItemPart {
    char name[kItemNameMax];
    int32_t descRow;
};

extern const char* const g_persistentItems[3]; ///< "I_BANDAGE", "I_RIBBON", "I_CORR_CLOTH"
extern const ItemPart g_packageParts[5];       ///< "I_RIBBON" 30, "I_MOSAIC1".."I_MOSAIC4" 29

/// The uses a new item of this name starts with: "W_MATCHES" 3, "WINE_BOTTLWISK" and "WINE_BATON" 2, else 1.
int32_t UseCountForName(const char* name);
/// The rule of an item of this name (includeNoteBag: also "I_NOTE_BAG", as loading does); none for other names.
GameCallback UseHandlerForName(const char* name, bool includeNoteBag);
/// True when name is one of g_persistentItems, ignoring case.
bool IsPersistentItem(const char* name);
