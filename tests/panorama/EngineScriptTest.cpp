// Script runs through the Engine interface: variables, blocks, warps, zones
// and the game's commands.
#include "EngineFixture.h"

#include <string.h>

namespace {

// What the game's command handlers saw.
std::vector<std::string> g_seen;

int RecordCommand(Engine*, int line, int count, char** words) {
    std::string text = std::to_string(line) + ":" + std::to_string(count);
    for (int i = 0; i < count; ++i)
        text += std::string(" ") + words[i];
    g_seen.push_back(text);
    return 0;
}

// The nonzero result is what ends the block: the lines after this command are not run. The run
// itself goes on, unlike after EndsRun.
int EndsBlock(Engine* e, int line, int count, char** words) {
    RecordCommand(e, line, count, words);
    return 1;
}

// Runs zone 9 from inside a command, as the game's CALL does.
int CallZone(Engine* e, int line, int count, char** words) {
    RecordCommand(e, line, count, words);
    // The zone's click block runs inside this call, so its changes are in place before the calling
    // block's next line.
    e->FireEvent(9, 2);
    return 0;
}

// Ends the run from inside a block, as the game's quit command does.
int EndsRun(Engine* e, int line, int count, char** words) {
    RecordCommand(e, line, count, words);
    // The handler still returns 0 below, so it is EndScript alone, not the result, that must stop
    // the rest of the block.
    e->EndScript();
    return 0;
}

// SetUp does not clear this counter, so a test that uses it has to zero it first.
int g_frameEnds = 0;
int CountFrameEnd(Engine*, int, int, int) {
    ++g_frameEnds;
    return 0;
}

// The table is handed over without a length, so the null entry has to stay last. The SET entry is
// there to be passed over: if the engine asked this table first, SET lines would turn up in g_seen
// and the variables would keep their old values.
const ScriptCommand kGameCommands[] = {
    {"SET", RecordCommand}, // the engine's own SET comes first
    {"GAME_NOTE", RecordCommand},
    {"GAME_QUIT", EndsRun},
    {"GAME_STOP", EndsBlock},
    {"GAME_CALL", CallZone},
    {nullptr, nullptr},
};

class EngineScript : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and the engine is used only after Start(). g_seen is
        // global and outlives a test, so it is emptied here or one test would see the commands of
        // another.
        EngineFixture::SetUp();
        g_seen.clear();
        Start();
        engine->SetCommandTable(kGameCommands);
    }
};

} // namespace

// The declaration gives 2 and INIT adds 3, so the first frame sees 5. The hook then writes 42, and
// once the run is over the name is unknown again, even though the engine object still exists.
TEST_F(EngineScript, VariablesExistOnlyWhileTheirScriptRuns) {
    float seen = -1, undeclared = -1;
    bool undeclaredFound = true, setUndeclared = true;
    FrameHook() = [&](Engine* e) {
        seen = Var(e, "count");
        // Differs from the declared name only in its capital, which is enough to make it another
        // name. The -1 put in beforehand shows that a failed read leaves the caller's value alone.
        undeclaredFound = e->GetVariable("Count", &undeclared);
        // Setting a name does not declare it: the call fails, and no variable is made.
        setUndeclared = e->SetVariable("other", 1);
        EXPECT_TRUE(e->SetVariable("count", 42));
        e->EndScript();
    };
    EXPECT_EQ(Run("[VAR] count = 2\n"
                  "[INIT]\n"
                  "ADD count 3\n"
                  "[END]\n"),
              0);
    EXPECT_EQ(seen, 5);
    EXPECT_FALSE(undeclaredFound);
    EXPECT_EQ(undeclared, -1); // untouched
    EXPECT_FALSE(setUndeclared);
    float v = 0;
    EXPECT_FALSE(engine->GetVariable("count", &v));
    // The starting value leaves no trace line; only the later writes do, so the first one listed
    // is the 5 from ADD.
    EXPECT_EQ(Trace("var count"), (std::vector<std::string>{"var count = 5", "var count = 42"}));
    EXPECT_EQ(Trace("call SetVariable"), (std::vector<std::string>{"call SetVariable \"other\" 1 = false",
                                                                   "call SetVariable \"count\" 42 = true"}));
}

