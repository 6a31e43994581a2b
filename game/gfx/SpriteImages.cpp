#include "gfx/SpriteImages.h"

#include <string.h>


SpriteImageList g_spriteImages;
Image g_frameNotesPicture;

namespace {

// Copies text into a fixed buffer of size bytes, cut to size - 1 characters.
void CopyCut(char* out, size_t size, const char* text)
{
    size_t length = strlen(text);
    if (length >= size)
        length = size - 1;
    memcpy(out, text, length);
    out[length] = '\0';
}

// The index key of a name: two names are equal ignoring case exactly when
// their keys are equal. Only ASCII letters fold, as _stricmp does in the C
// locale that the game never leaves.
std::string NameKey(const char* name)
{
    std::string key(name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

} // namespace

void SpriteImageList::clear()
{
    entries.clear();
    positionByName.clear();
}

size_t SpriteImageList::Find(const char* name) const
{
    const auto found = positionByName.find(NameKey(name));
    return found == positionByName.end() ? kNotFound : found->second;
}

void SpriteImageList::Append(const SpriteImageEntry& entry)
{
    positionByName.emplace(NameKey(entry.name), entries.size());
    entries.push_back(entry);
}

int32_t AddSpriteImage(bool temporary, const char* name, const char* path, int32_t frame, int32_t hotX, int32_t hotY)
{
    SpriteImageEntry entry{};
    CopyCut(entry.name, sizeof entry.name, name);
    const size_t at = g_spriteImages.Find(entry.name);
    if (at != SpriteImageList::kNotFound) {
        const SpriteImageEntry& found = g_spriteImages[at];
        if (found.hotX != hotX || found.hotY != hotY)
            return -1;
        return static_cast<int32_t>(at) + 1;
    }
    entry.temporary = temporary ? 1 : 0;
    CopyCut(entry.path, sizeof entry.path, path);
    entry.frame = frame;
    entry.hotX = hotX;
    entry.hotY = hotY;
    g_spriteImages.Append(entry);
    return static_cast<int32_t>(g_spriteImages.size());
}

int32_t ReloadSpriteImages(Engine* engine)
{
    for (const SpriteImageEntry& entry : g_spriteImages)
        engine->LoadSprite(entry.name, entry.path, entry.frame, entry.hotX, entry.hotY);
    return static_cast<int32_t>(g_spriteImages.size());
}
