// A game object on a FakeEngine, with the demo's notepad frame and font sheet
// in its common root.
#pragma once

#include "GameFixture.h"

#include <windows.h>

#include "core/GameClock.h"

class SoundFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        CopyDemoFile("data\\Courier8_14.tga");
        CopyDemoFile("data\\AnimFrame\\Frame0010TranspSmall.tga");
    }

    // Builds the game with a level current, as while that level's script runs.
    void MakeGameInLevel(int level) {
        MakeGame();
        game->currentLevel = level;
    }

    // The calls to the sound and music operations only.
    std::vector<std::string> SoundCalls() const {
        std::vector<std::string> found;
        for (const std::string& c : engine.calls)
            if (c.rfind("PlaySoundFile", 0) == 0 || c.rfind("StopSound", 0) == 0 || c.rfind("StopAllSounds", 0) == 0 ||
                c.rfind("PlayMusic", 0) == 0 || c.rfind("StopMusic", 0) == 0)
                found.push_back(c);
        return found;
    }

    // The remembered paths of a map, in map order.
    static std::vector<std::string> Keys(const SoundMap& map) {
        std::vector<std::string> keys;
        for (const auto& entry : map)
            keys.push_back(entry.first);
        return keys;
    }
};