// INIT stands last in the script yet runs first and sets order to 1. The first warp's entry block
// then sets it to 0, finds the condition true and adds 2. The final 2 proves the order: had INIT
// run last, the hook would read 1.
TEST_F(EngineScript, InitThenFirstWarpEntryRunBeforeTheFirstFrame) {
    float atFirstFrame = 0;
    WritePicture("a.tga", 4, 4, 0xFF000000u);
    FrameHook() = [&](Engine* e) {
        atFirstFrame = Var(e, "order");
        e->EndScript();
    };
    Run("[VAR] order 0\n"
        "[WARP] first a.tga\n"
        "[ENTRY]\n"
        "SET order order*10\n" // not a number, not a variable: 0
        "IF order == 0\n"
        "  ADD order 2\n"
        "ENDIF\n"
        "[END]\n"
        "[WARP] second a.tga\n"
        "[INIT]\n"
        "SET order 1\n"
        "[END]\n");
    EXPECT_EQ(atFirstFrame, 2);
    const std::vector<std::string> lines = TraceLines();
    std::vector<std::string> events;
    // Whole lines are kept here, with their leading number, so that the list shows both the order
    // of events and that everything up to the entry block came at 0, before the run ended at 1.
    for (const std::string& l : lines)
        if (l.find(" run ") != std::string::npos || l.find(" block ") != std::string::npos ||
            l.find(" warp ") != std::string::npos || l.find(" ended ") != std::string::npos)
            events.push_back(l);
    EXPECT_EQ(events, (std::vector<std::string>{"0 run \"" + folder + "\" \"test.lst\"", "0 block INIT",
                                                "0 warp \"first\"", "0 block ENTRY first",
                                                "1 ended \"test.lst\""}));
}

// The warp chosen by INIT takes the place of the first one. Only its entry block runs, so n ends
// at 10; 1 or 11 would mean that the first warp had been entered too.
TEST_F(EngineScript, AnInitThatGoesToAWarpIsNotFollowedByTheFirstWarp) {
    bool back = true;
    FrameHook() = [&](Engine* e) {
        back = e->GoBack();
        e->EndScript();
    };
    Run("[VAR] n 0\n"
        "[WARP] first a.tga\n[ENTRY]\nADD n 1\n[END]\n"
        "[WARP] second a.tga\n[ENTRY]\nADD n 10\n[END]\n"
        "[INIT]\nGOTO_WARP second\n[END]\n");
    EXPECT_EQ(Trace("warp \""), (std::vector<std::string>{"warp \"second\""}));
    EXPECT_EQ(Trace("var n"), (std::vector<std::string>{"var n = 10"}));
    EXPECT_FALSE(back); // nothing to go back to
}

// Zone 3 fires zone 4, whose GAME_QUIT ends the run two blocks deep. Both blocks must stop there:
// neither "after" nor "outer" is recorded, and the warp and ADD that follow in zone 4 do nothing.
TEST_F(EngineScript, EndScriptFromAGameCommandStopsTheBlocksAndStartsNoOther) {
    g_frameEnds = 0;
    engine->SetFrameEndHook(CountFrameEnd);
    int frames = 0;
    FrameHook() = [&](Engine* e) {
        ++frames;
        // Still 0 although the run ended inside the call: the result tells that the zone had a
        // block to run, not that the block reached its end.
        EXPECT_EQ(e->FireEvent(3, 2), 0);
        // These three calls come after the end of the run, while the hook is still busy. Each
        // would change n if it started its block (by 100, 1000 or 1), so an empty trace for n
        // shows that none did.
        e->GotoWarp("closet");
        e->FireEvent(5, 2);
        e->PlayAnimBloc("count", "n", 5, 25);
    };
    Run("[VAR] n 0\n"
        "[WARP] hall a.tga\n"
        "[WARP] closet a.tga\n[ENTRY]\nADD n 100\n[END]\n"
        "[ZONE] 3\n[CLIC]\nFIRE 4\nGAME_NOTE outer\n[END]\n"
        "[ZONE] 4\n[CLIC]\nGAME_NOTE before\nGAME_QUIT\nGAME_NOTE after\nGOTO_WARP closet\nADD n 1\n[END]\n"
        "[ZONE] 5\n[CLIC]\nADD n 1000\n[END]\n"
        "[ANIM] count\nADD n 1\n[END]\n");
    EXPECT_EQ(g_seen, (std::vector<std::string>{"14:2 GAME_NOTE before", "15:1 GAME_QUIT"}));
    EXPECT_TRUE(Trace("var n").empty());
    EXPECT_EQ(Trace("block "), (std::vector<std::string>{"block ENTRY hall", "block CLIC 3", "block CLIC 4"}));
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(g_frameEnds, 1); // the frame still finishes
}

