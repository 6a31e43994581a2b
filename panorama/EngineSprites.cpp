// Sprites, channels and cursor pictures.
#include "PanoramaEngine.h"

// The word in what only serves the log line, so one reader can report sprite and cursor pictures
// alike. Null on failure, already logged.
std::shared_ptr<const Picture> PanoramaEngine::ReadPicture(const std::string& file, const char* what) {
    std::string error;
    std::shared_ptr<const Picture> picture = m_pictureFiles.Get(file, LoadTga, error);
    if (!picture)
        WriteLog(std::string(what) + " " + file + " cannot be read: " + error);
    return picture;
}

bool PanoramaEngine::ChannelOk(int channel, const char* operation) {
    // Valid channels run from 0 to kChannels - 1. Callers rely on this check before they index
    // m_screen.
    if (channel >= 0 && channel < kChannels)
        return true;
    WriteLog(std::string(operation) + ": no channel " + std::to_string(channel));
    return false;
}

bool PanoramaEngine::SpriteKnown(const char* operation, const char* name) {
    if (m_sprites.Find(name))
        return true;
    // The game's control labels pass the empty name every frame by design: refusing
    // it silently keeps the log to names that were meant to exist.
    if (name[0] != '\0')
        WriteLog(std::string(operation) + ": no sprite " + name);
    return false;
}

bool PanoramaEngine::PutSprite(const std::string& name, const std::string& file, int frame, int hotX, int hotY) {
    // Checked before the picture is read, so a bad frame number costs no file access. -1 is the
    // lowest number let through.
    if (frame < -1 || frame > SpriteBank::kMaxFrame) {
        WriteLog("sprite " + name + ": no frame " + std::to_string(frame));
        return false;
    }
    std::shared_ptr<const Picture> picture = ReadPicture(file, "sprite picture");
    return picture && m_sprites.Put(name, picture, frame, hotX, hotY);
}

bool PanoramaEngine::ShowScreenSprite(int channel, const char* name, float x, float y, int first, int last, int loop,
                                      float fps) {
    if (!ChannelOk(channel, "SetScreenSprite"))
        return false;
    Placement& p = m_screen[channel];
    // A null name is a request to clear the channel and succeeds. An unknown name clears it too
    // but returns false, so the previous sprite does not stay on screen under a failed call.
    if (!name) {
        p.Hide();
        return true;
    }
    if (!SpriteKnown("SetScreenSprite", name)) {
        p.Hide();
        return false;
    }
    p.Show(name, x, y, first, last, loop, fps, Now());
    return true;
}

bool PanoramaEngine::ShowWarpSprite(int channel, const char* name, float yaw, float pitch, int first, int last,
                                    int loop, float fps) {
    if (!ChannelOk(channel, "SetWarpSprite"))
        return false;
    // Warp sprites belong to the warp the run is in, so there must be both a run and an entered
    // warp (index 0 or more).
    if (!m_run || m_run->warp < 0) {
        WriteLog("SetWarpSprite: no warp is entered");
        return false;
    }
    // Placements are kept per warp, and the first use of a warp creates its empty map. Clearing a
    // channel erases its entry instead of hiding it.
    std::map<int, Placement>& channels = m_run->warpSprites[m_run->warp];
    if (!name) {
        channels.erase(channel);
        return true;
    }
    if (!SpriteKnown("SetWarpSprite", name)) {
        channels.erase(channel);
        return false;
    }
    // The game passes radians while placements hold degrees: a yaw of 1.5708 is stored as about
    // 90.
    channels[channel].Show(name, yaw * kDegreesPerRadian, pitch * kDegreesPerRadian, first, last, loop, fps, Now());
    return true;
}

bool PanoramaEngine::PutCursorImage(int slot, const std::string& file) {
    // Refused before any file is read; slots run from 0 to CursorSet::kSlots - 1.
    if (slot < 0 || slot >= CursorSet::kSlots) {
        WriteLog("LoadCursorImage: no slot " + std::to_string(slot));
        return false;
    }
    std::shared_ptr<const Picture> picture = ReadPicture(file, "cursor picture");
    return picture && m_cursors.Load(slot, picture);
}

bool PanoramaEngine::PutCursorHotSpot(int slot, int x, int y) {
    // The cursor set checks the slot itself, so a false result is all that is needed to log it.
    if (m_cursors.SetHotSpot(slot, x, y))
        return true;
    WriteLog("SetCursorHotSpot: no slot " + std::to_string(slot));
    return false;
}

bool PanoramaEngine::PickCursor(int which, int slot) {
    // Both numbers go into the log line, since the result does not tell which of them was refused.
    if (m_cursors.Select(which, slot))
        return true;
    WriteLog("SelectCursor: no cursor " + std::to_string(which) + " slot " + std::to_string(slot));
    return false;
}
