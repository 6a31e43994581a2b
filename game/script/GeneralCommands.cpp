// The general script commands: screens, the inventory lock, the log, the
// menu and quitting, cursors, letters, zones and warps.
#include <stdio.h>
#include <string.h>

#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "script/Commands.h"
#include "core/Game.h"
#include "inventory/InventoryScreen.h"
#include "core/LetterSprites.h"
#include "script/Operand.h"

// Script words become calls on the game object or the engine. Each handler that reads words or
// touches the game first checks CommandReady and does nothing when words or the game object are
// missing. All of them return 0, so a refused command lets its block run on. Literal arguments go
// through ArgInt and ArgNumber, while those that may name a script variable go through Operand.
char g_gotoWarpName[kPathMax] = "";

// Words 1 to 6 are show, screen, mode, control, x and y. With 1 0 0 2 100 50 the current screen is
// shown and the centre of its control 2 moves to (100, 50).
COMMAND_HANDLER(CmdDisplay) {
    if (!CommandReady(count, 2, true) || g_currentScreen < 0)
        return 0;
    int32_t screen = ArgInt(count, words, 2, 0);
    // Zero, also the value of an absent word, stands for the current screen.
    if (screen == 0)
        screen = g_currentScreen;
    const uint8_t show = ArgInt(count, words, 1, 0) != 0;
    if (g_game->ShowScreen(screen, show) < 0 || count < 4)
        return 0;
    const int32_t mode = ArgInt(count, words, 3, 0);
    const int32_t control = ArgInt(count, words, 4, -1);
    const int32_t x = ArgInt(count, words, 5, -1);
    const int32_t y = ArgInt(count, words, 6, -1);
    // A move needs mode 0 and all seven words, so the -1 fallbacks never become a position.
    if (mode != 0 || count < 7)
        return 0;
    std::vector<Control*>& controls = g_game->screens[screen]->controls;
    if (control >= 0 && control < static_cast<int32_t>(controls.size()) && controls[control]) {
        controls[control]->centreX = x;
        controls[control]->centreY = y;
    }
    return 0;
}

COMMAND_HANDLER(CmdLock) {
    if (CommandReady(count, 1, true))
        Inventory()->locked = 1;
    return 0;
}

COMMAND_HANDLER(CmdUnlock) {
    if (CommandReady(count, 1, true))
        Inventory()->locked = 0;
    return 0;
}

COMMAND_HANDLER(CmdConsoleMessage) {
    if (!CommandReady(count, 2, false))
        return 0;
    const int32_t mode = TruncateToInt32(ArgNumber(count, words, 1, 0));
    if (mode != 0 || count < 3)
        return 0;
    Operand variable(words[2], engine);
    engine->Log("[VAR]: %s = %.2f", words[2], static_cast<double>(variable.value));
    return 0;
}

COMMAND_HANDLER(CmdMainMenu) {
    if (!CommandReady(count, 1, true))
        return 0;
    g_backToMenuFlag = 1;
    engine->EndScript();
    return 0;
}

COMMAND_HANDLER(CmdExitGame) {
    if (CommandReady(count, 1, true))
        g_game->Quit();
    return 0;
}

COMMAND_HANDLER(CmdLoadCursors) {
    if (!CommandReady(count, 1, true))
        return 0;
    struct CursorFile {
        const char* format;
        int x, y;
    };
    // A row's position is its cursor slot: row 2 loads the take cursor with hot spot (10, 16), so
    // reordering rows renumbers the cursors.
    static const CursorFile kCursors[5] = {
        {"%s\\data\\Sprites\\cursor_none.tga", 12, 19},
        {"%s\\data\\Sprites\\cursor_action.tga", 4, 6},
        {"%s\\data\\Sprites\\cursor_take.tga", 10, 16},
        {"%s\\data\\Sprites\\cursor_look.tga", 10, 11},
        {"%s\\data\\Sprites\\cursor_tool.tga", 1, 7},
    };
    char path[kPathMax];
    for (int slot = 0; slot < 5; ++slot) {
        engine->LoadCursorImage(slot, FormatPath(path, kCursors[slot].format, g_commonPath.c_str()));
        engine->SetCursorHotSpot(slot, kCursors[slot].x, kCursors[slot].y);
    }
    return 0;
}

COMMAND_HANDLER(CmdLoadLetters) {
    if (!CommandReady(count, 1, true))
        return 0;
    char name[kPathMax];
    char path[kPathMax];
    for (const LevelVariable& letter : g_letterSprites) {
        FormatPath(name, "Sprites\\Letters\\%s.tga", letter.file);
        engine->LoadSprite(letter.name, CommonDataPath(path, name), -1, -1, -1);
        // A negative value loads the sprite but leaves its variable untouched; 0 is still stored.
        if (letter.value >= 0.0f)
            engine->SetVariable(letter.name, letter.value);
    }
    return 0;
}

// Accepted for the scripts that use them; the game has nothing to clip.
COMMAND_HANDLER(CmdMouseClip) {
    return 0;
}

COMMAND_HANDLER(CmdExitMouseClip) {
    return 0;
}

COMMAND_HANDLER(CmdCall) {
    // The zone may be a number or a variable; 7.9 is cut to zone 7.
    if (CommandReady(count, 2, false))
        engine->FireEvent(Operand(words[1], engine).AsInt(), 2);
    return 0;
}

COMMAND_HANDLER(CmdGotoWarp) {
    if (!CommandReady(count, 2, true))
        return 0;
    // A screen without a warp has an empty one: an empty name opens the first such screen.
    for (size_t i = 0; i < g_game->screens.size(); ++i)
        if (strcmp(words[1], g_game->screens[i]->warpFile) == 0) {
            g_game->ShowScreen(static_cast<int32_t>(i), 1);
            return 0;
        }
    // The action carries only a pointer, and the words are freed once the handler returns, so the
    // name must sit in a global buffer.
    snprintf(g_gotoWarpName, sizeof g_gotoWarpName, "%s", words[1]);
    g_game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(g_gotoWarpName));
    return 0;
}
