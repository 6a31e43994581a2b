/*
 * Defines the flag that ReadSaveBody sets and ApplyLoadedContext clears.
 */
#include "save/GameContext.h"

uint8_t g_loadPending = 0;
