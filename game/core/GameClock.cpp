/*
 * Measures seconds since the last Reset from the performance counter or, without one, from
 * millisecond ticks. The constructor picks the reading function once, and Update and Reset both
 * read through that pointer, so since stands still between their calls.
 */
#include "core/GameClock.h"

#include <windows.h>

GameClock g_clock;

static int64_t CounterFrequency() {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency))
        return 0;
    return frequency.QuadPart;
}

static int64_t CounterNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

GameClock::GameClock() : GameClock(CounterFrequency()) {}

GameClock::GameClock(int64_t frequency) {
    if (frequency > 0) {
        baseCount = CounterNow();
        secondsPerTick = 1.0f / static_cast<float>(frequency);
        tickSource = &GameClock::ReadPerformanceCounter;
    } else {
        // 64-bit milliseconds, so the difference never wraps.
        baseCount = static_cast<int64_t>(GetTickCount64());
        secondsPerTick = 0.001f;
        tickSource = &GameClock::ReadMilliseconds;
    }
}

float GameClock::ReadPerformanceCounter() {
    nowCount = CounterNow();
    // Subtracting as 64-bit integers first matters: a float holds about 24 bits exactly, too few
    // for a large raw counter value.
    return static_cast<float>(nowCount - baseCount) * secondsPerTick;
}

float GameClock::ReadMilliseconds() {
    return static_cast<float>(static_cast<int64_t>(GetTickCount64()) - baseCount) * 0.001f;
}

void GameClock::Update() {
    since = (this->*tickSource)() - resetAt;
}

void GameClock::Reset() {
    resetAt = (this->*tickSource)();
    since = 0;
}
