// The engine's own script commands, looked up before the game's.
#pragma once

#include "Script.h"

class PanoramaEngine;

// Runs line when its command word is one of the engine's; *result is 1 when
// the block ends. False when the word is not an engine command.
bool RunEngineCommand(PanoramaEngine& engine, const ScriptLine& line, int* result);
