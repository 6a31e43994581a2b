// The value timers: script variables moved toward targets at given rates,
// with a block fired every frame while they run and one when they arrive.
#pragma once

#include <stdint.h>
#include <string>
#include <vector>

#include "Engine.h"

struct ValueTimer {
    std::string variable;
    int32_t tickBlock;
    int32_t endBlock;
    float secondsPerUnit; ///< its sign points at the target
    float target;
};

/// The running timers in start order.
extern std::vector<ValueTimer> g_valueTimers;
/// GetTicks at the last update; taken on the first.
extern uint32_t g_timerLastTick;

/// TIMER_START: appends a timer, its rate's sign pointing from the variable's value at target.
void StartValueTimer(Engine* engine, const char* variable, float secondsPerUnit, float target,
                     int32_t endBlock, int32_t tickBlock);
/// TIMER_STOP: removes the last timer on variable, firing nothing; nothing without one.
void StopValueTimer(const char* variable);
/// Once per frame: the arrival, advance and tick passes; a timer with 0 seconds per unit does not move.
void UpdateValueTimers(Engine* engine);
/// Removes every timer without firing blocks and switches the gauge off.
void ClearValueTimers();
