// GameClock: the game's seconds clock, read once per frame.
#pragma once

#include <stdint.h>

class GameClock {
public:
    // Reads the high-resolution counter when the system has one, else the
    // millisecond counter; the clock starts at the moment of construction.
    GameClock();
    // As above with a given counter frequency; 0 selects the millisecond counter.
    explicit GameClock(int64_t frequency);

    // since = seconds from the last Reset (or construction) to now.
    void Update();
    // Restarts the count: since = 0.
    void Reset();

    float (GameClock::*tickSource)() = nullptr; // seconds since baseCount
    float resetAt = 0;        // tickSource reading at the last Reset
    float secondsPerTick = 0; // 1 / counter frequency, or 0.001
    float since = 0;          // seconds since the last Reset, as of the last Update or Reset
    int64_t baseCount = 0;    // counter value at construction
    int64_t nowCount = 0;     // latest high-resolution counter value

private:
    float ReadPerformanceCounter();
    float ReadMilliseconds();
};

// The one clock of the game.
extern GameClock g_clock;
