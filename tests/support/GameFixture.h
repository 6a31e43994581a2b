// A game object on a FakeEngine, built over a small data folder that the
// fixture writes, with the game's globals back at their start values.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "script/Commands.h"
#include "core/CursorState.h"
#include "config/DataPaths.h"
#include "core/EngineGlobal.h"
#include "FakeEngine.h"
#include "RunProgram.h"
#include "core/Game.h"
#include "save/GameContext.h"
#include "core/GameWndProc.h"
#include "gfx/ImageRegistry.h"
#include "config/Config.h"
#include "config/Language.h"
#include "core/LetterSprites.h"
#include "config/Options.h"
#include "audio/RememberedSounds.h"
#include "gfx/SpriteImages.h"

// Writes text into a file below the current folder, making its folders.
inline std::string WriteFixtureFile(const std::string& relative, const std::string& text) {
    for (size_t at = relative.find('\\'); at != std::string::npos; at = relative.find('\\', at + 1))
        CreateDirectoryA(relative.substr(0, at).c_str(), nullptr);
    FILE* file = fopen(relative.c_str(), "wb");
    if (file) {
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
    return relative;
}

// The words of text, split at white space.
inline std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The current folder as a Windows path with a trailing backslash.
inline std::string CurrentFolder() {
    char folder[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, folder);
    std::string result = folder;
    if (result.empty() || result.back() != '\\')
        result += '\\';
    return result;
}

// Everything the game keeps in globals, back to its start values.
inline void ResetGameGlobals() {
    g_quitFlag = 0;
    g_backToMenuFlag = 0;
    g_levelEndReset = 1;
    g_currentScreen = -1;
    g_currentPopup = -1;
    g_spriteIdCounter = 40;
    g_actionCursor = 0;
    g_currentWarp[0] = '\0';
    g_gotoWarpName[0] = '\0';
    g_animWatches.clear();
    g_spriteNameList.clear();
    g_cursorOnTest = 0;
    g_cursorOnIdle = 1;
    g_spriteCursor = SpriteCursor();
    g_languageIndex = 0;
    g_sourcePath.clear();
    g_commonPath.clear();
    g_dataPath.clear();
    g_cdFolder.clear();
    g_cdDriveIndex = 0;
    g_installType = 0;
    g_cdDrives.clear();
    g_iniTable.Parse("", 0);
    for (LevelVariable& letter : g_letterSprites)
        letter.value = -1.0f;
    g_mouseX = 0;
    g_mouseY = 0;
    g_mouseButtons = 0;
    g_mouseDown = 0;
    g_mouseReleased = 0;
    g_messageTimeout = 0;
    g_messageShownAt = 0;
    g_loadPending = 0;
    g_rememberedSounds.clear();
    g_rememberedMusic.clear();
    g_voicePath[0] = '\0';
    g_optShowMessages = 1;
    g_optMusicVolume = 1.0f;
    g_optSoundVolume = 1.0f;
    g_optFilterMode = 1;
    g_spriteImages.clear();
    g_imageRegistry.clear();
    g_frameNotesPicture = Image();
}

class GameFixture : public ::testing::Test {
protected:
    // The runs make the level folders current; the next test starts where this one did.
    const std::string startFolder = CurrentFolder();
    // The data folder: the common root and the level folders of the game.
    std::string root;
    FakeEngine engine;
    Game* game = nullptr;

    void SetUp() override {
        ResetGameGlobals();
        root = CurrentFolder() + "fixture\\";
        WriteFixtureFile("fixture\\data\\EN\\msgs.txt", "common message&0\n");
        for (int k = 1; k <= 5; ++k)
            WriteFixtureFile("fixture\\Level" + std::to_string(k) + "\\data\\EN\\Msgs.txt",
                             "level " + std::to_string(k) + " message&0\n");
        // As start-up's first reading of qv.ini leaves them.
        g_sourcePath = root;
        g_commonPath = root;
        std::string ini = "sourcepath=" + root + "\ncommonpath=" + root + "\ncdrom=-1\n";
        g_iniTable.Parse(ini.c_str(), static_cast<long>(ini.size()));
    }

    // Builds the game after the test has written what its level scripts hold.
    void MakeGame() {
        game = new Game(&engine, "Msgs.txt");
        g_game = game;
        engine.SetCommandTable(g_gameCommands);
        engine.calls.clear();
    }

    void TearDown() override {
        delete game;
        g_game = nullptr;
        g_engine = nullptr;
        SetCurrentDirectoryA(startFolder.c_str());
    }

    // One frame of the game's update with the mouse at (x, y), buttons held or not.
    void Frame(int x, int y, uint32_t buttons) {
        g_mouseX = static_cast<int16_t>(x);
        g_mouseY = static_cast<int16_t>(y);
        g_mouseButtons = buttons;
        game->OnFrame();
    }
    // Press and release at (x, y) in two frames.
    void Click(int x, int y) {
        Frame(x, y, 1);
        Frame(x, y, 0);
    }

    // Copies a file of the built test data, whose common files are the demo's,
    // (relative to its root) to the same place in the fixture.
    void CopyDemoFile(const std::string& relative) {
        const std::string from =
            testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/testdata/") + relative;
        WriteFixtureFile("fixture\\" + relative, "");
        CopyFileA(from.c_str(), ("fixture\\" + relative).c_str(), FALSE);
    }

    // True when the engine recorded exactly this call line.
    bool Called(const std::string& line) const {
        for (const std::string& call : engine.calls)
            if (call == line)
                return true;
        return false;
    }

    // The types of the actions waiting in the queues, in order.
    std::vector<int32_t> QueuedActions() const {
        std::vector<int32_t> types;
        for (const ActionQueue& queue : game->actionQueues)
            for (const Action& action : queue)
                types.push_back(action.type);
        return types;
    }

    // The words of the calls that begin with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const { return engine.CallsStartingWith(prefix); }
};
