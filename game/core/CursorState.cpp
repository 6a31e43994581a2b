/*
 * Keeps the game's own copy of the cursor setup, so RestoreCursorState can hand it to the engine
 * again.
 */
#include "core/CursorState.h"

#include "core/EngineGlobal.h"

int32_t g_cursorOnTest = 0;
int32_t g_cursorOnIdle = 1;
SpriteCursor g_spriteCursor;

void RestoreCursorState() {
    g_engine->SelectCursor(0, g_cursorOnIdle);
    g_engine->SelectCursor(1, g_cursorOnTest);
    if (!g_spriteCursor.name.empty())
        g_engine->SetCursorSprite(g_spriteCursor.name.c_str(), static_cast<float>(g_spriteCursor.x),
                                  static_cast<float>(g_spriteCursor.y), 0, g_spriteCursor.lastFrame, 0, 25.0f);
    else
        g_engine->SetCursorSprite(nullptr, 0, 0, 0, 0, -1, 25.0f);
}

void ClearCursorSprite() {
    // The state is reset too, or the next RestoreCursorState would bring the sprite back.
    g_spriteCursor = SpriteCursor();
    g_engine->SetCursorSprite(nullptr, 0, 0, 0, 0, -1, 25.0f);
}
