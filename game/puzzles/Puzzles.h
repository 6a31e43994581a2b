// The puzzles: named combinations of script variables that the level scripts
// define, set and test.
#pragma once

#include <stdint.h>
#include <stdio.h>

/// Removes every puzzle (the level end).
void ClearPuzzles();
/// Writes the puzzles' share of a save body. 0, or a negative code.
int32_t SavePuzzles(FILE* stream);
/// Replaces the puzzles from the share. 0, or a negative code.
int32_t LoadPuzzles(FILE* stream);
/// Reads the share exactly as LoadPuzzles does, with the same codes, and changes nothing.
int32_t CheckPuzzles(FILE* stream);
