/*
 * Ties the game object to the engine: set-up registers two frame hooks, which then drive g_game
 * and the timers. The hooks use g_game without a null test, so they may run only between its
 * creation and DestroyGame.
 */
#include "core/Startup.h"

#include <windows.h>

#include "script/Commands.h"
#include "config/DecimalText.h"
#include "core/Game.h"
#include "core/GameWndProc.h"
#include "config/Language.h"
#include "timers/GaugeState.h"
#include "timers/ValueTimers.h"

Game* g_game = nullptr;

int ParseStartLevel(const char* commandLine) {
    if (!commandLine || commandLine[0] == '\0')
        return -1;
    int level = LeadingNumber(commandLine);
    // Only negative numbers become -1, so 0 passes through as a level number.
    return level < 0 ? -1 : level;
}

void SetupEngine(Engine* engine) {
    InstallWndProc(engine);
    engine->SetCommandTable(g_gameCommands);
    engine->SetFrameBeginHook(OnFrameBegin);
    engine->SetFrameEndHook(OnFrameDraw);
    g_game = new Game(engine, "Msgs.txt");
    engine->SetViewClip(360.0f, 80.0f);
}

int OnFrameBegin(Engine* engine) {
    g_game->OnFrame();
    UpdateGauge(engine);
    UpdateValueTimers(engine);
    CheckAnimWatches(engine);
    return 0;
}

int OnFrameDraw(Engine*, int, int, int) {
    g_game->OnTransitionDone();
    return 0;
}

void DestroyGame() {
    // Deleting null does nothing, so calling this twice does no harm.
    delete g_game;
    g_game = nullptr;
}

void ShowNoEngineError() {
    MessageBoxA(nullptr, "The game engine could not be started.", g_windowTitles[g_languageIndex],
                MB_ICONERROR);
}
