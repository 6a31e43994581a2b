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

/// Once per frame: the arrival, advance and tick passes.
void UpdateValueTimers(Engine* engine);
/// Removes every timer without firing blocks and switches the gauge off.
void ClearValueTimers();
