// The cursor commands: the sprite on the cursor and the two engine cursor numbers.
#include <string.h>

#include "script/CommandArgs.h"
#include "script/CommandHandlers.h"
#include "core/CursorState.h"

COMMAND_HANDLER(CmdSpriteCursor) {
    if (!CommandReady(count, 1, true))
        return 0;
    if (count < 2) {
        ClearCursorSprite();
        return 0;
    }
    // The engine frees the words on return, so the cursor state keeps its own copy.
    g_spriteCursor.name = words[1];
    g_spriteCursor.x = TruncateToInt32(ArgNumber(count, words, 2, 0));
    g_spriteCursor.y = TruncateToInt32(ArgNumber(count, words, 3, 0));
    g_spriteCursor.lastFrame = ArgInt(count, words, 5, 0);
    engine->SetCursorSprite(g_spriteCursor.name.c_str(), static_cast<float>(g_spriteCursor.x),
                            static_cast<float>(g_spriteCursor.y), 0, g_spriteCursor.lastFrame, 0, 25.0f);
    return 0;
}

COMMAND_HANDLER(CmdCursorSet) {
    if (!CommandReady(count, 3, true))
        return 0;
    // "_ON_IDDLE" (spelled so in the scripts) and every unknown word mean the normal cursor.
    const int which = strcmp(words[1], "_ON_TEST") == 0 ? 1 : 0;
    const int32_t cursor = ArgInt(count, words, 2, 0);
    if (which == 0)
        g_cursorOnIdle = cursor;
    else
        g_cursorOnTest = cursor;
    engine->SelectCursor(which, cursor);
    return 0;
}
