// What a frame shows and how the player's input reaches the script, as the
// game's window procedure sees it first.
#include "EngineFixture.h"

#include "Canvas.h"

#include <algorithm>
#include <math.h>

namespace {

// Runs the engine headless through short scripts and checks the pixels, variables and messages
// that result. A test writes its pictures and timed input, starts the engine, installs a frame
// hook and runs a script; the hook drives the engine from inside the run and ends it, and the
// checks then read snapshots, the trace and the log. Input has to be written before Start, while
// Subclass needs the window that Start creates. Plain callbacks cannot capture a test object, so
// they share file-level globals, which SetUp clears where a leftover would falsify the next test.
const uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kYellow = 0xFFFFFF00u, kWhite = 0xFFFFFFFFu;
// An alpha of 0x80 lets the layer beneath show through, so a blended pixel tells which sprite was
// drawn over which; the expected value comes from BlendPixel.
const uint32_t kHalfBlue = 0x800000FFu, kMagenta = 0xFFFF00FFu;
const float kPi = 3.14159265f, kRadian = kPi / 180; // kRadian: one degree in radians

// A window procedure put in front of the engine's, as the game does.
WNDPROC g_engineProc = nullptr;
// Good for one press: GameProc clears it as it swallows. It has no effect while g_recordButtons is
// set, because that branch is tested first.
bool g_swallowNextPress = false;
bool g_recordButtons = false; // left presses and releases recorded too
// What GameProc saw, in order of arrival; the tests compare it whole, so an additional message
// fails them too.
std::vector<std::string> g_messages;
// Set by Subclass. GameProc is a plain function and reaches the engine only through this pointer.
Engine* g_engine = nullptr;

// Notes the message, then hands it to the engine's procedure. The one exception is a swallowed
// press, which returns 0 at once, so the engine's procedure never gets it.
LRESULT CALLBACK GameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE) {
        // Read before the message is passed on: the tests expect the new position here, so the
        // engine must have updated it before its own procedure sees the move.
        int16_t x = 0, y = 0;
        g_engine->GetMouseState(&x, &y, nullptr);
        g_messages.push_back("move " + std::to_string(x) + " " + std::to_string(y));
    } else if (message == WM_CLOSE) {
        g_messages.push_back("close");
    } else if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) && g_recordButtons) {
        g_messages.push_back(message == WM_LBUTTONDOWN ? "down" : "up");
    } else if (message == WM_LBUTTONDOWN && g_swallowNextPress) {
        g_swallowNextPress = false;
        g_messages.push_back("swallowed");
        return 0;
    }
    // The value SetWindowLongPtrA returned may be a handle rather than a plain function address,
    // so it has to be called through CallWindowProcA.
    return CallWindowProcA(g_engineProc, window, message, wParam, lParam);
}

// A game command that ends the block it runs in.
int EndsBlock(Engine*, int, int, char**) {
    return 1;
}
// The null pair marks the end of the table, which is handed over without a count.
const ScriptCommand kGameCommands[] = {{"GAME_STOP", EndsBlock}, {nullptr, nullptr}};

// Shared by the begin and end hooks, so its size also tells the frame: 1 after the first begin, 2
// after the first end, 3 after the second begin.
std::vector<std::string> g_hooks;
int RecordFrameEnd(Engine* e, int, int, int) {
    g_hooks.push_back("end");
    // Two entries, begin and end, mean the first frame has just finished, so the sprite is placed
    // once and too late for that frame.
    if (g_hooks.size() == 2)
        e->SetScreenSprite(0, "dot", 320, 240, 0, 0, 0, 25);
    return 0;
}

