// The gauge: the capsule, the fill by game-view time, the pause under menus and the end.
#include "timers/GaugeState.h"

#include "config/DataPaths.h"
#include "core/Game.h"
#include "script/Operand.h"
#include "ui/ScreenIndex.h"

GaugeState g_gaugeState;

namespace {

const char* const kMeterSprite = "gauge";
const char* const kCapsuleSprite = "gaugeappear";
const char* const kMeterPath = "%s\\data\\timer\\timerdown\\gauge%.2d.tga";
const char* const kCapsulePath = "%s\\data\\timer\\timerappear\\CapsuleRotateCrop%.4d.tga";
const int32_t kLastFrame = kGaugeFrames - 1;
const float kCapsuleFps = 10.0f;
const float kStillFps = 25.0f;
const int32_t kStill = -1;    ///< a negative loop stands on the first frame
const int32_t kCheckEnds = 2; ///< the check's result that ends the gauge

void LoadFrames(Engine* engine, const char* name, const char* format) {
    for (int32_t frame = 0; frame < kGaugeFrames; ++frame) {
        char path[kPathMax];
        FormatPath(path, format, g_commonPath.c_str(), frame);
        engine->LoadSprite(name, path, frame, -1, -1);
    }
}

void ClearGaugeChannel(Engine* engine) {
    engine->SetScreenSprite(g_gaugeState.channel, nullptr, 0, 0, 0, 0, kStill, kStillFps);
}

// The bars and the blank screen leave the gauge running; no screen or any other pauses it.
bool ScreenRunsGauge(int screen) {
    return screen == kScreenInventoryBar || screen == kScreenGameBar || screen == kScreenBlank;
}

// The value after dt seconds of filling, at most 1.0. A fill time of 0 or less fills at once.
float FilledValue(float value, float dt, float fillSeconds) {
    const float filled = fillSeconds > 0 ? value + dt / fillSeconds : 1.0f;
    return filled > 1.0f ? 1.0f : filled;
}

// The end warp, else the end block when it is -1 or more.
void EndGauge(Engine* engine) {
    if (!g_gaugeState.endWarp.empty()) {
        // The warp's entry block may restart the gauge and replace endWarp.
        const std::string warp = g_gaugeState.endWarp;
        engine->GotoWarp(warp.c_str());
    } else if (g_gaugeState.endBlock >= -1) {
        engine->FireEvent(g_gaugeState.endBlock, 2);
    }
}

} // namespace

void LoadGaugeSprites(Engine* engine) {
    LoadFrames(engine, kMeterSprite, kMeterPath);
    LoadFrames(engine, kCapsuleSprite, kCapsulePath);
}

void ShowGauge(Engine* engine, const char* variable, float fillSeconds, const char* endWarp) {
    if (!g_gaugeState.active)
        LoadGaugeSprites(engine);
    GaugeState& gauge = g_gaugeState;
    gauge.active = 1;
    gauge.variable = variable;
    gauge.fillSeconds = fillSeconds;
    gauge.endBlock = kGaugeEndBlock;
    gauge.channel = kGaugeChannel;
    gauge.frameCount = kGaugeFrames;
    gauge.check = GameCallback::None();
    gauge.lastTick = engine->GetTicks();
    gauge.endWarp = endWarp;
    gauge.elapsed = 0;
    engine->SetScreenSprite(kGaugeChannel, kCapsuleSprite, kGaugeX, kGaugeY, 0, 0, kLastFrame, kCapsuleFps);
}

void HideGauge(Engine* engine) {
    g_gaugeState.active = 0;
    engine->SetScreenSprite(g_gaugeState.channel, kCapsuleSprite, kGaugeX, kGaugeY, 0,
                            g_gaugeState.frameCount - 1, 0, 0.0f);
}

void UpdateGauge(Engine* engine) {
    GaugeState& gauge = g_gaugeState;
    if (!gauge.active) {
        ClearGaugeChannel(engine);
        return;
    }
    const uint32_t now = engine->GetTicks();
    if (!ScreenRunsGauge(g_currentScreen)) {
        gauge.lastTick = now;
        ClearGaugeChannel(engine);
        return;
    }
    Operand value(gauge.variable.c_str(), engine);
    if (value.value == 1.0f) {
        gauge.lastTick = now;
        return;
    }
    const float dt = engine->TicksToSeconds(now - gauge.lastTick);
    gauge.lastTick = now;
    gauge.elapsed += dt;
    if (gauge.elapsed < kGaugeCapsuleSeconds)
        return;

    const float filled = FilledValue(value.value, dt, gauge.fillSeconds);
    value.Set(filled);
    const int32_t frame = static_cast<int32_t>(static_cast<float>(gauge.frameCount - 1) * filled);
    engine->SetScreenSprite(gauge.channel, kMeterSprite, kGaugeX, kGaugeY, frame, 0, kStill, kStillFps);

    const int32_t result = gauge.check.IsSet() ? gauge.check.Call<int32_t, float>(gauge.elapsed) : 0;
    if (filled == 1.0f || result == kCheckEnds)
        EndGauge(engine);
}
