// Setting a puzzle element: the rules of the any-order and fixed-order
// puzzles, and the solve that raises the puzzle's variable.
#include "puzzles/Puzzle.h"
#include "script/Operand.h"

namespace {

// True when each element's variable holds its solution value.
bool AllSolved(Engine* engine, const Puzzle& puzzle) {
    for (size_t i = 0; i < puzzle.elements.size(); ++i)
        if (Operand(puzzle.elements[i].c_str(), engine).value != static_cast<float>(puzzle.solution[i]))
            return false;
    return true;
}

// Any order: the element takes any value; solved when every element holds its solution.
bool SetAnyOrder(Engine* engine, const Puzzle& puzzle, const std::string& element, int32_t value) {
    Operand(element.c_str(), engine).Set(static_cast<float>(value));
    return AllSolved(engine, puzzle);
}

// Fixed order: the walk passes solved elements and sets the element only when every one before
// it is solved and value is its solution; solved when the walk passes the last element.
bool SetFixedOrder(Engine* engine, const Puzzle& puzzle, const std::string& element, int32_t value) {
    for (size_t i = 0; i < puzzle.elements.size(); ++i) {
        Operand operand(puzzle.elements[i].c_str(), engine);
        if (operand.value == static_cast<float>(puzzle.solution[i]))
            continue;
        if (puzzle.elements[i] != element || value != puzzle.solution[i])
            return false;
        operand.Set(static_cast<float>(value));
    }
    return true;
}

// Raises the variable named like the puzzle: to 1 from below 1, else by 1.
void RaiseSolved(Engine* engine, const std::string& name) {
    const float kFirstSolve = 1.0f;
    Operand solved(name.c_str(), engine);
    solved.Set(solved.value < kFirstSolve ? kFirstSolve : solved.value + kFirstSolve);
}

} // namespace

void SetPuzzleElement(Engine* engine, const std::string& element, int32_t value) {
    const int32_t index = FindPuzzleWithElement(element, nullptr);
    if (index < 0)
        return;
    // A copy: the variables are set through the engine, which may run script that changes the list.
    const Puzzle puzzle = g_puzzleList[index];
    bool solved;
    if (puzzle.type == kPuzzleAnyOrder)
        solved = SetAnyOrder(engine, puzzle, element, value);
    else if (puzzle.type == kPuzzleFixedOrder)
        solved = SetFixedOrder(engine, puzzle, element, value);
    else
        return;
    if (solved)
        RaiseSolved(engine, puzzle.name);
}
