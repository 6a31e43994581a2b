// PCM WAV files.
#pragma once

#include <windows.h>
#include <mmsystem.h>
#include <stdint.h>

#include <string>
#include <vector>

struct Wave {
    WAVEFORMATEX format = {};
    std::vector<uint8_t> samples;

    // Playing time of one play in seconds.
    double Seconds() const;
    // The samples scaled by volume (0..1), for 8- and 16-bit PCM.
    std::vector<uint8_t> Scaled(float volume) const;
};

// Reads a RIFF WAVE file of 8- or 16-bit PCM. False with the reason otherwise.
bool ParseWave(const std::vector<uint8_t>& bytes, Wave& wave, std::string& error);
// Reads the WAV file at path as ParseWave does; a file that cannot be read is an error too.
bool LoadWave(const std::string& path, Wave& wave, std::string& error);
