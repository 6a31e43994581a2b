// The game context: what a save or "SAVE_CONTEXT" captures and a load applies.
#pragma once

#include <stdint.h>

#include "config/DataPaths.h"

struct GameContext {
    uint8_t showMessages = 0;
    float yaw = 0, pitch = 0, fov = 0; // the view as the engine reports it (radians)
    float musicVolume = 0, soundVolume = 0;
    int32_t filterMode = 0;
    char warp[kPathMax] = "";  // the warp to return to
    int32_t level = -1;        // the level the context belongs to; -1 until captured or loaded
    // The remembered sounds and music, the gauge and the message counters join
    // when saving and loading land.
};

// A loaded context waits to be applied.
extern uint8_t g_loadPending;
