// Opening and closing the game's screens and popups on a game object over a
// fake engine: channels, stacks, cursor state, warps and the popups' OK.
#include "GameFixture.h"

#include <gmock/gmock.h>

#include "core/GameWndProc.h"
#include "inventory/InventoryScreen.h"
#include "ui/ConfirmPopup.h"
#include "ui/InterfaceScreen.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// The channel counter once the text slots (40-42) and the popups (43-63) have theirs.
const int32_t kFirstScreenChannel = 64;

// Each test starts from a freshly made game with no screen open. The helpers drive it through
// ShowScreen, or through whole frames when the mouse handling matters, and the tests then read the
// engine's recorded calls, the globals and the game's stacks.
class ScreenManagementTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MakeGame();
    }

    // The cast is unchecked, so it holds only while the game bar's slot contains an
    // InterfaceScreen. The pointer does not depend on the bar being shown, which lets tests read
    // its state under a menu.
    InterfaceScreen* Bar() const { return static_cast<InterfaceScreen*>(game->screens[kScreenGameBar]); }

    // Closes index with a button still held, as a click on a close button leaves it.
    int32_t Close(int32_t index) {
        // The button has to be down beforehand, or the check for zero after the close would pass
        // even if ShowScreen never touched it.
        g_mouseButtons = 1;
        const int32_t result = game->ShowScreen(index, 0);
        EXPECT_EQ(g_mouseButtons, 0u) << "after closing " << index;
        return result;
    }

    // One frame of the engine with the cursor at (x, y) and the button state.
    void Frame(int16_t x, int16_t y, uint32_t buttons) {
        // The cursor and buttons are written to the globals before OnFrame, because that is where
        // the game's frame reads its input from.
        g_mouseX = x;
        g_mouseY = y;
        g_mouseButtons = buttons;
        game->OnFrame();
        game->OnTransitionDone();
    }
    // A press and a release at (x, y) over two frames.
    void Click(int16_t x, int16_t y) {
        // Controls react to the release, so the first frame alone opens nothing. The second frame
        // keeps the same position so that the release lands on the pressed control.
        Frame(x, y, 1);
        Frame(x, y, 0);
    }
};

// The label, tooltip and body channels of a control start at first.
void ExpectChannels(const Control& control, int32_t first, const char* what) {
    // A control takes three consecutive channels. With first at 64 the label has 64, the tooltip
    // 65 and the body 66, so the next control starts at 67.
    EXPECT_EQ(control.labelChannel, first) << what;
    EXPECT_EQ(control.tooltipChannel, first + 1) << what;
    EXPECT_EQ(control.bodyChannel, first + 2) << what;
}

// The calls clear the screen channels 0 to 100, in increasing order.
void ExpectAllChannelsCleared(const std::vector<std::string>& calls) {
    // Guards the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // carries on.
    ASSERT_GE(calls.size(), 101u);
    // Only the first 101 entries are compared and later ones are ignored. A caller interested in
    // the end of a recording has to pass just its tail.
    for (int c = 0; c <= 100; ++c)
        EXPECT_EQ(calls[c], "SetScreenSprite " + std::to_string(c) + " null 0 0 0 0 -1 25");
}

