/*
 * Plays one buffer through the waveOut calls. Start scales the samples, opens the device, then
 * prepares and writes the header; Stop undoes this, and also cleans up after a Start that failed
 * halfway.
 */
#include "Voice.h"

Voice::~Voice() {
    Stop();
}

bool Voice::Start(const Wave& wave, float volume, int plays) {
    // Must come before m_samples is replaced, as the device may still be reading the old buffer.
    Stop();
    m_error = MMSYSERR_NOERROR;
    m_samples = wave.Scaled(volume);
    if (m_samples.empty())
        return false;
    WAVEFORMATEX format = wave.format;
    format.cbSize = 0;
    m_error = waveOutOpen(&m_out, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL);
    if (m_error != MMSYSERR_NOERROR) {
        m_out = nullptr;
        return false;
    }
    m_header = WAVEHDR();
    m_header.lpData = reinterpret_cast<LPSTR>(m_samples.data());
    m_header.dwBufferLength = static_cast<DWORD>(m_samples.size());
    m_header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    // The single buffer is both start and end of the loop, so it repeats by itself; the largest
    // count stands for endless.
    m_header.dwLoops = plays == 0 ? 0xFFFFFFFFu : static_cast<DWORD>(plays);
    m_error = waveOutPrepareHeader(m_out, &m_header, sizeof m_header);
    if (m_error == MMSYSERR_NOERROR)
        m_error = waveOutWrite(m_out, &m_header, sizeof m_header);
    if (m_error != MMSYSERR_NOERROR) {
        Stop();
        return false;
    }
    return true;
}

void Voice::Stop() {
    if (!m_out)
        return;
    // Makes the device give the buffer back; one still queued cannot be unprepared.
    waveOutReset(m_out);
    if (m_header.dwFlags & WHDR_PREPARED)
        waveOutUnprepareHeader(m_out, &m_header, sizeof m_header);
    waveOutClose(m_out);
    m_out = nullptr;
}
