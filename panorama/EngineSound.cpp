// Sounds and music: what plays is tracked per file, whether or not the
// system has wave output.
#include "PanoramaEngine.h"

#include "FileBytes.h"

// Decoding runs inside the cache's reader, so a file whose kept copy still matches is neither
// opened nor parsed again. Null means the file cannot be used; the reason is already logged, so
// callers only test the pointer.
std::shared_ptr<const Wave> PanoramaEngine::ReadWave(const std::string& file) {
    // Set by the reader to tell an unreadable file from one that was read but could not be parsed.
    // It picks the wording of the log line.
    bool missing = false;
    std::string error;
    std::shared_ptr<const Wave> wave = m_soundFiles.Get(
        file,
        [&missing](const std::string& path, Wave& decoded, std::string& why) {
            std::vector<uint8_t> bytes;
            missing = !ReadFileBytes(path, bytes, why);
            return !missing && ParseWave(bytes, decoded, why);
        },
        error);
    if (!wave)
        WriteLog("sound " + file + (missing ? " is missing" : " cannot be played") + ", skipped: " + error);
    return wave;
}

bool PanoramaEngine::StartOn(SoundBoard& board, const char* kind, const std::string& file, const Wave& wave,
                             float volume, int plays) {
    // Limits the volume to 0..1: -0.5 plays at 0, 1.5 at 1.
    const float v = volume < 0 ? 0.0f : (volume > 1 ? 1.0f : volume);
    const MMRESULT heard = board.Play(file, wave, v, plays, Now());
    // A failed wave output still counts as a started sound: the trace line and the true result
    // stay the same, and the failure is logged only the first time.
    if (heard != MMSYSERR_NOERROR && !m_silenceLogged) {
        WriteLog("no wave output (error " + std::to_string(heard) + "): sounds are only counted");
        m_silenceLogged = true;
    }
    m_trace.Line(std::string(kind) + " play " + TraceWriter::Text(file));
    return true;
}

bool PanoramaEngine::StartSound(const std::string& file, float volume, int plays) {
    std::shared_ptr<const Wave> wave = ReadWave(file);
    return wave && StartOn(m_sounds, "sound", file, *wave, volume, plays);
}

bool PanoramaEngine::StopVoice(const std::string& file) {
    // The board returns the name of what it stopped; an empty one means nothing was playing under
    // file, so no stop is traced.
    const std::string stopped = m_sounds.Stop(file);
    if (stopped.empty())
        return false;
    m_trace.Line("sound stop " + TraceWriter::Text(stopped));
    return true;
}

bool PanoramaEngine::StartMusic(const std::string& file, float volume, int plays) {
    // Read first: a file that cannot play leaves the current music on.
    std::shared_ptr<const Wave> wave = ReadWave(file);
    if (!wave)
        return false;
    StopMusicVoice();
    return StartOn(m_music, "music", file, *wave, volume, plays);
}

void PanoramaEngine::StopMusicVoice() {
    if (!m_music.StopAll().empty())
        m_trace.Line("music stop");
}
