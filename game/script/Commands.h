// The game's script commands.
#pragma once

#include <string>
#include <vector>

#include "config/DataPaths.h"
#include "Engine.h"

const int kGameCommandCount = 45;

// The game's command table: 45 rows, then a row whose word is null.
extern const ScriptCommand g_gameCommands[kGameCommandCount + 1];

// Fires at most one animation watch a frame, from the frame-begin hook.
void CheckAnimWatches(Engine* engine);
// Drops every animation watch.
void ClearAnimWatches();

// A script variable watched until it turns non-zero, and the zone it then fires.
struct AnimWatch {
    std::string variable;
    int32_t zone;
};
// The watches in the order they were made.
extern std::vector<AnimWatch> g_animWatches;
// The names loaded by "SPRITE_LOADV"; a name's position is its number. Never cleared.
extern std::vector<std::string> g_spriteNameList;
// The warp name that "QV_GOTO_WARP" last queued.
extern char g_gotoWarpName[kPathMax];
