// Screen 7, the inventory: so far the lock that "LOCK" and "UNLOCK" set.
#pragma once

#include "ui/Screen.h"

class InventoryScreen : public Screen {
public:
    InventoryScreen();

    // While set the inventory ignores the mouse and no screen can be opened.
    uint8_t locked = 0;
};
