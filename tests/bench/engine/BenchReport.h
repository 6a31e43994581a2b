// What the engine's benchmarks share: a clock, medians, and the line each
// measurement prints: "name ratio value_ms reference_ms".
#pragma once

#include <stdio.h>
#include <windows.h>

#include <algorithm>
#include <vector>

namespace bench {

// Milliseconds since an arbitrary start, from the performance counter.
inline double NowMs() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return now.QuadPart * 1000.0 / frequency.QuadPart;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// One measurement on stdout: its name, value / reference, and both in milliseconds.
inline void Report(const char* name, double valueMs, double referenceMs) {
    printf("%s %.3f %.6f %.6f\n", name, referenceMs > 0 ? valueMs / referenceMs : 0.0, valueMs, referenceMs);
    fflush(stdout);
}

} // namespace bench
