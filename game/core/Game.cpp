/*
 * Builds everything the game draws and plays from, then alternates between the menu script and the
 * level scripts until the quit flag is set. The loops hand control to the engine for one script at
 * a time, and work done during that run answers through shared state: the quit flag, the
 * back-to-menu flag, the level-end reset flag and the level index. The loops read these once the
 * script has returned, so a change made during a run steers what is played next.
 */
#include "core/Game.h"

#include <windows.h>

#include <stdio.h>

#include "script/Commands.h"
#include "core/EngineGlobal.h"
#include "core/HeldButton.h"
#include "config/Config.h"
#include "config/Language.h"
#include "core/LetterSprites.h"
#include "gfx/ImageRegistry.h"
#include "config/Options.h"
#include "audio/RememberedSounds.h"
#include "gfx/ScreenCapture.h"
#include "gfx/SpriteImages.h"
#include "gfx/TextSlots.h"
#include "ui/PopupTexts.h"
#include "gfx/UiText.h"
#include "inventory/InventoryScreen.h"
#include "notes/NotesScreen.h"
#include "timers/ValueTimers.h"
#include "puzzles/Puzzles.h"

std::string g_levelMsgsName;
uint8_t g_backToMenuFlag = 0;
uint8_t g_levelEndReset = 1;

Game::Game(Engine* engine, const char* levelMsgsName) : font(nullptr, 12, 14), messages("&", "//") {
    g_engine = engine;
    // The options menu's construction already runs its callbacks, which reach the game through g_game.
    g_game = this;
    // A std::string must not be assigned from a null pointer, so null becomes an empty name.
    g_levelMsgsName = levelMsgsName ? levelMsgsName : "";
    ResetHeldButton();

    SettleDataPaths();

    char path[kPathMax];
    font.Load(FormatPath(path, "%s\\data\\Courier8_14.tga", g_commonPath.c_str()), 8, 14);

    // Reserves three consecutive channels before the screens are built: with the counter at 40 the
    // text slots get 40 to 42 and the next free channel is 43.
    textChannel = g_spriteIdCounter;
    g_spriteIdCounter += 3;

    for (int i = 0; g_userMsgStyles[i][0]; ++i)
        RegisterImage(g_userMsgStyles[i], g_tempFolder);

    g_popupTexts.LoadFile(CommonDataPath(path, "winmsgs.txt"));

    BuildScreens();
    BuildPopups();
    PushScreenState();

    torch.Fill();

    // Gives Frame0010TranspSmall.tga; the same file becomes both an engine sprite and the picture
    // that ShowText hands to the text slots.
    FormatPath(path, "%s\\data\\AnimFrame\\Frame%04dTranspSmall.tga", g_commonPath.c_str(), 10);
    AddSpriteImage(false, "FrameNotes", path, 0, -1, -1);
    g_frameNotesPicture.LoadTga(path);

    levels.resize(kLevelCount);
    for (int k = 1; k <= kLevelCount; ++k) {
        Level& level = levels[k - 1];
        snprintf(level.name, sizeof level.name, "Level%d", k);
        snprintf(level.scriptList, sizeof level.scriptList, "Script.lst");
        // Just the bare file name for now; PlayLevels replaces it with the full path when the
        // level starts.
        snprintf(level.msgsPath, sizeof level.msgsPath, "%s", g_levelMsgsName.c_str());
        FormatPath(path, "%s\\%s\\Script.lst", g_sourcePath.c_str(), level.name);
        ReadLevelVars(path, level.vars);
    }

    currentLevel = -1;
    context.showMessages = g_optShowMessages;
    context.level = -1;
    context.musicVolume = g_optMusicVolume;
    context.soundVolume = g_optSoundVolume;
    context.filterMode = g_optFilterMode;
    context.warp[0] = '\0';
    notebookWarp[0] = '\0';

    AddSpriteImage(false, "GameFailed", CommonDataPath(path, "Sprites\\GameFailedTransp.tga"), -1, -1, -1);
    AddSpriteImage(false, "Loading", CommonDataPath(path, "Sprites\\Loading.tga"), -1, -1, -1);
}

Game::~Game() {
    for (Screen* screen : screens)
        delete screen;
    for (Screen* popup : popups)
        delete popup;
    screens.clear();
    popups.clear();
    // Entries not marked temporary keep their files on disk.
    for (const SpriteImageEntry& entry : g_spriteImages)
        if (entry.temporary)
            DeleteFileA(entry.path);
    ClearActions();
}

void Game::SettleDataPaths() {
    SettleProgramFolder();
    SettleTempFolder();
    // Loaded before the roots are settled: qv.ini's commonpath, if any, is what counts here.
    char path[kPathMax];
    messages.LoadFile(CommonDataPath(path, "msgs.txt"));
    SettleRoots(g_iniTable, g_cdDrives);
}