class EngineFrame : public EngineFixture {
protected:
    // The globals outlive a test and are reset here; m_frames needs no reset, since GoogleTest
    // builds a new object for each test.
    void SetUp() override {
        EngineFixture::SetUp();
        g_messages.clear();
        g_hooks.clear();
        g_swallowNextPress = false;
        g_recordButtons = false;
    }
    // Call after Start, when the window exists. g_engine is set before the procedures are swapped
    // because GameProc uses it on the first mouse move.
    void Subclass() {
        g_engine = engine;
        g_engineProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(engine->GetMainWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GameProc)));
    }
    // Sets the timed input; the engine reads it at Init.
    void Input(const std::string& text) {
        // Call before Start. Each line reads "at <frame> <action>", and frame numbers run on
        // across several scripts of one engine. The fixture's SetUp unsets the variable, so one
        // test's input does not reach the next.
        Write("input.txt", text);
        SetEnvironmentVariableA("PANORAMA_INPUT", (folder + "\\input.txt").c_str());
    }
    // Takes the place of the current frame hook, so a test uses either this or a hook of its own.
    // Choose a frame after the last timed input, or that input is never played.
    void EndAtFrame(int last) {
        FrameHook() = [this, last](Engine* e) {
            if (++m_frames >= last)
                e->EndScript();
        };
    }
    // Raised by the hooks before they compare, so 1 is the first frame. Frames shown by a movie
    // are not counted.
    int m_frames = 0;
};

} // namespace

TEST_F(EngineFrame, LayersAreDrawnBottomUpWithLowChannelsOnTop) {
    WritePicture("red.tga", kFrameWidth, kFrameHeight, kRed);
    WritePicture("green.tga", 20, 20, kGreen);
    WritePicture("blue.tga", 20, 20, kHalfBlue);
    WritePicture("white.tga", 10, 10, kWhite);
    WritePicture("yellow.tga", 4, 4, kYellow);
    WritePicture("magenta.tga", 2, 2, kMagenta);
    Input("at 1 move 500 400\nat 2 snapshot shot.tga\n");
    Start();
    // Both start as true, the opposite of what is expected, so the test also fails if the hook
    // never runs.
    bool unknown = true, emptyName = true;
    FrameHook() = [&](Engine* e) {
        if (++m_frames == 1) {
            EXPECT_TRUE(e->SetCursorSprite("corner", 10, 0, 0, 0, 0, 25));
            // Channels 20 and 21 are not used by the script. Only calls made through the engine's
            // interface are traced under this name, so the script's own SPRITE_SCREEN lines do not
            // add to the two expected.
            unknown = e->SetScreenSprite(20, "nothing", 1, 2, 0, 0, 0, 25);
            emptyName = e->SetScreenSprite(21, "", 1, 2, 0, 0, 0, 25);
        }
        if (m_frames == 3)
            e->EndScript();
    };
    // Sprites are centred unless given a hot spot. Green, 20 wide at x 100, covers 90 to 109; blue
    // at 110 covers 100 to 119, so they overlap from 100 to 109. In a flat warp 0 0 is the middle
    // of the screen: white covers 315 to 324 there, and the blue of channel 0 begins at 320.
    Run("[WARP] room red.tga FLAT\n"
        "[ENTRY]\n"
        "SPRITE_LOAD green green.tga\n"
        "SPRITE_LOAD blue blue.tga\n"
        "SPRITE_LOAD white white.tga\n"
        "SPRITE_LOAD corner yellow.tga 0 0 0\n"
        "CURSOR_LOAD 0 magenta.tga 1 1\n"
        "SPRITE_SCREEN 5 green 100 100\n"
        "SPRITE_SCREEN 3 blue 110 100\n"
        "SPRITE_WARP 2 white 0 0\n"
        "SPRITE_SCREEN 0 blue 330 240\n"
        "SPRITE_SCREEN 10 corner 200 300\n"
        "[END]\n");
    EXPECT_FALSE(unknown);
    EXPECT_FALSE(emptyName);
    EXPECT_EQ(Trace("call SetScreenSprite"),
              (std::vector<std::string>{"call SetScreenSprite 20 \"nothing\" 1 2 0 0 0 25 = false",
                                        "call SetScreenSprite 21 \"\" 1 2 0 0 0 25 = false"}));
    // An unknown name is logged; the empty one, which the game's labels pass every frame, is not.
    const std::vector<std::string> log = LogLines();
    // The first count wants the exact line once, the second any line with that beginning once.
    // Together they fail if the empty name is logged as well.
    EXPECT_EQ(std::count(log.begin(), log.end(), "SetScreenSprite: no sprite nothing"), 1);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.rfind("SetScreenSprite: no sprite", 0) == 0; }),
              1);
    const Picture shot = Snapshot("shot.tga");
    ASSERT_EQ(shot.width, kFrameWidth);
    ASSERT_EQ(shot.height, kFrameHeight);
    // The points lie on both sides of the sprites' edges. Yellow, 4 wide with its hot spot at its
    // corner, covers 200 to 203, so 199 and 204 are still red. The 2 by 2 cursor with hot spot 1 1
    // at (500, 400) covers 499 to 500. The cursor sprite starts 10 to the right, at 510.
    struct {
        int x, y;
        uint32_t colour;
    } const expected[] = {
        {95, 100, kGreen},        {105, 100, BlendPixel(kHalfBlue, kGreen)}, // channel 3 over channel 5
        {115, 100, BlendPixel(kHalfBlue, kRed)},                             // blended by alpha
        {89, 100, kRed},          {322, 240, BlendPixel(kHalfBlue, kWhite)}, // screen over warp sprite
        {317, 240, kWhite},       {200, 300, kYellow},                       // a hot spot of 0 0
        {203, 303, kYellow},      {199, 300, kRed},        {204, 300, kRed},
        {499, 399, kMagenta},     {500, 400, kMagenta},    {501, 401, kRed}, // cursor at its hot spot
        {510, 400, kYellow},      {509, 400, kRed},                          // cursor sprite at its offset
    };
    for (const auto& e : expected)
        EXPECT_EQ(shot.At(e.x, e.y), e.colour) << e.x << "," << e.y;
}

