/*
 * Drives the game's action queues against a fake engine and checks which calls reach it and in
 * what order. PushAction and engine commands fill the queues, ProcessActions or OnFrame runs them,
 * and the onGotoWarp callback plays a warp's entry block that queues more work while an action
 * runs. The quit tests depend on OnFrame and OnTransitionDone being called in turn, as the two
 * halves of a frame. The closing tests use OnFrame for mouse button edges and for passing the
 * mouse to controls.
 */
#include "GameFixture.h"

#include "core/GameWndProc.h"

namespace {

class ActionQueueTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MakeGame();
    }
    // One frame as the engine's hooks run it.
    void Frame() {
        game->OnFrame();
        game->OnTransitionDone();
    }
};

TEST_F(ActionQueueTest, WorkOfQueueKLandsInQueueKPlusOneAndRunsInTheSameCall) {
    // The action carries the name as a pointer cast to an integer, so the buffer must stay valid
    // until the action has run.
    static char a[] = "A", b[] = "B";
    engine.onGotoWarp = [this](const char* name) {
        if (strcmp(name, "A") == 0)
            game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(b));
    };
    game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(a));
    game->PushAction(kActionGoBack);
    game->PushAction(2);  // codes outside the table are dropped
    game->PushAction(6);
    ASSERT_EQ(game->actionQueues.size(), 1u);
    EXPECT_EQ(game->actionQueues[0].size(), 2u);

    game->ProcessActions();
    // A and GoBack share the first queue. B is pushed while A runs, so it goes into the second
    // queue and comes after GoBack.
    EXPECT_EQ(Calls("Go"), (std::vector<std::string>{"GotoWarp A", "GoBack", "GotoWarp B"}));
    EXPECT_TRUE(game->actionQueues.empty());
    EXPECT_EQ(g_actionCursor, 0u);
    EXPECT_STREQ(g_currentWarp, "B");
    // Recorded when B replaced A. GoBack ran in between, found no history and left A current.
    EXPECT_EQ(game->warpHistory, std::vector<std::string>{"A"});
}

TEST_F(ActionQueueTest, GoBackRestoresTheWarpFromHistory) {
    game->warpHistory = {"first"};
    snprintf(g_currentWarp, sizeof g_currentWarp, "second");
    game->PushAction(kActionGoBack);
    game->PushAction(kActionGoBack);  // empty history: the warp stays
    game->ProcessActions();
    // The engine is told both times, even when no warp is left to restore.
    EXPECT_EQ(Calls("GoBack").size(), 2u);
    EXPECT_STREQ(g_currentWarp, "first");
    EXPECT_TRUE(game->warpHistory.empty());
}

// The engine is sent to A, its callback overwrites the shared buffer with B, and the name read
// afterwards makes B the current warp. The second action then records B in the history, so A never
// appears there.
TEST_F(ActionQueueTest, GotoWarpReadsTheNameAgainAfterTheEntryBlock) {
    // A's entry block queues B through the same name buffer.
    engine.onGotoWarp = [this](const char* name) {
        if (strcmp(name, "A") == 0)
            engine.Command({"QV_GOTO_WARP", "B"});
    };
    engine.Command({"QV_GOTO_WARP", "A"});
    game->ProcessActions();
    EXPECT_EQ(Calls("GotoWarp"), (std::vector<std::string>{"GotoWarp A", "GotoWarp B"}));
    EXPECT_STREQ(g_currentWarp, "B");
    EXPECT_EQ(game->warpHistory, std::vector<std::string>{"B"});
}

TEST_F(ActionQueueTest, RestoreViewSetsTheContextsView) {
    game->context.yaw = 1.5f;
    game->context.pitch = -0.25f;
    game->context.fov = 1.25f; // radians, as the engine reports them
    game->PushAction(kActionRestoreView);
    game->ProcessActions();
    EXPECT_EQ(Calls("SetView"), std::vector<std::string>{"SetView 1.5 -0.25 1.25"});
}

