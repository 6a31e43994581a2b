// The four user options that the options menu edits and the game context carries.
#pragma once

#include <stdint.h>

// "Show Notes": messages show their text and play their voice while set.
extern uint8_t g_optShowMessages;
// Volume of the game's music, 0..1.
extern float g_optMusicVolume;
// Volume of the game's sounds, voices and the pick-up sound, 0..1.
extern float g_optSoundVolume;
// The engine's panorama filtering, 0..2.
extern int32_t g_optFilterMode;
