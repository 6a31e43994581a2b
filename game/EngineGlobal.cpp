/*
 * Holds the shared engine pointer, null until code elsewhere assigns it.
 */
#include "EngineGlobal.h"

Engine* g_engine = nullptr;
