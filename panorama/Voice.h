// One sound playing through the system's wave output, when there is one.
#pragma once

#include "Wave.h"

class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    // Stops the sound.
    ~Voice();

    // Starts wave at volume, plays times (0: without end). False when the
    // system has no wave output for it.
    bool Start(const Wave& wave, float volume, int plays);
    // The system error of a Start that failed (MMSYSERR_NOERROR for an empty sound).
    MMRESULT LastError() const { return m_error; }

private:
    void Stop();

    HWAVEOUT m_out = nullptr;
    WAVEHDR m_header = {};
    std::vector<uint8_t> m_samples;
    MMRESULT m_error = MMSYSERR_NOERROR;
};
