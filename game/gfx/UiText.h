// The built-in localised UI texts and the user-message picture names.
#pragma once

#include "config/Language.h"

const int kUiTextRows = 17;

// 17 rows of one text per language (EN, FR, DE, IT, SP), Latin-1.
extern const char* const g_uiText[kUiTextRows][kLanguageCount];
// "UserMsg", "UserMsg2", "UserMsg3", then an empty name that ends the list.
extern const char* const g_userMsgStyles[4];
