// Deferred actions: work that a command, a click or a screen change asks for
// and that the next frame's update performs.
#pragma once

#include <stdint.h>
#include <vector>

#include "config/DataPaths.h"

enum ActionType : int32_t {
    kActionShowScreen = 1,     // screen index, show
    kActionGotoWarp = 3,       // pointer to a warp name, owned by the caller
    kActionRestoreView = 4,    // the context's view
    kActionGoBack = 5,
    kActionEndRun = 7,         // ends the run for quitting once no frame is pending
    kActionReloadSprites = 9,
    kActionRestoreSounds = 10, // pointer to a sound map, owned by the caller
    kActionRestoreMusic = 11,  // pointer to a music map, owned by the caller
};

// One deferred action; pointer arguments are kept as pointers, not copies.
struct Action {
    int32_t type;
    std::vector<intptr_t> args;
};

typedef std::vector<Action> ActionQueue;

// Index of the queue that PushAction appends to; 0 while no actions run.
extern uint32_t g_actionCursor;
// Set once by Game::Quit; the game's loops stop on it.
extern uint8_t g_quitFlag;
// The warp last entered through the actions 3 and 5.
extern char g_currentWarp[kPathMax];
// A button is held this frame, as the open screen sees it (core/HeldButton.h).
extern uint8_t g_mouseDown;
// A button was held last frame and is not now, as the open screen sees it.
extern uint8_t g_mouseReleased;
// Seconds a shown message stays (0 or below: no time-out), and when it started.
extern float g_messageTimeout;
extern float g_messageShownAt;
