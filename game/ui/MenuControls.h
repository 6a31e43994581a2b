// What the menus and popups share in building their controls: the place,
// picture and tooltip of each, and the rows of g_uiText they show.
#pragma once

#include <stdint.h>

#include "ui/Button.h"

// Rows of g_uiText that the menus and popups show as tooltips.
enum UiTextRow {
    kUiTextLetters = 0,
    kUiTextNotes = 1,
    kUiTextLoad = 2,
    kUiTextSave = 3,
    kUiTextOptions = 4,
    kUiTextQuit = 5,
    kUiTextBack = 6,
    kUiTextFiltering = 7,
    kUiTextShowNotes = 8,
    kUiTextStartNewGame = 9,
    kUiTextCredits = 10,
    kUiTextOk = 11,
    kUiTextCancel = 12,
    kUiTextMusicVolume = 13,
    kUiTextSoundVolume = 14,
};

// One control of a menu: its picture name, centre and half size on the 640 x 480
// screen, and its tooltip.
struct MenuControlLayout {
    const char* name;       ///< sprite name of the picture ("b_load"); a slider's track
    int32_t centreX, centreY;
    int32_t halfWidth, halfHeight;
    const char* tooltipKey = nullptr;      ///< the tooltip's sprite and image name ("B16"); null: none
    UiTextRow tooltipRow = kUiTextLetters; ///< the tooltip's text in g_uiText, read only with a key
};

/// A button with the layout's picture, centre and size on the game's engine, with no callback yet.
Button MakeMenuButton(const MenuControlLayout& layout);

/// Marks control as having a tooltip and renders the layout's row of g_uiText, in the current
/// language, as its tooltip under the layout's key.
void GiveMenuTooltip(Control& control, const MenuControlLayout& layout);

