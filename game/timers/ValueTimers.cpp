// The value timers' passes. The blocks they fire may start and stop timers,
// so a timer leaves the list before its blocks run and every pass re-checks
// its position against the list as it is now.
#include "timers/ValueTimers.h"

#include "script/Operand.h"
#include "timers/GaugeState.h"

std::vector<ValueTimer> g_valueTimers;
uint32_t g_timerLastTick = 0;

namespace {

bool g_timerClockTaken = false;

void RemoveTimer(size_t position) {
    g_valueTimers.erase(g_valueTimers.begin() + static_cast<std::ptrdiff_t>(position));
}

void Fire(Engine* engine, int32_t block) {
    engine->FireEvent(block, 2);
}

// Seconds since the last update; the first update counts none.
float TimerSeconds(Engine* engine) {
    const uint32_t now = engine->GetTicks();
    if (!g_timerClockTaken) {
        g_timerClockTaken = true;
        g_timerLastTick = now;
    }
    const float dt = engine->TicksToSeconds(now - g_timerLastTick);
    g_timerLastTick = now;
    return dt;
}

// A timer whose variable holds its target (set by a script or left by the
// advance pass) leaves with its end block.
void ArrivalPass(Engine* engine) {
    for (size_t position = g_valueTimers.size(); position-- > 0;) {
        if (position >= g_valueTimers.size())
            continue;
        const ValueTimer& timer = g_valueTimers[position];
        if (Operand(timer.variable.c_str(), engine).value != timer.target)
            continue;
        const int32_t endBlock = timer.endBlock;
        RemoveTimer(position);
        Fire(engine, endBlock);
    }
}

bool Overshoots(const ValueTimer& timer, float value) {
    return (timer.secondsPerUnit > 0 && value > timer.target) ||
           (timer.secondsPerUnit < 0 && value < timer.target);
}

// Moves every variable by dt; one that passes its target is set to it and leaves with its tick and end
// blocks.
void AdvancePass(Engine* engine, float dt) {
    for (size_t position = g_valueTimers.size(); position-- > 0;) {
        if (position >= g_valueTimers.size())
            continue;
        const ValueTimer& timer = g_valueTimers[position];
        // Without a rate the variable stays where it is.
        if (timer.secondsPerUnit == 0)
            continue;
        Operand value(timer.variable.c_str(), engine);
        const float next = value.value + dt / timer.secondsPerUnit;
        value.Set(next);
        if (!Overshoots(timer, next))
            continue;
        value.Set(timer.target);
        const int32_t tickBlock = timer.tickBlock;
        const int32_t endBlock = timer.endBlock;
        RemoveTimer(position);
        Fire(engine, tickBlock);
        Fire(engine, endBlock);
    }
}

void TickPass(Engine* engine) {
    const size_t count = g_valueTimers.size();
    for (size_t position = 0; position < count; ++position)
        if (position < g_valueTimers.size())
            Fire(engine, g_valueTimers[position].tickBlock);
}

} // namespace

void StartValueTimer(Engine* engine, const char* variable, float secondsPerUnit, float target,
                     int32_t endBlock, int32_t tickBlock) {
    const float rate = secondsPerUnit < 0 ? -secondsPerUnit : secondsPerUnit;
    const float current = Operand(variable, engine).value;
    g_valueTimers.push_back({variable, tickBlock, endBlock, current <= target ? rate : -rate, target});
}

void StopValueTimer(const char* variable) {
    for (size_t position = g_valueTimers.size(); position-- > 0;)
        if (g_valueTimers[position].variable == variable) {
            RemoveTimer(position);
            return;
        }
}

void UpdateValueTimers(Engine* engine) {
    const float dt = TimerSeconds(engine);
    ArrivalPass(engine);
    AdvancePass(engine, dt);
    TickPass(engine);
}

void ClearValueTimers() {
    g_valueTimers.clear();
    g_gaugeState.active = 0;
}
