/*
 * Names an item on construction and answers the pointer: hovering shows the tool cursor when
 * either handler is set, while use runs only the use handler, passing it the held item.
 */
#include "inventory/Item.h"

#include <string.h>

#include "inventory/ToolCursor.h"

Item::Item(int32_t state, int32_t descRow, int32_t column, int32_t row, const char* name)
    : state(state), descRow(descRow), column(column), row(row) {
    SetName(name);
}

Item::~Item() {}

void Item::OnHover() {
    if (stageHandler.IsSet() || useHandler.IsSet())
        ShowToolCursor();
}

int32_t Item::OnUse() {
    if (!useHandler.IsSet() || usable == 0)
        return 0;
    return useHandler.Call<int32_t, Item*, Item*>(this, g_cursorItem);
}

void Item::SetName(const char* text) {
    // Through a copy: text may be this item's own name.
    char copy[kItemNameMax] = "";
    if (text)
        strncpy(copy, text, kItemNameMax - 1);
    // The whole buffer is copied, so no tail of a longer old name remains.
    memcpy(name, copy, kItemNameMax);
}
