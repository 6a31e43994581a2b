// The gauge on a FakeEngine: frames of 500 ms make its times exact.
#include "TimerFixture.h"

#include <gmock/gmock.h>

#include "core/Startup.h"
#include "script/Commands.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const char kClear[] = "SetScreenSprite 100 null 0 0 0 0 -1 25";

class GaugeTest : public TimerFixture {
protected:
    std::string Meter(int frame) {
        return "SetScreenSprite 100 gauge 626 160 " + std::to_string(frame) + " 0 -1 25";
    }
    // Frames of 500 ms through the capsule's 3 s, up to the frame before the fill starts.
    void PassCapsule() {
        for (int i = 0; i < 5; ++i)
            ASSERT_THAT(GaugeFrame(500), IsEmpty()) << "capsule frame " << i;
    }
};

TEST_F(GaugeTest, ShowLoadsTheSpritesWhenOffAndStartsTheCapsule) {
    engine.variables = {{"FILL", 0.25f}, {"SECONDS", 60.0f}};
    ASSERT_EQ(Command({"GAUGE_SHOW", "FILL", "SECONDS"}), 0);
    std::vector<std::string> loads = Calls("LoadSprite");
    ASSERT_EQ(loads.size(), 22u);
    EXPECT_EQ(loads[0], "LoadSprite gauge " + root + "\\data\\timer\\timerdown\\gauge00.tga 0 -1 -1");
    EXPECT_EQ(loads[10], "LoadSprite gauge " + root + "\\data\\timer\\timerdown\\gauge10.tga 10 -1 -1");
    EXPECT_EQ(loads[11], "LoadSprite gaugeappear " + root +
                             "\\data\\timer\\timerappear\\CapsuleRotateCrop0000.tga 0 -1 -1");
    EXPECT_EQ(loads[21], "LoadSprite gaugeappear " + root +
                             "\\data\\timer\\timerappear\\CapsuleRotateCrop0010.tga 10 -1 -1");
    EXPECT_EQ(engine.calls.back(), "SetScreenSprite 100 gaugeappear 626 160 0 0 10 10");
    EXPECT_EQ(g_gaugeState.active, 1);
    EXPECT_EQ(g_gaugeState.variable, "FILL");
    EXPECT_EQ(g_gaugeState.fillSeconds, 60.0f);
    EXPECT_EQ(g_gaugeState.endWarp, "");
    EXPECT_EQ(g_gaugeState.endBlock, 1000);
    EXPECT_EQ(g_gaugeState.lastTick, engine.ticks);
    EXPECT_FALSE(g_gaugeState.check.IsSet());
    EXPECT_EQ(engine.variables["FILL"], 0.25f) << "the gauge fills from the value the variable holds";

    // Shown again while it runs: restarted with the new values, sprites not loaded again.
    GaugeFrame(500);
    engine.calls.clear();
    ASSERT_EQ(Command({"GAUGE_SHOW", "OTHER", "5", "T_End"}), 0);
    EXPECT_THAT(engine.calls, ElementsAre("SetScreenSprite 100 gaugeappear 626 160 0 0 10 10"));
    EXPECT_EQ(g_gaugeState.elapsed, 0.0f);
    EXPECT_EQ(g_gaugeState.variable, "OTHER");
    EXPECT_EQ(g_gaugeState.fillSeconds, 5.0f);
    EXPECT_EQ(g_gaugeState.endWarp, "T_End");

    // Hidden: the capsule stands still, the next frame clears the channel, every frame after too.
    engine.calls.clear();
    ASSERT_EQ(Command({"GAUGE_HIDE"}), 0);
    EXPECT_THAT(engine.calls, ElementsAre("SetScreenSprite 100 gaugeappear 626 160 0 10 0 0"));
    EXPECT_EQ(g_gaugeState.active, 0);
    EXPECT_THAT(GaugeFrame(500), ElementsAre(kClear));
    EXPECT_THAT(GaugeFrame(500), ElementsAre(kClear));

    engine.calls.clear();
    Command({"GAUGE_SHOW", "FILL", "1"});
    EXPECT_EQ(Calls("LoadSprite").size(), 22u);
}

TEST_F(GaugeTest, TooFewWordsEndTheBlockAndShowNothing) {
    EXPECT_EQ(Command({"GAUGE_SHOW", "FILL"}), 1);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(g_gaugeState.active, 0);
}

// 3 s of capsule, then 0.25 a frame: the meter's still frame is 10 x the value, cut.
TEST_F(GaugeTest, CapsuleThenFillThenBlock1000ThenIdle) {
    engine.variables = {{"FILL", 0.0f}};
    Command({"GAUGE_SHOW", "FILL", "2"});
    PassCapsule();
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 0.25", Meter(2)));
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 0.5", Meter(5)));
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 0.75", Meter(7)));
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 1", Meter(10), "FireEvent 1000 2"));
    // Full: the last frame stays; nothing is drawn, cleared or fired, and no time counts.
    const float elapsed = g_gaugeState.elapsed;
    EXPECT_THAT(GaugeFrame(500), IsEmpty());
    EXPECT_THAT(GaugeFrame(500), IsEmpty());
    EXPECT_EQ(g_gaugeState.elapsed, elapsed);
    EXPECT_EQ(g_gaugeState.active, 1);
}