// Both actions refer to the one name buffer, which holds Tower.vr by the time they run. The first
// makes Tower.vr current and the second records it, hence a single history entry.
TEST_F(ActionQueueTest, TwoGotoWarpsInOneBlockBothGoToTheSecondName) {
    engine.Command({"QV_GOTO_WARP", "Hall.vr"});
    engine.Command({"QV_GOTO_WARP", "Tower.vr"});
    EXPECT_TRUE(Calls("GotoWarp").empty());  // not inside the block
    game->ProcessActions();
    EXPECT_EQ(Calls("GotoWarp"), (std::vector<std::string>{"GotoWarp Tower.vr", "GotoWarp Tower.vr"}));
    EXPECT_EQ(game->warpHistory, std::vector<std::string>{"Tower.vr"});
}

TEST_F(ActionQueueTest, ExitGameInAZoneClickEndsTheRunAFullFrameLater) {
    // The engine runs zone clicks after the frame-begin hook and before the frame-end hook.
    game->OnFrame();
    engine.Command({"QV_GOTO_WARP", "Hall.vr"});
    engine.Command({"EXIT_GAME"});
    EXPECT_EQ(g_quitFlag, 1);
    // The frame in which the click fell may finish without ending the run; the end comes in the
    // OnFrame after it.
    game->OnTransitionDone();
    EXPECT_TRUE(Calls("EndScript").empty());
    // The next frame runs whole: the engine ends the run after it.
    game->OnFrame();
    EXPECT_EQ(Calls("EndScript").size(), 1u);
    EXPECT_TRUE(Calls("GotoWarp").empty());  // queued before the quit: never runs
    EXPECT_TRUE(game->actionQueues.empty());
}

// Here the quit comes before OnFrame, so that whole frame still passes. As with the zone click,
// one OnTransitionDone lies between the quit and the OnFrame that ends the run.
TEST_F(ActionQueueTest, QuitBeforeAFrameBeginsEndsTheRunOnTheSecondFrame) {
    // As a close request or a control's click, both seen before the frame's actions run.
    engine.Command({"QV_GOTO_WARP", "Hall.vr"});
    engine.Command({"EXIT_GAME"});
    Frame();
    EXPECT_TRUE(Calls("EndScript").empty());
    game->OnFrame();
    EXPECT_EQ(Calls("EndScript").size(), 1u);
    EXPECT_TRUE(Calls("GotoWarp").empty());
    EXPECT_TRUE(game->actionQueues.empty());
}

TEST_F(ActionQueueTest, EachRaiseOfPendingFramesDelaysTheEndByAFrame) {
    game->Quit();
    // One more pending frame means two calls of OnTransitionDone before the end instead of one.
    game->pendingFrames += 1;
    Frame();
    Frame();
    EXPECT_TRUE(Calls("EndScript").empty());
    game->OnFrame();
    EXPECT_EQ(Calls("EndScript").size(), 1u);
}

TEST_F(ActionQueueTest, QuitFromAnEntryBlockThatAnActionRuns) {
    static char a[] = "A", b[] = "B";
    engine.onGotoWarp = [this](const char* name) {
        if (strcmp(name, "A") == 0) {
            engine.Command({"EXIT_GAME"});
            // The block goes on after the quit and queues more.
            game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(b));
        }
    };
    game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(a));
    game->PushAction(kActionGotoWarp, reinterpret_cast<intptr_t>(b));
    game->PushAction(kActionShowScreen, 7, 1);
    game->OnFrame();
    // Neither B reaches the engine, the one waiting behind A or the one pushed by the block after
    // the quit, and the screen action is dropped as well, leaving the screen at -1. The end action
    // now heads the first queue but waits for the next frame.
    EXPECT_EQ(Calls("GotoWarp"), std::vector<std::string>{"GotoWarp A"});
    EXPECT_EQ(g_currentScreen, -1);
    ASSERT_FALSE(game->actionQueues.empty());
    EXPECT_EQ(game->actionQueues[0][0].type, kActionEndRun);
    EXPECT_TRUE(Calls("EndScript").empty());
    game->OnTransitionDone();
    game->OnFrame();
    EXPECT_EQ(Calls("EndScript").size(), 1u);
}