char* Game::LevelDataPath(char* dest, const char* file) {
    const char* level = CurrentLevelName();
    return FormatPath(dest, "%s\\%s\\data\\%s\\%s", g_sourcePath.c_str(), level ? level : "",
                      g_languageCodes[g_languageIndex], file);
}

// Null covers both ends of the range: -1 in the menu, and levels.size() after the last level has
// ended.
const char* Game::CurrentLevelName() const {
    return currentLevel >= 0 && currentLevel < static_cast<int32_t>(levels.size()) ? levels[currentLevel].name : nullptr;
}

char* Game::LevelFilePath(char* dest, const char* file) {
    const char* level = CurrentLevelName();
    if (level)
        return FormatPath(dest, "%s\\%s\\%s", g_dataPath.c_str(), level, file);
    return FormatPath(dest, "%s\\%s", g_dataPath.c_str(), file);
}

int Game::ShowText(int slot, const char* text, int8_t colourCode, int fontCode, int x, int y, int width,
                   int height) {
    return ::ShowText(TextSlots{g_engine, &font, &g_frameNotesPicture, textChannel}, slot, text, colourCode, fontCode,
                      x, y, width, height);
}

DWORD Game::CaptureThumbnail() {
    return ::CaptureThumbnail(thumbnail);
}

int Game::Run(int startLevel) {
    if (g_quitFlag)
        return 0;
    do {
        g_backToMenuFlag = 0;
        SetCurrentDirectoryA(g_commonPath.c_str());
        currentLevel = -1;
        // Both are queued because the menu script starts further down; OnFrame performs them
        // during its run, the reload first.
        PushAction(kActionReloadSprites);
        PushAction(kActionShowScreen, kScreenMainMenu, 1);
        char folder[kPathMax];
        FormatPath(folder, "%s", g_commonPath.c_str());
        RunScriptAlone(folder, "Script.lst");
        // Levels from the start make a new game, whose torch puzzle begins afresh; a game
        // loaded from the menu has set the level and brought its own torch block.
        if (currentLevel < 0)
            torch.Restart();
        // A level set by a load in the menu wins over startLevel, and a negative startLevel means
        // the first level: -1 and 2 start levels[2], -1 and -1 start levels[0].
        PlayLevels(currentLevel >= 0 ? currentLevel : startLevel >= 0 ? startLevel : 0);
    } while (!g_quitFlag);
    return 0;
}

void Game::RunScriptAlone(const char* folder, const char* script) {
    g_engine->RunScript(folder, script);
    // What the run left queued names its script's warps and screens. The quit
    // and a load's level switch need none of it: they end the run through the
    // queue, and what the loops go on with is in the flags and the level index.
    ClearActions();
}

int Game::PlayLevels(int32_t first) {
    currentLevel = first;
    // The unsigned cast lets one comparison reject both ends: -1 turns into 4294967295, which is
    // not below the level count.
    while (static_cast<uint32_t>(currentLevel) < static_cast<uint32_t>(levels.size()) && !g_quitFlag &&
           !g_backToMenuFlag) {
        ReloadSpriteImages(g_engine);
        ShowScreen(kScreenGameBar, 1);

        Level& level = levels[currentLevel];
        char folder[kPathMax];
        FormatPath(folder, "%s\\%s\\", g_sourcePath.c_str(), level.name);
        SetCurrentDirectoryA(folder);

        LevelDataPath(level.msgsPath, g_levelMsgsName.c_str());
        messages.LoadFile(level.msgsPath);

        RunScriptAlone(folder, level.scriptList);

        // Read after the run: a load during it changes both.
        if (g_levelEndReset == 1 && currentLevel >= 0 && currentLevel < kLevelCount)
            ResetLevelState();
        // Clearing the flag skips one reset; it is armed again here for the next level end.
        g_levelEndReset = 1;

        StopRememberedSounds();
        ClearAnimWatches();

        // This runs after every level script, so code that switches level during a run must leave
        // the index one below its target: 2 leads to levels[3], which is Level4.
        ++currentLevel;
    }
    ClearActions();
    return 0;
}

// Needs currentLevel in range, which PlayLevels checks first. The casts are unchecked and rely on
// BuildScreens putting the inventory and notes screens at these indices.
void Game::ResetLevelState() {
    ApplyLevelVarsToLetters(levels[currentLevel].vars);
    static_cast<InventoryScreen*>(screens[kScreenInventory])->PurgeItems();
    static_cast<NotesScreen*>(screens[kScreenNotes])->ClearNotes();
    ClearValueTimers();
    ClearPuzzles();
}
