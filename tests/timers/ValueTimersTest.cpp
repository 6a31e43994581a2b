// The value timers on a FakeEngine with the ticks set by the test.
#include "TimerFixture.h"

#include <gmock/gmock.h>

#include <math.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ValueTimersTest : public TimerFixture {};

// 2 s per unit toward 5, written either way, from below and from above: the
// sign comes from the direction. Frames of 40 ms, as the engine's clock runs.
TEST_F(ValueTimersTest, TheVariableMovesHalfAUnitASecondAndArrivesExactlyWithTickThenEnd) {
    const struct {
        float start;
        const char* rate;
        float direction;
    } cases[] = {{0, "2", 1}, {0, "-2", 1}, {10, "2", -1}, {10, "-2", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + c.rate);
        engine.variables = {{"V", c.start}};
        ASSERT_EQ(Command({"TIMER_START", "V", c.rate, "5", "21", "11"}), 0);
        for (int i = 0; i < 25; ++i)
            EXPECT_EQ(Fired(TimerFrame()), (std::vector<int>{11}));
        EXPECT_NEAR(engine.variables["V"], c.start + c.direction * 0.5f, 1e-3f) << "after one second";

        std::vector<std::string> calls;
        int frames = 25;
        while (!g_valueTimers.empty() && frames < 300) {
            calls = TimerFrame();
            ++frames;
        }
        EXPECT_NEAR(frames, 250, 1);
        ASSERT_EQ(calls.size(), 4u);
        EXPECT_EQ(calls[0].compare(0, 14, "SetVariable V "), 0) << calls[0];
        EXPECT_THAT(std::vector<std::string>(calls.begin() + 1, calls.end()),
                    ElementsAre("SetVariable V 5", "FireEvent 11 2", "FireEvent 21 2"));
        EXPECT_EQ(engine.variables["V"], 5.0f);
        EXPECT_THAT(TimerFrame(), IsEmpty());
    }
}

// Landing on the target is no arrival: that frame still ticks, the next one
// finds the target and fires the end block alone.
TEST_F(ValueTimersTest, AValueThatLandsOnTheTargetTicksThenEndsNextFrame) {
    engine.variables = {{"V", 0.0f}};
    Command({"TIMER_START", "V", "1", "1", "21", "11"});
    EXPECT_THAT(TimerFrame(500), ElementsAre("SetVariable V 0.5", "FireEvent 11 2"));
    EXPECT_THAT(TimerFrame(500), ElementsAre("SetVariable V 1", "FireEvent 11 2"));
    EXPECT_THAT(TimerFrame(500), ElementsAre("FireEvent 21 2"));
    EXPECT_TRUE(g_valueTimers.empty());
}

TEST_F(ValueTimersTest, ArgumentsMayNameVariablesAndTooFewWordsEndTheBlock) {
    engine.variables = {{"V", 0.0f}, {"RATE", -3.0f}, {"GOAL", 4.0f}, {"END", 21.7f}, {"TICK", 11.2f}};
    ASSERT_EQ(Command({"TIMER_START", "V", "RATE", "GOAL", "END", "TICK"}), 0);
    ASSERT_EQ(g_valueTimers.size(), 1u);
    EXPECT_EQ(g_valueTimers[0].variable, "V");
    EXPECT_EQ(g_valueTimers[0].secondsPerUnit, 3.0f);
    EXPECT_EQ(g_valueTimers[0].target, 4.0f);
    EXPECT_EQ(g_valueTimers[0].endBlock, 21);
    EXPECT_EQ(g_valueTimers[0].tickBlock, 11);

    EXPECT_EQ(Command({"TIMER_START", "V", "2", "5", "21"}), 1);
    EXPECT_EQ(g_valueTimers.size(), 1u);
}

TEST_F(ValueTimersTest, StopRemovesTheLaterOfTwoTimersOnTheVariableAndFiresNothing) {
    engine.variables = {{"V", 0.0f}, {"W", 0.0f}};
    Command({"TIMER_START", "V", "2", "5", "21", "11"});
    Command({"TIMER_START", "W", "2", "5", "23", "13"});
    Command({"TIMER_START", "V", "2", "5", "22", "12"});
    engine.calls.clear();
    for (const char* other : {"v", "NONE"})
        EXPECT_EQ(Command({"TIMER_STOP", other}), 0);
    EXPECT_EQ(Command({"TIMER_STOP"}), 0);
    EXPECT_EQ(g_valueTimers.size(), 3u);
    EXPECT_EQ(Command({"TIMER_STOP", "V"}), 0);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(Fired(TimerFrame()), (std::vector<int>{11, 13}));
}

