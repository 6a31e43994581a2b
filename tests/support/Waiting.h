// Test helper: the one bounded wait of the tests. A test waits for a state,
// never for a time, and a state that does not come fails within seconds.
#pragma once

#include <windows.h>

namespace testwait {

// How long any awaited state may take, on a busy machine too.
const DWORD kWaitMs = 15000;

// Calls probe every 20 ms until it gives a true value or waitMs have passed;
// that value, or the last (false) one on time-out.
template <class Probe>
auto PollFor(Probe probe, DWORD waitMs = kWaitMs) -> decltype(probe()) {
    const DWORD start = GetTickCount();
    for (;;) {
        auto result = probe();
        if (result || GetTickCount() - start >= waitMs)
            return result;
        Sleep(20);
    }
}

} // namespace testwait