TEST_F(EngineFrame, ThePanoramaFollowsTheViewAndSoDoItsZones) {
    // One degree a pixel: the column at yaw 90 is white, pitch spans +-45.
    // A view turned a quarter turn (pi/2) shows it in the middle.
    Picture pano;
    // Ninety degrees across 640 pixels make about 7.1 pixels a degree, so the white column is some
    // 7 pixels wide on the screen. The point 8 pixels left of the middle is already past it and
    // black.
    pano.Create(360, 90, 0xFF000000u);
    for (int y = 0; y < 90; ++y)
        pano.pixels[y * 360 + 90] = kWhite;
    ASSERT_TRUE(SaveTga(folder + "\\pano.tga", pano));
    Input("at 1 snapshot view.tga\n"
          "at 2 move 320 240\nat 2 down\nat 2 up\n"
          "at 3 move 10 240\nat 3 down\nat 3 up\n"
          "at 4 move 639 240\n");
    Start();
    engine->SetFilterMode(0);
    std::vector<float> yaws;
    // The yaw is stored once a frame, after the hook's own changes, so yaws[n] belongs to frame n
    // + 1. Cursor mode 1 is set in frame 6, hence yaws[5] is the value that must hold from then
    // on.
    FrameHook() = [&](Engine* e) {
        ++m_frames;
        if (m_frames == 1)
            e->SetView(kPi / 2, 0, kPi / 2);
        if (m_frames == 6)
            e->SetCursorMode(1);
        float yaw, pitch, fov;
        e->GetView(&yaw, &pitch, &fov);
        yaws.push_back(yaw);
        if (m_frames == 8)
            e->EndScript();
    };
    // The zone spans yaw 80 to 100 and pitch -10 to 10, in degrees. The click in the middle looks
    // at yaw 90 and hits. The click at x 10 is 310 pixels to the left, about 43.6 degrees, so it
    // looks near yaw 46 and misses.
    Run("[VAR] hits 0\n"
        "[WARP] round pano.tga\n"
        "[ZONE] 1 80 -10 100 10\n"
        "[CLIC]\nADD hits 1\n[END]\n");
    const Picture shot = Snapshot("view.tga");
    EXPECT_EQ(shot.At(320, 240), kWhite);
    EXPECT_EQ(shot.At(312, 240), 0xFF000000u);
    EXPECT_EQ(Trace("var hits"), (std::vector<std::string>{"var hits = 1"}));
    // At the right edge the view turns 3.6 degrees a frame (90 a second), until the cursor stands still.
    ASSERT_EQ(yaws.size(), 8u);
    EXPECT_NEAR(yaws[4] - yaws[3], 3.6f * kRadian, 1e-5);
    EXPECT_FLOAT_EQ(yaws[6], yaws[5]);
    EXPECT_FLOAT_EQ(yaws[7], yaws[5]);
}

