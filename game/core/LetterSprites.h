// The letters table: the letter pictures and the script variables of their state.
#pragma once

#include "core/Level.h"

const int kLetterCount = 36;

// Picture stem, sprite and variable name, value (-1.0: leave the variable alone).
extern LevelVariable g_letterSprites[kLetterCount];

// Every letter value back to -1.0, then each variable's value given to the
// first row of the same name ignoring case.
void ApplyLevelVarsToLetters(const std::vector<LevelVariable>& vars);