TEST_F(GaugeTest, TheEndGoesToTheEndWarpOrToNothingBelowBlockMinus1) {
    engine.variables = {{"FILL", 0.75f}};
    Command({"GAUGE_SHOW", "FILL", "2", "T_End"});
    PassCapsule();
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 1", Meter(10), "GotoWarp T_End"));

    engine.variables["FILL"] = 0.75f;
    Command({"GAUGE_SHOW", "FILL", "2"});
    g_gaugeState.endBlock = -2;
    PassCapsule();
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 1", Meter(10)));
}

// A fill time of 0 or less cannot be divided by: the gauge fills at once when its capsule is over.
TEST_F(GaugeTest, AFillTimeOfZeroOrLessFillsAtOnce) {
    for (const char* seconds : {"0", "-5"}) {
        SCOPED_TRACE(seconds);
        engine.variables = {{"FILL", 0.0f}};
        Command({"GAUGE_SHOW", "FILL", seconds});
        PassCapsule();
        EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 1", Meter(10), "FireEvent 1000 2"));
    }
}

// Every screen but the two bars and the blank one, and no screen at all,
// hides the gauge and stops its time; the first frame back counts its own time only.
TEST_F(GaugeTest, PausesUnderEveryScreenButTheBarsAndTheBlankOne) {
    for (int screen = -1; screen < kScreenCount; ++screen) {
        SCOPED_TRACE(screen);
        g_currentScreen = kScreenGameBar;
        engine.variables = {{"FILL", 0.0f}};
        Command({"GAUGE_SHOW", "FILL", "2"});
        PassCapsule();
        g_currentScreen = screen;
        std::vector<std::string> calls = GaugeFrame(2000);
        if (screen == kScreenInventoryBar || screen == kScreenGameBar || screen == kScreenBlank) {
            EXPECT_THAT(calls, ElementsAre("SetVariable FILL 1", Meter(10), "FireEvent 1000 2"));
            continue;
        }
        EXPECT_THAT(calls, ElementsAre(kClear));
        EXPECT_THAT(GaugeFrame(2000), ElementsAre(kClear));
        EXPECT_EQ(g_gaugeState.elapsed, 2.5f);
        g_currentScreen = kScreenGameBar;
        EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 0.25", Meter(2)));
    }
}

TEST_F(GaugeTest, AVariableTheScriptDoesNotDeclareNeverFills) {
    Command({"GAUGE_SHOW", "NOT_DECLARED", "2"});
    PassCapsule();
    for (int i = 0; i < 20; ++i)
        EXPECT_THAT(GaugeFrame(500), ElementsAre(Meter(2))) << i;
}

TEST_F(GaugeTest, TheEndBlockMaySwitchTheGaugeOff) {
    engine.variables = {{"FILL", 0.75f}};
    engine.onFireEvent = [this](int zone) {
        if (zone == 1000)
            Command({"GAUGE_HIDE"});
    };
    Command({"GAUGE_SHOW", "FILL", "2"});
    PassCapsule();
    EXPECT_THAT(GaugeFrame(500), ElementsAre("SetVariable FILL 1", Meter(10), "FireEvent 1000 2",
                                             "SetScreenSprite 100 gaugeappear 626 160 0 10 0 0"));
    EXPECT_THAT(GaugeFrame(500), ElementsAre(kClear));
}

// The torch's check, set as the torch sets it: called with the running time
// at each fill step, it answers 2 once past its limit, which ends the gauge.
TEST_F(GaugeTest, TheCheckSeesTheRunningTimeAndItsAnswer2EndsTheGauge) {
    engine.variables = {{"FILL", 0.0f}};
    Command({"GAUGE_SHOW", "FILL", "100", "T_Dead"});
    g_gaugeState.check = GameCallback::Of(&Game::TorchTimerTick);
    g_gaugeState.endBlock = -2;
    game->torch.active1 = 1;
    game->torch.warned = 1;
    game->torch.limit = 4.0f;
    PassCapsule();
    for (const char* fill : {"0.005", "0.01", "0.015"})
        EXPECT_THAT(GaugeFrame(500), ElementsAre(std::string("SetVariable FILL ") + fill, Meter(0)));
    EXPECT_THAT(GaugeFrame(500),
                ElementsAre("SetVariable FILL 0.02", Meter(0),
                            "SetScreenSprite 100 gaugeappear 626 160 0 10 0 0", "GotoWarp T_Dead"));
    EXPECT_EQ(g_gaugeState.active, 0);
    EXPECT_THAT(GaugeFrame(500), ElementsAre(kClear));
}

// The frame-begin hook: the game's frame, the gauge, the timers, then the
// animation watches, each firing its block in that order.
TEST_F(GaugeTest, TheFrameBeginHookRunsTheGaugeThenTheTimersThenTheWatches) {
    engine.variables = {{"FILL", 0.75f}, {"V", 5.0f}, {"W", 0.0f}};
    Command({"GAUGE_SHOW", "FILL", "2"});
    g_gaugeState.elapsed = 3.0f;
    Command({"TIMER_START", "V", "2", "5", "21", "11"});
    Command({"LISTEN_ANIM", "W", "31"});
    engine.variables["W"] = 1.0f;
    engine.calls.clear();
    engine.ticks += 500;
    OnFrameBegin(&engine);
    EXPECT_EQ(Fired(engine.calls), (std::vector<int>{1000, 21, 31}));
}

} // namespace
