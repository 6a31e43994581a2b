/*
 * Holds the language tables and the index that selects from them.
 */
#include "config/Language.h"

#include <string.h>

// ReadIni writes the codes again before it reads qv.ini.
char g_languageCodes[kLanguageCount][3] = {"EN", "FR", "DE", "IT", "SP"};
int32_t g_languageIndex = 0;
const char* const g_windowTitles[kLanguageCount] = {
    "Ombrelith Demo", "Ombrelith Demo", "Ombrelith Demo", "Ombrelith Demo", "Ombrelith Demo",
};

int FindLanguage(const char* code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (_stricmp(g_languageCodes[i], code) == 0)
            return i;
    // On -1 ReadIniRows leaves g_languageIndex alone, so an unknown code keeps the current
    // language.
    return -1;
}
