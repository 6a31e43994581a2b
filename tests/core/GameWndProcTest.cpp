// GameWndProc installed on a real window: which messages it consumes and which
// reach the window's own (the engine's) procedure.
#include "core/Action.h"
#include "core/Game.h"
#include "core/GameWndProc.h"

#include "FakeEngine.h"
#include "TestWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

bool s_overControl = false;
std::vector<std::pair<int, int>> s_hitTests;

// Takes the place of g_controlHitTest: the test picks the answer through s_overControl, and each
// queried point is kept so that the coordinates handed over can be checked.
bool FakeHitTest(int x, int y) {
    s_hitTests.push_back({x, y});
    return s_overControl;
}

class GameWndProcFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(window.handle, nullptr);
        // InstallWndProc is given only the engine, so the window handle has to be in it before
        // that call.
        engine.window = window.handle;
        // The engine's cursor, in frame pixels, differs from the message's coordinates.
        engine.mouseX = 120;
        engine.mouseY = 455;
        ASSERT_TRUE(InstallWndProc(&engine));
        // Kept for TearDown, and for the test that puts the original hit test back while it runs.
        savedHitTest = g_controlHitTest;
        g_controlHitTest = FakeHitTest;
        s_hitTests.clear();
        s_overControl = false;
    }
    void TearDown() override {
        // These globals outlive the fixture, so a later test would otherwise start with this one's
        // hit test, screen, button state or game. Without a game the delete acts on null and does
        // nothing.
        g_controlHitTest = savedHitTest;
        g_currentScreen = -1;
        g_mouseButtons = 0;
        delete g_game;
        g_game = nullptr;
    }

    // The list is cleared first so that it holds just what this one message causes. SendMessageA
    // returns after the window procedure has run, so the result and the list are complete by then.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        TestWindow::received().clear();
        return SendMessageA(window.handle, message, wParam, lParam);
    }

    // True when exactly this message, unchanged, reached the engine's procedure.
    static bool ReachedEngine(UINT message, WPARAM wParam, LPARAM lParam) {
        const auto& got = TestWindow::received();
        return got.size() == 1 && got[0].message == message && got[0].wParam == wParam &&
               got[0].lParam == lParam;
    }

    TestWindow window;
    FakeEngine engine;
    ControlHitTest savedHitTest = nullptr;
};

// One message with the state it meets (screen, button state, hit test answer) and what must
// follow: consumed or passed on, and the button state afterwards.
struct MessageCase {
    const char* name;
    UINT message;
    int screen;
    uint32_t buttonsBefore;
    bool overControl;
    bool consumed;
    uint32_t buttonsAfter;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class GameWndProcMessage : public GameWndProcFixture, public ::testing::WithParamInterface<MessageCase> {};

// The message carries the point (7, 9) while the engine's cursor is at (120, 455), so a position
// taken from lParam would fail the checks below.
TEST_P(GameWndProcMessage, ConsumesOrPassesOn) {
    const MessageCase& c = GetParam();
    g_currentScreen = c.screen;
    g_mouseButtons = c.buttonsBefore;
    s_overControl = c.overControl;
    const WPARAM wParam = MK_LBUTTON;
    const LPARAM lParam = MAKELPARAM(7, 9);

    LRESULT result = Send(c.message, wParam, lParam);

    // A consumed message answers 0; one passed on brings back kEngineResult from the window's own
    // procedure.
    EXPECT_EQ(result, c.consumed ? 0 : kEngineResult);
    EXPECT_EQ(ReachedEngine(c.message, wParam, lParam), !c.consumed);
    EXPECT_EQ(g_mouseButtons, c.buttonsAfter);
    // TearDown leaves g_mouseX and g_mouseY alone, so what a key message finds there depends on
    // earlier tests.
    if (c.message != WM_KEYDOWN) {
        EXPECT_EQ(g_mouseX, 120);
        EXPECT_EQ(g_mouseY, 455);
    }
    // Also passes when no hit test was made; it checks the point, not that a query took place.
    for (const auto& at : s_hitTests)
        EXPECT_EQ(at, std::make_pair(120, 455));
}

// Either button sets the state to 1 on press and 0 on release. A move is consumed only in the row
// with screen 2, state 1 and a control under the cursor; three other rows each change one of these
// and pass on.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameWndProcMessage,
    ::testing::Values(
        MessageCase{"LeftPressOverControl", WM_LBUTTONDOWN, 7, 0, true, true, 1},
        MessageCase{"LeftPressElsewhere", WM_LBUTTONDOWN, 7, 0, false, false, 1},
        MessageCase{"RightPressOverControlCountsAsPress", WM_RBUTTONDOWN, 0, 0, true, true, 1},
        MessageCase{"RightPressElsewhere", WM_RBUTTONDOWN, 2, 0, false, false, 1},
        MessageCase{"LeftReleaseOverControl", WM_LBUTTONUP, 2, 1, true, true, 0},
        MessageCase{"RightReleaseElsewhere", WM_RBUTTONUP, 5, 1, false, false, 0},
        MessageCase{"DragOverGameBarControl", WM_MOUSEMOVE, 2, 1, true, true, 1},
        MessageCase{"DragOverControlOfOtherScreen", WM_MOUSEMOVE, 7, 1, true, false, 1},
        MessageCase{"MoveWithoutButtonOverGameBarControl", WM_MOUSEMOVE, 2, 0, true, false, 0},
        MessageCase{"DragOnGameBarAwayFromControls", WM_MOUSEMOVE, 2, 1, false, false, 1},
        MessageCase{"KeyPassesOn", WM_KEYDOWN, 2, 1, true, false, 1}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

// The quit flag is set although the message still travels on. The window survives because
// TestWindow answers WM_CLOSE itself instead of leaving it to DefWindowProcA, which would destroy
// it.
TEST_F(GameWndProcFixture, CloseMakesTheGameQuitAndReachesTheEngine) {
    g_game = new Game(&engine, "Msgs.txt");
    g_quitFlag = 0;
    EXPECT_EQ(Send(WM_CLOSE, 0, 0), kEngineResult);
    EXPECT_EQ(g_quitFlag, 1);
    EXPECT_TRUE(ReachedEngine(WM_CLOSE, 0, 0));
    EXPECT_TRUE(IsWindow(window.handle));
}

// With g_game null, the press goes through the original hit test and must come out as not over a
// control, yet it still counts in g_mouseButtons.
TEST_F(GameWndProcFixture, BeforeTheGameExistsEverythingReachesTheEngine) {
    g_controlHitTest = savedHitTest; // the game object's own hit test
    ASSERT_EQ(g_game, nullptr);
    EXPECT_EQ(Send(WM_CLOSE, 0, 0), kEngineResult);
    EXPECT_TRUE(ReachedEngine(WM_CLOSE, 0, 0));
    EXPECT_EQ(Send(WM_LBUTTONDOWN, 0, 0), kEngineResult);
    EXPECT_TRUE(ReachedEngine(WM_LBUTTONDOWN, 0, 0));
    EXPECT_EQ(g_mouseButtons, 1u);
}

} // namespace
