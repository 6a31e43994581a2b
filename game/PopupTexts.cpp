/*
 * Defines the shared table of popup texts, built during static initialization.
 */
#include "PopupTexts.h"

TextTable g_popupTexts("&", "//");
