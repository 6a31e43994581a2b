#include "EngineOptions.h"

#include <windows.h>

#include <stdlib.h>

namespace {

std::string Variable(const char* name) {
    char value[1024];
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return (n == 0 || n >= sizeof value) ? std::string() : std::string(value, n);
}

} // namespace

EngineOptions EngineOptions::FromEnvironment() {
    EngineOptions o;
    o.headless = Variable("PANORAMA_HEADLESS") == "1";
    o.windowed = Variable("PANORAMA_WINDOWED") == "1";
    o.inputFile = Variable("PANORAMA_INPUT");
    o.traceFile = Variable("PANORAMA_TRACE");
    const long frames = strtol(Variable("PANORAMA_MAX_FRAMES").c_str(), nullptr, 10);
    o.maxFrames = frames > 0 ? static_cast<uint32_t>(frames) : 0;
    return o;
}
