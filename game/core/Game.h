// The single game object: its data, the menu and level loops, the deferred
// actions and the screen changes.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/CursorState.h"
#include "Engine.h"
#include "gfx/Font.h"
#include "save/GameContext.h"
#include "gfx/Image.h"
#include "inventory/TorchState.h"
#include "core/Level.h"
#include "ui/Screen.h"
#include "ui/ScreenIndex.h"
#include "TextTable.h"

// A current screen and popup pair, as the screen changes save it.
struct ScreenState {
    int32_t screen;
    int32_t popup;
};



class Game {
public:
    // Settles the data paths and builds everything the game needs before the first script runs.
    Game(Engine* engine, const char* levelMsgsName);
    // Destroys the screens and popups, deletes the temporary pictures and drops the actions.
    ~Game();

    // The outer loop: menu script, then the levels; returns 0 when the player has quit.
    int Run(int startLevel);
    // Plays the levels from first on, until the last ends, the menu is asked for or the player quits. Returns 0.
    int PlayLevels(int32_t first);
    // Runs one script, then drops every action its run left queued: none reaches the next run.
    void RunScriptAlone(const char* folder, const char* script);

    // The settling of the data paths: 1 the program folder, 2 the temporary folder, 3 the common
    // messages from the common root qv.ini gave, 4-9 SettleRoots.
    void SettleDataPaths();
    // Writes "<source root>\<level>\data\<language code>\<file>" for the current level into dest.
    char* LevelDataPath(char* dest, const char* file);
    // Writes "<data root>\<level>\<file>" for the current level, or "<data root>\<file>" while none runs, into dest.
    char* LevelFilePath(char* dest, const char* file);
    // The folder name of the level that runs; null while the menu runs.
    const char* CurrentLevelName() const;

    // Shows text in overlay slot 0..2 (slot 0 on the notepad), or hides the slot for an empty text. Always 0.
    int ShowText(int slot, const char* text, int8_t colourCode, int fontCode, int x, int y, int width, int height);
    // Captures the screen into thumbnail, 135 x 120. 0, or the failing call's error code.
    DWORD CaptureThumbnail();

    // Queues an action; a1 is an i32 or a pointer, a2 the show flag of type 1. Returns 0.
    int32_t PushAction(int32_t type, intptr_t a1 = 0, uint8_t a2 = 0);
    // Runs every queued action, keeping a quit that still waits. Returns 0.
    int32_t ProcessActions();
    // Drops every queued action; the cursor goes back to 0. Returns 0.
    int32_t ClearActions();
    // Sets the quit flag and queues the end of the run, one frame late.
    void Quit();
    // The per-frame update, from the frame-begin hook. Returns 0.
    int OnFrame();
    // After each drawn frame: counts down a queued end of the run.
    void OnTransitionDone();
    // True when (x, y) lies on a control of the open screen.
    bool IsOverControl(int x, int y);

    // Creates the eleven screens in index order.
    void BuildScreens();
    // Creates the three confirmation popups.
    void BuildPopups();
    // Opens (show not 0) or closes a screen. -1 for a bad index, else 0.
    int32_t ShowScreen(int32_t index, uint8_t show);
    // Pushes the current screen and popup.
    void PushScreenState();
    // Pops the screen and popup pair pushed last back into g_currentScreen and g_currentPopup; nothing when none is.
    void PopScreenState();
    // Pushes g_spriteIdCounter.
    void PushSpriteIdCounter();
    // Pops g_spriteIdCounter; nothing when none is pushed.
    void PopSpriteIdCounter();
    // Pushes the cursor state.
    void PushCursorState();
    // Pops the cursor state and hands it to the engine; nothing when none is pushed.
    void PopCursorState();

    // The game context and the save body.
    /// The current level's variables, the options, the notebook's warp and the view into context;
    /// nothing while no level runs.
    void CaptureContext();
    /// Applies a loaded context in the running level; nothing unless g_loadPending is set.
    void ApplyLoadedContext();
    /// Writes the save body after the header. 0 (also for a null file), or the first failing field's code.
    int32_t WriteSaveBody(FILE* file);
    /// Reads the whole save body and, only when all of it is sound, applies it or starts the switch to its
    /// level. 0 (also for a null file), or the first failing field's code with nothing applied.
    int32_t ReadSaveBody(FILE* file);

    // Opens (show not 0) or closes a popup. -1 for a bad index, else 0.
    int32_t ShowPopup(int32_t index, uint8_t show);

