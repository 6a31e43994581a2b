#include "core/GameClock.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Updates the clock in steps of 1 ms until it reads more than from (the
// millisecond counter moves in coarse steps); gives up after half a second.
float UpdateUntilAbove(GameClock& clock, float from) {
    for (int i = 0; i < 500; ++i) {
        Sleep(1);
        clock.Update();
        if (clock.since > from)
            break;
    }
    return clock.since;
}

// false: the millisecond counter; true: the high-resolution counter at its real frequency.
class GameClockSource : public ::testing::TestWithParam<bool> {
protected:
    GameClock MakeClock() {
        if (!GetParam())
            return GameClock(0);
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return GameClock(frequency.QuadPart);
    }
};

TEST_P(GameClockSource, ResetGivesZeroAndUpdateGrows) {
    GameClock clock = MakeClock();
    // Before any reset the clock counts from its construction.
    float sinceStart = UpdateUntilAbove(clock, 0);
    EXPECT_GT(sinceStart, 0.0f);
    EXPECT_LT(sinceStart, 1.0f);

    clock.Reset();
    EXPECT_EQ(clock.since, 0.0f);
    EXPECT_GE(clock.resetAt, sinceStart);

    float first = UpdateUntilAbove(clock, 0);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(UpdateUntilAbove(clock, first), first);
}

INSTANTIATE_TEST_SUITE_P(Sources, GameClockSource, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "HighResolution" : "Milliseconds");
                         });

TEST(GameClock, SecondsPerTickFollowsTheSource) {
    EXPECT_FLOAT_EQ(GameClock(0).secondsPerTick, 0.001f);
    EXPECT_FLOAT_EQ(GameClock(1000000).secondsPerTick, 1e-6f);
    EXPECT_NE(g_clock.secondsPerTick, 0.0f);
}

} // namespace
