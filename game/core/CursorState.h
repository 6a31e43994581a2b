// The game's cursor state: the two engine cursor numbers and the sprite on the cursor.
#pragma once

#include <stdint.h>
#include <string>

// The sprite attached to the cursor; an empty name means none. The name is
// the state's own copy.
struct SpriteCursor {
    std::string name;
    int32_t x = 0;
    int32_t y = 0;
    int32_t lastFrame = 0;
};

// The three globals taken as one value, as the screen changes save them.
struct CursorState {
    int32_t onTest;
    int32_t onIdle;
    SpriteCursor sprite;
};

// Cursor image over an active zone (0 at start).
extern int32_t g_cursorOnTest;
// Cursor image elsewhere (1 at start).
extern int32_t g_cursorOnIdle;
extern SpriteCursor g_spriteCursor;

// Hands the cursor numbers and the cursor sprite to the engine.
void RestoreCursorState();
// Removes the cursor sprite from the state and the engine.
void ClearCursorSprite();
