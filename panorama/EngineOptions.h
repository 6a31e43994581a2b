// The engine's test interface as set in the environment.
#pragma once

#include <stdint.h>
#include <string>

struct EngineOptions {
    bool headless = false;   // PANORAMA_HEADLESS=1: hidden window, frames back to back
    bool windowed = false;   // PANORAMA_WINDOWED=1: a 640x480 window, not full screen
    std::string inputFile;   // PANORAMA_INPUT: timed input events
    std::string traceFile;   // PANORAMA_TRACE: one line per event
    uint32_t maxFrames = 0;  // PANORAMA_MAX_FRAMES: close after that many frames; 0 never
    std::string logFile;     // PANORAMA_LOG, else panorama.log in the user's temporary folder

    // Reads the PANORAMA_* variables of this process.
    static EngineOptions FromEnvironment();
};