// Each SET leaves its own trace line, so one run covers all five words. A word is tried as a
// whole: 10abc is not cut to 10 but, being no variable either, counts as 0, while v gives that
// variable's 7.
TEST_F(EngineScript, AWordIsANumberOnlyWhenAllOfItIsOne) {
    FrameHook() = [](Engine* e) { e->EndScript(); };
    Run("[VAR] r 1\n[VAR] v 7\n"
        "[INIT]\n"
        "SET r 10abc\n"
        "SET r 2.5\n"
        "SET r v\n"
        "SET r -3\n"
        "SET r V\n" // names are exact: no variable
        "[END]\n");
    EXPECT_EQ(Trace("var r"), (std::vector<std::string>{"var r = 0", "var r = 2.5", "var r = 7", "var r = -3",
                                                        "var r = 0"}));
}

// With a = 1 the outer IF fails and its ELSE part runs. There b >= 5 holds, b < 5 does not, and
// the innermost ELSE sets r to 3. The ADD after the inner ENDIF lines still belongs to the outer
// ELSE and makes 13, so each ELSE and ENDIF must pair with the nearest open IF.
TEST_F(EngineScript, ConditionsNest) {
    FrameHook() = [](Engine* e) { e->EndScript(); };
    Run("[VAR] a 1\n[VAR] b 5\n[VAR] r 0\n"
        "[INIT]\n"
        "IF a != 1\n"
        "  SET r 1\n"
        "ELSE\n"
        "  IF b >= 5\n"
        "    IF b < 5\n"
        "      SET r 2\n"
        "    ELSE\n"
        "      SET r 3\n"
        "    ENDIF\n"
        "  ENDIF\n"
        "  ADD r 10\n"
        "ENDIF\n"
        "[END]\n");
    EXPECT_EQ(Trace("var r"), (std::vector<std::string>{"var r = 3", "var r = 13"}));
}

// The engine's SET changes x and the game's SET handler is never called. GAME_STOP returns 1,
// which ends INIT before its last line. Zone 3 is not fired in this first run, so its unknown
// command does no harm there.
TEST_F(EngineScript, GameCommandsComeAfterTheEnginesAndGetTheirWords) {
    FrameHook() = [](Engine* e) { e->EndScript(); };
    Run("[VAR] x 0\n"
        "[INIT]\n"
        "SET x 4\n"
        "game_note \"two words\" Mixed 1.5\n"
        "GAME_STOP here\n"
        "GAME_NOTE never\n"
        "[END]\n"
        "[ZONE] 3\n"
        "[CLIC]\n"
        "NO_SUCH_COMMAND 1\n"
        "GAME_NOTE after\n"
        "[END]\n");
    // The command's name arrives in capitals though the script wrote it small, while the words
    // after it keep their case, as Mixed shows.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"4:4 GAME_NOTE two words Mixed 1.5", "5:2 GAME_STOP here"}));
    EXPECT_EQ(Trace("game "), (std::vector<std::string>{"game GAME_NOTE two words Mixed 1.5 = 0",
                                                        "game GAME_STOP here = 1"}));
    EXPECT_EQ(Trace("var x"), (std::vector<std::string>{"var x = 4"}));
    // An unknown command is logged and skipped; the block goes on.
    g_seen.clear();
    FrameHook() = [](Engine* e) {
        e->FireEvent(3, 2);
        e->EndScript();
    };
    Run("[ZONE] 3\n[CLIC]\nNO_SUCH_COMMAND 1\nGAME_NOTE after\n[END]\n");
    EXPECT_EQ(g_seen, (std::vector<std::string>{"4:2 GAME_NOTE after"}));
    const std::vector<std::string> log = LogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "line 3: unknown command NO_SUCH_COMMAND");
}