// The press in frame 2 lies in zone 1 but is swallowed by GameProc; the press in frame 5 is passed
// on and runs zone 2. The cursors are one pixel in size, so the pixel at the mouse position tells
// which of them is shown.
TEST_F(EngineFrame, ClicksReachZonesOnlyThroughTheGamesWindowProcedure) {
    WritePicture("away.tga", 1, 1, kRed);
    WritePicture("over.tga", 1, 1, kGreen);
    Input("at 1 move 100 100\nat 1 snapshot over.tga\nat 2 down\nat 3 up\n"
          "at 4 move 300 300\nat 5 down\nat 6 up\n"
          "at 7 move 500 50\nat 7 snapshot away.tga\n");
    Start();
    engine->SetCommandTable(kGameCommands);
    Subclass();
    g_swallowNextPress = true;
    EndAtFrame(8);
    Run("[VAR] one 0\n[VAR] two 0\n"
        "[WARP] screen none.tga FLAT\n"
        "[ENTRY]\nCURSOR_LOAD 0 away.tga\nCURSOR_LOAD 1 over.tga\nCURSOR_SELECT 1 1\n[END]\n"
        "[ZONE] 1 0 0 200 200\n[CLIC]\nSET one 1\n[END]\n"
        "[ZONE] 2 250 250 400 400\n[CLIC]\nSET two 1\nGAME_STOP\nSET two 2\n[END]\n");
    // Declaring a variable writes no trace line, only setting it does, so an empty result means
    // that zone 1's block did not run.
    EXPECT_TRUE(Trace("var one").empty());
    // The game command's 1 ends the click block: its last line does not run.
    EXPECT_EQ(Trace("game "), (std::vector<std::string>{"game GAME_STOP = 1"}));
    EXPECT_EQ(Trace("var two"), (std::vector<std::string>{"var two = 1"}));
    // The game's procedure reads the new position from the engine when the move arrives.
    EXPECT_EQ(g_messages, (std::vector<std::string>{"move 100 100", "swallowed", "move 300 300", "move 500 50"}));
    EXPECT_EQ(Snapshot("over.tga").At(100, 100), kGreen);
    EXPECT_EQ(Snapshot("away.tga").At(500, 50), kRed);
}

TEST_F(EngineFrame, AZoneFileGivesItsWarpZonesWhoseClickBlocksTheScriptGives) {
    // The script lies in a folder below the current one, with its zone file and cursors.
    CreateDirectoryA((folder + "\\level").c_str(), nullptr);
    WritePicture("level\\away.tga", 1, 1, kRed);
    WritePicture("level\\over.tga", 1, 1, kGreen);
    // The file gives only the rectangles. In the script "[ZONE] 1" comes without one and ties its
    // click block to the rectangle of the same number.
    Write("level\\screen.tst", "// the screen's zones\r\n[ZONE] 1 0 0 200 200\r\n[ZONE] 2 250 250 400 400\r\n");
    Write("level\\test.lst", "[VAR] one 0\n"
                             "[WARP] screen.vr none.vr FLAT\n[ZONES] screen.tst\n"
                             "[ENTRY]\nCURSOR_LOAD 0 away.tga\nCURSOR_LOAD 1 over.tga\nCURSOR_SELECT 1 1\n[END]\n"
                             "[ZONE] 1\n[CLIC]\nADD one 1\n[END]\n");
    // Zone 2 has no block: the cursor shows it, a click does nothing.
    Input("at 1 move 300 300\nat 1 snapshot over.tga\nat 2 down\nat 3 up\n"
          "at 4 move 100 100\nat 5 down\nat 6 up\n"
          "at 7 move 500 50\nat 7 snapshot away.tga\n");
    Start();
    EndAtFrame(8);
    // Not through Run, which would write test.lst into the test's own folder. The script names its
    // files without "level", so they must be found relative to the script.
    EXPECT_EQ(engine->RunScript(folder.c_str(), "level\\test.lst"), 0);
    EXPECT_EQ(Trace("var "), (std::vector<std::string>{"var one = 1"}));
    EXPECT_EQ(Snapshot("over.tga").At(300, 300), kGreen);
    EXPECT_EQ(Snapshot("away.tga").At(500, 50), kRed);
}