TEST_F(ScreenManagementTest, ChannelChainOfTheGameBarAndTheGeneralMenu) {
    ASSERT_EQ(g_spriteIdCounter, kFirstScreenChannel);
    // Popups lie seven channels apart: with three of them the layers are 49, 56 and 63, the last
    // directly below the first screen channel.
    for (int i = 0; i < kPopupCount; ++i)
        EXPECT_EQ(game->popups[i]->firstLayer, 49 + 7 * i) << "popup " << i;

    EXPECT_EQ(game->ShowScreen(kScreenGameBar, 1), 0);
    // The clear must come before the bar's own sprites. In the reverse order it would wipe channel
    // 70, which has just been filled.
    ExpectAllChannelsCleared(Calls("SetScreenSprite"));
    ExpectChannels(Bar()->notebookButton, 64, "notebook");
    ExpectChannels(Bar()->inventoryButton, 67, "inventory");
    // Two buttons of three channels each use 64 to 69, so the layer gets 70 and the counter stops
    // at 71.
    EXPECT_EQ(Bar()->firstLayer, 70);
    EXPECT_EQ(g_spriteIdCounter, 71);
    EXPECT_THAT(Calls("SetScreenSprite 70"), Contains("SetScreenSprite 70 iNTER 320 240 0 0 0 25"));

    // Opening it again while it is current does nothing at all.
    engine.calls.clear();
    EXPECT_EQ(game->ShowScreen(kScreenGameBar, 1), 0);
    EXPECT_TRUE(engine.calls.empty());

    // The menu does not stack its channels on top of the bar's. The bar is hidden and the count
    // starts again at 64, so seven buttons end at 64 + 3 * 7 = 85.
    EXPECT_EQ(game->ShowScreen(kScreenGeneralMenu, 1), 0);
    const Screen* menu = game->screens[kScreenGeneralMenu];
    ASSERT_EQ(menu->controls.size(), 7u);
    for (size_t i = 0; i < menu->controls.size(); ++i)
        ExpectChannels(*menu->controls[i], 64 + 3 * static_cast<int32_t>(i), "general menu button");
    EXPECT_EQ(g_spriteIdCounter, 85);
    EXPECT_EQ(Bar()->active, 0);

    engine.calls.clear();
    // Closing the menu shows the bar anew, and it must get exactly the channels it had before. Any
    // drift here would add up with each menu opened and closed.
    EXPECT_EQ(Close(kScreenGeneralMenu), 0);
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    ExpectChannels(Bar()->notebookButton, 64, "notebook again");
    ExpectChannels(Bar()->inventoryButton, 67, "inventory again");
    EXPECT_EQ(Bar()->firstLayer, 70);
    EXPECT_EQ(g_spriteIdCounter, 71);
    EXPECT_THAT(Calls("SetScreenSprite 70"), Contains("SetScreenSprite 70 iNTER 320 240 0 0 0 25"));
    // The two stacks differ in depth: the screen stack keeps an entry of -1 at the bottom for no
    // screen, while the channel stack has an entry for the open bar only.
    EXPECT_EQ(game->channelStack, std::vector<int32_t>{kFirstScreenChannel});
    EXPECT_EQ(game->screenStack.size(), 2u);
}

TEST_F(ScreenManagementTest, ClosingTheOnlyScreenLeavesNothingShown) {
    game->ShowScreen(kScreenGameBar, 1);
    engine.calls.clear();
    EXPECT_EQ(Close(kScreenGameBar), 0);
    EXPECT_EQ(g_currentScreen, -1);
    EXPECT_EQ(Bar()->active, 0);
    const std::vector<std::string> sprites = Calls("SetScreenSprite");
    // On a close the clear comes last, so the final 101 calls are checked. The min keeps the
    // iterator from running before the beginning when fewer were recorded; the helper then reports
    // the short list.
    ExpectAllChannelsCleared(std::vector<std::string>(sprites.end() - std::min<size_t>(101, sprites.size()), sprites.end()));
    EXPECT_EQ(g_spriteIdCounter, kFirstScreenChannel);
    EXPECT_TRUE(game->channelStack.empty());
    // This has to be an ASSERT, since the next line reads element 0.
    ASSERT_EQ(game->screenStack.size(), 1u);
    EXPECT_EQ(game->screenStack[0].screen, -1);

    // A close without a matching open pops nothing and leaves no screen current.
    EXPECT_EQ(Close(kScreenGameBar), 0);
    EXPECT_EQ(g_currentScreen, -1);
    EXPECT_EQ(g_spriteIdCounter, kFirstScreenChannel);
}

