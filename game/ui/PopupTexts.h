// The popup texts, "winmsgs.txt" of the current language.
#pragma once

#include "TextTable.h"

// Separator "&", comment "//"; cell 0 of row i is popup i's text.
extern TextTable g_popupTexts;