TEST_F(EngineFrame, MaxFramesClosesTheWindowAsTheUserWould) {
    SetEnvironmentVariableA("PANORAMA_MAX_FRAMES", "5");
    Start();
    Subclass();
    int frames = 0;
    // This hook never ends the script, so only the frame limit can stop the run.
    FrameHook() = [&](Engine*) { ++frames; };
    EXPECT_EQ(Run("[WARP] w none.tga\n"), 0);
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(g_messages, (std::vector<std::string>{"close"}));
    EXPECT_EQ(engine->GetMainWindow(), nullptr);
    // With its window gone the engine refuses another run with -1 and calls no frame hook, so the
    // count stays at 5. The engine object itself stays valid until TearDown destroys it.
    EXPECT_EQ(Run("[WARP] w none.tga\n"), -1);
    EXPECT_EQ(frames, 5);
}

TEST_F(EngineFrame, SpritesLoadedBeforeARunServeItAndEndWithIt) {
    WritePicture("dot.tga", 1, 1, kGreen);
    Start();
    // Loaded by full path, outside any script. The run's end must remove this sprite along with
    // the one that the script loads.
    ASSERT_TRUE(engine->LoadSprite("early", (folder + "\\dot.tga").c_str(), -1, -1, -1));
    EXPECT_FALSE(engine->LoadSprite("bad", (folder + "\\none.tga").c_str(), -1, -1, -1));
    bool early = false, late = false;
    FrameHook() = [&](Engine* e) {
        early = e->SetScreenSprite(1, "early", 0, 0, 0, 0, 0, 25);
        late = e->SetScreenSprite(2, "late", 0, 0, 0, 0, 0, 25);
        e->EndScript();
    };
    Run("[INIT]\nSPRITE_LOAD late dot.tga\n[END]\n");
    EXPECT_TRUE(early);
    EXPECT_TRUE(late);
    EXPECT_FALSE(engine->SetScreenSprite(1, "early", 0, 0, 0, 0, 0, 25));
    EXPECT_FALSE(engine->SetScreenSprite(2, "late", 0, 0, 0, 0, 0, 25));
}

TEST_F(EngineFrame, TheFrameEndHookFollowsTheDrawing) {
    WritePicture("dot.tga", 4, 4, kGreen);
    Input("at 1 snapshot one.tga\nat 2 snapshot two.tga\n");
    Start();
    engine->SetFrameEndHook(RecordFrameEnd);
    FrameHook() = [](Engine* e) {
        g_hooks.push_back("begin");
        // Ending the script at the beginning of frame 2 does not cut that frame short: it is still
        // drawn, its snapshot is taken and its end hook follows, which makes the fourth entry.
        if (g_hooks.size() == 3)
            e->EndScript();
    };
    Run("[INIT]\nSPRITE_LOAD dot dot.tga\n[END]\n");
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"begin", "end", "begin", "end"}));
    // Shown by the first frame's end hook: only the second frame has it.
    EXPECT_NE(Snapshot("one.tga").At(320, 240), kGreen);
    EXPECT_EQ(Snapshot("two.tga").At(320, 240), kGreen);
}

TEST_F(EngineFrame, WarpSpritesAreSetInRadians) {
    struct {
        float yaw, pitch;
        int x, y;
    } const cases[] = {
        {kPi / 2, 0, 320, 240},                   // where the view looks
        {kPi / 2 + kPi / 8, -kPi / 16, 480, 320}, // 22.5 right, 11.25 down at 640/90 pixels a degree
    };
    WritePicture("pano.tga", 360, 90, 0xFF000000u);
    WritePicture("dot.tga", 3, 3, kGreen);
    Input("at 1 snapshot shot.tga\n");
    Start();
    FrameHook() = [&](Engine* e) {
        // With the view at yaw 90, the second sprite lies 22.5 degrees to the right, or 160
        // pixels, and 11.25 degrees down, or 80 pixels: 320 + 160 = 480 and 240 + 80 = 320.
        e->SetView(kPi / 2, 0, kPi / 2);
        ASSERT_TRUE(e->LoadSprite("dot", (folder + "\\dot.tga").c_str(), -1, -1, -1));
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(e->SetWarpSprite(i, "dot", cases[i].yaw, cases[i].pitch, 0, 0, 0, 25));
        e->EndScript();
    };
    Run("[WARP] round pano.tga\n");
    const Picture shot = Snapshot("shot.tga");
    for (const auto& c : cases)
        EXPECT_EQ(shot.At(c.x, c.y), kGreen) << c.x << "," << c.y;
    // A point between the two sprites must not be green, otherwise a screen filled with green
    // would pass as well.
    EXPECT_NE(shot.At(400, 240), kGreen);
}