TEST_F(ScreenManagementTest, TheBarsCursorStateWaitsUnderTheMenus) {
    game->ShowScreen(kScreenGameBar, 1);
    // The numbers 3 and 4 differ from the menus' 1 and 0, so the checks can tell a restored state
    // from one the menu left behind.
    engine.Command({"QV_CURSOR_SET", "_ON_TEST", "3"});
    engine.Command({"QV_CURSOR_SET", "_ON_IDDLE", "4"});
    engine.Command({"QV_SPRITE_CURSOR", "torch", "5", "6"});

    game->ShowScreen(kScreenGeneralMenu, 1);
    // Opening a menu over the bar saves the bar's cursor state as one entry.
    EXPECT_EQ(game->cursorStack.size(), 1u);
    // The menus' own cursor numbers, and no sprite on the cursor.
    EXPECT_EQ(g_cursorOnIdle, 0);
    EXPECT_EQ(g_cursorOnTest, 1);
    EXPECT_TRUE(g_spriteCursor.name.empty());
    EXPECT_EQ(Calls("SetCursorSprite").back(), "SetCursorSprite null 0 0 0 0 -1 25");

    game->ShowScreen(kScreenOptionsMenu, 1);
    // A menu over a menu saves nothing more. The single entry is still the bar's, and it has to
    // survive the close of the options menu for the bar to get it back.
    EXPECT_EQ(game->cursorStack.size(), 1u);
    Close(kScreenOptionsMenu);
    EXPECT_EQ(g_currentScreen, kScreenGeneralMenu);
    EXPECT_EQ(game->cursorStack.size(), 1u);

    engine.calls.clear();
    Close(kScreenGeneralMenu);
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    EXPECT_TRUE(game->cursorStack.empty());
    EXPECT_EQ(g_cursorOnTest, 3);
    EXPECT_EQ(g_cursorOnIdle, 4);
    // Cursor slot 0 takes the idle number and slot 1 the test number, so the restored 4 and 3
    // arrive in that order.
    EXPECT_THAT(Calls("SelectCursor"), ElementsAre("SelectCursor 0 4", "SelectCursor 1 3"));
    EXPECT_EQ(g_spriteIdCounter, 71);
    // The cursor rule puts the held item on the cursor; nothing is held, so the script's sprite is gone.
    EXPECT_TRUE(g_spriteCursor.name.empty());
    EXPECT_EQ(Calls("SetCursorSprite").back(), "SetCursorSprite null 0 0 0 0 -1 25");
}

TEST_F(ScreenManagementTest, TheHeldItemLeavesTheCursorOnTheMenusOnly) {
    engine.Command({"ADD_ITEM", "KEY", "1"});
    engine.Command({"TAKE_ITEM", "KEY"});
    // Taking the item puts it on the cursor. Without that starting point the checks for a bare
    // cursor would prove nothing.
    ASSERT_EQ(g_spriteCursor.name, "KEY");
    game->ShowScreen(kScreenGameBar, 1);
    // The options menu is left out of this list because it shows the held item. It serves as the
    // screen on top instead.
    for (int32_t menu : {kScreenGeneralMenu, kScreenLoadMenu, kScreenSaveMenu, kScreenLetters, kScreenNotes}) {
        SCOPED_TRACE("screen " + std::to_string(menu));
        game->ShowScreen(menu, 1);
        EXPECT_TRUE(g_spriteCursor.name.empty());
        EXPECT_EQ(Calls("SetCursorSprite").back(), "SetCursorSprite null 0 0 0 0 -1 25");
        // The options menu over it carries the item; back on the menu the cursor is bare again.
        game->ShowScreen(kScreenOptionsMenu, 1);
        EXPECT_EQ(g_spriteCursor.name, "KEY");
        Close(kScreenOptionsMenu);
        // The cursor checks that follow only mean something on the right screen, so a wrong one
        // ends the test here.
        ASSERT_EQ(g_currentScreen, menu);
        EXPECT_TRUE(g_spriteCursor.name.empty());
        EXPECT_EQ(Calls("SetCursorSprite").back(), "SetCursorSprite null 0 0 0 0 -1 25");
        Close(menu);
        ASSERT_EQ(g_currentScreen, kScreenGameBar);
        EXPECT_EQ(g_spriteCursor.name, "KEY");
    }
}

// A script may close a screen other than the current one: the named screen is
// put away and the stacks still return to the screen below the current one.
TEST_F(ScreenManagementTest, ACloseHidesTheScreenItNames) {
    game->ShowScreen(kScreenGameBar, 1);
    game->ShowScreen(kScreenGeneralMenu, 1);
    // Runs the warp queued by opening the menu, so that whatever is queued afterwards comes from
    // the closes below.
    game->ProcessActions();
    const Screen* menu = game->screens[kScreenGeneralMenu];

    // Naming the hidden bar leaves the general menu shown, its warp kept.
    engine.Command({"DISPLAY", "0", "2"});
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    EXPECT_EQ(Bar()->active, 1);
    EXPECT_EQ(menu->active, 1);
    EXPECT_TRUE(QueuedActions().empty());

    // Naming the general menu now puts it away and takes its warp off.
    engine.Command({"DISPLAY", "0", "3"});
    EXPECT_EQ(g_currentScreen, -1);
    EXPECT_EQ(menu->active, 0);
    EXPECT_EQ(QueuedActions(), std::vector<int32_t>{kActionGoBack});
}

