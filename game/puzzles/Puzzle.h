// The puzzle list: each puzzle names script variables (its elements) with one
// solution value each; the variable named like the puzzle counts its solves.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "Engine.h"

/// A puzzle's type: any order, fixed order; other types are left alone by every element command.
const int32_t kPuzzleAnyOrder = 0;
const int32_t kPuzzleFixedOrder = 1;

struct Puzzle {
    std::string name; ///< also the script variable raised on each solve
    int32_t type = kPuzzleAnyOrder;
    std::vector<std::string> elements; ///< script variable names, in the order the script gave them
    std::vector<int32_t> solution;     ///< one value per element, same order
};

/// Every puzzle, in creation order.
extern std::vector<Puzzle> g_puzzleList;

/// Position of the first puzzle named exactly so; -1.
int32_t FindPuzzle(const std::string& name);
/// Position of the first puzzle whose elements hold element; -1. *at (when not null) gets the
/// element's first position in it.
int32_t FindPuzzleWithElement(const std::string& element, size_t* at);

/// Sets element to value under the rules of the first puzzle holding it, raising the puzzle's
/// variable when all its elements then hold their solution; nothing when no puzzle holds it.
void SetPuzzleElement(Engine* engine, const std::string& element, int32_t value);
