#include "inventory/ToolCursor.h"

#include "core/CursorState.h"
#include "core/EngineGlobal.h"

namespace {

// The cursor slot LOAD_CURSORS fills with the tool cursor, and SelectCursor's normal cursor.
const int kToolCursor = 4;
const int kNormalCursor = 0;

} // namespace

void ShowToolCursor() {
    g_cursorOnIdle = kToolCursor;
    g_engine->SelectCursor(kNormalCursor, kToolCursor);
}