TEST_F(ScreenManagementTest, TheLockedInventoryRefusesEveryOpenButNotAClose) {
    game->ShowScreen(kScreenGameBar, 1);
    game->ShowScreen(kScreenInventory, 1);
    engine.Command({"LOCK"});
    engine.calls.clear();
    // Opening the inventory may have queued actions. Emptying the queues makes the later check
    // speak for the refused opens alone.
    game->actionQueues.clear();
    for (int32_t i = 0; i < kScreenCount; ++i) {
        // A refused open returns 0, as a successful one does. Only the unchanged current screen
        // shows the refusal, unlike an index outside the lists, which gives -1.
        EXPECT_EQ(game->ShowScreen(i, 1), 0) << i;
        EXPECT_EQ(g_currentScreen, kScreenInventory) << i;
    }
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(game->actionQueues.empty());

    // The close goes on and shows the bar below again.
    EXPECT_EQ(Close(kScreenInventory), 0);
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    EXPECT_EQ(Bar()->active, 1);
    EXPECT_EQ(g_spriteIdCounter, 71);
    // The inventory has a warp of its own to leave and the bar has none to enter, so a lone GoBack
    // is queued.
    EXPECT_EQ(QueuedActions(), std::vector<int32_t>{kActionGoBack});
    EXPECT_EQ(Close(kScreenGameBar), 0);
    EXPECT_EQ(g_currentScreen, -1);
}

TEST_F(ScreenManagementTest, IndicesOutsideTheListsChangeNothing) {
    game->ShowScreen(kScreenGameBar, 1);
    engine.calls.clear();
    const struct {
        bool popup;
        int32_t index;
        // The count is the first index past the end, and -1 is also the value that means no
        // current screen or popup, so it must not pass as a valid index.
        uint8_t show;
    } cases[] = {{false, kScreenCount, 1}, {false, kScreenCount, 0}, {false, -1, 1}, {false, -1, 0},
                 {true, kPopupCount, 1},   {true, kPopupCount, 0},   {true, -1, 1},   {true, -1, 0}};
    for (const auto& c : cases) {
        // A valid close clears the button state. Here it must still be 1 at the end, which shows
        // that a bad index is turned away before anything is changed.
        g_mouseButtons = 1;
        const int32_t result = c.popup ? game->ShowPopup(c.index, c.show) : game->ShowScreen(c.index, c.show);
        EXPECT_EQ(result, -1) << (c.popup ? "popup " : "screen ") << c.index << " show " << int(c.show);
    }
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_EQ(g_mouseButtons, 1u);
    EXPECT_EQ(g_spriteIdCounter, 71);
    EXPECT_TRUE(engine.calls.empty());
    g_mouseButtons = 0;
}

TEST_F(ScreenManagementTest, PopupsTakeNoChannelsNoStackAndNoWarp) {
    game->ShowScreen(kScreenGameBar, 1);
    game->ShowScreen(kScreenGeneralMenu, 1);
    game->ProcessActions();
    // The sizes are taken with two screens open and compared after the popup has been opened
    // twice, so a push by either open would show.
    const size_t screens = game->screenStack.size(), channels = game->channelStack.size(),
                 cursors = game->cursorStack.size();

    EXPECT_EQ(game->ShowPopup(kPopupQuit, 1), 0);
    EXPECT_EQ(g_currentPopup, kPopupQuit);
    EXPECT_EQ(game->popups[kPopupQuit]->active, 1);
    EXPECT_EQ(game->modalPopup, 1);
    EXPECT_EQ(game->ShowPopup(kPopupQuit, 1), 0);
    // Still the general menu's value: popups got their channels when the game was made, so showing
    // one takes none from the counter.
    EXPECT_EQ(g_spriteIdCounter, 85);
    EXPECT_EQ(game->screenStack.size(), screens);
    EXPECT_EQ(game->channelStack.size(), channels);
    EXPECT_EQ(game->cursorStack.size(), cursors);
    EXPECT_TRUE(game->actionQueues.empty());
    EXPECT_EQ(g_currentScreen, kScreenGeneralMenu);

    // Closing any popup leaves none current.
    EXPECT_EQ(game->ShowPopup(kPopupSave, 0), 0);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_EQ(game->ShowPopup(kPopupQuit, 0), 0);
    EXPECT_EQ(game->popups[kPopupQuit]->active, 0);
    EXPECT_EQ(game->modalPopup, 0);
    EXPECT_EQ(g_spriteIdCounter, 85);
    EXPECT_TRUE(game->actionQueues.empty());
}