// Goes from hall to closet, back to hall, and then to a warp that does not exist. The view set in
// hall has to come back with GoBack, though closet was entered looking ahead.
TEST_F(EngineScript, GotoWarpRunsTheEntryBlockAndGoBackRestoresTheView) {
    float entered = -1, afterBack = -1;
    float yaw = 0, pitch = 0, fov = 0;
    bool backFromFirst = true, unknownWarp = true;
    FrameHook() = [&](Engine* e) {
        // Hall is the first warp of the run, so there is no earlier one to return to.
        backFromFirst = e->GoBack();
        e->SetView(0.5f, 0.25f, 1.0f); // radians
        EXPECT_TRUE(e->GotoWarp("closet"));
        entered = Var(e, "visits");
        e->GetView(&yaw, &pitch, &fov);
        EXPECT_EQ(yaw, 0); // a warp starts looking ahead
        EXPECT_TRUE(e->GoBack());
        afterBack = Var(e, "visits");
        // Reads the view again into the same three variables; the checks after the run are on
        // these values, not on those read in closet.
        e->GetView(&yaw, &pitch, &fov);
        // An undeclared name is refused with a false result and a "!" log line. The run goes on
        // here, where EngineFatal below shows such a line ending the process.
        unknownWarp = e->GotoWarp("attic");
        e->EndScript();
    };
    Run("[VAR] visits 0\n"
        "[WARP] hall a.tga\n"
        "[WARP] closet a.tga\n"
        "[ENTRY]\n"
        "ADD visits 1\n"
        "[END]\n");
    EXPECT_FALSE(backFromFirst);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(afterBack, 1); // going back runs no entry block
    EXPECT_NEAR(yaw, 0.5f, 1e-6);
    EXPECT_NEAR(pitch, 0.25f, 1e-6);
    EXPECT_NEAR(fov, 1.0f, 1e-6);
    EXPECT_FALSE(unknownWarp);
    EXPECT_EQ(LogLines().back(), "! GotoWarp: the script declares no warp attic");
    // GoBack is traced as a warp like any other, while the refused attic leaves no warp line.
    EXPECT_EQ(Trace("warp \""), (std::vector<std::string>{"warp \"hall\"", "warp \"closet\"", "warp \"hall\""}));
}

// Zone 8 sets v to 1, the game command runs zone 9 for 10 more, and zone 8 then adds 100. The hook
// reads 111 right after the call, so both blocks finished inside FireEvent and not in a later
// frame.
TEST_F(EngineScript, FireEventRunsAClickBlockAtOnceAndMayNest) {
    std::vector<float> steps;
    FrameHook() = [&](Engine* e) {
        EXPECT_EQ(e->FireEvent(8, 2), 0);
        steps.push_back(Var(e, "v"));
        // -1 means that nothing was there to run: first an unknown zone, then a known zone that
        // has no block for event 1.
        EXPECT_EQ(e->FireEvent(99, 2), -1);
        EXPECT_EQ(e->FireEvent(8, 1), -1);
        e->EndScript();
    };
    Run("[VAR] v 0\n"
        "[ZONE] 8\n[CLIC]\nSET v 1\nGAME_CALL\nADD v 100\n[END]\n"
        "[ZONE] 9\n[CLIC]\nADD v 10\n[END]\n");
    EXPECT_EQ(steps, (std::vector<float>{111}));
    EXPECT_EQ(Trace("block CLIC"), (std::vector<std::string>{"block CLIC 8", "block CLIC 9"}));
}

// These two lines are compared whole with the log, so a change to a limit or to the wording in the
// engine has to be made here as well.
const char kDepthLine[] = "blocks nest deeper than 32; the deeper ones are skipped this frame";
const char kFrameLine[] = "more than 4096 block runs in one frame; the rest are skipped this frame";

// INIT takes the first level and the click block the other 31. Each of those adds 1 before it
// fires again, which gives 31 trace lines; the next level is skipped and logged once.
TEST_F(EngineScript, ABlockThatCallsItselfStopsAtTheNestingLimit) {
    FrameHook() = [](Engine* e) { e->EndScript(); };
    Run("[VAR] n 0\n[INIT]\nFIRE 1\n[END]\n[ZONE] 1\n[CLIC]\nADD n 1\nFIRE 1\n[END]\n");
    EXPECT_EQ(Trace("var n").size(), 31u); // INIT is the first of 32
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kDepthLine}));
}

