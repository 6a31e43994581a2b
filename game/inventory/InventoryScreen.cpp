#include "inventory/InventoryScreen.h"

InventoryScreen::InventoryScreen() : Screen(15, "Inventory.vr") {}
