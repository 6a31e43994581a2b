// The game's movies: the level's QV_PLAY_MOVIE and the credits.
#pragma once

#include "Engine.h"

/// PlayMovie(path, track, 0), blocking until the movie ends or is stopped; a press or release made
/// while it played then acts on nothing (the button still held, if any, is disowned).
void PlayGameMovie(Engine* engine, const char* path, int track);
