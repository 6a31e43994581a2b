#include "GameFixture.h"

#include <ctype.h>

namespace {

// A folder in a form that compares: doubled backslashes folded, no trailing backslash, upper case.
std::string ComparableFolder(const std::string& folder) {
    char full[MAX_PATH] = "";
    GetFullPathNameA(folder.c_str(), MAX_PATH, full, nullptr);
    std::string result = full;
    while (result.size() > 3 && result.back() == '\\')
        result.pop_back();
    for (char& c : result)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return result;
}

TEST(ReadLevelVars, VarLinesInTheirForms) {
    WriteFixtureFile("vars\\Script.lst",
                     "[var] lower 1\n"
                     "[VAR] novalue\n"
                     "[VAR]\n"
                     "[VAR] colon:2.5\n"
                     "[VAR] equals=3 // comment\n"
                     "SET other 4\n");
    std::vector<LevelVariable> vars(1);
    ASSERT_EQ(ReadLevelVars("vars\\Script.lst", vars), 0);
    ASSERT_EQ(vars.size(), 4u);
    const struct {
        const char* name;
        float value;
    } expected[] = {{"lower", 1.0f}, {"novalue", -1.0f}, {"colon", 2.5f}, {"equals", 3.0f}};
    for (size_t i = 0; i < vars.size(); ++i) {
        EXPECT_STREQ(vars[i].name, expected[i].name);
        EXPECT_FLOAT_EQ(vars[i].value, expected[i].value) << expected[i].name;
        EXPECT_STREQ(vars[i].file, "");
    }

    EXPECT_EQ(ReadLevelVars("vars\\Missing.lst", vars), -1);
    EXPECT_EQ(vars.size(), 4u);
}

class LevelLoopTest : public GameFixture {
protected:
    // The script runs, as "folder|script" with the folder below the data root.
    std::vector<std::string> runs;
    // What each run does, by the folder below the data root ("" for the menu).
    std::map<std::string, std::function<void()>> scripts;

