// The game context: captured for a save and by "SAVE_CONTEXT", applied after a load.
#include "core/Game.h"

#include <stdio.h>

#include "config/Options.h"
#include "core/EngineGlobal.h"
#include "script/Operand.h"
#include "timers/GaugeState.h"

namespace {

// A level variable's value when the running script does not declare it: no value.
const float kNoValue = -1.0f;
// Set after every applied load, so that a script can tell that it runs after one.
const char* const kAfterLoadVariables[] = {"MUSIC_TYPE", "LOADMODE"};
const float kAfterLoadValue = 1.0f;
const int kCounterCell = 1;

bool IsLevel(int32_t level, const std::vector<Level>& levels) {
    return level >= 0 && level < static_cast<int32_t>(levels.size());
}

// Cell 1 of every row with one takes its counter, when there are exactly as many counters as rows.
void ApplyMessageCounters(TextTable& messages, const std::vector<int32_t>& counters) {
    if (messages.RowCount() != static_cast<int>(counters.size()))
        return;
    for (int row = 0; row < messages.RowCount(); ++row)
        if (messages.CellCount(row) > kCounterCell)
            messages.SetCellInt(row, kCounterCell, counters[row]);
}

} // namespace

void Game::CaptureContext() {
    // While no level runs there is no level record whose variables could be refreshed.
    if (!IsLevel(currentLevel, levels))
        return;
    context.level = currentLevel;
    for (LevelVariable& var : levels[currentLevel].vars)
        if (!g_engine->GetVariable(var.name, &var.value))
            var.value = kNoValue;
    context.showMessages = g_optShowMessages;
    context.musicVolume = g_optMusicVolume;
    context.soundVolume = g_optSoundVolume;
    context.filterMode = g_optFilterMode;
    if (notebookWarp[0])
        snprintf(context.warp, sizeof context.warp, "%s", notebookWarp);
    g_engine->GetView(&context.yaw, &context.pitch, &context.fov);
}

void Game::ApplyLoadedContext() {
    if (!g_loadPending)
        return;
    if (IsLevel(context.level, levels))
        for (const LevelVariable& var : levels[context.level].vars)
            if (var.value >= 0.0f)
                g_engine->SetVariable(var.name, var.value);

    g_optShowMessages = context.showMessages;
    OnMusicVolumeChanged(context.musicVolume);
    OnSoundVolumeChanged(context.soundVolume);
    g_engine->SetFilterMode(context.filterMode);
    g_optFilterMode = context.filterMode;

    RestoreCursorState();

    // The actions point at the context's own fields, which nothing changes before they have run.
    if (context.warp[0]) {
        PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(context.warp));
        PushAction(kActionRestoreView);
    }
    ApplyMessageCounters(messages, context.messageCounters);
    PushAction(kActionRestoreSounds, reinterpret_cast<intptr_t>(&context.sounds));
    PushAction(kActionRestoreMusic, reinterpret_cast<intptr_t>(&context.music));

    // The time between the save and the load does not count: an active gauge goes on from now.
    const uint32_t lastTick = g_gaugeState.lastTick;
    g_gaugeState = context.gauge;
    g_gaugeState.lastTick = lastTick;
    if (g_gaugeState.active || torch.active1 || torch.active2)
        LoadGaugeSprites(g_engine);
    if (g_gaugeState.active)
        g_gaugeState.lastTick = g_engine->GetTicks();

    g_loadPending = 0;
    g_levelEndReset = 1;
    for (const char* name : kAfterLoadVariables)
        Operand(name, g_engine).Set(kAfterLoadValue);
}
