// The controls' on-hover callback.
#include "core/Game.h"

#include "core/EngineGlobal.h"

namespace {

// SelectCursor's first argument for the normal cursor (not the one over an active zone).
const int kNormalCursor = 0;
// The cursor image shown over a control.
const int kControlCursorImage = 1;

} // namespace

void Game::DefaultHoverCallback() {
    // Only the engine's cursor changes: the screens re-apply the saved cursor numbers every frame.
    g_engine->SelectCursor(kNormalCursor, kControlCursorImage);
}
