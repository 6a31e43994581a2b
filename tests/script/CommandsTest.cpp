/*
 * Runs script commands as lists of words through a recording engine and checks what they leave
 * behind: engine calls, log lines, script variables and globals. Fixture tests start with a game
 * made in SetUp; within a test, screens, action queues and the watch list carry state from one
 * command to the next. Some effects are delayed, so tests call ProcessActions or CheckAnimWatches
 * before they look. Calls picks one kind of call out of the engine's record, and clearing that
 * record separates preparation from the step under test.
 */
#include "GameFixture.h"

#include "script/CommandArgs.h"
#include "script/Operand.h"
#include "inventory/InventoryScreen.h"

namespace {

class CommandsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MakeGame();
    }
};

TEST(CommandTable, FortyFiveRowsInOrderThenTheEnd) {
    // The table carries no length, so rows are counted up to the one with a null word; index 45
    // below is that end row and may still be read.
    int rows = 0;
    while (g_gameCommands[rows].word)
        ++rows;
    EXPECT_EQ(rows, 45);
    EXPECT_STREQ(g_gameCommands[0].word, "ADD_ITEM");
    EXPECT_STREQ(g_gameCommands[9].word, "DISPLAY");
    EXPECT_STREQ(g_gameCommands[26].word, "ITEM_PUZZLE");
    EXPECT_EQ(g_gameCommands[26].handler, g_gameCommands[25].handler);
    EXPECT_STREQ(g_gameCommands[39].word, "QV_GOTO_WARP");
    EXPECT_STREQ(g_gameCommands[44].word, "QV_PLAY_MOVIE");
    EXPECT_EQ(g_gameCommands[45].handler, nullptr);
}

TEST(ArgumentNumbers, IntegerAndNumberReadTheSameLeadingBlanks) {
    // Integers stop at the point, so 2.5e1 gives 2, while the number reader takes the exponent and
    // gives 25. Blanks and tabs are skipped but a newline is not, so a 4 after a newline gives 0
    // in both.
    const struct {
        const char* text;
        int32_t integer;
        float number;
    } cases[] = {
        {" \t-3", -3, -3.0f}, {"+7x", 7, 7.0f},  {"2.5e1", 2, 25.0f}, {"\n4", 0, 0.0f},
        {"x1", 0, 0.0f},      {"", 0, 0.0f},     {"- 1", 0, 0.0f},
    };
    for (const auto& c : cases) {
        char word[16];
        snprintf(word, sizeof word, "%s", c.text);
        char* words[] = {word};
        // The fallback 99 must not appear here: a word that is present but unreadable gives 0, and
        // only a missing one gives the fallback.
        EXPECT_EQ(ArgInt(1, words, 0, 99), c.integer) << "[" << c.text << "]";
        EXPECT_FLOAT_EQ(ArgNumber(1, words, 0, 99.0f), c.number) << "[" << c.text << "]";
    }
    char* none[] = {nullptr};
    // A null word and an index at or past the count both mean missing, so the fallback comes back.
    EXPECT_EQ(ArgInt(1, none, 0, 99), 99);
    EXPECT_EQ(ArgInt(0, none, 0, -1), -1);
}

