// Checking the inventory's share of a save file before anything of it is put in place.
#include "inventory/InventoryScreen.h"
#include "inventory/InventoryShare.h"

int32_t InventoryScreen::CheckShare(FILE* stream) {
    if (!stream)
        return 0;
    std::vector<Item*> items;
    size_t gridRecords;
    const int32_t code = ReadShareItems(stream, items, &gridRecords);
    for (Item* item : items)
        delete item;
    return code;
}
