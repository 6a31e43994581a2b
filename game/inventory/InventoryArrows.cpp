// The inventory arrows' operations: each scrolls screen 7 one row.
#include "core/Game.h"
#include "inventory/InventoryScreen.h"

void Game::OnInventoryScrollUp() {
    Inventory()->ScrollUp();
}

void Game::OnInventoryScrollDown() {
    Inventory()->ScrollDown();
}
