// The options menu's callbacks: each stores its option, the volumes and the
// filter mode also where the engine and the scripts read them.
#include "core/Game.h"

#include "config/Options.h"
#include "core/EngineGlobal.h"
#include "script/Operand.h"

namespace {

// The script variable that mirrors the music volume, in percent.
const char kMusicVariable[] = "MUSIC";
const float kPercent = 100.0f;

} // namespace

void Game::OnMusicVolumeChanged(float value) {
    Operand music(kMusicVariable, g_engine);
    music.Set(value * kPercent);
    g_optMusicVolume = value;
}

void Game::OnSoundVolumeChanged(float value) {
    g_optSoundVolume = value;
}

void Game::OnFilterModeChanged(float value) {
    // The 3-position slider reports 0, 0.5 and 1: the modes 0, 1 and 2.
    const int32_t mode = static_cast<int32_t>(value + value);
    g_engine->SetFilterMode(mode);
    g_optFilterMode = mode;
}

void Game::OnShowMessagesChanged(uint8_t state) {
    g_optShowMessages = state;
}
