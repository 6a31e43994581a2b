// The process's one engine, as the game's code reaches it.
#pragma once

#include "Engine.h"

// Set by the game object's constructor; read by everything that draws or plays.
extern Engine* g_engine;
