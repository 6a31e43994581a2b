// The inventory screen itself: building it, the mouse over the grid and the
// arrows, drawing the visible cells and the held item's description, and
// scrolling. The item store's operations live with the items.
#include "inventory/InventoryScreen.h"

#include "core/Action.h"
#include "core/CursorState.h"
#include "core/Game.h"

Engine* g_inventoryEngine = nullptr;

const CellRect g_inventoryCells[kInventoryCells] = {
    {134, 122, 190, 175}, {209, 121, 268, 174}, {288, 119, 348, 174}, {370, 118, 427, 175}, {449, 117, 505, 176},
    {141, 198, 198, 248}, {214, 196, 273, 248}, {290, 195, 350, 250}, {365, 196, 421, 250}, {441, 195, 496, 252},
    {147, 268, 205, 322}, {220, 270, 276, 322}, {290, 270, 347, 321}, {360, 270, 437, 322}, {434, 269, 490, 322},
};

namespace {

const char kInventoryWarp[] = "Inventory.vr";
const char kDescSeparators[] = "&";
const char kDescComment[] = "//";

// An arrow's centre and half sizes.
struct ArrowPlace {
    int32_t centreX, centreY;
    int32_t halfWidth, halfHeight;
};

const char kUpArrowImage[] = "arrow2";
const char kDownArrowImage[] = "arrow";
const ArrowPlace kUpArrowPlace = {90, 80, 12, 20};
const ArrowPlace kDownArrowPlace = {90, 340, 12, 20};

// The text slot of the held item's description.
const int kDescriptionSlot = 1;

// Cursor numbers as LOAD_CURSORS fills them.
const int32_t kCursorEmpty = 0;
const int32_t kCursorAction = 1;

// The item sprites: frames from 0, no loop, 25 frames per second.
const int kFirstFrame = 0;
const int kNoLoop = 0;
const int kClearedLoop = -1;
const float kItemFps = 25.0f;

Button ArrowButton(Engine* engine, const char* image, const ArrowPlace& place, void (Game::*onClick)()) {
    Button arrow(engine, image, place.centreX, place.centreY, place.halfWidth, place.halfHeight);
    arrow.onClick = GameCallback::Of(onClick);
    return arrow;
}

// The first cell whose rectangle holds (x, y), edges included; -1 for none.
int32_t CellAt(int32_t x, int32_t y) {
    for (int32_t cell = 0; cell < kInventoryCells; ++cell) {
        const CellRect& r = g_inventoryCells[cell];
        if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1)
            return cell;
    }
    return -1;
}

// The normal cursor number, as the engine shows it away from active zones.
void SetIdleCursor(int32_t cursor) {
    g_cursorOnIdle = cursor;
    g_inventoryEngine->SelectCursor(0, cursor);
}

void ClearChannel(int32_t channel) {
    g_inventoryEngine->SetScreenSprite(channel, nullptr, 0, 0, kFirstFrame, kFirstFrame, kClearedLoop, kItemFps);
}

void HideDescription() {
    g_game->ShowText(kDescriptionSlot, "", 0, 0, -1, -1, -1, -1);
}

// The grid item shown in cell (on screen) whatever its state; null for no cell or an empty one.
Item* ItemInCell(const InventoryScreen& screen, int32_t cell) {
    if (cell < 0)
        return nullptr;
    const int32_t position = screen.cellIndex.At(cell % screen.columns, cell / screen.columns + screen.firstRow);
    if (position < 0 || position >= static_cast<int32_t>(screen.gridItems.size()))
        return nullptr;
    return screen.gridItems[position];
}

// True when an item in the grid lies below the visible rows.
bool CanScrollDown(const InventoryScreen& screen) {
    return screen.firstRow + screen.visibleRows <= screen.maxRow;
}

} // namespace

InventoryScreen::InventoryScreen(Engine* engine, const char* descPath, int32_t /*centreX*/, int32_t /*centreY*/,
                                 int32_t /*columns*/, int32_t /*visibleRows*/, int32_t /*cellWidth*/,
                                 int32_t /*cellHeight*/)
    : Screen(kInventoryCells, kInventoryWarp), descriptions(kDescSeparators, kDescComment),
      upArrow(ArrowButton(engine, kUpArrowImage, kUpArrowPlace, &Game::OnInventoryScrollUp)),
      downArrow(ArrowButton(engine, kDownArrowImage, kDownArrowPlace, &Game::OnInventoryScrollDown)) {
    controls = {&upArrow, &downArrow};
    // A missing or empty file leaves every description empty.
    if (descPath)
        descriptions.LoadFile(descPath);
    g_inventoryEngine = engine;
}