TEST_F(ScreenManagementTest, AWarpScreenOverAWarpScreenGoesBackFirst) {
    game->ShowScreen(kScreenGameBar, 1);
    // Gives the game a warp to come back to. Each GoBack below has to undo exactly one GotoWarp
    // for the last close to end in Hall.vr.
    snprintf(g_currentWarp, sizeof g_currentWarp, "Hall.vr");
    game->ShowScreen(kScreenGeneralMenu, 1);
    game->ProcessActions();
    engine.calls.clear();

    game->ShowScreen(kScreenOptionsMenu, 1);
    // The general menu's warp is left before the new one is entered, so the path is Hall,
    // General_Menu, Hall, Options_Menu. Without the GoBack first, the history would grow with each
    // menu and a single GoBack could not reach Hall.vr.
    EXPECT_EQ(QueuedActions(), (std::vector<int32_t>{kActionGoBack, kActionGotoWarp}));
    game->ProcessActions();
    EXPECT_THAT(Calls("Go"), ElementsAre("GoBack", "GotoWarp Options_Menu.vr"));
    EXPECT_STREQ(g_currentWarp, "Options_Menu.vr");

    engine.calls.clear();
    Close(kScreenOptionsMenu);
    game->ProcessActions();
    // Closing does the same in reverse: back to Hall.vr, then into the warp of the menu that is
    // shown again.
    EXPECT_THAT(Calls("Go"), ElementsAre("GoBack", "GotoWarp General_Menu.vr"));
    engine.calls.clear();
    Close(kScreenGeneralMenu);
    game->ProcessActions();
    EXPECT_THAT(Calls("Go"), ElementsAre("GoBack"));
    EXPECT_STREQ(g_currentWarp, "Hall.vr");
    EXPECT_TRUE(game->warpHistory.empty());
}

TEST_F(ScreenManagementTest, TheBlankScreenHandsAllChannelsBackAndShowsNothing) {
    game->ShowScreen(kScreenGameBar, 1);
    game->actionQueues.clear();
    EXPECT_EQ(game->ShowScreen(kScreenBlank, 1), 0);
    EXPECT_EQ(g_currentScreen, kScreenBlank);
    // The counter drops to 0, not to 64, and the screen stays inactive although it is the current
    // one.
    EXPECT_EQ(g_spriteIdCounter, 0);
    EXPECT_EQ(game->screens[kScreenBlank]->active, 0);
    EXPECT_TRUE(game->actionQueues.empty());

    Close(kScreenBlank);
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    // The bar gets 64 to 70 again although the counter stood at 0, so its start cannot come from
    // where the blank screen left the counter.
    EXPECT_EQ(Bar()->firstLayer, 70);
    EXPECT_EQ(g_spriteIdCounter, 71);
    EXPECT_TRUE(game->actionQueues.empty());
}

TEST_F(ScreenManagementTest, TheNotebookButtonOpensTheGeneralMenuThroughTheQueue) {
    game->ShowScreen(kScreenGameBar, 1);
    snprintf(g_currentWarp, sizeof g_currentWarp, "Hall.vr");
    // The press alone must leave the bar current. The calls are cleared after it, so the GotoWarp
    // found below belongs to the release.
    Frame(155, 429, 1);
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    engine.calls.clear();
    Frame(155, 429, 0);
    // The click queued action 1, which ran later in the same frame, and then the menu's warp.
    EXPECT_EQ(g_currentScreen, kScreenGeneralMenu);
    // The warp the player was in is kept before the menu's warp replaces it in g_currentWarp.
    EXPECT_STREQ(game->notebookWarp, "Hall.vr");
    EXPECT_EQ(game->thumbnail.width, 135);
    EXPECT_THAT(Calls("GotoWarp"), ElementsAre("GotoWarp General_Menu.vr"));
    EXPECT_STREQ(g_currentWarp, "General_Menu.vr");
}

