// Zone files (".tst"): the test zones of one warp, kept apart from its script.
// A Latin-1 text of "[ZONE] number a1 b1 a2 b2" lines (the area as in a
// script), "//" comments and blank lines.
#pragma once

#include "Script.h"

#include <string>
#include <vector>

// One zone of a zone file.
struct ListedZone {
    int line = 0; // its line in the zone file, from 1
    Zone zone;    // number and area (hasArea set); no warp, no click block
};

// Reads zone file text. On an error (also a number listed twice) returns
// false with "line N: reason" in error and leaves zones untouched.
bool ParseZoneFile(const std::string& text, std::vector<ListedZone>& zones, std::string& error);
// Reads the zone file at path as ParseZoneFile does; a file that cannot be read is an error too.
bool LoadZoneFile(const std::string& path, std::vector<ListedZone>& zones, std::string& error);