TEST_F(EngineFrame, ASpriteSetAgainEveryFrameKeepsItsAnimationRunning) {
    const uint32_t colours[] = {kRed, kGreen, kYellow};
    for (int i = 0; i < 3; ++i)
        WritePicture("f" + std::to_string(i) + ".tga", 4, 4, colours[i]);
    Input("at 1 snapshot s1.tga\nat 2 snapshot s2.tga\nat 3 snapshot s3.tga\nat 4 snapshot s4.tga\n");
    Start();
    // The number after the path is the picture's place in the animation, so three loads under one
    // name build one sprite of three pictures.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(engine->LoadSprite("gauge", (folder + "\\f" + std::to_string(i) + ".tga").c_str(), i, -1, -1));
    FrameHook() = [&](Engine* e) {
        // As the game's gauge: the same placement again every frame.
        EXPECT_TRUE(e->SetScreenSprite(0, "gauge", 320, 240, 0, 2, 0, 25));
        if (++m_frames == 4)
            e->EndScript();
    };
    Run("[WARP] w none.tga FLAT\n");
    // If setting the sprite again restarted it, all four snapshots would be red.
    const uint32_t expected[] = {kRed, kGreen, kYellow, kRed}; // one frame a frame, then the loop
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Snapshot("s" + std::to_string(i + 1) + ".tga").At(320, 240), expected[i]) << "frame " << i + 1;
}

TEST_F(EngineFrame, ARunsEndFreesItsCursorImages) {
    WritePicture("magenta.tga", 2, 2, kMagenta);
    Input("at 1 snapshot during.tga\nat 2 snapshot after.tga\n");
    Start();
    // Each run ends in its first frame, and the frame count runs on: frame 1 belongs to the first
    // run and frame 2 to the second, so one input file serves both. Without a move the cursor
    // stands at (320, 240).
    FrameHook() = [](Engine* e) { e->EndScript(); };
    Run("[INIT]\nCURSOR_LOAD 0 magenta.tga\n[END]\n");
    EXPECT_EQ(Snapshot("during.tga").At(320, 240), kMagenta);
    Run("[INIT]\nLOG second run\n[END]\n");
    EXPECT_NE(Snapshot("after.tga").At(320, 240), kMagenta);
}

TEST_F(EngineFrame, ClicksDuringAMovieAreDropped) {
    WritePicture("f0.tga", 8, 8, kWhite);
    Write("intro.4xm", "MOVIE 25\nf0.tga\nf0.tga\nf0.tga\n");
    // The movie plays in frames 2 to 5; the press at 9 comes after it.
    Input("at 3 move 100 100\nat 3 down\nat 3 up\nat 9 down\nat 9 up\n");
    Start();
    // The hook does not run while the movie plays. Its count of 2 is therefore frame 6 and its
    // count of 6 is frame 10, just after the press at 9.
    FrameHook() = [&](Engine* e) {
        if (++m_frames == 1)
            EXPECT_EQ(e->PlayMovie((folder + "\\intro.4xm").c_str(), 0, 0), 0);
        if (m_frames == 6)
            e->EndScript();
    };
    // The zone covers the whole screen, so a press that got through during the movie would raise
    // hits to 2.
    Run("[VAR] hits 0\n"
        "[WARP] screen none.tga FLAT\n"
        "[ZONE] 1 0 0 639 479\n[CLIC]\nADD hits 1\n[END]\n");
    EXPECT_EQ(Trace("var hits"), (std::vector<std::string>{"var hits = 1"}));
}

