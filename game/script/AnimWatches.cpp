// Animation watches: a zone's click block fired once a script variable turns non-zero.
#include <string.h>

#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "script/Commands.h"
#include "script/Operand.h"

std::vector<AnimWatch> g_animWatches;

COMMAND_HANDLER(CmdListenAnim) {
    if (!CommandReady(count, 3, false))
        return 0;
    g_animWatches.push_back({words[1], Operand(words[2], engine).AsInt()});
    Operand(words[1], engine).Set(0);
    return 0;
}

COMMAND_HANDLER(CmdStopListenAnim) {
    if (!CommandReady(count, 2, false))
        return 0;
    for (size_t i = g_animWatches.size(); i-- > 0;)
        if (g_animWatches[i].variable == words[1]) {
            g_animWatches.erase(g_animWatches.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    return 0;
}

void CheckAnimWatches(Engine* engine) {
    for (size_t i = 0; i < g_animWatches.size(); ++i) {
        if (Operand(g_animWatches[i].variable.c_str(), engine).value == 0.0f)
            continue;
        // Out of the list before the block runs: the block may add or stop watches.
        const int32_t zone = g_animWatches[i].zone;
        g_animWatches.erase(g_animWatches.begin() + static_cast<std::ptrdiff_t>(i));
        engine->FireEvent(zone, 2);
        return;
    }
}

void ClearAnimWatches() {
    g_animWatches.clear();
}
