#include "gfx/SpriteImages.h"

#include <string.h>


std::vector<SpriteImageEntry> g_spriteImages;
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

} // namespace

int32_t AddSpriteImage(bool temporary, const char* name, const char* path, int32_t frame, int32_t hotX, int32_t hotY)
{
    SpriteImageEntry entry{};
    CopyCut(entry.name, sizeof entry.name, name);
    for (size_t i = 0; i < g_spriteImages.size(); ++i) {
        const SpriteImageEntry& found = g_spriteImages[i];
        if (_stricmp(found.name, entry.name) != 0)
            continue;
        if (found.hotX != hotX || found.hotY != hotY)
            return -1;
        return static_cast<int32_t>(i) + 1;
    }
    entry.temporary = temporary ? 1 : 0;
    CopyCut(entry.path, sizeof entry.path, path);
    entry.frame = frame;
    entry.hotX = hotX;
    entry.hotY = hotY;
    g_spriteImages.push_back(entry);
    return static_cast<int32_t>(g_spriteImages.size());
}

int32_t ReloadSpriteImages(Engine* engine)
{
    for (const SpriteImageEntry& entry : g_spriteImages)
        engine->LoadSprite(entry.name, entry.path, entry.frame, entry.hotX, entry.hotY);
    return static_cast<int32_t>(g_spriteImages.size());
}
