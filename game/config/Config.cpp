/*
 * Loads qv.ini and turns its rows into the language, root and CD-ROM settings. ReadIni fills the
 * table and applies it once; SettleRoots passes rows through ReadIniRows again after resetting the
 * roots, using the returned flags to decide which rule wins.
 */
#include "config/Config.h"

#include <string.h>

#include "config/DataPaths.h"
#include "config/DecimalText.h"
#include "config/Language.h"

TextTable g_iniTable("=", "//");

static const char* const kLanguageCodeList[kLanguageCount] = {"EN", "FR", "DE", "IT", "SP"};

int ReadIni() {
    // The codes must be in place before the rows are read, because FindLanguage compares against
    // them. Each copy takes three bytes, terminator included.
    for (int i = 0; i < kLanguageCount; ++i)
        memcpy(g_languageCodes[i], kLanguageCodeList[i], sizeof g_languageCodes[i]);
    g_iniTable.LoadFile("qv.ini");
    ReadIniRows(g_iniTable);
    return 0;
}

IniKeysSeen ReadIniRows(const TextTable& ini) {
    IniKeysSeen seen;
    for (const TextTableRow& row : ini.Rows()) {
        if (row.cells.size() < 2)
            continue;
        const char* key = row.cells[0].c_str();
        const std::string& value = row.cells[1];
        if (_stricmp(key, "language") == 0) {
            int language = FindLanguage(value.c_str());
            if (language >= 0)
                g_languageIndex = language;
        } else if (_stricmp(key, "sourcepath") == 0) {
            g_sourcePath = value;
            seen.path = true;
        } else if (_stricmp(key, "commonpath") == 0) {
            g_commonPath = value;
            seen.path = true;
        } else if (_stricmp(key, "cdfolder") == 0) {
            g_cdFolder = value;
            seen.cdrom = true;
        } else if (_stricmp(key, "cdrom") == 0) {
            // A value without a leading number gives 0, which selects the first drive rather than
            // none.
            g_cdDriveIndex = LeadingNumber(value.c_str());
            seen.cdrom = true;
        } else if (_stricmp(key, "install") == 0) {
            seen.install = true;
            seen.installType = LeadingNumber(value.c_str());
        }
    }
    return seen;
}
