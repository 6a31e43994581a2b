// The save body's fields in order, a load in the level that was saved, the
// application of a loaded context and the two context commands.
#include "BodyFixture.h"

#include <algorithm>

class SaveBodyTest : public BodyFixture {};

TEST_F(SaveBodyTest, TheBodyHoldsItsFieldsInOrderThenTheThreeShares) {
    FillThirdLevel();
    EXPECT_EQ(0, game->WriteSaveBody(nullptr));
    const std::string written = WrittenBody();
    const std::string expected = ExpectedBody().bytes;
    EXPECT_EQ(expected, written);
    for (size_t i = 0; i < std::min(expected.size(), written.size()); ++i)
        if (expected[i] != written[i]) {
            ADD_FAILURE() << "first difference at byte " << i;
            break;
        }
    // The capture that the write made: the undeclared variable has no value.
    EXPECT_FLOAT_EQ(-1.0f, game->levels[kThirdLevel].vars[1].value);
    EXPECT_EQ(0, game->ReadSaveBody(nullptr));
}

TEST_F(SaveBodyTest, ALoadInTheSavedLevelAppliesAtOnceAndMovesOnTheNextFrame) {
    const std::string save = ThirdLevelSave();
    // The game goes on from the save, then the player loads it again from the menus.
    game->OnBackButton();
    game->OnBackButton();
    engine.variables["DOOR"] = 0.0f;
    engine.variables["KEYS"] = 9.0f;
    g_optMusicVolume = 1.0f;
    g_optSoundVolume = 1.0f;
    g_optFilterMode = 0;
    g_rememberedSounds.clear();
    g_rememberedMusic.clear();
    snprintf(g_currentWarp, sizeof g_currentWarp, "L3_Cellar.vr");
    engine.yaw = 0;
    OpenMenus(kScreenLoadMenu);
    engine.calls.clear();

    ASSERT_EQ(0, ReadBody(save));
    // At once: the variables, the options and the counters; the menus are closed.
    EXPECT_EQ(g_currentScreen, kScreenGameBar);
    EXPECT_FLOAT_EQ(1.0f, engine.variables["DOOR"]);
    EXPECT_FLOAT_EQ(4.0f, engine.variables["KEYS"]);
    EXPECT_FLOAT_EQ(50.0f, engine.variables["MUSIC"]);
    EXPECT_FLOAT_EQ(1.0f, engine.variables["MUSIC_TYPE"]);
    EXPECT_FLOAT_EQ(1.0f, engine.variables["LOADMODE"]);
    EXPECT_FLOAT_EQ(0.5f, g_optMusicVolume);
    EXPECT_FLOAT_EQ(0.25f, g_optSoundVolume);
    EXPECT_EQ(2, g_optFilterMode);
    EXPECT_EQ(Calls("SetFilterMode"), std::vector<std::string>{"SetFilterMode 2"});
    EXPECT_EQ("3", game->messages.Cell(0, 1));
    EXPECT_EQ(0, g_loadPending);
    EXPECT_EQ(1, g_levelEndReset);
    EXPECT_TRUE(Calls("GotoWarp").empty());
    EXPECT_TRUE(Calls("SetView").empty());
    EXPECT_TRUE(Calls("Play").empty());
    // The warp, the view, the sounds and the music wait for the frame, after the menus' own returns.
    const std::vector<int32_t> queued = QueuedActions();
    ASSERT_GE(queued.size(), 4u);
    EXPECT_EQ((std::vector<int32_t>(queued.end() - 4, queued.end())),
              (std::vector<int32_t>{kActionGotoWarp, kActionRestoreView, kActionRestoreSounds,
                                    kActionRestoreMusic}));

    engine.calls.clear();
    Frame();
    std::vector<std::string> moved;
    for (const std::string& call : engine.calls)
        if (call.compare(0, 8, "GotoWarp") == 0 || call.compare(0, 7, "SetView") == 0 ||
            call.compare(0, 4, "Stop") == 0 || call.compare(0, 4, "Play") == 0)
            moved.push_back(call);
    // After the general menu's warp, which its return as the load menu closed queued first.
    EXPECT_EQ(moved, (std::vector<std::string>{"GotoWarp General_Menu.vr", "GotoWarp L3_Hall.vr",
                                               "SetView 1.25 -0.5 1", "StopAllSounds",
                                               "PlaySoundFile C:\\snd\\Wind.wav 0.75 0 0 0 0",
                                               "PlaySoundFile C:\\snd\\drip.wav 0.5 0 0 0 0", "StopMusic",
                                               "PlayMusic C:\\snd\\theme.wav 0.625 0 0 0 0"}));
    EXPECT_EQ("L3_Hall.vr", std::string(g_currentWarp));
}

