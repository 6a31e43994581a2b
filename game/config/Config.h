// The game's configuration file qv.ini, written by the setup.
#pragma once

#include <stdint.h>

#include "TextTable.h"

// The rows of qv.ini for the whole run (key "=" value); the game object walks
// it again for the keys it settles itself.
extern TextTable g_iniTable;

// What a walk of the qv.ini rows met, beyond the values it set.
struct IniKeysSeen {
    bool path = false;         // a sourcepath or commonpath row
    bool cdrom = false;        // a cdrom or cdfolder row
    bool install = false;      // an install row
    int32_t installType = 0;   // the value of the last install row
};

// Resets the language codes, loads "qv.ini" from the current folder into
// g_iniTable and reads its rows with ReadIniRows; a missing or empty file
// leaves the settings as they are. Returns 0.
int ReadIni();
// Walks the rows in file order (a later row wins; rows of one cell and unknown
// keys are skipped, keys compared ignoring case) and sets the language, the
// source and common roots, the CD-ROM folder and index; reports the install key.
IniKeysSeen ReadIniRows(const TextTable& ini);
