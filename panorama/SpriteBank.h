// Named sprites: each a list of frames, each frame a picture and its hot spot.
#pragma once

#include "Picture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SpriteFrame {
    std::shared_ptr<const Picture> picture; // null: a frame never loaded
    int hotX = 0;                           // the point placed at the sprite's position
    int hotY = 0;
};

struct Sprite {
    std::vector<SpriteFrame> frames;
};

class SpriteBank {
public:
    // Highest frame number LoadSprite accepts.
    static const int kMaxFrame = 4095;

    // Puts picture in the named sprite: frame -1 makes the sprite anew with
    // this one frame, 0 and up sets that frame (earlier missing frames stay
    // empty). hotX or hotY -1: the picture's centre. False for a bad frame.
    bool Put(const std::string& name, std::shared_ptr<const Picture> picture, int frame, int hotX, int hotY);
    // The sprite of that exact name, or null.
    const Sprite* Find(const std::string& name) const;
    // The frame, or null when the sprite or the frame is missing.
    const SpriteFrame* FindFrame(const std::string& name, int frame) const;
    // Forgets every sprite.
    void Clear() { m_sprites.clear(); }

private:
    std::map<std::string, Sprite> m_sprites;
};