TEST_F(SaveBodyTest, AReadBodyPutsEveryPartInPlace) {
    FillThirdLevel();
    const std::string save = WrittenBody();
    const std::string saved = Restored({"DOOR", "KEYS", "I_AXE"});
    StartOver();
    EnterLevel(kThirdLevel);
    // Another game: the items, notes and puzzles of the save replace its own.
    inventory->AddItem("I_ROPE", 3, 0);
    EXPECT_EQ(0, engine.Command({"CREATE_PUZZLE", "Lock", "1", "A"}));
    GameNotesScreen()->AddNote(3);
    ASSERT_EQ(0, ReadBody(save));
    Frame();
    EXPECT_EQ(saved, Restored({"DOOR", "KEYS", "I_AXE"}));
    // The file's cursor numbers; the game bar's close took the sprite.
    EXPECT_EQ(3, g_cursorOnTest);
    EXPECT_EQ(2, g_cursorOnIdle);
    EXPECT_EQ(game->torch.torch1, Named("I_AXE"));
    EXPECT_EQ(GameCallback::Of(&Game::TorchTimerTick).operation, g_gaugeState.check.operation);
}

// Only the first word of the stored gauge check counts: any other than 0 is the torch puzzle's check.
TEST_F(SaveBodyTest, TheGaugeChecksFirstWordDecidesAlone) {
    const struct {
        uint32_t words[4];
        bool set;
    } cases[] = {{{7, 9, 9, 9}, true}, {{1, 0, 0, 0xFFFFFFFFu}, true}, {{0, 1, 1, 0}, false}};
    FillThirdLevel();
    const std::string body = WrittenBody();
    const size_t check = ExpectedBody().marks.at("gauge check");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0]);
        Bytes damaged;
        damaged.Add(body);
        for (size_t word = 0; word < 4; ++word)
            damaged.PatchU32(check + 4 * word, c.words[word]);
        g_loadPending = 0;
        ASSERT_EQ(0, ReadBody(damaged.data));
        EXPECT_EQ(c.set ? GameCallback::Of(&Game::TorchTimerTick).operation : nullptr,
                  game->context.gauge.check.operation);
    }
}

// The variable list of the saved level takes the stored count: longer or shorter than its own.
TEST_F(SaveBodyTest, TheStoredVariableCountResizesTheLevelsList) {
    const struct {
        const char* script;
        size_t before;
    } cases[] = {{"[VAR] DOOR 7\n", 1}, {"[VAR] A\n[VAR] B\n[VAR] C\n[VAR] D\n[VAR] E\n", 5}};
    FillThirdLevel();
    const std::string save = WrittenBody();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        thirdLevelScript = c.script;
        StartOver();
        ASSERT_EQ(c.before, game->levels[kThirdLevel].vars.size());
        EnterLevel(kThirdLevel);
        ASSERT_EQ(0, ReadBody(save));
        const std::vector<LevelVariable>& vars = game->levels[kThirdLevel].vars;
        ASSERT_EQ(3u, vars.size());
        EXPECT_STREQ("DOOR", vars[0].name);
        EXPECT_STREQ("KEYS", vars[2].name);
        EXPECT_FLOAT_EQ(4.0f, vars[2].value);
    }
}

class ApplyContextTest : public BodyFixture {
protected:
    // A loaded context of the third level, waiting.
    void SetUp() override {
        BodyFixture::SetUp();
        EnterLevel(kThirdLevel);
        game->context.level = kThirdLevel;
        snprintf(game->context.warp, sizeof game->context.warp, "%s", kSavedWarp);
        game->levels[kThirdLevel].vars[0].value = -1.0f;
        game->levels[kThirdLevel].vars[2].value = 0.0f;
        engine.variables["KEYS"] = 5.0f;
        g_loadPending = 1;
        g_levelEndReset = 0;
        engine.calls.clear();
    }
};

