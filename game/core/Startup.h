// The game's start-up glue to the engine: set-up, the frame hooks and the
// start level of the command line.
#pragma once

#include <stdint.h>

#include "Engine.h"

// The start level of the command line: -1 when it is empty, else its leading
// decimal number (0 when it begins with none); a negative number gives -1.
int ParseStartLevel(const char* commandLine);

// Subclasses the engine's window, hands over the command table and the frame
// hooks, creates g_game and sets the view limits. The engine must be initialised.
void SetupEngine(Engine* engine);

// Frame-begin hook: the game object's frame, the gauge, the value timers, then the animation
// watches. Returns 0.
int OnFrameBegin(Engine* engine);
// Frame-end hook: lets the game object count down a queued end of the run. Returns 0.
int OnFrameDraw(Engine* engine, int unused1, int unused2, int unused3);

// Destroys the game object when there is one and leaves g_game null.
void DestroyGame();

// Tells the user that the engine could not be created.
void ShowNoEngineError();
