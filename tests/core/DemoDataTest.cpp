// The game object on the test data folder (the test levels with the demo's
// common data): its qv.ini, its level scripts and messages, and the warps and
// pictures that its screens name.
#include "GameFixture.h"
#include "RunProgram.h"

#include <ctype.h>

#include <fstream>
#include <map>
#include <sstream>

#include "ui/ScreenIndex.h"

namespace {

bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The game built on the test data folder as start-up leaves it, the folder current.
class DemoGame : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameGlobals();
        const char* build = getenv("TEST_BINARY_DIR");
        ASSERT_NE(build, nullptr);
        demo = testprog::WindowsPath(std::string(build) + "/testdata/");
        GetCurrentDirectoryA(MAX_PATH, previous);
        ASSERT_TRUE(SetCurrentDirectoryA(demo.c_str()));
        ASSERT_TRUE(g_iniTable.LoadFile("qv.ini"));
        // As start-up's first reading leaves the paths.
        for (const TextTableRow& row : g_iniTable.Rows())
            if (row.cells.size() > 1 && row.cells[0] == "commonpath")
                g_commonPath = row.cells[1];
        ASSERT_EQ(g_commonPath, demo);
        game = new Game(&engine, "Msgs.txt");
        g_game = game;
        engine.SetCommandTable(g_gameCommands);
    }

    void TearDown() override {
        delete game;
        g_game = nullptr;
        g_engine = nullptr;
        SetCurrentDirectoryA(previous);
    }

    // The warps a script of the demo declares, by name, with their pictures'
    // paths (taken from the script's folder, as the engine takes them).
    std::map<std::string, std::string> DeclaredWarps(const std::string& folder) const {
        std::map<std::string, std::string> warps;
        std::ifstream script(demo + folder + "Script.lst");
        std::string line;
        while (std::getline(script, line)) {
            std::istringstream words(line);
            std::string keyword, name, picture;
            words >> keyword >> name >> picture;
            for (char& c : keyword)
                c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
            if (keyword == "[WARP]")
                warps[name] = demo + folder + picture;
        }
        return warps;
    }

    std::string demo;
    char previous[MAX_PATH] = "";
    FakeEngine engine;
    Game* game = nullptr;
};

TEST_F(DemoGame, MenuThenEveryLevelFromItsOwnFolder) {
    EXPECT_EQ(game->messages.Cell(0, 0), "Welcome to the demo.");
    ASSERT_FALSE(game->levels[0].vars.empty());
    EXPECT_STREQ(game->levels[0].vars[1].name, "TEXT_NEWS1");

    std::vector<std::string> runs;
    int menuRuns = 0;
    engine.onRunScript = [&](const char* folder, const char* script) {
        std::string path = std::string(folder) + script;
        EXPECT_TRUE(FileExists(path)) << path;
        runs.push_back(std::string(folder).substr(demo.size()));
        if (runs.back().empty()) {
            // The player starts a game from the first menu and quits from the second.
            if (++menuRuns == 1)
                game->OnNewGameButton();
            else
                game->Quit();
        }
        if (runs.back() == "\\Level3\\") {
            EXPECT_EQ(game->messages.Cell(0, 0), "You are in level 3.");
        }
        return 0;
    };
    game->Run(-1);
    EXPECT_EQ(runs, (std::vector<std::string>{"", "\\Level1\\", "\\Level2\\", "\\Level3\\", "\\Level4\\",
                                              "\\Level5\\", ""}));
    // The new game passed through the warp that ends the menu's run.
    EXPECT_EQ(engine.CallsStartingWith("GotoWarp"), std::vector<std::string>{"GotoWarp LoadBack.vr"});
    // Level 5's variable has reached the letters table at its end.
    EXPECT_FLOAT_EQ(g_letterSprites[32].value, 1.0f);
}

// A warp that the running script does not declare is a fatal error of the
// engine: each script declares the warp of every screen that can be opened
// while it runs, and the pass that starts the levels, each with its picture.
TEST_F(DemoGame, EveryScriptDeclaresTheWarpsOfItsScreens) {
    struct Case {
        std::string folder;
        std::vector<int> screens;
    };
    const std::vector<int> levelScreens = {kScreenGeneralMenu, kScreenOptionsMenu, kScreenLoadMenu, kScreenSaveMenu,
                                           kScreenInventory,   kScreenLetters,     kScreenNotes};
    std::vector<Case> cases = {{"", {kScreenOptionsMenu, kScreenLoadMenu}}};
    for (int level = 1; level <= 5; ++level)
        cases.push_back({"Level" + std::to_string(level) + "\\", levelScreens});
    for (const Case& c : cases) {
        SCOPED_TRACE("script of \"" + c.folder + "\"");
        const std::map<std::string, std::string> warps = DeclaredWarps(c.folder);
        std::vector<std::string> needed = {"LoadBack.vr"};
        for (int screen : c.screens)
            needed.push_back(game->screens[screen]->warpFile);
        for (const std::string& warp : needed) {
            ASSERT_FALSE(warp.empty());
            EXPECT_EQ(warps.count(warp), 1u) << warp;
        }
        for (const auto& warp : warps)
            EXPECT_TRUE(FileExists(warp.second)) << warp.first << ": " << warp.second;
    }
}

// Every picture that the screens, controls and popups register is in the
// demo: under the common folder, and a bare name (the game bar's) in every
// folder that is current when the sprite pictures load: the common folder for
// the menu and the first level, each level's for the one after it.
TEST_F(DemoGame, EveryPictureTheInterfaceNamesIsInTheDemo) {
    int pictures = 0;
    for (const SpriteImageEntry& entry : g_spriteImages) {
        if (entry.temporary)
            continue;
        ++pictures;
        const std::string path = entry.path;
        if (path.find(':') != std::string::npos) {
            EXPECT_TRUE(FileExists(path)) << entry.name << ": " << path;
            continue;
        }
        for (const char* folder : {"", "Level1\\", "Level2\\", "Level3\\", "Level4\\"})
            EXPECT_TRUE(FileExists(demo + folder + path)) << entry.name << ": " << folder << path;
    }
    // The buttons of the screens and popups with their three pictures, the slider's, the bar.
    EXPECT_GE(pictures, 60);
    char winmsgs[kPathMax];
    for (g_languageIndex = 0; g_languageIndex < kLanguageCount; ++g_languageIndex)
        EXPECT_TRUE(FileExists(CommonDataPath(winmsgs, "winmsgs.txt"))) << winmsgs;
    g_languageIndex = 0;
}

// The inventory's descriptions are in every language of the layout, each
// table with the same rows and a text in the rows that the game itself gives
// items: the package's parts (29, 30), the torch's stages (54), the note bag (65).
TEST_F(DemoGame, ItemDescriptionsInEveryLanguage) {
    const int gameRows[] = {29, 30, 54, 65};
    int rows = -1;
    char path[kPathMax];
    for (g_languageIndex = 0; g_languageIndex < kLanguageCount; ++g_languageIndex) {
        SCOPED_TRACE(CommonDataPath(path, "items.txt"));
        TextTable table("&", "//");
        ASSERT_TRUE(table.LoadFile(path));
        if (rows < 0)
            rows = table.RowCount();
        EXPECT_EQ(table.RowCount(), rows);
        for (int row : gameRows)
            EXPECT_GT(table.Cell(row - 1, 0).size(), 1u) << "row " << row << " holds no description";
    }
    g_languageIndex = 0;
}

} // namespace