TEST_F(ApplyContextTest, NegativeValuesAreNotWrittenAndAnEmptyWarpQueuesNoMove) {
    game->context.warp[0] = '\0';
    game->ApplyLoadedContext();
    EXPECT_FLOAT_EQ(1.0f, engine.variables["DOOR"]);
    EXPECT_FLOAT_EQ(0.0f, engine.variables["KEYS"]);
    EXPECT_EQ(QueuedActions(), (std::vector<int32_t>{kActionRestoreSounds, kActionRestoreMusic}));
    EXPECT_EQ(0, g_loadPending);
    EXPECT_EQ(1, g_levelEndReset);

    // Applied once: nothing waits any more.
    game->ClearActions();
    engine.calls.clear();
    game->ApplyLoadedContext();
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(QueuedActions().empty());
}

TEST_F(ApplyContextTest, MessageCountersApplyOnlyWhenTheyMatchTheRowCount) {
    for (size_t count : {4u, 3u, 5u}) {
        SCOPED_TRACE(count);
        game->messages.LoadFile(game->levels[kThirdLevel].msgsPath);
        game->context.messageCounters.assign(count, 7);
        g_loadPending = 1;
        game->ApplyLoadedContext();
        const bool applied = count == 4;
        EXPECT_EQ(applied ? "7" : "3", game->messages.Cell(0, 1));
        EXPECT_EQ(applied ? "7" : " -2", game->messages.Cell(1, 1));
        EXPECT_EQ(1, game->messages.CellCount(2)); // a row without a counter gets none
        EXPECT_EQ(applied ? "7" : "x", game->messages.Cell(3, 1));
    }
}

TEST_F(ApplyContextTest, TheGaugeGoesOnFromTheLoadAndItsPicturesLoadForAGaugeOrATorch) {
    const struct {
        uint8_t gaugeActive;
        uint8_t torchActive;
        bool pictures;
        uint32_t lastTick;
    } cases[] = {{1, 0, true, 5000}, {0, 1, true, 12}, {0, 0, false, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.gaugeActive) * 10 + c.torchActive);
        g_gaugeState.lastTick = 12;
        game->context.gauge = GaugeState();
        game->context.gauge.active = c.gaugeActive;
        game->context.gauge.variable = "TORCH_T";
        game->context.gauge.lastTick = 99;
        game->torch.active2 = c.torchActive;
        engine.ticks = 5000;
        engine.calls.clear();
        g_loadPending = 1;
        game->ApplyLoadedContext();
        EXPECT_EQ(c.gaugeActive, g_gaugeState.active);
        EXPECT_EQ("TORCH_T", g_gaugeState.variable);
        EXPECT_EQ(c.lastTick, g_gaugeState.lastTick);
        EXPECT_EQ(c.pictures, !Calls("LoadSprite gauge").empty());
    }
}

TEST_F(SaveBodyTest, SaveContextCapturesInALevelUnlessALoadWaitsAndLoadContextOnlyInItsLevel) {
    // No level runs: nothing is captured.
    const std::string untouched = State();
    EXPECT_EQ(0, engine.Command({"SAVE_CONTEXT"}));
    EXPECT_EQ(untouched, State());

    FillThirdLevel();
    g_loadPending = 1;
    EXPECT_EQ(0, engine.Command({"SAVE_CONTEXT"}));
    EXPECT_EQ(-1, game->context.level);
    g_loadPending = 0;
    EXPECT_EQ(0, engine.Command({"SAVE_CONTEXT"}));
    EXPECT_EQ(kThirdLevel, game->context.level);
    EXPECT_FLOAT_EQ(4.0f, game->levels[kThirdLevel].vars[2].value);
    EXPECT_STREQ(kSavedWarp, game->context.warp);
    EXPECT_FLOAT_EQ(kYaw, game->context.yaw);
    EXPECT_FLOAT_EQ(0.25f, game->context.soundVolume);

    // A loaded context of the third level while the first runs waits for its own level.
    g_loadPending = 1;
    game->currentLevel = kFirstLevel;
    EXPECT_EQ(0, engine.Command({"LOAD_CONTEXT"}));
    EXPECT_EQ(1, g_loadPending);
    game->currentLevel = kThirdLevel;
    EXPECT_EQ(0, engine.Command({"LOAD_CONTEXT"}));
    EXPECT_EQ(0, g_loadPending);
}
