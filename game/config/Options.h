// The four user options that the options menu edits and the game context carries.
#pragma once

#include <stdint.h>

// "Show Notes": messages show their text and play their voice while set.
extern uint8_t g_optShowMessages;
// The ranges of the options, as the options menu's sliders give them.
const float kLeastVolume = 0.0f;
const float kMostVolume = 1.0f;
const int32_t kLeastFilterMode = 0;
const int32_t kMostFilterMode = 2;

// Volume of the game's music, 0..1.
extern float g_optMusicVolume;
// Volume of the game's sounds, voices and the pick-up sound, 0..1.
extern float g_optSoundVolume;
// The engine's panorama filtering, 0..2.
extern int32_t g_optFilterMode;
