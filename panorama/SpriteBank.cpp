/*
 * Files shared pictures under a sprite name and frame number. Put builds the frame vectors and the
 * lookups return pointers into them, so use a found frame before the next Put to that sprite or
 * Clear.
 */
#include "SpriteBank.h"

bool SpriteBank::Put(const std::string& name, std::shared_ptr<const Picture> picture, int frame, int hotX,
                     int hotY) {
    if (frame < -1 || frame > kMaxFrame || !picture)
        return false;
    SpriteFrame f;
    // The centre is read from picture, so this must come before the move below empties it.
    f.hotX = hotX == -1 ? picture->width / 2 : hotX;
    f.hotY = hotY == -1 ? picture->height / 2 : hotY;
    f.picture = std::move(picture);
    Sprite& sprite = m_sprites[name];
    if (frame == -1) {
        sprite.frames.assign(1, f);
        return true;
    }
    // Setting frame 3 of a new sprite makes four slots; 0 to 2 hold null pictures, which FindFrame
    // reports as missing.
    if (sprite.frames.size() <= static_cast<size_t>(frame))
        sprite.frames.resize(frame + 1);
    sprite.frames[frame] = f;
    return true;
}

const Sprite* SpriteBank::Find(const std::string& name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : &it->second;
}

const SpriteFrame* SpriteBank::FindFrame(const std::string& name, int frame) const {
    const Sprite* sprite = Find(name);
    if (!sprite || frame < 0 || static_cast<size_t>(frame) >= sprite->frames.size())
        return nullptr;
    const SpriteFrame& f = sprite->frames[frame];
    return f.picture ? &f : nullptr;
}
