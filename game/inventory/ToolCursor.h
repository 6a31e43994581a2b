// The tool cursor that items show while the mouse is over one they can act on.
#pragma once

/// g_cursorOnIdle := the tool cursor slot (4), and the engine's normal cursor shows it.
void ShowToolCursor();
