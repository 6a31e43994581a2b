// The box that tells the player why the engine ends the game.
#pragma once

#include <string>

// The box's caption when the main window has no title.
extern const char kEngineCaption[];

// Shows a fatal log line, without its "!" marker, in an error box captioned
// title (kEngineCaption when empty); returns when the player closes it.
void ShowFatalBox(const std::string& line, const std::string& title);