// The block starts inside the PLAY_ANIM command rather than in a later frame, so each start goes
// one level deeper and meets the same limit as FIRE.
TEST_F(EngineScript, AnAnimationThatPlaysItselfAtOnceStopsAtTheNestingLimit) {
    FrameHook() = [](Engine* e) { e->EndScript(); };
    Run("[VAR] n 0\n[INIT]\nPLAY_ANIM spin - 0\n[END]\n[ANIM] spin\nPLAY_ANIM spin - 0\nADD n 1\n[END]\n");
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kDepthLine}));
}

// A click block that fires its own zone twice would need 2^32 runs: a frame
// stops it at its block runs, reports each limit once, and the next frame
// runs blocks again.
TEST_F(EngineScript, AFrameRunsAtMostItsBlocksAndReportsEachLimitOnce) {
    std::vector<float> counts;
    // The first two frames each fire the zone once and get 4096 runs out of it, so the hook reads
    // 0, then 4096, then 8192. FireEvent still returns 0 when a limit cuts its blocks short.
    FrameHook() = [&](Engine* e) {
        counts.push_back(Var(e, "n"));
        if (counts.size() == 3)
            e->EndScript();
        else
            EXPECT_EQ(e->FireEvent(1, 2), 0);
    };
    Run("[VAR] n 0\n[ZONE] 1\n[CLIC]\nADD n 1\nFIRE 1\nFIRE 1\n[END]\n");
    EXPECT_EQ(counts, (std::vector<float>{0, 4096, 8192}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{kDepthLine, kFrameLine, kDepthLine, kFrameLine}));
}

TEST_F(EngineScript, AtMostSoManyAnimationsPlayAndBlocksWaitAtOnce) {
    std::vector<std::string> counts;
    FrameHook() = [&](Engine* e) {
        // All the starts are made in the first frame, 300 of each kind, 44 more than either limit
        // allows.
        if (counts.empty())
            for (int i = 0; i < 300; ++i) {
                e->PlayAnimBloc("three", "", 0, 25);
                e->FireEvent(1, 2);
            }
        // The first number counts animation lines and the second the click blocks' steps. The
        // first line of an animation and the part of a block before WAIT run at once, so 256/300
        // is there in the same frame. The third frame adds 256 to both: 512 and 300 + 256 = 556.
        // The 44 blocks refused at their WAIT never make their second step, so the last frame only
        // adds the animations' third line and ends at 768/556.
        counts.push_back(std::to_string(int(Var(e, "a"))) + "/" + std::to_string(int(Var(e, "w"))));
        if (counts.size() == 4)
            e->EndScript();
    };
    Run("[VAR] a 0\n[VAR] w 0\n"
        "[ANIM] three\nADD a 1\nADD a 1\nADD a 1\n[END]\n"
        "[ZONE] 1\n[CLIC]\nADD w 1\nWAIT 0.04\nADD w 1\n[END]\n");
    // 256 of each start; the 300 waiting blocks all run up to their WAIT.
    EXPECT_EQ(counts, (std::vector<std::string>{"256/300", "256/300", "512/556", "768/556"}));
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "more than 256 animations at once; new ones are skipped this frame",
                              "more than 256 blocks wait at once; new ones end at their WAIT this frame"}));
}

// INIT stops at its first WAIT and the frames go on without it. Step turns 2 before the fourth
// hook call. The second WAIT reads step when it is reached, so it lasts 2 s, far longer than the
// frames left, and step 3 is not set before the run ends.
TEST_F(EngineScript, WaitSuspendsTheBlockForLaterFrames) {
    std::vector<float> values;
    FrameHook() = [&](Engine* e) {
        values.push_back(Var(e, "step"));
        if (values.size() == 6)
            e->EndScript();
    };
    Run("[VAR] step 0\n"
        "[INIT]\n"
        "SET step 1\n"
        "WAIT 0.1\n" // 100 ms: the frame after 3 frames of 40 ms
        "SET step 2\n"
        "WAIT step\n" // a variable: 2 s
        "SET step 3\n"
        "[END]\n");
    EXPECT_EQ(values, (std::vector<float>{1, 1, 1, 2, 2, 2}));
}

// Ending the run from INIT counts as success, so the result is 0. The rest of the block, the first
// warp and the frame loop are all left out.
TEST_F(EngineScript, EndScriptInTheStartBlockRunsNoFrame) {
    int frames = 0;
    FrameHook() = [&](Engine*) { ++frames; };
    EXPECT_EQ(Run("[INIT]\nEND_SCRIPT\nLOG not reached\n[END]\n[WARP] w a.tga\n"), 0);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(Trace("warp").empty());
    EXPECT_TRUE(Trace("log not reached").empty());
}

