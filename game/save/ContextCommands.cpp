// The context commands: "SAVE_CONTEXT" captures the context, "LOAD_CONTEXT"
// applies a loaded one in the level it belongs to.
#include "core/Game.h"
#include "save/GameContext.h"
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"

COMMAND_HANDLER(CmdSaveContext) {
    // A loaded context that still waits is not overwritten.
    if (CommandReady(count, 1, true) && !g_loadPending)
        g_game->CaptureContext();
    return 0;
}

COMMAND_HANDLER(CmdLoadContext) {
    if (CommandReady(count, 1, true) && g_game->context.level == g_game->currentLevel)
        g_game->ApplyLoadedContext();
    return 0;
}
