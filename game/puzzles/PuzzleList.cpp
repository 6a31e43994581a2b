// The puzzle list and its look-ups.
#include "puzzles/Puzzle.h"
#include "puzzles/Puzzles.h"

std::vector<Puzzle> g_puzzleList;

int32_t FindPuzzle(const std::string& name) {
    // Names compare case-sensitively, so CREATE_PUZZLE redefines an entry in place only when the
    // spelling matches exactly.
    for (size_t i = 0; i < g_puzzleList.size(); ++i)
        if (g_puzzleList[i].name == name)
            return static_cast<int32_t>(i);
    return -1;
}

// When puzzles share an element, the one earliest in the list takes every set made through it.
int32_t FindPuzzleWithElement(const std::string& element, size_t* at) {
    for (size_t i = 0; i < g_puzzleList.size(); ++i) {
        const std::vector<std::string>& elements = g_puzzleList[i].elements;
        for (size_t k = 0; k < elements.size(); ++k)
            if (elements[k] == element) {
                if (at)
                    *at = k;
                return static_cast<int32_t>(i);
            }
    }
    // Here at stays unwritten, so callers test the index first.
    return -1;
}

void ClearPuzzles() {
    g_puzzleList.clear();
}
