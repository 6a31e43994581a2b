// Fixture: the game on a FakeEngine whose tick counter the test moves, with
// the gauge and the timers back at their start and the game bar open.
#pragma once

#include "GameFixture.h"

#include "timers/GaugeState.h"
#include "timers/ValueTimers.h"
#include "ui/ScreenIndex.h"

class TimerFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ResetTimers();
        MakeGame();
        g_currentScreen = kScreenGameBar;
        engine.ticks = 100000;
        // Takes the timers' clock, which counts nothing on its first reading.
        UpdateValueTimers(&engine);
        engine.calls.clear();
    }

    void TearDown() override {
        ResetTimers();
        GameFixture::TearDown();
    }

    static void ResetTimers() {
        g_valueTimers.clear();
        g_gaugeState = GaugeState();
    }

    // One frame of ms milliseconds of the gauge alone; the engine calls it made.
    std::vector<std::string> GaugeFrame(uint32_t ms) { return Step(UpdateGauge, ms); }
    // One frame of ms milliseconds of the value timers alone; the engine calls they made.
    std::vector<std::string> TimerFrame(uint32_t ms = 40) { return Step(UpdateValueTimers, ms); }

    // The zones the calls fired, in order.
    static std::vector<int> Fired(const std::vector<std::string>& calls) {
        std::vector<int> zones;
        for (const std::string& call : calls)
            if (call.compare(0, 10, "FireEvent ") == 0)
                zones.push_back(atoi(call.c_str() + 10));
        return zones;
    }

    int Command(std::vector<std::string> words) { return engine.Command(words); }

private:
    std::vector<std::string> Step(void (*update)(Engine*), uint32_t ms) {
        engine.calls.clear();
        engine.ticks += ms;
        update(&engine);
        return engine.calls;
    }
};