TEST_F(EngineFrame, AReleaseDuringAMovieReachesTheWindowAndRunsNothing) {
    WritePicture("f0.tga", 8, 8, kWhite);
    Write("intro.4xm", "MOVIE 25\nf0.tga\nf0.tga\nf0.tga\n");
    // Pressed in frame 1, before the movie (frames 2 to 5) that the frame's hook plays; released in it.
    Input("at 1 move 100 100\nat 1 down\nat 3 up\n");
    Start();
    Subclass();
    g_recordButtons = true;
    // Both start as the opposite of the expected value, so a call that leaves them untouched fails
    // the test.
    uint32_t heldBefore = 0, heldAfter = 1;
    FrameHook() = [&](Engine* e) {
        if (++m_frames == 1) {
            // The frame's input is taken in before its hook runs, so the press timed for frame 1
            // is already held here.
            e->GetMouseState(nullptr, nullptr, &heldBefore);
            EXPECT_EQ(e->PlayMovie((folder + "\\intro.4xm").c_str(), 0, 0), 0);
            e->GetMouseState(nullptr, nullptr, &heldAfter);
        }
        if (m_frames == 3)
            e->EndScript();
    };
    Run("[VAR] hits 0\n"
        "[WARP] screen none.tga FLAT\n"
        "[ZONE] 1 0 0 639 479\n[CLIC]\nADD hits 1\n[END]\n");
    EXPECT_EQ(g_messages, (std::vector<std::string>{"move 100 100", "down", "up"}));
    EXPECT_EQ(heldBefore, 1u);
    EXPECT_EQ(heldAfter, 0u) << "the button is up when the movie ends";
    // The press before the movie runs its zone once; the release runs nothing.
    EXPECT_EQ(Trace("var hits"), (std::vector<std::string>{"var hits = 1"}));
}

TEST_F(EngineFrame, WheelMessagesLeaveTheCursorWhereItIs) {
    Start();
    int16_t x = 0, y = 0;
    FrameHook() = [&](Engine* e) {
        // Posted messages wait in the queue, so the position is read in the next frame, once they
        // have been handled. If their coordinates were taken for a cursor position, it would be at
        // (5, 7) or (9, 11) instead of the middle.
        if (++m_frames == 1) {
            // Screen coordinates, as the system sends them.
            PostMessageA(e->GetMainWindow(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(5, 7));
            PostMessageA(e->GetMainWindow(), WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(9, 11));
            return;
        }
        e->GetMouseState(&x, &y, nullptr);
        e->EndScript();
    };
    Run("[WARP] w none.tga FLAT\n");
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 240);
}

TEST_F(EngineFrame, TheViewIsInRadiansWithinAClipInDegrees) {
    Start();
    // Limits the pitch to 80 degrees up and down, while 360 leaves the yaw free to go all the way
    // round: -90 comes back as -90 + 360 = 270.
    engine->SetViewClip(360, 80);
    // In degrees here; the engine is given and gives back radians.
    const struct {
        float yaw, pitch, fov, keptYaw, keptPitch, keptFov;
    } cases[] = {
        {10, 30, 60, 10, 30, 60}, // a view within the clip comes back as it was set
        {10, 85, 90, 10, 80, 90}, {10, -100, 90, 10, -80, 90}, {10, -80, 90, 10, -80, 90},
        {-90, 0, 90, 270, 0, 90}, // yaw goes round the full turn
        {10, 0, 200, 10, 0, 179}, // the field of view stays below 180 degrees
    };
    for (const auto& c : cases) {
        engine->SetView(c.yaw * kRadian, c.pitch * kRadian, c.fov * kRadian);
        float yaw = 0, pitch = 0, fov = 0;
        engine->GetView(&yaw, &pitch, &fov);
        EXPECT_NEAR(yaw, c.keptYaw * kRadian, 1e-5) << c.yaw;
        EXPECT_NEAR(pitch, c.keptPitch * kRadian, 1e-5) << c.pitch;
        EXPECT_NEAR(fov, c.keptFov * kRadian, 1e-5) << c.fov;
    }
}