// Three failures give -1: the script is missing, a line in it is malformed, or a file it names
// cannot be read. The last two are logged with the script line that caused them.
TEST_F(EngineScript, AScriptThatCannotBeReadIsAFatalLogLine) {
    EXPECT_EQ(engine->RunScript(folder.c_str(), "missing.lst"), -1);
    // rfind with position 0 only tests how the line begins, so the reason after "read" may vary.
    EXPECT_EQ(LogLines().back().rfind("! script " + folder + "\\missing.lst cannot be read", 0), 0u);
    EXPECT_EQ(Run("[WARP] a\n"), -1);
    EXPECT_EQ(LogLines().back(), "! script " + folder + "\\test.lst, line 1: [WARP] needs: name picture [FLAT]");
    EXPECT_EQ(Run("[WARP] a a.vr\n[ZONES] none.tst\n"), -1);
    EXPECT_EQ(LogLines().back(), "! script " + folder + "\\test.lst, line 2: zone file none.tst cannot be read: "
                                 "cannot open (error 2)");
}

// Each EXPECT_EXIT runs its statement in a child process, so the test program survives the exit.
// Code 3 comes from the engine when it logs a "!" line; code 0 comes from the exit(0) at the end
// of each lambda, which is reached only if the engine let the process live.
TEST(EngineFatal, BangLinesEndTheProcessUnlessInDeveloperMode) {
    // Headless: only the log tells; no box waits for a player.
    SetEnvironmentVariableA("PANORAMA_HEADLESS", "1");
    SetEnvironmentVariableA("PANORAMA_LOG", "fatal.log");
    auto fatal = [](const char* line) {
        Engine* e = CreateEngine();
        e->Init(GetModuleHandleA(nullptr), 0, 0);
        // The line is passed as an argument and not as the format, so the engine has to find the
        // "!" in the finished text.
        e->Log("%s", line);
        exit(0);
    };
    EXPECT_EXIT(fatal("! broken"), ::testing::ExitedWithCode(3), "");
    EXPECT_EXIT(fatal("fine"), ::testing::ExitedWithCode(0), "");
    auto unknownWarp = [] {
        Engine* e = CreateEngine();
        e->Init(GetModuleHandleA(nullptr), 0, 0);
        // The entry block of the only warp goes to an undeclared one, so the fatal line comes from
        // inside a running script and RunScript must not return.
        FILE* f = fopen("fatal.lst", "w");
        fputs("[WARP] a a.tga\n[ENTRY]\nGOTO_WARP b\n[END]\n", f);
        fclose(f);
        e->RunScript("", "fatal.lst");
        exit(0);
    };
    EXPECT_EXIT(unknownWarp(), ::testing::ExitedWithCode(3), "");
}

// The sprite has to load by its bare name from sub, in INIT, before the first frame asks for it.
// The run leaves the process's current folder at sub, so a relative path used after the run starts
// from there.
TEST_F(EngineScript, ARelativeFolderIsTakenFromTheCurrentFolder) {
    CreateDirectoryA((folder + "\\sub").c_str(), nullptr);
    WritePicture("sub\\dot.tga", 1, 1, 0xFF00FF00u);
    Write("sub\\s.lst", "[INIT]\nSPRITE_LOAD dot dot.tga\n[END]\n");
    bool loaded = false;
    FrameHook() = [&](Engine* e) {
        loaded = e->SetScreenSprite(0, "dot", 0, 0, 0, 0, 0, 25);
        e->EndScript();
    };
    EXPECT_EQ(engine->RunScript("sub", "s.lst"), 0);
    EXPECT_TRUE(loaded);
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    EXPECT_EQ(std::string(current), folder + "\\sub");
}

// The inner call is refused with -1 and a "!" line, and the outer run is not disturbed: its own
// result is still 0.
TEST_F(EngineScript, RunsNeverNest) {
    int inner = 0;
    FrameHook() = [&](Engine* e) {
        inner = e->RunScript(folder.c_str(), "test.lst");
        e->EndScript();
    };
    EXPECT_EQ(Run("[WARP] w a.tga\n"), 0);
    EXPECT_EQ(inner, -1);
    EXPECT_EQ(LogLines().back(), "! RunScript: a script runs already; runs never nest");
}
