// The game's entry point: start-up, the game, shut-down.
#include <windows.h>

#include "config/Config.h"
#include "config/DataPaths.h"
#include "EnumDrives.h"
#include "Engine.h"
#include "core/Game.h"
#include "config/Language.h"
#include "core/Startup.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    InitializeCriticalSection(&g_driveListLock);
    EnumDrives(g_cdDrives);
    ReadIni();

    Engine* engine = CreateEngine();
    // Without an engine every later step would dereference null: say so and end.
    if (!engine) {
        ShowNoEngineError();
        DeleteCriticalSection(&g_driveListLock);
        return 1;
    }
    // Developer mode off, so that the engine's "!" log lines are fatal; software renderer.
    engine->Init(instance, 0, 0);
    SetWindowTextA(engine->GetMainWindow(), g_windowTitles[g_languageIndex]);
    SetupEngine(engine);

    int startLevel = ParseStartLevel(commandLine);
    g_game->RunScriptAlone(g_sourcePath.c_str(), "Logos.lst");
    g_game->Run(startLevel);

    DestroyGame();
    engine->Shutdown();
    DestroyEngine(engine);
    DeleteCriticalSection(&g_driveListLock);
    return 0;
}