TEST_F(EngineFrame, OnlyTheCurrentWarpsZonesAnswerTheCursorAndClicks) {
    WritePicture("away.tga", 1, 1, kRed);
    WritePicture("over.tga", 1, 1, kGreen);
    // (100, 100) lies in zones of both warps, (300, 300) only in the first warp's.
    Input("at 1 move 100 100\nat 1 snapshot both.tga\nat 2 down\nat 2 up\n"
          "at 3 move 300 300\nat 3 snapshot first.tga\nat 4 down\nat 4 up\n");
    Start();
    FrameHook() = [&](Engine* e) {
        // By frame 5 both clicks are over, so a change of one can only come from this call. That
        // is why the trace must list two before one.
        if (++m_frames == 5) {
            EXPECT_EQ(e->FireEvent(1, 2), 0); // by number, whatever the warp
        }
        if (m_frames == 6)
            e->EndScript();
    };
    // INIT goes to the second warp before any click. The click at (100, 100) raises two although
    // zone 1 covers that point as well, and the click at (300, 300) finds no zone.
    Run("[VAR] one 0\n[VAR] two 0\n"
        "[WARP] first none.tga FLAT\n"
        "[ZONE] 1 0 0 400 400\n[CLIC]\nADD one 1\n[END]\n"
        "[WARP] second none.tga FLAT\n"
        "[ENTRY]\nCURSOR_LOAD 0 away.tga\nCURSOR_LOAD 1 over.tga\nCURSOR_SELECT 1 1\n[END]\n"
        "[ZONE] 2 0 0 200 200\n[CLIC]\nADD two 1\n[END]\n"
        "[INIT]\nGOTO_WARP second\n[END]\n");
    EXPECT_EQ(Trace("var "), (std::vector<std::string>{"var two = 1", "var one = 1"}));
    EXPECT_EQ(Snapshot("both.tga").At(100, 100), kGreen);
    EXPECT_EQ(Snapshot("first.tga").At(300, 300), kRed);
}

TEST_F(EngineFrame, WarpsSharingAPictureShowItAndARewrittenOneShowsInTheNextRun) {
    WritePicture("room.tga", kFrameWidth, kFrameHeight, kRed);
    WritePicture("dot.tga", 4, 4, kYellow);
    // Old files, so that the engine keeps what it decoded of them.
    ASSERT_TRUE(AgeFile(folder + "\\room.tga"));
    ASSERT_TRUE(AgeFile(folder + "\\dot.tga"));
    Input("at 1 snapshot a.tga\nat 2 snapshot b.tga\nat 3 snapshot again.tga\n");
    Start();
    FrameHook() = [&](Engine* e) {
        if (++m_frames == 1)
            e->GotoWarp("b");
        else
            e->EndScript();
    };
    // Only the first warp loads and places the dot, so seeing it in b.tga shows that a screen
    // sprite stays through a change of warp.
    const char* script =
        "[WARP] a room.tga FLAT\n[ENTRY]\nSPRITE_LOAD dot dot.tga\nSPRITE_SCREEN 0 dot 320 240\n[END]\n"
        "[WARP] b room.tga FLAT\n";
    Run(script);
    EXPECT_EQ(Snapshot("a.tga").At(10, 10), kRed);
    EXPECT_EQ(Snapshot("b.tga").At(10, 10), kRed);
    EXPECT_EQ(Snapshot("b.tga").At(320, 240), kYellow);
    // Changed between the runs: same size, another write time.
    WritePicture("room.tga", kFrameWidth, kFrameHeight, kGreen);
    WritePicture("dot.tga", 4, 4, kMagenta);
    // Half an hour back instead of an hour: still old enough for the engine to keep a copy, but
    // different from the first write time, which is how the change can be noticed.
    ASSERT_TRUE(AgeFile(folder + "\\room.tga", 1800));
    ASSERT_TRUE(AgeFile(folder + "\\dot.tga", 1800));
    // Starting from 1 makes the hook's first call count 2 and end the script, so the second run
    // stays in the first warp for one frame, the engine's third.
    m_frames = 1;
    Run(script);
    EXPECT_EQ(Snapshot("again.tga").At(10, 10), kGreen);
    EXPECT_EQ(Snapshot("again.tga").At(320, 240), kMagenta);
}
