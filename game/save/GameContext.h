// The game context: what a save or "SAVE_CONTEXT" captures and a load applies.
#pragma once

#include <stdint.h>

#include <vector>

#include "audio/RememberedSounds.h"
#include "config/DataPaths.h"
#include "timers/GaugeState.h"

struct GameContext {
    uint8_t showMessages = 0;          // the "Show Notes" option
    float yaw = 0, pitch = 0, fov = 0; // the view as the engine reports it (radians)
    float musicVolume = 0, soundVolume = 0;
    int32_t filterMode = 0;
    char warp[kPathMax] = "";             // the warp to return to
    int32_t level = -1;                   // the level the context belongs to; -1 until captured or loaded
    SoundMap sounds;                      // the looping sounds read from a save file
    SoundMap music;                       // the music read from a save file
    GaugeState gauge;                     // the gauge read from a save file
    std::vector<int32_t> messageCounters; // the remaining-display counts of the level's messages
};

// A loaded context waits to be applied.
extern uint8_t g_loadPending;
