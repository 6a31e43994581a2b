// The sounds that play, one voice per file (names compared ignoring case).
// A sound counts as playing until its plays are over by the engine's clock,
// whether or not the system has wave output.
#pragma once

#include "Voice.h"

#include <memory>
#include <string>
#include <vector>

class SoundBoard {
public:
    // Plays wave as file's voice, replacing a voice of the same file. plays
    // below 1 but 0 count as 1. Returns the system's error when it could not
    // play it (it is counted as playing all the same).
    MMRESULT Play(const std::string& file, const Wave& wave, float volume, int plays, uint32_t now);
    // Stops file's voice; returns its name as it was played, empty when it was not playing.
    std::string Stop(const std::string& file);
    // Stops every voice; returns the files that were playing.
    std::vector<std::string> StopAll();
    // Forgets the voices whose plays are over at now.
    void Reap(uint32_t now);
    // Whether file's voice plays.
    bool Playing(const std::string& file) const;

private:
    struct Entry {
        std::string file;
        std::unique_ptr<Voice> voice;
        bool endless = false;
        uint32_t endTick = 0;
    };
    std::vector<Entry>::iterator Find(const std::string& file);
    std::vector<Entry> m_entries;
};
