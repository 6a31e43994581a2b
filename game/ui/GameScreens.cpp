// Building the screens and opening and closing them by index.
#include "core/Game.h"

#include "core/EngineGlobal.h"
#include "inventory/InventoryScreen.h"
#include "core/GameWndProc.h"

int g_currentScreen = -1;
int g_currentPopup = -1;
int32_t g_spriteIdCounter = 40;

namespace {

// Layer count and warp of each screen, in index order. Screens whose own
// class has not landed yet stand as plain screens with these values.
struct ScreenShape {
    int32_t layerCount;
    const char* warp;
};
const ScreenShape kScreenShapes[kScreenCount] = {
    {0, nullptr},                 // 0 main menu
    {0, nullptr},                 // 1 inventory-button bar
    {1, nullptr},                 // 2 game bar
    {0, "General_Menu.vr"},       // 3 general menu
    {0, "Options_Menu.vr"},       // 4 options menu
    {12, "Load_Menu.vr"},         // 5 load menu
    {12, "Load_Menu.vr"},         // 6 save menu
    {15, "Inventory.vr"},         // 7 inventory
    {0, "letter_inventory.vr"},   // 8 letters
    {2, "Notes_Menu.vr"},         // 9 notes
    {0, nullptr},                 // 10 blank
};

const int kInventoryScreen = 7;
const int kBlankScreen = 10;
const int kGameBarScreen = 2;

} // namespace

void Game::BuildScreens() {
    for (int i = 0; i < kScreenCount; ++i) {
        if (i == kInventoryScreen)
            screens.push_back(new InventoryScreen());
        else if (i == kBlankScreen)
            screens.push_back(new BlankScreen());
        else
            screens.push_back(new Screen(kScreenShapes[i].layerCount, kScreenShapes[i].warp));
    }
}

void Game::BuildPopups() {
    // The three confirmation popups (quit, load, save over) are built here once the menus land.
}

void Game::ClearScreenChannels() {
    for (int channel = 0; channel <= 100; ++channel)
        g_engine->SetScreenSprite(channel, nullptr, 0, 0, 0, 0, -1, 25.0f);
}

void Game::ApplyCursorRule(int32_t index) {
    if (index == 3 || index == 5 || index == 6 || index == 8 || index == 9)
        ClearCursorSprite();
    // Otherwise RefreshCursorSprite puts the held item on the cursor, once the items land.
}

int32_t Game::ShowScreen(int32_t index, uint8_t show) {
    if (index < 0 || index >= static_cast<int32_t>(screens.size()))
        return -1;
    if (show && index == g_currentScreen)
        return 0;
    const bool locked = static_cast<InventoryScreen*>(screens[kInventoryScreen])->locked != 0;
    if (show && locked)
        return 0;
    if (show) {
        ClearScreenChannels();
        if (g_currentScreen >= 0 && g_currentScreen < static_cast<int32_t>(screens.size())) {
            screens[g_currentScreen]->SetActive(0);
            PopSpriteIdCounter();
            if (g_currentScreen == kGameBarScreen)
                PushCursorState();
        }
        PushSpriteIdCounter();
        PushScreenState();
        g_currentScreen = index;
        ApplyCursorRule(index);
        screens[index]->SetActive(1);
        return 0;
    }
    ClearCursorSprite();
    screens[index]->SetActive(0);
    ClearScreenChannels();
    PopScreenState();
    PopSpriteIdCounter();
    g_mouseButtons = 0;
    if (g_currentScreen >= 0 && g_currentScreen < static_cast<int32_t>(screens.size())) {
        if (g_currentScreen == kGameBarScreen)
            PopCursorState();
        PushSpriteIdCounter();
        screens[g_currentScreen]->SetActive(1);
        ApplyCursorRule(g_currentScreen);
    }
    return 0;
}

void Game::PushScreenState() {
    screenStack.push_back({g_currentScreen, g_currentPopup});
}

void Game::PopScreenState() {
    if (screenStack.empty())
        return;
    g_currentScreen = screenStack.back().screen;
    g_currentPopup = screenStack.back().popup;
    screenStack.pop_back();
}

void Game::PushSpriteIdCounter() {
    channelStack.push_back(g_spriteIdCounter);
}

void Game::PopSpriteIdCounter() {
    if (channelStack.empty())
        return;
    g_spriteIdCounter = channelStack.back();
    channelStack.pop_back();
}

void Game::PushCursorState() {
    cursorStack.push_back({g_cursorOnTest, g_cursorOnIdle, g_spriteCursor});
}

void Game::PopCursorState() {
    if (cursorStack.empty())
        return;
    g_cursorOnTest = cursorStack.back().onTest;
    g_cursorOnIdle = cursorStack.back().onIdle;
    g_spriteCursor = cursorStack.back().sprite;
    cursorStack.pop_back();
    RestoreCursorState();
}
