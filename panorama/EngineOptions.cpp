/*
 * Reads the settings from the process environment, treating an absent, empty or overlong variable
 * as empty text, which leaves its setting at the default.
 */
#include "EngineOptions.h"

#include <windows.h>

#include <stdlib.h>

namespace {

std::string Variable(const char* name) {
    char value[1024];
    // When the buffer is too small the result is the size needed, so a value of 1024 characters or
    // more is refused, not cut.
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return (n == 0 || n >= sizeof value) ? std::string() : std::string(value, n);
}

// panorama.log in the user's temporary folder: the current folder may be the
// install folder, which an uninstall must leave empty.
std::string DefaultLogFile() {
    char folder[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder)
        return std::string();
    return std::string(folder, n) + "panorama.log";
}

} // namespace

EngineOptions EngineOptions::FromEnvironment() {
    EngineOptions o;
    o.headless = Variable("PANORAMA_HEADLESS") == "1";
    o.windowed = Variable("PANORAMA_WINDOWED") == "1";
    o.inputFile = Variable("PANORAMA_INPUT");
    o.traceFile = Variable("PANORAMA_TRACE");
    // Text without a leading number gives 0, so it means no limit, as a negative number does.
    const long frames = strtol(Variable("PANORAMA_MAX_FRAMES").c_str(), nullptr, 10);
    o.maxFrames = frames > 0 ? static_cast<uint32_t>(frames) : 0;
    o.logFile = Variable("PANORAMA_LOG");
    if (o.logFile.empty())
        o.logFile = DefaultLogFile();
    return o;
}
