// The three overlay text slots: slot 0 shows a message on the notepad frame,
// slots 1 and 2 show bare text. Each slot owns one screen sprite channel.
#pragma once

#include <stdint.h>

#include "Engine.h"
#include "gfx/Font.h"
#include "gfx/Image.h"

/// What the slots draw with: the game object's engine, font, notepad picture and first text channel.
struct TextSlots {
    Engine* engine;
    Font* font;
    const Image* frameNotes;
    int32_t textChannel;
};

/// The colour of a message colour code: 0 white, 1 black, 2 blue, 4 red, 5 grey, 6 cyan, 7 magenta, 8 yellow, anything else green.
uint32_t TextColourFromCode(int8_t code);

/// Shows text in slot 0..2 on channel textChannel + slot, or clears the channel for a null or empty text. Font code 0 Courier8_14, 1 Arial12_14, 2 the font as it is, else Courier9_15, from g_commonPath; sizes and positions below 1 take the notepad's, sizes are cut to the 640 x 480 screen, and the slot's picture file is gone on return. Always 0.
int ShowText(const TextSlots& slots, int slot, const char* text, int8_t colourCode, int fontCode,
             int x, int y, int width, int height);
