/*
 * Holds the engine pointer, null until a Game is constructed.
 */
#include "core/EngineGlobal.h"

Engine* g_engine = nullptr;
