// The named pictures that the game keeps loaded in the engine as sprites.
// The engine drops every sprite when a script run ends, so the game loads
// them all again before each run.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <unordered_map>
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

/// The sprite pictures in the order added, with an index by name, so that
/// registering a name again costs no walk over the list however long it grows.
class SpriteImageList {
public:
    using const_iterator = std::vector<SpriteImageEntry>::const_iterator;
    /// Returned by Find for a name that has no entry.
    static const size_t kNotFound = static_cast<size_t>(-1);

    /// The number of entries.
    size_t size() const { return entries.size(); }
    /// Whether there is no entry.
    bool empty() const { return entries.empty(); }
    /// The entry at 0-based position i (i below size()).
    const SpriteImageEntry& operator[](size_t i) const { return entries[i]; }
    /// The entries from the first added.
    const_iterator begin() const { return entries.begin(); }
    /// Past the last entry.
    const_iterator end() const { return entries.end(); }
    /// Drops every entry and the index with them.
    void clear();

    /// The 0-based position of the entry whose name equals name ignoring ASCII letter case (as _stricmp in the C locale); kNotFound when none.
    size_t Find(const char* name) const;
    /// Appends entry, whose name no entry has yet (Find gave kNotFound).
    void Append(const SpriteImageEntry& entry);

private:
    std::vector<SpriteImageEntry> entries;
    std::unordered_map<std::string, size_t> positionByName; ///< key: the name with ASCII letters in lower case
};

/// The sprite pictures in the order added; referred to by 1-based index.
extern SpriteImageList g_spriteImages;

/// The notepad frame behind text slot 0, loaded once by the game object.
extern Image g_frameNotesPicture;

/// Finds (ignoring case) or appends the entry for name. Returns its 1-based index, or -1 when the name is there with another hot spot. A found entry is left as it was.
int32_t AddSpriteImage(bool temporary, const char* name, const char* path, int32_t frame, int32_t hotX, int32_t hotY);
/// Hands every entry to the engine's LoadSprite, in order, ignoring the results; returns the number of entries.
int32_t ReloadSpriteImages(Engine* engine);
