// Building the screens and popups and opening and closing them by index.
#include "core/Game.h"

#include "core/EngineGlobal.h"
#include "core/GameWndProc.h"
#include "core/HeldButton.h"
#include "inventory/InventoryScreen.h"
#include "notes/NotesScreen.h"
#include "save/LoadMenu.h"
#include "save/SaveMenu.h"
#include "ui/BlankScreen.h"
#include "ui/ConfirmPopup.h"
#include "ui/GeneralMenu.h"
#include "ui/InterfaceScreen.h"
#include "ui/InventoryButtonScreen.h"
#include "ui/LettersScreen.h"
#include "ui/MainMenu.h"
#include "ui/OptionsMenu.h"

// Builds the screens and popups, then opens and closes them by their position in two vectors.
// Opening a screen stacks the current screen and popup, so closing it returns to what lay beneath.
// The channel counter has a separate stack, where ShowScreen keeps the value from before the shown
// screen took its channels. Cursor state is stacked only when the game bar gives way to another
// screen, and comes back with the bar. An index of -1 means that none is open.
int g_currentScreen = -1;
int g_currentPopup = -1;
int32_t g_spriteIdCounter = 40;

namespace {

// Where the inventory is built around; its cells are fixed rectangles all the same.
const int32_t kInventoryCentreX = 320;
const int32_t kInventoryCentreY = 240;
const int32_t kInventoryCellSize = 50;

// The picture of the game bar and of the popups.
const char kGameBarPicture[] = "iNTER";
const char kPopupPicture[] = "window1";

// The last screen channel a screen change clears.
const int32_t kLastScreenChannel = 100;

// The screens on which the cursor never carries a sprite.
bool IsMenuScreen(int32_t index) {
    return index == kScreenGeneralMenu || index == kScreenLoadMenu || index == kScreenSaveMenu ||
           index == kScreenLetters || index == kScreenNotes;
}

} // namespace

void Game::BuildScreens() {
    // The order of these calls is the numbering: the general menu must land at 3 and the blank
    // screen at 10. ShowScreen also casts the entry at kScreenInventory to InventoryScreen
    // unchecked, so a new screen belongs at the end.
    screens.push_back(new MainMenu());
    screens.push_back(new InventoryButtonScreen());
    screens.push_back(new InterfaceScreen(kGameBarPicture));
    screens.push_back(new GeneralMenu());
    screens.push_back(new OptionsMenu());
    screens.push_back(new LoadMenu(g_engine));
    screens.push_back(new SaveMenu(g_engine));
    char itemDescriptions[kPathMax];
    screens.push_back(new InventoryScreen(g_engine, CommonDataPath(itemDescriptions, "items.txt"),
                                          kInventoryCentreX, kInventoryCentreY, kInventoryColumns,
                                          kInventoryVisibleRows, kInventoryCellSize, kInventoryCellSize));
    screens.push_back(new LettersScreen());
    screens.push_back(new NotesScreen());
    screens.push_back(new BlankScreen());
}

void Game::BuildPopups() {
    for (int32_t i = 0; i < kPopupCount; ++i) {
        // Each popup moves g_spriteIdCounter on by seven for good: three channels for each of two
        // buttons and one for its layer. Build the popups before a screen is shown, or a later
        // PopSpriteIdCounter would hand their channels out again.
        ConfirmPopup* popup = new ConfirmPopup(i, kPopupPicture);
        if (i == kPopupLoad)
            popup->okButton.onClick = GameCallback::Of(&Game::OnLoadConfirmed);
        else if (i == kPopupSave)
            popup->okButton.onClick = GameCallback::Of(&Game::OnSaveConfirmed);
        popups.push_back(popup);
    }
}

void Game::ClearScreenChannels() {
    for (int32_t channel = 0; channel <= kLastScreenChannel; ++channel)
        ClearScreenChannel(channel);
}

void Game::ApplyCursorRule(int32_t index) {
    if (IsMenuScreen(index))
        ClearCursorSprite();
    else
        RefreshCursorSprite();
}

int32_t Game::ShowScreen(int32_t index, uint8_t show) {
    const int32_t count = static_cast<int32_t>(screens.size());
    if (index < 0 || index >= count)
        return -1;
    // Opening the shown screen again must not stack it on itself, or one close would only bring it
    // back.
    if (show && index == g_currentScreen)
        return 0;
    // While the inventory is locked nothing opens; closing still works.
    if (show && static_cast<InventoryScreen*>(screens[kScreenInventory])->locked)
        return 0;
    if (show) {
        // A button held now went down on what was open before.
        DisownHeldButton();
        ClearScreenChannels();
        if (g_currentScreen >= 0 && g_currentScreen < count) {
            screens[g_currentScreen]->SetActive(0);
            // Gives back the old screen's channels. If it was shown at 60 and moved the counter to
            // 66, this returns to 60, which is then saved again for the new screen.
            PopSpriteIdCounter();
            if (g_currentScreen == kScreenGameBar)
                PushCursorState();
        }
        PushSpriteIdCounter();
        // Must run before g_currentScreen changes, as it records the screen to return to; for the
        // first screen that is -1.
        PushScreenState();
        g_currentScreen = index;
        ApplyCursorRule(index);
        screens[index]->SetActive(1);
        return 0;
    }
    ClearCursorSprite();
    screens[index]->SetActive(0);
    ClearScreenChannels();
    // The pops take the top entry whatever index says, so screens must be closed in the reverse
    // order of opening.
    PopScreenState();
    PopSpriteIdCounter();
    // The press that closed the screen does not reach the one below.
    g_mouseButtons = 0;
    DisownHeldButton();
    if (g_currentScreen >= 0 && g_currentScreen < count) {
        if (g_currentScreen == kScreenGameBar)
            PopCursorState();
        // The reopened screen takes its channels afresh, so the counter is saved again before
        // SetActive.
        PushSpriteIdCounter();
        screens[g_currentScreen]->SetActive(1);
        ApplyCursorRule(g_currentScreen);
    }
    return 0;
}

int32_t Game::ShowPopup(int32_t index, uint8_t show) {
    if (index < 0 || index >= static_cast<int32_t>(popups.size()))
        return -1;
    if (show) {
        if (index == g_currentPopup)
            return 0;
        g_currentPopup = index;
    }
    // No counter is pushed here, because a popup keeps the channels it got at construction.
    popups[index]->SetActive(show);
    if (!show)
        g_currentPopup = -1;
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
    // With nothing saved, the counter stays as it is.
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
