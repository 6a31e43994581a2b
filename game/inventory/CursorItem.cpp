// The held item and the cursor: attaching, releasing, giving the item back,
// and the script variable that follows each item.
#include "core/CursorState.h"
#include "core/EngineGlobal.h"
#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "script/Operand.h"

Item* g_cursorItem = nullptr;

namespace {

// Where the item's sprite hangs from the cursor, and how it plays.
const int32_t kCursorSpriteOffset = 50;
const int kFirstFrame = 0;
const int kNoLoop = 0;
const float kSpriteFps = 25.0f;

} // namespace

InventoryScreen* Inventory() {
    if (!g_game || static_cast<int32_t>(g_game->screens.size()) <= kScreenInventory)
        return nullptr;
    return static_cast<InventoryScreen*>(g_game->screens[kScreenInventory]);
}

void AttachItemToCursor(const Item& item) {
    g_spriteCursor.name = item.name;
    g_spriteCursor.x = kCursorSpriteOffset;
    g_spriteCursor.y = kCursorSpriteOffset;
    g_spriteCursor.lastFrame = item.frame;
    g_engine->SetCursorSprite(item.name, static_cast<float>(kCursorSpriteOffset),
                              static_cast<float>(kCursorSpriteOffset), kFirstFrame, item.frame, kNoLoop, kSpriteFps);
}

void ReleaseCursor() {
    g_cursorItem = nullptr;
    ClearCursorSprite();
}

void RefreshCursorSprite() {
    if (g_cursorItem)
        AttachItemToCursor(*g_cursorItem);
    else
        ClearCursorSprite();
}

int32_t DropCursorItem() {
    InventoryScreen* inventory = Inventory();
    if (!g_cursorItem || !inventory)
        return -1;
    inventory->ReturnItem(g_cursorItem, true);
    ReleaseCursor();
    return 0;
}

void CancelCursorItem() {
    if (!g_cursorItem)
        return;
    SetItemVariable(g_cursorItem->name, kItemVarInInventory);
    g_cursorItem->state &= ~ItemHeld;
    ReleaseCursor();
}

void SetItemVariable(const char* name, float value) {
    Operand(name, g_engine).Set(value);
}
