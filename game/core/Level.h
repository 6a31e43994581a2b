// The level records and their script variables.
#pragma once

#include <stdint.h>
#include <vector>

#include "config/DataPaths.h"

// A "[VAR]" variable of a level script; with a picture file, a row of the letters table.
struct LevelVariable {
    char file[64];  // picture file stem; empty in a level's variables
    char name[64];  // script variable name, at most 63 characters
    float value;    // -1.0 means no value
};

// One of the five levels.
struct Level {
    char name[kPathMax];       // folder below the source root, "Level1".."Level5"
    char scriptList[kPathMax]; // "Script.lst"
    char msgsPath[kPathMax];   // the message file name, then its full path once the level starts
    std::vector<LevelVariable> vars;
};

const int kLevelCount = 5;

// Reads the "[VAR]" lines of a script file into vars. 0 when the file was
// read; -1 when it cannot be, leaving vars as it was.
int32_t ReadLevelVars(const char* path, std::vector<LevelVariable>& vars);
