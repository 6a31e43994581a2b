// The game's languages and its localised window title.
#pragma once

#include <stdint.h>

const int kLanguageCount = 5;

// "EN", "FR", "DE", "IT", "SP": the index is the language number of every
// localised table and path.
extern char g_languageCodes[kLanguageCount][3];
// The language in force, 0..4; English until qv.ini names another.
extern int32_t g_languageIndex;
// The window title per language; also a folder name on the disc.
extern const char* const g_windowTitles[kLanguageCount];

// The index of the first language code that equals code ignoring case, or -1.
int FindLanguage(const char* code);