    // The controls' on-hover callback: cursor number 1 becomes the normal cursor.
    void DefaultHoverCallback();
    // Game bar buttons: the general menu through the action queue (warp and thumbnail kept first); the inventory.
    void OnNotebookButton();
    void OnInventoryButton();
    // Menu buttons: close the current screen; open screens 8, 9, 6, 5, 4; the quit popup; close the popup.
    void OnBackButton();
    void OnLettersButton();
    void OnNotesButton();
    void OnSaveButton();
    void OnLoadButton();
    void OnOptionsButton();
    void OnQuitButton();
    void OnPopupCancel();
    // Plays "credits.4xm" from the data root; returns when it ends.
    void OnCreditsButton();
    // Closes the menu and goes through "LoadBack.vr", which ends the menu run.
    void OnNewGameButton();
    // The popups' OK: each closes the current popup; quit then sends the close message to the
    // engine's window, which is handled (Quit) before it returns.
    void OnQuitConfirmed();
    void OnLoadConfirmed();
    void OnSaveConfirmed();
    // The notes arrows: screen 9 one page back / forward.
    void OnNotesPageBack();
    void OnNotesPageForward();
    // The inventory arrows: scroll screen 7 one row.
    void OnInventoryScrollUp();
    void OnInventoryScrollDown();
    // The item rules, each (clicked item, held item or null) -> use result bits.
    int32_t UseBag(Item* bag, Item* held);
    int32_t UseNoteBag(Item* noteBag, Item* held);
    int32_t UseWineStick(Item* stick, Item* held);
    int32_t UseWineStick2(Item* stick, Item* held);
    int32_t UseLampWithBottle(Item* lamp, Item* held);
    int32_t UseAxe(Item* axe, Item* held);
    int32_t UseLamp(Item* lamp, Item* held);
    // The gauge check of a lit torch: -1 nothing to watch, 0 go on, 1 solved, 2 time is up.
    int32_t TorchTimerTick(float elapsed);

    // Option callbacks of the options menu's sliders and check box.
    void OnMusicVolumeChanged(float value);
    void OnSoundVolumeChanged(float value);
    void OnFilterModeChanged(float value);
    void OnShowMessagesChanged(uint8_t state);

    // Set while a confirmation popup is shown: the screen then gets no mouse input.
    uint8_t modalPopup = 0;
    // Frames that a queued end of the run still waits.
    int32_t pendingFrames = 0;
    // The first of the three screen sprite channels of the text slots.
    int32_t textChannel = 0;
    // The message font, sheet "Courier8_14".
    Font font;
    // The last screen capture for a save.
    Image thumbnail;
    // The message table in force: the common one, then each level's from its start.
    TextTable messages;
    // The eleven screens in index order; owned.
    std::vector<Screen*> screens;
    // The three confirmation popups in index order; owned.
    std::vector<Screen*> popups;
    // The saved or captured game context.
    GameContext context;
    // The cursor states pushed by the screen changes.
    std::vector<CursorState> cursorStack;
    // The screen and popup pairs pushed by the screen changes.
    std::vector<ScreenState> screenStack;
    // The sprite channel counters pushed by the screen changes.
    std::vector<int32_t> channelStack;
    // Warp names to go back to, last in first out.
    std::vector<std::string> warpHistory;
    // The warp remembered when the notebook opens.
    char notebookWarp[kPathMax] = "";
    // The deferred actions: queue k + 1 takes what the work of queue k queues.
    std::vector<ActionQueue> actionQueues;
    // The five level records, index 0..4.
    std::vector<Level> levels;
    // Index of the level whose script runs; -1 while the menu script runs.
    int32_t currentLevel = -1;
    // The torch puzzle.
    TorchState torch;

private:
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Performs one action; false when it must wait for a later frame.
    bool RunAction(const Action& action);
    // Clears screen channels 0 to 100.
    void ClearScreenChannels();
    // The cursor sprite for screen index: none on the menus, else the held item's.
    void ApplyCursorRule(int32_t index);
    // The level-end reset of the letters, items, notes, timers and puzzles.
    void ResetLevelState();

    // Counts every ClearActions, so ProcessActions sees a clearing made while it runs.
    uint32_t clearCount = 0;
};

// The one game object; null until SetupEngine has created it.
extern Game* g_game;

// Index of the open screen, -1 for none; index of the open popup, -1 for none.
extern int g_currentScreen;
extern int g_currentPopup;
// The next free screen sprite channel (40 at start).
extern int32_t g_spriteIdCounter;

// The level message file name given to the constructor ("Msgs.txt").
extern std::string g_levelMsgsName;
// Set by "MAIN_MENU": the level loop returns to the menu.
extern uint8_t g_backToMenuFlag;
// While 1 the next level end resets the letters, items, notes, timers and puzzles.
extern uint8_t g_levelEndReset;
