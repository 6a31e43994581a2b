// The puzzle commands. Their work joins with the puzzle code; until then each
// is accepted and does nothing.
#include "script/CommandHandlers.h"

COMMAND_HANDLER(CmdCreatePuzzle) {
    return 0;
}

COMMAND_HANDLER(CmdPuzzleSolution) {
    return 0;
}

COMMAND_HANDLER(CmdSetPuzzle) {
    return 0;
}
