// The named pictures that the game keeps loaded in the engine as sprites.
// The engine drops every sprite when a script run ends, so the game loads
// them all again before each run.
#pragma once

#include <stdint.h>

#include <vector>

#include "Engine.h"
#include "gfx/Image.h"

struct SpriteImageEntry {
    uint8_t temporary; ///< 1: a file the game rendered, deleted when the game object goes
    char name[64];     ///< the engine sprite name
    char path[260];    ///< the TGA file
    int32_t frame;     ///< LoadSprite's frame: -1 creates or replaces the sprite
    int32_t hotX;      ///< LoadSprite's hot spot; -1, -1 for none
    int32_t hotY;
};

/// The sprite pictures in the order added; referred to by 1-based index.
extern std::vector<SpriteImageEntry> g_spriteImages;

/// The notepad frame behind text slot 0, loaded once by the game object.
extern Image g_frameNotesPicture;

/// Finds (ignoring case) or appends the entry for name. Returns its 1-based index, or -1 when the name is there with another hot spot. A found entry is left as it was.
int32_t AddSpriteImage(bool temporary, const char* name, const char* path, int32_t frame, int32_t hotX, int32_t hotY);
/// Hands every entry to the engine's LoadSprite, in order, ignoring the results; returns the number of entries.
int32_t ReloadSpriteImages(Engine* engine);