// Without a rate, or on a name the script does not declare, nothing moves;
// the timer ticks and never arrives by itself.
TEST_F(ValueTimersTest, ATimerWithoutARateOrWithoutAVariableNeverMoves) {
    engine.variables = {{"V", 1.0f}};
    Command({"TIMER_START", "V", "0", "5", "21", "11"});
    Command({"TIMER_START", "NOT_DECLARED", "2", "5", "22", "12"});
    for (int i = 0; i < 100; ++i)
        ASSERT_THAT(TimerFrame(500), ElementsAre("FireEvent 11 2", "FireEvent 12 2")) << i;
    EXPECT_EQ(engine.variables["V"], 1.0f);
}

// A's tick block stops A and C: the rest of the tick pass finds no timer at
// the positions that are gone, and B ticks from the next frame on.
TEST_F(ValueTimersTest, ATickBlockThatStopsTimersLeavesThePassSound) {
    engine.variables = {{"A", 0.0f}, {"B", 0.0f}, {"C", 0.0f}};
    Command({"TIMER_START", "A", "2", "5", "21", "11"});
    Command({"TIMER_START", "B", "2", "5", "22", "12"});
    Command({"TIMER_START", "C", "2", "5", "23", "13"});
    engine.onFireEvent = [this](int zone) {
        if (zone == 11) {
            Command({"TIMER_STOP", "A"});
            Command({"TIMER_STOP", "C"});
        }
    };
    EXPECT_EQ(Fired(TimerFrame()), (std::vector<int>{11}));
    EXPECT_EQ(Fired(TimerFrame()), (std::vector<int>{12}));
    ASSERT_EQ(g_valueTimers.size(), 1u);
    EXPECT_EQ(g_valueTimers[0].variable, "B");
}

// B arrives in the advance pass, which runs from the last timer down; its end
// block stops A before A's turn, so A is neither moved nor ticked.
TEST_F(ValueTimersTest, AnEndBlockThatStopsATimerNotYetAdvancedSkipsIt) {
    engine.variables = {{"A", 0.0f}, {"B", 4.99f}};
    Command({"TIMER_START", "A", "2", "5", "21", "11"});
    Command({"TIMER_START", "B", "2", "5", "22", "12"});
    engine.onFireEvent = [this](int zone) {
        if (zone == 22)
            Command({"TIMER_STOP", "A"});
    };
    std::vector<std::string> calls = TimerFrame();
    EXPECT_EQ(Fired(calls), (std::vector<int>{12, 22}));
    EXPECT_TRUE(engine.CallsStartingWith("SetVariable A").empty());
    EXPECT_TRUE(g_valueTimers.empty());
    EXPECT_EQ(engine.variables["A"], 0.0f);
}

// An end block that starts the timer again: the arrival pass has already
// passed the new timer's position, the advance pass moves it past the target
// (tick and end again, which restarts it once more), the tick pass ticks it.
TEST_F(ValueTimersTest, AnEndBlockThatRestartsItsTimerRunsOnceAPass) {
    engine.variables = {{"V", 5.0f}};
    Command({"TIMER_START", "V", "2", "5", "21", "11"});
    engine.onFireEvent = [this](int zone) {
        if (zone == 21)
            Command({"TIMER_START", "V", "2", "5", "21", "11"});
    };
    EXPECT_EQ(Fired(TimerFrame()), (std::vector<int>{21, 11, 21, 11}));
    EXPECT_EQ(g_valueTimers.size(), 1u);
    EXPECT_EQ(engine.variables["V"], 5.0f);
}

// The level-end reset drops the timers and switches the gauge off without
// firing a block; a load that switches level skips it and keeps them.
TEST_F(ValueTimersTest, TheLevelEndDropsTheTimersAndTheGaugeUnlessALoadSkipsTheReset) {
    engine.variables = {{"V", 0.0f}, {"FILL", 0.0f}};
    std::vector<size_t> timersAtStart;
    std::vector<int> gaugeAtStart;
    engine.onRunScript = [&](const char*, const char*) {
        timersAtStart.push_back(g_valueTimers.size());
        gaugeAtStart.push_back(g_gaugeState.active);
        if (game->currentLevel == 0) {
            Command({"TIMER_START", "V", "2", "5", "21", "11"});
            Command({"GAUGE_SHOW", "FILL", "60"});
        } else if (game->currentLevel == 1) {
            Command({"TIMER_START", "V", "2", "5", "21", "11"});
            Command({"GAUGE_SHOW", "FILL", "60"});
            g_levelEndReset = 0;
        } else {
            Command({"MAIN_MENU"});
        }
        return 0;
    };
    game->PlayLevels(0);
    EXPECT_EQ(timersAtStart, (std::vector<size_t>{0, 0, 1}));
    EXPECT_EQ(gaugeAtStart, (std::vector<int>{0, 0, 1}));
    EXPECT_THAT(Calls("FireEvent"), IsEmpty());
}

} // namespace