InventoryScreen::~InventoryScreen() {
    // The held item is one of the grid items deleted here.
    g_cursorItem = nullptr;
    DeleteAllItems();
}

void InventoryScreen::DeleteAllItems() {
    for (Item* item : gridItems)
        DeleteItem(item);
    for (Item* item : hiddenItems)
        DeleteItem(item);
    gridItems.clear();
    hiddenItems.clear();
}

int32_t InventoryScreen::HandleMouse(int32_t x, int32_t y, uint32_t buttons) {
    if (!active || locked)
        return 0;
    const int32_t cell = CellAt(x, y);
    Item* item = ItemInCell(*this, cell);

    if (item && item->state == kItemInGrid) {
        SetIdleCursor(kCursorAction);
        item->OnHover();
    } else {
        SetIdleCursor(g_cursorItem ? kCursorAction : kCursorEmpty);
    }

    if (g_mouseReleased) {
        Item* const held = g_cursorItem;
        int32_t result = 0;
        if (item && item->state == kItemInGrid) {
            result = item->OnUse();
            DrawItem(item);
            if (result & kUseRemove) {
                // By identity: another item, the held one perhaps, may share its name.
                RemoveThisItem(item);
                item = nullptr;
            }
        }
        if (g_cursorItem == held && !(result & kUseHandled)) {
            if (held)
                PlaceItem(held, cell, item);
            else
                TakeItemAt(cell, item);
        } else if (held) {
            DrawItem(held);
        }
        MoveUsedItemsToHidden();
    }

    upArrow.HandleMouse(x, y, buttons);
    downArrow.HandleMouse(x, y, buttons);
    return 0;
}

void InventoryScreen::Draw() {
    g_mouseReleased = 0;
    for (int32_t cell = 0; cell < kInventoryCells; ++cell)
        ClearChannel(firstLayer + cell);
    if (active) {
        ApplyMenuCursorNumbers();
        for (Item* item : gridItems)
            DrawItem(item);
    } else {
        HideDescription();
    }
    upArrow.SetFlag(ControlVisible, active && firstRow > 0);
    downArrow.SetFlag(ControlVisible, active && CanScrollDown(*this));
    Screen::Draw();
}

void InventoryScreen::DrawItem(Item* item) {
    if (!active || !item)
        return;
    // A column outside the grid (a damaged save) names no cell of this screen.
    const bool onScreen = item->row >= firstRow && item->row < firstRow + visibleRows && item->column >= 0 &&
                          item->column < columns;
    if (onScreen) {
        const int32_t cell = (item->row - firstRow) * columns + item->column;
        const int32_t channel = firstLayer + cell;
        if (item->state == kItemInGrid) {
            const CellRect& r = g_inventoryCells[cell];
            const float x = static_cast<float>(r.x0 + (r.x1 - r.x0) / 2);
            const float y = static_cast<float>(r.y0 + (r.y1 - r.y0) / 2);
            g_inventoryEngine->SetScreenSprite(channel, item->name, x, y, kFirstFrame, item->frame, kNoLoop, kItemFps);
        } else {
            ClearChannel(channel);
        }
    }
    if ((item->state & ItemHeld) && item == g_cursorItem) {
        // A row beyond the table leaves the description shown before.
        if (item->descRow - 1 < descriptions.RowCount()) {
            const std::string& text = descriptions.Cell(item->descRow - 1, 0);
            g_game->ShowText(kDescriptionSlot, text.c_str(), static_cast<int8_t>(descColour), descFont,
                             descBox[0] + descBox[2] / 2, descBox[1] + descBox[3] / 2, descBox[2], descBox[3]);
        }
    }
    if (!g_cursorItem)
        HideDescription();
}

void InventoryScreen::DrawItemAt(int32_t position) {
    if (position >= 0 && position < static_cast<int32_t>(gridItems.size()))
        DrawItem(gridItems[position]);
}

void InventoryScreen::ScrollUp() {
    if (firstRow == 0)
        return;
    --firstRow;
    Draw();
}

void InventoryScreen::ScrollDown() {
    if (!CanScrollDown(*this))
        return;
    ++firstRow;
    Draw();
}
