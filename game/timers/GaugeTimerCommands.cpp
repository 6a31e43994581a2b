// The gauge and value-timer commands. Their work joins with the gauge and
// timer code; the two that end the block when given too few words do so already.
#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"

COMMAND_HANDLER(CmdGaugeShow) {
    return CommandReady(count, 3, false) ? 0 : 1;
}

COMMAND_HANDLER(CmdGaugeHide) {
    return 0;
}

COMMAND_HANDLER(CmdTimerStart) {
    return CommandReady(count, 6, false) ? 0 : 1;
}

COMMAND_HANDLER(CmdTimerStop) {
    return 0;
}