TEST_F(ScreenManagementTest, TheInventoryButtonsOpenTheInventoryAtOnce) {
    // Both bars have their inventory button under the same point, so one click position serves for
    // both.
    for (int32_t bar : {kScreenGameBar, kScreenInventoryBar}) {
        game->ShowScreen(bar, 1);
        Click(65, 425);
        EXPECT_EQ(g_currentScreen, kScreenInventory) << bar;
        Close(kScreenInventory);
        EXPECT_EQ(g_currentScreen, bar);
        // Leaves no screen open, so the second bar starts from the same state as the first.
        Close(bar);
    }
}

TEST_F(ScreenManagementTest, IsOverControlSeesTheCurrentScreensControls) {
    // With no screen open the current index is -1, and the call has to answer false without
    // looking up a screen.
    EXPECT_FALSE(game->IsOverControl(155, 429));
    game->ShowScreen(kScreenGameBar, 1);
    EXPECT_TRUE(game->IsOverControl(155, 429));
    // The left edge belongs to the button: x = 133 hits and x = 132 misses.
    EXPECT_TRUE(game->IsOverControl(133, 405));  // the notebook button's corner
    EXPECT_FALSE(game->IsOverControl(132, 405));
    EXPECT_TRUE(game->IsOverControl(96, 459));  // the inventory button's corner
    game->ShowScreen(kScreenGeneralMenu, 1);
    // The same point hit the bar's button a moment ago. A screen hidden under the current one no
    // longer counts.
    EXPECT_FALSE(game->IsOverControl(155, 429));
    EXPECT_TRUE(game->IsOverControl(388, 326));  // back
}

// The window procedure keeps a press over any control of the screen, whatever its state.
TEST_F(ScreenManagementTest, IsOverControlCountsHiddenAndDisabledControls) {
    game->ShowScreen(kScreenGameBar, 1);
    const struct {
        ControlFlags flags;
        // Each case drops the visible bit, the enabled bit or both. The hit test must go by the
        // rectangle alone.
        const char* what;
    } cases[] = {{ControlEnabled | ControlLabel, "hidden"},
                 {ControlVisible | ControlLabel, "disabled"},
                 {0, "hidden and disabled"}};
    for (const auto& c : cases) {
        Bar()->notebookButton.flags = c.flags;
        Bar()->inventoryButton.flags = c.flags;
        EXPECT_TRUE(game->IsOverControl(155, 429)) << c.what;
        EXPECT_TRUE(game->IsOverControl(65, 425)) << c.what;
        // A point away from both buttons, so a test that answered true everywhere would fail.
        EXPECT_FALSE(game->IsOverControl(320, 200)) << c.what;
    }
}

TEST_F(ScreenManagementTest, TheLettersScreenGoesToItsWarpWithTheMenuCursors) {
    game->ShowScreen(kScreenGameBar, 1);
    game->ShowScreen(kScreenGeneralMenu, 1);
    game->ProcessActions();
    // Changes the idle cursor while a menu is open. Opening the letters screen must set it back to
    // 0 instead of carrying the 4 over.
    engine.Command({"QV_CURSOR_SET", "_ON_IDDLE", "4"});
    engine.calls.clear();
    game->ShowScreen(kScreenLetters, 1);
    EXPECT_THAT(Calls("SelectCursor"), ElementsAre("SelectCursor 0 0", "SelectCursor 1 1"));
    game->ProcessActions();
    // The general menu's warp was already entered, so it is left first and the letters' warp
    // follows.
    EXPECT_THAT(Calls("Go"), ElementsAre("GoBack", "GotoWarp letter_inventory.vr"));
    // With no controls its mouse handling only hands the cursor state to the engine again.
    engine.calls.clear();
    Frame(100, 100, 1);
    EXPECT_THAT(Calls("Select"), ElementsAre("SelectCursor 0 0", "SelectCursor 1 1"));
}

TEST_F(ScreenManagementTest, GotoWarpOpensTheRealScreensByTheirWarps) {
    game->ShowScreen(kScreenGameBar, 1);
    const struct {
        const char* warp;
        int32_t screen;
    } cases[] = {{"General_Menu.vr", kScreenGeneralMenu}, {"Load_Menu.vr", kScreenLoadMenu},
                 {"letter_inventory.vr", kScreenLetters},  {"Notes_Menu.vr", kScreenNotes}};
    for (const auto& c : cases) {
        // The script names only a warp, and the screen belonging to it becomes current during the
        // command.
        engine.Command({"QV_GOTO_WARP", c.warp});
        EXPECT_EQ(g_currentScreen, c.screen) << c.warp;
        // Without a second argument DISPLAY 0 closes the current screen, so each case starts from
        // the bar again.
        engine.Command({"DISPLAY", "0"});
        EXPECT_EQ(g_currentScreen, kScreenGameBar) << c.warp;
    }
}