    void MakeLoopGame() {
        MakeGame();
        engine.onRunScript = [this](const char* folder, const char* script) {
            std::string rel = std::string(folder).substr(0, root.size()) == root ? folder + root.size() : folder;
            // The level folder is formed as "<root>\\<level>\\" from a root with its own backslash.
            rel.erase(0, rel.find_first_not_of('\\') == std::string::npos ? rel.size() : rel.find_first_not_of('\\'));
            runs.push_back(rel + "|" + script);
            // Every run has its own folder as the current folder.
            char current[MAX_PATH] = "";
            GetCurrentDirectoryA(MAX_PATH, current);
            EXPECT_EQ(ComparableFolder(current), ComparableFolder(folder)) << rel;
            auto it = scripts.find(rel);
            if (it != scripts.end())
                it->second();
            return 0;
        };
    }
    int menuRuns = 0;
    // The menu script: quits on its nth run.
    void QuitOnMenuRun(int n) {
        scripts[""] = [this, n] {
            if (++menuRuns == n)
                game->Quit();
        };
    }
};

TEST_F(LevelLoopTest, StartLevelFromTheCommandLine) {
    const struct {
        int startLevel;
        std::vector<std::string> runs;
    } cases[] = {
        {2, {"|Script.lst", "Level3\\|Script.lst", "Level4\\|Script.lst", "Level5\\|Script.lst", "|Script.lst"}},
        {-1, {"|Script.lst", "Level1\\|Script.lst", "Level2\\|Script.lst", "Level3\\|Script.lst",
              "Level4\\|Script.lst", "Level5\\|Script.lst", "|Script.lst"}},
        {7, {"|Script.lst", "|Script.lst"}},
    };
    for (const auto& c : cases) {
        ResetGameGlobals();
        SetUp();
        runs.clear();
        menuRuns = 0;
        MakeLoopGame();
        QuitOnMenuRun(2);
        EXPECT_EQ(game->Run(c.startLevel), 0);
        EXPECT_EQ(runs, c.runs) << "start level " << c.startLevel;
        delete game;
        game = nullptr;
    }
}

TEST_F(LevelLoopTest, EachLevelLoadsItsMessagesAndShowsTheGameBar) {
    MakeLoopGame();
    EXPECT_EQ(game->messages.Cell(0, 0), "common message");
    scripts["Level2\\"] = [this] {
        EXPECT_EQ(game->currentLevel, 1);
        EXPECT_EQ(game->messages.Cell(0, 0), "level 2 message");
        EXPECT_EQ(std::string(game->levels[1].msgsPath), root + "\\Level2\\data\\EN\\Msgs.txt");
        EXPECT_EQ(g_currentScreen, 2);
        game->Quit();
    };
    game->Run(-1);
    EXPECT_EQ(runs.back(), "Level2\\|Script.lst");
}

TEST_F(LevelLoopTest, AnUnreadableLevelMessageFileKeepsTheTableInForce) {
    DeleteFileA("fixture\\Level2\\data\\EN\\Msgs.txt");
    MakeLoopGame();
    scripts["Level2\\"] = [this] {
        EXPECT_EQ(game->messages.Cell(0, 0), "level 1 message");
        game->Quit();
    };
    game->Run(-1);
    EXPECT_EQ(runs.back(), "Level2\\|Script.lst");
}

TEST_F(LevelLoopTest, MainMenuInALevelResetsAndReturnsToTheMenu) {
    WriteFixtureFile("fixture\\Level3\\Script.lst",
                     "[var] text_news1 = 1\n[VAR] TEXT_KD:3\n[VAR] TEXT_KD 4\n[VAR] NOT_A_LETTER 5\n");
    MakeLoopGame();
    scripts["Level3\\"] = [this] {
        g_letterSprites[0].value = 7.0f;
        g_animWatches.push_back({"V", 1});
        EXPECT_EQ(engine.Command({"MAIN_MENU"}), 0);
    };
    std::vector<int32_t> menuLevels;
    scripts[""] = [&] {
        menuLevels.push_back(game->currentLevel);
        if (menuLevels.size() == 2)
            game->Quit();
    };
    game->Run(2);
    EXPECT_EQ(runs, (std::vector<std::string>{"|Script.lst", "Level3\\|Script.lst", "|Script.lst"}));
    EXPECT_EQ(menuLevels, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(Calls("EndScript").size(), 1u);
    EXPECT_FALSE(Calls("StopMusic").empty());
    EXPECT_TRUE(g_animWatches.empty());
    EXPECT_FLOAT_EQ(g_letterSprites[0].value, -1.0f);
    EXPECT_FLOAT_EQ(g_letterSprites[2].value, 1.0f);   // TEXT_NEWS1, matched ignoring case
    EXPECT_FLOAT_EQ(g_letterSprites[35].value, 4.0f);  // TEXT_KD, the later value
}

TEST_F(LevelLoopTest, NoResetAfterALoadThatSwitchesLevel) {
    WriteFixtureFile("fixture\\Level2\\Script.lst", "[VAR] TEXT_NEWS1 1\n");
    MakeLoopGame();
    scripts["Level2\\"] = [this] {
        // As a load of a game saved in the level of index 3 does it.
        g_levelEndReset = 0;
        game->currentLevel = 2;
        g_letterSprites[2].value = 9.0f;
    };
    scripts["Level4\\"] = [this] {
        // Level 2's end left the loaded value alone.
        EXPECT_FLOAT_EQ(g_letterSprites[2].value, 9.0f);
        game->Quit();
    };
    game->Run(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"|Script.lst", "Level2\\|Script.lst", "Level4\\|Script.lst"}));
    EXPECT_FLOAT_EQ(g_letterSprites[2].value, -1.0f);  // the reset after level 4 ran again
    EXPECT_EQ(g_levelEndReset, 1);
}

// The run's first frame as the engine runs it; returns the warps its actions entered.
std::vector<std::string> FrameWarps(Game* game, FakeEngine& engine) {
    const size_t before = engine.calls.size();
    game->OnFrame();
    game->OnTransitionDone();
    std::vector<std::string> warps;
    for (size_t i = before; i < engine.calls.size(); ++i)
        if (engine.calls[i].compare(0, 9, "GotoWarp ") == 0)
            warps.push_back(engine.calls[i].substr(9));
    return warps;
}

