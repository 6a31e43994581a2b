// The looping sounds and the music that are meant to play, remembered so a
// loop never starts twice and a loaded game can start them again.
#pragma once

#include <stdint.h>

#include <map>
#include <string>

#include "config/DataPaths.h"

// What is kept of a started sound.
struct SoundMemo {
    float volume;  // the volume it was started with, 0..1
    int32_t loops; // its loop count: 0 without end, n plays n times
};

// Full sound paths (ordered by byte value) to what they were started with.
typedef std::map<std::string, SoundMemo> SoundMap;

// The sounds started without end that still play.
extern SoundMap g_rememberedSounds;
// The music that plays; at most one entry.
extern SoundMap g_rememberedMusic;
// The voice file of the last message shown; empty while no message has been shown.
extern char g_voicePath[kPathMax];

// The first entry whose path equals path ignoring case; map.end() when none.
SoundMap::iterator FindRemembered(SoundMap& map, const char* path);
// Forgets the first entry whose path equals path ignoring case; nothing when none.
void ForgetRemembered(SoundMap& map, const char* path);

// Plays a sound unless the same path already loops; remembers it when loops is 0.
void PlayGameSound(const char* path, float volume, int32_t loops);
// Starts music unless path is the remembered music; the music before it stops.
void PlayGameMusic(const char* path, float volume, int32_t loops);
// Starts every remembered endless sound again, in map order.
void ReplayRememberedSound();
// Starts the remembered music again.
void ReplayRememberedMusic();
// Stops every remembered sound and the music, and forgets them all.
void StopRememberedSounds();
