/*
 * Keeps the engine's playback and two maps of what should be playing in step. The play functions
 * consult the maps before starting anything, the replay functions restart from them, and
 * StopRememberedSounds silences what they list and then empties them. Sounds with a finite count
 * go to the engine unrecorded, so neither replay nor stop reaches them.
 */
#include "audio/RememberedSounds.h"

#include <string.h>

#include "core/EngineGlobal.h"

SoundMap g_rememberedSounds;
SoundMap g_rememberedMusic;
char g_voicePath[kPathMax] = "";

SoundMap::iterator FindRemembered(SoundMap& map, const char* path) {
    // Keys are ordered by bytes, so a case-insensitive match needs a full scan.
    for (auto it = map.begin(); it != map.end(); ++it)
        if (_stricmp(it->first.c_str(), path) == 0)
            return it;
    return map.end();
}

void ForgetRemembered(SoundMap& map, const char* path) {
    auto it = FindRemembered(map, path);
    if (it != map.end())
        map.erase(it);
}

void PlayGameSound(const char* path, float volume, int32_t loops) {
    // A looping path also swallows finite requests, so asking for one extra play of it does
    // nothing.
    if (FindRemembered(g_rememberedSounds, path) != g_rememberedSounds.end())
        return;
    if (loops == 0)
        g_rememberedSounds[path] = SoundMemo{volume, 0};
    g_engine->PlaySoundFile(path, volume, loops, false, 0, 0);
}

void PlayGameMusic(const char* path, float volume, int32_t loops) {
    if (FindRemembered(g_rememberedMusic, path) != g_rememberedMusic.end())
        return;
    g_engine->StopMusic();
    // Clearing before the insert keeps the map at one entry.
    g_rememberedMusic.clear();
    g_rememberedMusic[path] = SoundMemo{volume, loops};
    g_engine->PlayMusic(path, volume, loops, false, 0, 0);
}

void ReplayRememberedSound() {
    for (const auto& sound : g_rememberedSounds)
        if (sound.second.loops == 0)
            g_engine->PlaySoundFile(sound.first.c_str(), sound.second.volume, 0, false, 0, 0);
}

void ReplayRememberedMusic() {
    for (const auto& music : g_rememberedMusic)
        g_engine->PlayMusic(music.first.c_str(), music.second.volume, music.second.loops, false, 0, 0);
}

void StopRememberedSounds() {
    // The stops need the paths, so the map is emptied only afterwards.
    for (const auto& sound : g_rememberedSounds)
        g_engine->StopSound(sound.first.c_str());
    g_rememberedSounds.clear();
    g_engine->StopMusic();
    g_rememberedMusic.clear();
}
