#include "gfx/TextSlots.h"

#include <stdio.h>

#include <algorithm>

#include "config/DataPaths.h"
#include "gfx/ImageRegistry.h"

namespace {

// Where the notepad's top-left corner sits by default; the engine places a
// sprite by its centre.
const int kNotesLeft = 313;
const int kNotesTop = 357;
// Text margins inside the notepad.
const int kNotesTextX = 24;
const int kNotesTextY = 42;
const float kTextFps = 25.0f;
// The engine's frame: no slot needs a canvas larger than what can be seen.
const int kScreenWidth = 640;
const int kScreenHeight = 480;

struct SheetChoice {
    const char* file;
    int32_t cellWidth;
    int32_t cellHeight;
};

// Loads the sheet of a font code into font; code 2 keeps what it has.
void SelectSheet(Font& font, int fontCode)
{
    static const SheetChoice sheets[] = {
        {"Courier8_14.tga", 8, 14}, {"Arial12_14.tga", 12, 14}, {nullptr, 0, 0}, {"Courier9_15.tga", 9, 15}};
    const SheetChoice& choice = sheets[fontCode >= 0 && fontCode <= 2 ? fontCode : 3];
    if (!choice.file)
        return;
    char path[kPathMax];
    font.Load(FormatPath(path, "%s\\data\\%s", g_commonPath.c_str(), choice.file), choice.cellWidth,
              choice.cellHeight);
}

} // namespace

uint32_t TextColourFromCode(int8_t code)
{
    switch (code) {
    case 0: return 0xFFFFFF;
    case 1: return 0x000000;
    case 2: return 0x0000FF;
    case 4: return 0xFF0000;
    case 5: return 0x7F7F7F;
    case 6: return 0x00FFFF;
    case 7: return 0xFF00FF;
    case 8: return 0xFFFF00;
    default: return 0x00FF00;
    }
}

int ShowText(const TextSlots& slots, int slot, const char* text, int8_t colourCode, int fontCode,
             int x, int y, int width, int height)
{
    const Image& notes = *slots.frameNotes;
    int channel = slots.textChannel + slot;
    if (width < 1)
        width = notes.width;
    if (height < 1)
        height = notes.height;
    if (x < 1)
        x = notes.width / 2 + kNotesLeft;
    if (y < 1)
        y = notes.height / 2 + kNotesTop;
    // Sizes can come from script arguments.
    width = std::min(width, kScreenWidth);
    height = std::min(height, kScreenHeight);
    uint32_t colour = TextColourFromCode(colourCode);
    if (!text || !text[0]) {
        slots.engine->SetScreenSprite(channel, nullptr, 0, 0, 0, 0, -1, kTextFps);
        return 0;
    }
    const ImageEntry* entry = FindImageEntry(slot);
    if (!entry)
        return 0;
    SelectSheet(*slots.font, fontCode);
    bool onNotes = slot == 0;
    const char* sprite = onNotes ? "FrameNotes" : entry->name.c_str();
    if (slots.font->RenderToImageEntry(text, slot, width, height, colour, 0, onNotes ? &notes : nullptr,
                                       onNotes ? kNotesTextX : 0, onNotes ? kNotesTextY : 0) &&
        slots.engine->LoadSprite(sprite, entry->path.c_str(), 0, -1, -1))
        slots.engine->SetScreenSprite(channel, sprite, static_cast<float>(x), static_cast<float>(y), 0, 0, 0,
                                      kTextFps);
    // The engine keeps its own copy; a picture it refused is of no use either.
    remove(entry->path.c_str());
    return 0;
}
