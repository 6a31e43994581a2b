// A load of a game saved in another level: from the main menu and from a
// level, through "LoadBack.vr" and the level loop to the saved level, whose
// "LOAD_CONTEXT" applies it; and the cursor after loads through the menus.
#include "BodyFixture.h"

class LoadSwitchTest : public BodyFixture {
protected:
    // The switch a load has started: the run ends at "LoadBack.vr" a frame later; nothing applied yet.
    void ExpectSwitchStarted(int32_t nextLevel) {
        EXPECT_EQ(nextLevel, game->currentLevel);
        EXPECT_EQ(-1, g_currentScreen);
        EXPECT_EQ(1, game->pendingFrames);
        // Last, behind the warps of the menus' closing.
        ASSERT_FALSE(QueuedActions().empty());
        EXPECT_EQ(kActionGotoWarp, QueuedActions().back());
        EXPECT_STREQ("LoadBack.vr", reinterpret_cast<const char*>(game->actionQueues[0].back().args[0]));
        EXPECT_EQ(1, g_loadPending);
        EXPECT_EQ(0, g_levelEndReset);
        EXPECT_TRUE(Calls("SetFilterMode").empty());
        EXPECT_FLOAT_EQ(0.0f, engine.variables["LOADMODE"]);
    }
};

TEST_F(LoadSwitchTest, ASaveOfTheThirdLevelLoadedFromTheMainMenuIsAppliedInTheThirdLevel) {
    FillThirdLevel();
    const std::string save = WrittenBody();
    // The items' variables are the running script's; a level's own are in its record.
    const std::string saved = Restored({"DOOR", "KEYS"});
    StartOver();

    scripts[-1] = [&] {
        Frame(); // the main menu opens
        ASSERT_EQ(kScreenMainMenu, g_currentScreen);
        game->ShowScreen(kScreenLoadMenu, 1);
        Frame();
        engine.calls.clear();
        ASSERT_EQ(0, ReadBody(save));
        ExpectSwitchStarted(kThirdLevel);
        FramesUntilTheRunEnds();
    };
    scripts[kThirdLevel] = [&] {
        DeclareLevelVariables(kThirdLevel);
        EXPECT_EQ(1, g_loadPending);
        EXPECT_EQ(0, engine.Command({"LOAD_CONTEXT"}));
        EXPECT_EQ(0, g_loadPending);
        EXPECT_FLOAT_EQ(4.0f, engine.variables["KEYS"]);
        Frame();
        EXPECT_EQ(saved, Restored({"DOOR", "KEYS"}));
        game->Quit();
        FramesUntilTheRunEnds();
    };
    game->Run(-1);
    EXPECT_EQ(runs, (std::vector<int32_t>{-1, kThirdLevel}));
}

TEST_F(LoadSwitchTest, ASaveOfTheFirstLevelLoadedInTheThirdRunsTheFirstWithoutALevelEndReset) {
    EnterLevel(kFirstLevel);
    engine.variables["GATE"] = 5.0f;
    snprintf(g_currentWarp, sizeof g_currentWarp, "L1_Gate.vr");
    snprintf(game->notebookWarp, sizeof game->notebookWarp, "L1_Gate.vr");
    inventory->AddItem("I_ROPE", 3, 0);
    GameNotesScreen()->AddNote(0);
    EXPECT_EQ(0, engine.Command({"CREATE_PUZZLE", "Safe", "0", "A", "B"}));
    const std::string save = WrittenBody();
    const std::string saved = Restored({"GATE"});
    StartOver();

    scripts[kThirdLevel] = [&] {
        DeclareLevelVariables(kThirdLevel);
        inventory->AddItem("I_AXE", 4, 0);
        OpenMenus(kScreenLoadMenu);
        engine.calls.clear();
        ASSERT_EQ(0, ReadBody(save));
        // One below the saved level: the loop's step after this run reaches it.
        ExpectSwitchStarted(kFirstLevel - 1);
        FramesUntilTheRunEnds();
    };
    scripts[kFirstLevel] = [&] {
        DeclareLevelVariables(kFirstLevel);
        // The level end kept the loaded items, notes and puzzles.
        EXPECT_EQ(0, engine.Command({"LOAD_CONTEXT"}));
        Frame();
        EXPECT_EQ(saved, Restored({"GATE"}));
        EXPECT_EQ(1, g_levelEndReset);
        game->Quit();
        FramesUntilTheRunEnds();
    };
    game->Run(kThirdLevel);
    EXPECT_EQ(runs, (std::vector<int32_t>{-1, kThirdLevel, kFirstLevel}));
}

// The cursor state of the file is put in place first; closing the menus then acts on it.
TEST_F(LoadSwitchTest, TheCursorAfterALoadThroughTheMenus) {
    FillThirdLevel();
    g_cursorOnTest = 7;
    g_cursorOnIdle = 8;
    g_spriteCursor = {"S_FILE", 1, 2, 3};
    const std::string save = WrittenBody();

    // In the level: the cursor numbers of the moment the notebook opened, and no sprite.
    StartOver();
    EnterLevel(kThirdLevel);
    g_cursorOnTest = 4;
    g_cursorOnIdle = 3;
    g_spriteCursor = {"S_NOTEBOOK", 9, 9, 0};
    OpenMenus(kScreenLoadMenu);
    engine.calls.clear();
    ASSERT_EQ(0, ReadBody(save));
    EXPECT_EQ(4, g_cursorOnTest);
    EXPECT_EQ(3, g_cursorOnIdle);
    EXPECT_EQ("", g_spriteCursor.name);
    const std::vector<std::string> selected = Calls("SelectCursor");
    ASSERT_GE(selected.size(), 2u);
    EXPECT_EQ(selected[selected.size() - 2], "SelectCursor 0 3");
    EXPECT_EQ(selected.back(), "SelectCursor 1 4");
    EXPECT_EQ(Calls("SetCursorSprite").back(), "SetCursorSprite null 0 0 0 0 -1 25");

    // From the main menu: no sprite either, and the level's "LOAD_CONTEXT" hands the cursor to the
    // engine; the numbers are those the main menu sets when the load menu's close makes it current again.
    StartOver();
    scripts[-1] = [&] {
        Frame();
        game->ShowScreen(kScreenLoadMenu, 1);
        ASSERT_EQ(0, ReadBody(save));
        EXPECT_EQ("", g_spriteCursor.name);
        FramesUntilTheRunEnds();
    };
    scripts[kThirdLevel] = [&] {
        engine.calls.clear();
        EXPECT_EQ(0, engine.Command({"LOAD_CONTEXT"}));
        EXPECT_EQ(Calls("SelectCursor"), (std::vector<std::string>{"SelectCursor 0 0", "SelectCursor 1 1"}));
        EXPECT_EQ(Calls("SetCursorSprite"), std::vector<std::string>{"SetCursorSprite null 0 0 0 0 -1 25"});
        game->Quit();
        FramesUntilTheRunEnds();
    };
    game->Run(-1);
    EXPECT_EQ(runs, (std::vector<int32_t>{-1, kThirdLevel}));
}