// A block that queues a warp change and then ends the run (QV_GOTO_WARP, then
// END_SCRIPT) leaves the action queued; the warp is one of that run's script.
TEST_F(LevelLoopTest, ActionsLeftWhenARunEndsDoNotReachTheNextRun) {
    MakeLoopGame();
    std::vector<std::vector<std::string>> firstFrames;
    auto endAfterAWarpChange = [&](const char* warp) {
        return [&, warp] {
            firstFrames.push_back(FrameWarps(game, engine));
            engine.Command({"QV_GOTO_WARP", warp});
        };
    };
    scripts[""] = endAfterAWarpChange("Menu_Other.vr");
    scripts["Level1\\"] = endAfterAWarpChange("L1_Tower.vr");
    scripts["Level2\\"] = [&] {
        firstFrames.push_back(FrameWarps(game, engine));
        game->Quit();
    };
    game->Run(-1);
    EXPECT_EQ(runs, (std::vector<std::string>{"|Script.lst", "Level1\\|Script.lst", "Level2\\|Script.lst"}));
    EXPECT_EQ(firstFrames, std::vector<std::vector<std::string>>(3));
    EXPECT_TRUE(game->actionQueues.empty());
}

// A load of a game saved in another level switches through "LoadBack.vr", whose
// entry block ends the run: from the menu to the saved level, and from a level
// to the one below the saved level, which the loop's step then reaches.
TEST_F(LevelLoopTest, ALoadsLevelSwitchStillReachesTheSavedLevel) {
    static char loadBack[] = "LoadBack.vr";
    MakeLoopGame();
    engine.onGotoWarp = [this](const char* name) {
        if (strcmp(name, loadBack) == 0)
            engine.EndScript();
    };
    // As the load queues the switch to the level of index saved.
    auto loadSavedLevel = [&](int32_t saved) {
        game->pendingFrames += 1;
        game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(loadBack));
        game->currentLevel = game->currentLevel < 0 ? saved : saved - 1;
        g_levelEndReset = 0;
    };
    std::vector<std::vector<std::string>> warps;
    scripts[""] = [&] {
        FrameWarps(game, engine);  // the main menu
        loadSavedLevel(2);
        warps.push_back(FrameWarps(game, engine));
    };
    scripts["Level3\\"] = [&] {
        warps.push_back(FrameWarps(game, engine));
        loadSavedLevel(1);
        warps.push_back(FrameWarps(game, engine));
    };
    scripts["Level2\\"] = [&] {
        warps.push_back(FrameWarps(game, engine));
        game->Quit();
        FrameWarps(game, engine);
        FrameWarps(game, engine);
    };
    game->Run(-1);
    EXPECT_EQ(runs, (std::vector<std::string>{"|Script.lst", "Level3\\|Script.lst", "Level2\\|Script.lst"}));
    const std::vector<std::string> none, switched = {"LoadBack.vr"};
    EXPECT_EQ(warps, (std::vector<std::vector<std::string>>{switched, none, switched, none}));
    EXPECT_EQ(Calls("EndScript").size(), 3u);  // two switches and the quit
}

TEST_F(LevelLoopTest, ALevelSetDuringTheMenuWinsOverTheStartLevel) {
    MakeLoopGame();
    scripts[""] = [this] {
        // As a game loaded from the menu sets it.
        if (++menuRuns == 1)
            game->currentLevel = 3;
        else
            game->Quit();
    };
    game->Run(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"|Script.lst", "Level4\\|Script.lst", "Level5\\|Script.lst",
                                              "|Script.lst"}));
}

TEST_F(LevelLoopTest, QuitDuringTheMenuEndsTheRun) {
    MakeLoopGame();
    QuitOnMenuRun(1);
    EXPECT_EQ(game->Run(0), 0);
    EXPECT_EQ(runs, std::vector<std::string>{"|Script.lst"});
    EXPECT_TRUE(game->actionQueues.empty());
}

TEST_F(LevelLoopTest, MenuRunStartsWithSpritesAndTheMainMenu) {
    MakeLoopGame();
    scripts[""] = [this] {
        ASSERT_EQ(game->actionQueues.size(), 1u);
        ASSERT_EQ(game->actionQueues[0].size(), 2u);
        EXPECT_EQ(game->actionQueues[0][0].type, kActionReloadSprites);
        EXPECT_EQ(game->actionQueues[0][1].type, kActionShowScreen);
        game->OnFrame();
        EXPECT_EQ(g_currentScreen, 0);
        game->Quit();
    };
    game->Run(0);
}

} // namespace