TEST_F(ActionQueueTest, ShowScreenActionAndItsWarpInOneFrame) {
    game->PushAction(kActionShowScreen, 7, 1);
    game->PushAction(kActionGoBack);
    game->OnFrame();
    EXPECT_EQ(g_currentScreen, 7);
    // The inventory's warp, queued while the first queue ran, comes after the rest of it.
    EXPECT_EQ(Calls("Go"), (std::vector<std::string>{"GoBack", "GotoWarp Inventory.vr"}));
}

TEST_F(ActionQueueTest, MouseEdgesOverFrames) {
    // One frame's button state and the two flags expected after it. The released flag lasts for a
    // single frame.
    struct Step {
        uint32_t buttons;
        uint8_t down, released;
    };
    // Only the left button alone (1) is held; any other state releases it.
    const std::vector<Step> sequences[] = {
        {{1, 1, 0}, {1, 1, 0}, {0, 0, 1}, {0, 0, 0}},
        {{1, 1, 0}, {2, 0, 1}, {0, 0, 0}},
        {{2, 0, 0}, {3, 0, 0}, {0, 0, 0}},
    };
    for (size_t s = 0; s < sizeof sequences / sizeof sequences[0]; ++s) {
        // The held state carries over between frames, so each sequence has to start with it
        // cleared. In the second sequence, going from 1 to 2 already counts as the release. In the
        // third, 3 includes the left button but never counts as held, so letting go releases
        // nothing.
        g_mouseDown = 0;
        for (size_t f = 0; f < sequences[s].size(); ++f) {
            g_mouseButtons = sequences[s][f].buttons;
            game->OnFrame();
            EXPECT_EQ(g_mouseDown, sequences[s][f].down) << "sequence " << s << ", frame " << f;
            EXPECT_EQ(g_mouseReleased, sequences[s][f].released) << "sequence " << s << ", frame " << f;
        }
    }
}

// Counts the mouse calls that reach it; HandleMouse raises the count and then returns 0 through
// the comma operator.
class TestControl : public Control {
public:
    TestControl(Engine* engine, int x, int y, int hw, int hh) : Control(engine, 1, x, y, hw, hh) {}
    int32_t HandleMouse(int32_t, int32_t, uint32_t) override { return ++handled, 0; }
    void Draw() override {}
    int handled = 0;
};

TEST_F(ActionQueueTest, IsOverControlUsesTheOpenScreensRectanglesWithEdges) {
    TestControl control(&engine, 100, 200, 10, 20);
    game->screens[2]->controls.push_back(&control);
    EXPECT_FALSE(game->IsOverControl(100, 200));  // no screen open
    game->ShowScreen(2, 1);
    const struct {
        int x, y;
        bool over;
    } points[] = {{90, 180, true}, {110, 220, true}, {89, 200, false}, {100, 221, false}, {100, 200, true}};
    // The sizes 10 and 20 are half extents around (100, 200), so x from 90 to 110 and y from 180
    // to 220 are inside, edges included; 89 and 221 are just outside.
    for (const auto& p : points)
        EXPECT_EQ(game->IsOverControl(p.x, p.y), p.over) << p.x << "," << p.y;

    game->OnFrame();
    EXPECT_EQ(control.handled, 1);
    // An open modal popup keeps the mouse from the screen's controls, so the count stays at 1 in
    // the next frame.
    game->modalPopup = 1;
    game->OnFrame();
    EXPECT_EQ(control.handled, 1);
    // The control lives on this function's stack, so the screen must let go of its pointer before
    // the fixture is torn down.
    game->screens[2]->controls.clear();
}

} // namespace