TEST_F(CommandsTest, OperandsBeyond32BitsAreClamped) {
    // 2147483520 is 2^31 - 128, the largest float below 2^31, and must come through unclamped.
    // Larger magnitudes stop at the int32 limits, fractions are cut towards zero and a value that
    // is no number becomes 0.
    const struct {
        const char* text;
        int32_t integer;
    } cases[] = {{"1e20", INT32_MAX}, {"-1e20", INT32_MIN}, {"2147483520", 2147483520}, {"-2.7", -2}, {"nan", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Operand(c.text, &engine).AsInt(), c.integer) << c.text;
}

TEST_F(CommandsTest, TooFewWordsDoNothing) {
    // The results differ: GAUGE_SHOW and TIMER_START give 1 even when they do nothing, the others
    // 0.
    const struct {
        std::vector<std::string> words;
        int result;
    } cases[] = {
        {{"DISPLAY"}, 0},          {{"CONSOLE_MESSAGE"}, 0}, {{"CALL"}, 0},
        {{"QV_CURSOR_SET", "_ON_TEST"}, 0}, {{"QV_GOTO_WARP"}, 0},   {{"SPRITE_LOADV", "a"}, 0},
        {{"SPRITE_SCREENV"}, 0},   {{"SPRITE_WARPV"}, 0},    {{"LISTEN_ANIM", "v"}, 0},
        {{"STOP_LISTEN_ANIM"}, 0}, {{"GAUGE_SHOW", "a"}, 1}, {{"TIMER_START", "a", "b", "c", "d"}, 1},
    };
    // DISPLAY does nothing while no screen is open, so one is opened first: the missing words are
    // then what stops it. The calls that opening makes are dropped before the loop.
    game->ShowScreen(2, 1);
    engine.calls.clear();
    for (const auto& c : cases) {
        EXPECT_EQ(engine.Command(c.words), c.result) << c.words[0];
    }
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(g_animWatches.empty());
    EXPECT_TRUE(game->actionQueues.empty());
}

TEST_F(CommandsTest, GameCommandsWaitForTheGameObject) {
    g_game = nullptr;
    engine.Command({"MAIN_MENU"});
    engine.Command({"EXIT_GAME"});
    engine.Command({"QV_CURSOR_SET", "_ON_TEST", "3"});
    EXPECT_EQ(g_backToMenuFlag, 0);
    EXPECT_EQ(g_quitFlag, 0);
    EXPECT_TRUE(engine.calls.empty());
    engine.Command({"CALL", "5"});  // needs no game
    EXPECT_EQ(Calls("FireEvent"), std::vector<std::string>{"FireEvent 5 2"});
}

class TestControl : public Control {
public:
    // Both centres start at known values, centreX 1 and centreY 2, which the test below uses as
    // the sign that a control has not moved.
    explicit TestControl(Engine* engine) : Control(engine, 1, 1, 2, 3, 4) {}
    int32_t HandleMouse(int32_t, int32_t, uint32_t) override { return 0; }
    void Draw() override {}
};

TEST_F(CommandsTest, DisplayArgumentForms) {
    TestControl controls[2] = {TestControl(&engine), TestControl(&engine)};
    game->screens[7]->controls = {&controls[0], &controls[1]};

    engine.Command({"DISPLAY", "1", "7"});
    EXPECT_EQ(g_currentScreen, -1);  // no screen open: nothing at all
    EXPECT_TRUE(engine.calls.empty());

    game->ShowScreen(2, 1);
    engine.Command({"DISPLAY", "1", "7"});
    EXPECT_EQ(g_currentScreen, 7);
    engine.Command({"DISPLAY", "0"});
    EXPECT_EQ(g_currentScreen, 2);
    engine.Command({"DISPLAY", "1", "0"});  // the open screen, never screen 0
    EXPECT_EQ(g_currentScreen, 2);

    engine.Command({"DISPLAY", "1", "7", "1", "1", "100", "200"});
    EXPECT_EQ(controls[1].centreX, 1);  // mode 1 moves nothing
    engine.Command({"DISPLAY", "0"});
    engine.Command({"DISPLAY", "1", "7", "0", "1", "100", "200"});
    EXPECT_EQ(g_currentScreen, 7);
    EXPECT_EQ(controls[1].centreX, 100);
    EXPECT_EQ(controls[1].centreY, 200);
    EXPECT_EQ(controls[0].centreX, 1);
    // The screen has two controls, so 2 is the first index past the end; 5 lies further out and -1
    // below the range. None may move a control.
    for (const char* bad : {"5", "2", "-1"}) {
        engine.Command({"DISPLAY", "0"});
        engine.Command({"DISPLAY", "1", "7", "0", bad, "1", "1"});
        EXPECT_EQ(g_currentScreen, 7) << bad;  // shown before the index is found bad
        EXPECT_EQ(controls[0].centreX, 1) << bad;
        EXPECT_EQ(controls[0].centreY, 2) << bad;
        EXPECT_EQ(controls[1].centreX, 100) << bad;
        EXPECT_EQ(controls[1].centreY, 200) << bad;
    }
    EXPECT_EQ(engine.Command({"DISPLAY", "1", "11"}), 0);
    EXPECT_EQ(g_currentScreen, 7);
    // The controls live on this test's stack but the screen outlives them, so its pointers are
    // dropped before they dangle.
    game->screens[7]->controls.clear();
}

TEST_F(CommandsTest, LockKeepsScreensFromOpeningButNotFromClosing) {
    game->ShowScreen(2, 1);
    engine.Command({"LOCK"});
    // The lock is a field of the inventory screen, yet it holds back openings through DISPLAY;
    // closing 2 still works and, with nothing before it, leaves -1.
    EXPECT_EQ(static_cast<InventoryScreen*>(game->screens[7])->locked, 1);
    engine.Command({"DISPLAY", "1", "7"});
    EXPECT_EQ(g_currentScreen, 2);
    engine.Command({"DISPLAY", "0"});
    EXPECT_EQ(g_currentScreen, -1);
    engine.Command({"UNLOCK"});
    EXPECT_EQ(static_cast<InventoryScreen*>(game->screens[7])->locked, 0);
}

TEST_F(CommandsTest, ConsoleMessage) {
    // The first number is a mode and just 0 logs, so four commands give three lines. A word that
    // is a plain number stands as its own name in the log.
    engine.variables["V"] = 3.0f;
    engine.Command({"CONSOLE_MESSAGE", "0", "V"});
    engine.Command({"CONSOLE_MESSAGE", "0", "2.5"});
    engine.Command({"CONSOLE_MESSAGE", "1", "V"});
    engine.Command({"CONSOLE_MESSAGE", "0.9", "V"});  // cut to 0
    EXPECT_EQ(engine.logLines,
              (std::vector<std::string>{"[VAR]: V = 3.00", "[VAR]: 2.5 = 2.50", "[VAR]: V = 3.00"}));
}

// Numbers beyond 32 bits, infinite or no number at all are cut as every operand is.
TEST_F(CommandsTest, ConsoleMessageAndSpriteCursorCutTheirNumbersSafely) {
    engine.variables["V"] = 3.0f;
    for (const char* text : {"1e10", "-1e10", "1e39", "-1e39", "nan", "-2.7"}) {
        SCOPED_TRACE(text);
        const int32_t cut = TruncateToInt32(DecimalNumber(text));
        engine.calls.clear();
        engine.logLines.clear();
        engine.Command({"QV_SPRITE_CURSOR", "torch", text, text});
        EXPECT_EQ(g_spriteCursor.x, cut);
        EXPECT_EQ(g_spriteCursor.y, cut);
        char expected[96];
        // The record prints numbers with %g, six digits, so a cut of 2147483647 reads 2.14748e+09;
        // the expected text has to go through the same format.
        snprintf(expected, sizeof expected, "SetCursorSprite torch %g %g 0 0 0 25", static_cast<double>(cut),
                 static_cast<double>(cut));
        EXPECT_EQ(Calls("SetCursorSprite"), std::vector<std::string>{expected});
        // Only a mode that cuts to 0 logs.
        engine.Command({"CONSOLE_MESSAGE", text, "V"});
        EXPECT_EQ(engine.logLines.size(), cut == 0 ? 1u : 0u);
    }
}

TEST_F(CommandsTest, AnimWatchesFireOnePerFrameInListOrder) {
    engine.variables = {{"A", 5.0f}, {"B", 0.0f}};
    engine.Command({"LISTEN_ANIM", "A", "10"});
    EXPECT_FLOAT_EQ(engine.variables["A"], 0.0f);  // reset by the command itself
    engine.Command({"LISTEN_ANIM", "B", "20"});
    engine.variables["A"] = 1.0f;
    engine.variables["B"] = 1.0f;
    std::vector<size_t> countsWhenFired;
    // The callback runs in the middle of CheckAnimWatches, so it sees the list as a fired block
    // would: 1 watch left at the first firing, 0 at the second.
    engine.onFireEvent = [&](int) { countsWhenFired.push_back(g_animWatches.size()); };
    // Both are set: the first fires now, the second waits for the next frame.
    const std::vector<std::vector<std::string>> firedAfter = {
        {"FireEvent 10 2"}, {"FireEvent 10 2", "FireEvent 20 2"}, {"FireEvent 10 2", "FireEvent 20 2"}};
    for (size_t frame = 0; frame < firedAfter.size(); ++frame) {
        CheckAnimWatches(&engine);
        EXPECT_EQ(Calls("FireEvent"), firedAfter[frame]) << "frame " << frame;
    }
    // Each watch was out of the list before its block ran.
    EXPECT_EQ(countsWhenFired, (std::vector<size_t>{1u, 0u}));
}

TEST_F(CommandsTest, StopListenAnimRemovesTheLaterWatchOfAVariable) {
    engine.variables = {{"V", 0.0f}};
    engine.Command({"LISTEN_ANIM", "V", "1"});
    engine.Command({"LISTEN_ANIM", "V", "2"});
    // Of two watches on V the later, for 2, goes; stopping W, which has none, changes nothing.
    engine.Command({"STOP_LISTEN_ANIM", "V"});
    engine.Command({"STOP_LISTEN_ANIM", "W"});
    ASSERT_EQ(g_animWatches.size(), 1u);
    EXPECT_EQ(g_animWatches[0].zone, 1);
}

TEST_F(CommandsTest, BlockFiredByAWatchMayWatchAgain) {
    engine.variables = {{"V", 0.0f}};
    engine.Command({"LISTEN_ANIM", "V", "1"});
    // This adds to the watch list while CheckAnimWatches is still at work on it. LISTEN_ANIM sets
    // V back to 0, so the new watch waits for the variable to be set again instead of firing at
    // once.
    engine.onFireEvent = [this](int) { engine.Command({"LISTEN_ANIM", "V", "2"}); };
    engine.variables["V"] = 1.0f;
    CheckAnimWatches(&engine);
    ASSERT_EQ(g_animWatches.size(), 1u);
    EXPECT_EQ(g_animWatches[0].zone, 2);
    EXPECT_FLOAT_EQ(engine.variables["V"], 0.0f);
}

TEST_F(CommandsTest, NumberedSprites) {
    engine.variables = {{"first", -1.0f}, {"second", -1.0f}, {"n", 0.0f}, {"big", 2.0f}};
    engine.Command({"SPRITE_LOADV", "first", "a.tga"});
    engine.Command({"SPRITE_LOADV", "second", "b.tga", "0", "3", "4"});
    engine.Command({"SPRITE_LOADV", "first", "a.tga"});
    EXPECT_FLOAT_EQ(engine.variables["first"], 0.0f);
    EXPECT_FLOAT_EQ(engine.variables["second"], 1.0f);
    EXPECT_EQ(g_spriteNameList.size(), 2u);
    EXPECT_EQ(Calls("LoadSprite")[1], "LoadSprite second b.tga 0 3 4");

    engine.calls.clear();
    // n holds 0 and picks the first name, but a literal 0 clears the channel. big holds 2, one
    // past the last number 1, and clears it too.
    engine.Command({"SPRITE_SCREENV", "5", "n", "10", "20"});
    engine.Command({"SPRITE_SCREENV", "5", "0"});
    engine.Command({"SPRITE_SCREENV", "5", "big"});
    engine.Command({"SPRITE_WARPV", "6", "n", "1.5", "0.5", "1", "2", "3", "12"});
    EXPECT_EQ(engine.calls, (std::vector<std::string>{
                                "SetScreenSprite 5 first 10 20 0 0 -1 25",
                                "SetScreenSprite 5 null 0 0 0 0 -1 25",
                                "SetScreenSprite 5 null 0 0 0 0 -1 25",
                                "SetWarpSprite 6 first 1.5 0.5 1 2 3 12",
                            }));
}

TEST_F(CommandsTest, SpriteCursorKeepsItsOwnCopy) {
    engine.Command({"QV_SPRITE_CURSOR", "torch", "5.7", "-3", "x", "4"});
    EXPECT_EQ(g_spriteCursor.name, "torch");
    EXPECT_EQ(g_spriteCursor.x, 5);
    EXPECT_EQ(g_spriteCursor.y, -3);
    EXPECT_EQ(g_spriteCursor.lastFrame, 4);
    engine.Command({"QV_SPRITE_CURSOR"});
    EXPECT_TRUE(g_spriteCursor.name.empty());
    EXPECT_EQ(Calls("SetCursorSprite"),
              (std::vector<std::string>{"SetCursorSprite torch 5 -3 0 4 0 25", "SetCursorSprite null 0 0 0 0 -1 25"}));
}

TEST_F(CommandsTest, CursorSetWords) {
    const struct {
        const char* word;
        const char* call;
        int32_t onTest, onIdle;
    } cases[] = {
        {"_ON_TEST", "SelectCursor 1 3", 3, 1},
        {"_on_test", "SelectCursor 0 3", 0, 3},
        {"_ON_IDDLE", "SelectCursor 0 3", 0, 3},
        {"OTHER", "SelectCursor 0 3", 0, 3},
    };
    for (const auto& c : cases) {
        // Both start at values other than 3, so the one the command must leave alone shows it.
        // Only the exact word _ON_TEST sets the first; case matters, and every other word here
        // sets the second.
        g_cursorOnTest = 0;
        g_cursorOnIdle = 1;
        engine.calls.clear();
        engine.Command({"QV_CURSOR_SET", c.word, "3"});
        EXPECT_EQ(engine.calls, std::vector<std::string>{c.call}) << c.word;
        EXPECT_EQ(g_cursorOnTest, c.onTest) << c.word;
        EXPECT_EQ(g_cursorOnIdle, c.onIdle) << c.word;
    }
}

// A screen without a warp has an empty one, so an empty name opens the first such
// screen; it never becomes a warp change, which the engine would refuse.
TEST_F(CommandsTest, GotoWarpWithAnEmptyNameOpensTheFirstScreenWithoutAWarp) {
    engine.Command({"QV_GOTO_WARP", ""});
    EXPECT_EQ(g_currentScreen, 0);  // the main menu has no warp
    // Warp changes are carried out by ProcessActions, so that none was asked for can be judged
    // only after this call.
    game->ProcessActions();
    EXPECT_TRUE(Calls("GotoWarp").empty());
    EXPECT_STREQ(g_gotoWarpName, "");

    game->ShowScreen(0, 0);
    // Giving screen 0 a warp takes it out of the search, so the first screen with an empty one is
    // now 1.
    snprintf(game->screens[0]->warpFile, sizeof game->screens[0]->warpFile, "Main.vr");
    engine.Command({"QV_GOTO_WARP", ""});
    EXPECT_EQ(g_currentScreen, 1);
    game->ProcessActions();
    EXPECT_TRUE(Calls("GotoWarp").empty());
}

TEST_F(CommandsTest, GotoWarpMatchesAScreensWarpExactly) {
    engine.Command({"QV_GOTO_WARP", "Inventory.vr"});
    EXPECT_EQ(g_currentScreen, 7);
    EXPECT_TRUE(game->actionQueues.empty() || game->actionQueues[0].size() == 1);  // only the screen's own warp
    game->ProcessActions();
    engine.calls.clear();
    // The name differs from the screen's in case alone, so no screen matches and it is kept as a
    // plain warp change, sent by ProcessActions.
    engine.Command({"QV_GOTO_WARP", "inventory.vr"});
    EXPECT_EQ(g_currentScreen, 7);
    EXPECT_STREQ(g_gotoWarpName, "inventory.vr");
    game->ProcessActions();
    EXPECT_EQ(Calls("GotoWarp"), std::vector<std::string>{"GotoWarp inventory.vr"});
}

TEST_F(CommandsTest, LoadCursorsAndLetters) {
    g_commonPath = "C:\\com";
    engine.Command({"LOAD_CURSORS"});
    auto cursors = Calls("LoadCursorImage");
    ASSERT_EQ(cursors.size(), 5u);
    EXPECT_EQ(cursors[0], "LoadCursorImage 0 C:\\com\\data\\Sprites\\cursor_none.tga");
    EXPECT_EQ(cursors[4], "LoadCursorImage 4 C:\\com\\data\\Sprites\\cursor_tool.tga");
    EXPECT_EQ(Calls("SetCursorHotSpot")[1], "SetCursorHotSpot 1 4 6");

    // Start values that differ from what could be written show which variables LOAD_LETTERS
    // touches: -1 turns into the table's 0, while 5 stays.
    engine.variables = {{"TEXT_BOOK_3", -1.0f}, {"TEXT_KD", 5.0f}};
    g_letterSprites[22].value = 0.0f;
    engine.Command({"LOAD_LETTERS"});
    auto letters = Calls("LoadSprite");
    ASSERT_EQ(letters.size(), 36u);
    EXPECT_EQ(letters[22], "LoadSprite TEXT_BOOK_3 C:\\com\\data\\EN\\Sprites\\Letters\\TEXT_DUNVERK_NOTE5.tga -1 -1 -1");
    EXPECT_FLOAT_EQ(engine.variables["TEXT_BOOK_3"], 0.0f);  // a value of 0 is written
    EXPECT_FLOAT_EQ(engine.variables["TEXT_KD"], 5.0f);      // below 0: left alone
}

TEST_F(CommandsTest, MainMenuEndsTheScriptAndExitGameQuits) {
    engine.Command({"MAIN_MENU"});
    EXPECT_EQ(g_backToMenuFlag, 1);
    EXPECT_EQ(Calls("EndScript").size(), 1u);
    engine.Command({"EXIT_GAME"});
    EXPECT_EQ(g_quitFlag, 1);
    EXPECT_EQ(game->pendingFrames, 1);
}

} // namespace