// A window standing in for the engine's: its procedure records the close
// message and the popup that was current when it came.
class EngineWindow {
public:
    EngineWindow() {
        // The static makes registration happen once per process. RegisterClassA fails for a name
        // that is already registered, so a second window would otherwise get no valid atom.
        static ATOM atom = Register();
        // The count outlives the object, so each new window starts it at zero. popupAtClose is not
        // reset and means something only once a close has been counted.
        closes() = 0;
        // The atom stands in for the class name. Without WS_VISIBLE the window never appears on
        // the desktop.
        handle = CreateWindowA(MAKEINTATOM(atom), "engine", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    }
    ~EngineWindow() {
        // The handle is null when creation failed. DestroyWindow sends no WM_CLOSE, so the cleanup
        // does not add to the count.
        if (handle)
            DestroyWindow(handle);
    }
    // The window procedure is static and gets no object, so the count lives in a function-local
    // static that both it and the tests can reach.
    static int& closes() {
        static int count = 0;
        return count;
    }
    // Starts at 0, so a -1 read by a test must have been written by the window procedure.
    static int& popupAtClose() {
        static int popup = 0;
        return popup;
    }
    HWND handle = nullptr;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        // WM_CLOSE must not reach DefWindowProcA, which would destroy the window while the test
        // still uses it.
        if (message == WM_CLOSE) {
            ++closes();
            popupAtClose() = g_currentPopup;
            return 0; // the window stays for the test
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
    static ATOM Register() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Procedure;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "UiScreensEngineWindow";
        return RegisterClassA(&wc);
    }
};

TEST_F(ScreenManagementTest, OkOfTheQuitPopupClosesItAndQuitsBeforeReturning) {
    EngineWindow window;
    ASSERT_NE(window.handle, nullptr);
    engine.window = window.handle;
    ASSERT_TRUE(InstallWndProc(&engine));

    game->ShowScreen(kScreenMainMenu, 1);
    game->ShowPopup(kPopupQuit, 1);
    Click(286, 267);
    // The test runs no message loop of its own after the click, so the close message must have
    // been handled by the time Click returns.
    EXPECT_EQ(EngineWindow::closes(), 1);
    // The popup was already gone when the message arrived, so the order is close the popup first,
    // then quit.
    EXPECT_EQ(EngineWindow::popupAtClose(), -1);
    EXPECT_EQ(g_quitFlag, 1);
    EXPECT_EQ(game->modalPopup, 0);
    EXPECT_EQ(game->popups[kPopupQuit]->active, 0);
}

TEST_F(ScreenManagementTest, OkOfTheLoadAndSavePopupsClosesThemWithoutQuitting) {
    EngineWindow window;
    engine.window = window.handle;
    ASSERT_TRUE(InstallWndProc(&engine));
    const struct {
        int32_t popup;
        GameCallback ok;
    } cases[] = {{kPopupLoad, GameCallback::Of(&Game::OnLoadConfirmed)},
                 {kPopupSave, GameCallback::Of(&Game::OnSaveConfirmed)}};
    game->ShowScreen(kScreenGameBar, 1);
    game->ShowScreen(kScreenGeneralMenu, 1);
    for (const auto& c : cases) {
        const ConfirmPopup* popup = static_cast<const ConfirmPopup*>(game->popups[c.popup]);
        // Ties each OK button to its handler, so the clicks below exercise the load and save
        // callbacks and not the quit one.
        EXPECT_EQ(popup->okButton.onClick.operation, c.ok.operation) << c.popup;
        EXPECT_EQ(popup->okButton.onClick.word3, 0) << c.popup;
        game->ShowPopup(c.popup, 1);
        Click(286, 267);
        EXPECT_EQ(g_currentPopup, -1) << c.popup;
        EXPECT_EQ(game->modalPopup, 0) << c.popup;
        EXPECT_EQ(g_currentScreen, kScreenGeneralMenu) << c.popup;
    }
    // Checked once after both popups. The window's constructor reset the count, so closes from
    // another test cannot show up here.
    EXPECT_EQ(EngineWindow::closes(), 0);
    EXPECT_EQ(g_quitFlag, 0);
}

} // namespace
