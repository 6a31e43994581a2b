// The game object on the demo folder: its qv.ini, its level scripts and messages.
#include "GameFixture.h"

namespace {

// A Unix path below the build tree as Wine sees it.
std::string WinePath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

TEST(DemoData, MenuThenEveryLevelFromItsOwnFolder) {
    ResetGameGlobals();
    const char* build = getenv("TEST_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    const std::string demo = WinePath(std::string(build) + "/demo/");
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(demo.c_str()));
    ASSERT_TRUE(g_iniTable.LoadFile("qv.ini"));
    // As start-up's first reading leaves the paths.
    for (const TextTableRow& row : g_iniTable.Rows())
        if (row.cells.size() > 1 && row.cells[0] == "commonpath")
            g_commonPath = row.cells[1];
    EXPECT_EQ(g_commonPath, demo);

    FakeEngine engine;
    Game game(&engine, "Msgs.txt");
    g_game = &game;
    engine.SetCommandTable(g_gameCommands);
    EXPECT_EQ(game.messages.Cell(0, 0), "Welcome to the demo.");
    ASSERT_FALSE(game.levels[0].vars.empty());
    EXPECT_STREQ(game.levels[0].vars[1].name, "TEXT_NEWS1");

    std::vector<std::string> runs;
    int menuRuns = 0;
    engine.onRunScript = [&](const char* folder, const char* script) {
        std::string path = std::string(folder) + script;
        EXPECT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
        runs.push_back(std::string(folder).substr(demo.size()));
        if (runs.back().empty() && ++menuRuns == 2)
            game.Quit();
        if (runs.back() == "\\Level3\\") {
            EXPECT_EQ(game.messages.Cell(0, 0), "You are in level 3.");
        }
        return 0;
    };
    game.Run(-1);
    EXPECT_EQ(runs, (std::vector<std::string>{"", "\\Level1\\", "\\Level2\\", "\\Level3\\", "\\Level4\\",
                                              "\\Level5\\", ""}));
    // Level 5's variable has reached the letters table at its end.
    EXPECT_FLOAT_EQ(g_letterSprites[32].value, 1.0f);
    g_game = nullptr;
    SetCurrentDirectoryA(previous);
}

} // namespace
