// The puzzle commands. Each keeps copies of the words it stores: the engine
// frees them when the command returns.
#include <string.h>

#include "inventory/InventoryScreen.h"
#include "puzzles/Puzzle.h"
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "script/Operand.h"

namespace {

// The words before the first element or value, the command word included.
const int kCreateFirstElement = 3;
const int kSolutionFirstValue = 2;
const int kElementWord = 1;
const int kValueWord = 2;
const int kItemWord = 2;

// What CREATE_PUZZLE gives each element until PUZZLE_SOLUTION says otherwise.
const int32_t kDefaultSolution = 1;
// SET_PUZZLE's value when the line gives none.
const int32_t kDefaultValue = 1;

// Word n read as an Operand and cut to an integer.
int32_t OperandInt(Engine* engine, char** words, int n) {
    return Operand(words[n], engine).AsInt();
}

// True when the player holds the item of that name on the cursor.
bool PlayerHolds(const char* name) {
    InventoryScreen* inventory = Inventory();
    return inventory && inventory->FindItem(name, kItemOnCursor) >= 0;
}

} // namespace

COMMAND_HANDLER(CmdCreatePuzzle) {
    if (!CommandReady(count, kCreateFirstElement + 1, false))
        return 0;
    int32_t index = FindPuzzle(words[1]);
    if (index < 0) {
        g_puzzleList.emplace_back();
        index = static_cast<int32_t>(g_puzzleList.size()) - 1;
    }
    const int32_t type = OperandInt(engine, words, 2);
    Puzzle& puzzle = g_puzzleList[index];
    puzzle.name = words[1];
    puzzle.type = type;
    puzzle.elements.assign(words + kCreateFirstElement, words + count);
    puzzle.solution.assign(puzzle.elements.size(), kDefaultSolution);
    return 0;
}

COMMAND_HANDLER(CmdPuzzleSolution) {
    if (!CommandReady(count, kSolutionFirstValue + 1, false))
        return 0;
    const int32_t index = FindPuzzle(words[1]);
    if (index < 0)
        return 0;
    std::vector<int32_t>& solution = g_puzzleList[index].solution;
    for (size_t k = 0; k < solution.size() && kSolutionFirstValue + k < static_cast<size_t>(count); ++k)
        solution[k] = OperandInt(engine, words, kSolutionFirstValue + static_cast<int>(k));
    return 0;
}

// SET_PUZZLE element [value] and ITEM_PUZZLE element item share this handler.
COMMAND_HANDLER(CmdSetPuzzle) {
    if (_stricmp(words[0], "item_puzzle") != 0) {
        if (CommandReady(count, kElementWord + 1, false))
            SetPuzzleElement(engine, words[kElementWord],
                             count > kValueWord ? OperandInt(engine, words, kValueWord) : kDefaultValue);
        return 0;
    }
    if (!CommandReady(count, kItemWord + 1, false) || !PlayerHolds(words[kItemWord]))
        return 0;
    size_t at;
    const int32_t index = FindPuzzleWithElement(words[kElementWord], &at);
    if (index >= 0)
        SetPuzzleElement(engine, words[kElementWord], g_puzzleList[index].solution[at]);
    return 0;
}
