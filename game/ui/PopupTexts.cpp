/*
 * Defines the global table of popup texts with its separator and comment marks.
 */
#include "ui/PopupTexts.h"

TextTable g_popupTexts("&", "//");
