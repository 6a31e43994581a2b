/*
 * Reads WAV bytes into a format and raw samples, and derives playing time and volume-scaled copies
 * from them. ParseWave walks the chunks and gathers into a local Wave, which reaches the caller
 * only after the checks pass, so a failure leaves the caller's wave as it was.
 */
#include "Wave.h"

#include "FileBytes.h"

#include <string.h>

namespace {

// Builds a little-endian value byte by byte, so p needs no alignment. The cast keeps the top byte
// from shifting into the sign bit of an int.
uint32_t U32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t U16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

double Wave::Seconds() const {
    // 88200 bytes at 44100 bytes per second last 2 seconds; a rate of 0 gives 0 instead of a
    // division by zero.
    return format.nAvgBytesPerSec ? double(samples.size()) / format.nAvgBytesPerSec : 0.0;
}

std::vector<uint8_t> Wave::Scaled(float volume) const {
    std::vector<uint8_t> out(samples);
    if (volume >= 1.0f)
        return out;
    // Fixed point with 256 as full volume: 0.5 becomes 128, which turns a 16-bit sample of 1000
    // into 500. Negative volumes count as silence.
    const int scale = static_cast<int>((volume < 0 ? 0 : volume) * 256);
    if (format.wBitsPerSample == 16) {
        for (size_t i = 0; i + 1 < out.size(); i += 2) {
            int16_t s;
            memcpy(&s, &out[i], 2);
            s = static_cast<int16_t>(s * scale / 256);
            memcpy(&out[i], &s, 2);
        }
    } else {
        // 8-bit PCM is unsigned with silence at 128, so the distance from 128 is scaled: at scale
        // 128, 200 becomes 164.
        for (uint8_t& s : out)
            s = static_cast<uint8_t>(128 + (int(s) - 128) * scale / 256);
    }
    return out;
}

bool ParseWave(const std::vector<uint8_t>& bytes, Wave& wave, std::string& error) {
    if (bytes.size() < 12 || memcmp(bytes.data(), "RIFF", 4) != 0 || memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    Wave result;
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = U32(chunk + 4);
        const size_t body = at + 8;
        // Compares with the bytes left rather than adding size to body, which could overflow; the
        // loop condition keeps the subtraction from going below zero.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return false;
        }
        if (memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            const uint8_t* f = bytes.data() + body;
            result.format.wFormatTag = U16(f);
            result.format.nChannels = U16(f + 2);
            result.format.nSamplesPerSec = U32(f + 4);
            result.format.nAvgBytesPerSec = U32(f + 8);
            result.format.nBlockAlign = U16(f + 12);
            result.format.wBitsPerSample = U16(f + 14);
            haveFormat = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            result.samples.assign(bytes.begin() + body, bytes.begin() + body + size);
            haveData = true;
        }
        // Chunks are padded to an even length: a body at 20 of size 5 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    const WAVEFORMATEX& f = result.format;
    if (!haveFormat || !haveData) {
        error = "no format or no data chunk";
        return false;
    }
    if (f.wFormatTag != WAVE_FORMAT_PCM || (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) ||
        f.nChannels == 0 || f.nSamplesPerSec == 0 || f.nBlockAlign == 0) {
        error = "not 8- or 16-bit PCM";
        return false;
    }
    wave = std::move(result);
    return true;
}

bool LoadWave(const std::string& path, Wave& wave, std::string& error) {
    std::vector<uint8_t> bytes;
    return ReadFileBytes(path, bytes, error) && ParseWave(bytes, wave, error);
}
