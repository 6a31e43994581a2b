/*
 * Gives the options their starting values: notes on, volumes full.
 */
#include "config/Options.h"

uint8_t g_optShowMessages = 1;
float g_optMusicVolume = 1.0f;
float g_optSoundVolume = 1.0f;
int32_t g_optFilterMode = 1;
