// The deferred action queues and the quit handshake.
#include "core/Game.h"

#include <stdio.h>

#include "core/EngineGlobal.h"
#include "audio/RememberedSounds.h"
#include "gfx/SpriteImages.h"

// Index of the queue PushAction appends to; while ProcessActions runs a queue, it is one past that
// queue.
uint32_t g_actionCursor = 0;
uint8_t g_quitFlag = 0;
char g_currentWarp[kPathMax] = "";

// An unknown type is dropped, yet the result is still 0. Pointer arguments are stored as bare
// addresses, so what they point at must outlive the wait in the queue.
int32_t Game::PushAction(int32_t type, intptr_t a1, uint8_t a2) {
    Action action{type, {}};
    switch (type) {
    case kActionShowScreen:
        action.args = {static_cast<int32_t>(a1), a2};
        break;
    case kActionGotoWarp:
    case kActionRestoreSounds:
    case kActionRestoreMusic:
        action.args = {a1};
        break;
    case kActionRestoreView:
    case kActionGoBack:
    case kActionEndRun:
    case kActionReloadSprites:
        break;
    default:
        return 0;
    }
    if (g_actionCursor >= actionQueues.size())
        actionQueues.resize(g_actionCursor + 1);
    actionQueues[g_actionCursor].push_back(action);
    return 0;
}

bool Game::RunAction(const Action& action) {
    switch (action.type) {
    case kActionShowScreen:
        ShowScreen(static_cast<int32_t>(action.args[0]), static_cast<uint8_t>(action.args[1]));
        break;
    case kActionGotoWarp: {
        const char* name = reinterpret_cast<const char*>(action.args[0]);
        g_engine->GotoWarp(name);
        // The history gets the warp being left: going to A with no current warp pushes nothing,
        // then going on to B pushes A.
        if (g_currentWarp[0])
            warpHistory.push_back(g_currentWarp);
        // Read again: the entry block may have changed the buffer the action points at.
        snprintf(g_currentWarp, sizeof g_currentWarp, "%s", name);
        break;
    }
    case kActionRestoreView:
        g_engine->SetView(context.yaw, context.pitch, context.fov);
        break;
    case kActionGoBack:
        g_engine->GoBack();
        if (!warpHistory.empty()) {
            snprintf(g_currentWarp, sizeof g_currentWarp, "%s", warpHistory.back().c_str());
            warpHistory.pop_back();
        }
        break;
    case kActionEndRun:
        if (pendingFrames != 0)
            return false;
        g_engine->EndScript();
        break;
    case kActionReloadSprites:
        ReloadSpriteImages(g_engine);
        break;
    case kActionRestoreSounds:
        g_engine->StopAllSounds();
        g_rememberedSounds = *reinterpret_cast<const SoundMap*>(action.args[0]);
        ReplayRememberedSound();
        break;
    case kActionRestoreMusic: {
        g_engine->StopMusic();
        const SoundMap* music = reinterpret_cast<const SoundMap*>(action.args[0]);
        // The source may be the remembered map itself, which needs no copy.
        if (music != &g_rememberedMusic)
            g_rememberedMusic = *music;
        ReplayRememberedMusic();
        break;
    }
    }
    return true;
}

int32_t Game::ProcessActions() {
    ActionQueue kept;
    const uint32_t clearsBefore = clearCount;
    bool clearedMeanwhile = false;
    while (!clearedMeanwhile && g_actionCursor < actionQueues.size()) {
        // The cursor moves on before the queue runs, so an action pushed by queue 0 lands in queue
        // 1 and still runs in this call.
        const uint32_t queue = g_actionCursor++;
        for (size_t i = 0; i < actionQueues[queue].size(); ++i) {
            // A copy: the action's own work may append to this queue or clear every queue.
            const Action action = actionQueues[queue][i];
            if (!RunAction(action))
                kept.push_back(action);
            // Checked before the loop condition is evaluated again, because after a clearing
            // actionQueues[queue] may no longer exist.
            if (clearCount != clearsBefore) {
                clearedMeanwhile = true;
                break;
            }
        }
    }
    if (clearedMeanwhile) {
        // A quit cleared the queues while they ran: what it queued afterwards,
        // its own end of the run among it, waits for the next frame.
        g_actionCursor = 0;
        return 0;
    }
    // Clearing comes first, so that the actions still waiting become queue 0 of the next call.
    ClearActions();
    if (!kept.empty())
        actionQueues.push_back(kept);
    return 0;
}

int32_t Game::ClearActions() {
    actionQueues.clear();
    g_actionCursor = 0;
    ++clearCount;
    return 0;
}

// The clearing must come before the push, or it would drop the end of the run. With pendingFrames
// raised from 0 to 1, ProcessActions keeps the action until OnTransitionDone has counted back to
// 0; the next pass then ends the script.
void Game::Quit() {
    ClearActions();
    g_quitFlag = 1;
    pendingFrames += 1;
    PushAction(kActionEndRun);
}

void Game::OnTransitionDone() {
    if (pendingFrames != 0)
        --pendingFrames;
}
