// Tooltip labels: one line of text in a bordered box, written as a TGA file.
#pragma once

#include "gfx/Font.h"

/// The tooltip font; controls give it the sheet "Courier8_14" at 8 x 14.
extern Font g_widgetFont;

/// Writes a label picture for text to path: (length x cell width + 2) x (cell height + 2) pixels, an opaque black border round translucent cyan, the text in red from the top row.
void MakeTextLabel(const char* path, const char* text, Font& font);
