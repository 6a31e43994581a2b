// GAUGE_SHOW, GAUGE_HIDE, TIMER_START and TIMER_STOP. The two that create
// something end the running block when given too few words.
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "script/Operand.h"
#include "timers/GaugeState.h"
#include "timers/ValueTimers.h"

namespace {
const int kEndRunningBlock = 1;
}

COMMAND_HANDLER(CmdGaugeShow) {
    if (!CommandReady(count, 3, false))
        return kEndRunningBlock;
    ShowGauge(engine, words[1], Operand(words[2], engine).value, count > 3 ? words[3] : "");
    return 0;
}

COMMAND_HANDLER(CmdGaugeHide) {
    HideGauge(engine);
    return 0;
}

COMMAND_HANDLER(CmdTimerStart) {
    if (!CommandReady(count, 6, false))
        return kEndRunningBlock;
    StartValueTimer(engine, words[1], Operand(words[2], engine).value, Operand(words[3], engine).value,
                    Operand(words[4], engine).AsInt(), Operand(words[5], engine).AsInt());
    return 0;
}

COMMAND_HANDLER(CmdTimerStop) {
    if (CommandReady(count, 2, false))
        StopValueTimer(words[1]);
    return 0;
}
