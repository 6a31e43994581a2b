// The inventory arrows' operations: each scrolls screen 7 one row.
#include "core/Game.h"
#include "inventory/InventoryScreen.h"

void Game::OnInventoryScrollUp() {
    if (InventoryScreen* inventory = Inventory())
        inventory->ScrollUp();
}

void Game::OnInventoryScrollDown() {
    if (InventoryScreen* inventory = Inventory())
        inventory->ScrollDown();
}
