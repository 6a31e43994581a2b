// The gauge: one on-screen meter that fills a script variable up to 1.0 over
// a number of seconds of game-view time, then goes to a warp or fires a block.
#pragma once

#include <stdint.h>
#include <string>

#include "Engine.h"
#include "ui/GameCallback.h"

const int32_t kGaugeChannel = 100;
const int32_t kGaugeFrames = 11;
const int32_t kGaugeEndBlock = 1000;     ///< fired at the end when no end warp is given
const float kGaugeCapsuleSeconds = 3.0f; ///< running time that shows only the capsule
const float kGaugeX = 626.0f, kGaugeY = 160.0f;

struct GaugeState {
    uint8_t active = 0;
    std::string variable; ///< the script variable it fills
    std::string endWarp;  ///< empty: fire endBlock instead
    int32_t endBlock = kGaugeEndBlock;
    int32_t channel = kGaugeChannel;
    int32_t frameCount = kGaugeFrames;
    float fillSeconds = 0; ///< seconds to rise by 1.0
    float elapsed = 0;     ///< running seconds, paused time excluded
    uint32_t lastTick = 0; ///< GetTicks at the last update
    GameCallback check;    ///< kind int32_t(float elapsed); 2 ends the gauge
};

extern GaugeState g_gaugeState;

/// Loads the 11 frames of "gauge" and of "gaugeappear" from the common data folder.
void LoadGaugeSprites(Engine* engine);
/// GAUGE_SHOW: (re)starts the gauge on variable from the value it holds, with the capsule; endWarp "" for
/// block 1000.
void ShowGauge(Engine* engine, const char* variable, float fillSeconds, const char* endWarp);
/// Once per frame: pauses under menus, shows the capsule, fills (at once for a fill time of 0 or less), ends.
void UpdateGauge(Engine* engine);
/// GAUGE_HIDE: switches the gauge off; the capsule stands still until the next UpdateGauge clears the
/// channel.
void HideGauge(Engine* engine);
