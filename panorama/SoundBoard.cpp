/*
 * Keeps a list of sounding entries, each owning its voice, so erasing an entry is what silences
 * it. Time comes in from the caller as a millisecond tick: Play works out an end tick, and Reap,
 * given later ticks of the same clock, drops the entries that have reached theirs.
 */
#include "SoundBoard.h"

#include "ScriptWords.h"

#include <algorithm>

std::vector<SoundBoard::Entry>::iterator SoundBoard::Find(const std::string& file) {
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&](const Entry& e) { return SameIgnoringCase(e.file, file); });
}

MMRESULT SoundBoard::Play(const std::string& file, const Wave& wave, float volume, int plays, uint32_t now) {
    // Stopping first keeps one entry per file, so the first match Find returns is the only one.
    Stop(file);
    if (plays < 0)
        plays = 1;
    Entry entry;
    entry.file = file;
    entry.voice.reset(new Voice());
    entry.endless = plays == 0;
    // Two plays of a 1.5 second wave begun at tick 1000 end at 4000; the 0.5 rounds to the nearest
    // millisecond.
    entry.endTick = now + static_cast<uint32_t>(wave.Seconds() * 1000.0 * plays + 0.5);
    const MMRESULT result = entry.voice->Start(wave, volume, plays) ? MMSYSERR_NOERROR : entry.voice->LastError();
    m_entries.push_back(std::move(entry));
    return result;
}

std::string SoundBoard::Stop(const std::string& file) {
    auto it = Find(file);
    if (it == m_entries.end())
        return std::string();
    // Copied before the erase destroys the entry that holds it.
    const std::string name = it->file;
    m_entries.erase(it);
    return name;
}

std::vector<std::string> SoundBoard::StopAll() {
    std::vector<std::string> files;
    for (const Entry& e : m_entries)
        files.push_back(e.file);
    m_entries.clear();
    return files;
}

void SoundBoard::Reap(uint32_t now) {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) {
                                       // The signed difference survives the tick's wrap to 0: with
                                       // now 0xFFFFFFFB and endTick 5 it is -10, so the sound
                                       // stays.
                                       return !e.endless && static_cast<int32_t>(now - e.endTick) >= 0;
                                   }),
                    m_entries.end());
}

bool SoundBoard::Playing(const std::string& file) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return SameIgnoringCase(e.file, file); });
}
