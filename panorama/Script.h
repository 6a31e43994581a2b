// A script file as the engine holds it after reading: variables, warps with
// their entry blocks, test zones with their click blocks, the start block and
// the animation blocks.
#pragma once

#include <functional>
#include <map>
#include <stddef.h>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct ScriptLine {
    int number = 0;                 // line number in the file, from 1
    std::vector<std::string> words; // the command word first, as written
    size_t jump = 0;                // IF: where a false test goes on; ELSE: past its ENDIF
};

struct ScriptBlock {
    std::vector<ScriptLine> lines;
};

struct ScriptVariable {
    std::string name;
    float value = 0;
};

struct Zone {
    int number = 0;
    bool hasArea = false;           // false: only FireEvent runs it
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // degrees on a panorama, frame pixels on a flat warp
    int warp = -1;                  // the warp declared before it, -1 for none
    ScriptBlock click;
};

struct Warp {
    std::string name;
    std::string picture;
    bool flat = false;
    ScriptBlock entry;
};

// The lists are filled through the Add operations, which keep the lookups
// by name and number; everyone else only reads them.
struct Script {
    std::vector<ScriptVariable> variables;
    std::vector<Warp> warps;
    std::vector<Zone> zones;
    ScriptBlock init;
    std::map<std::string, ScriptBlock> anims;

    // Appends the variable; false when one of that name exists.
    bool AddVariable(const ScriptVariable& variable);
    // Appends the warp; false when one of that name exists.
    bool AddWarp(const Warp& warp);
    // Appends the zone (its warp set); false when one of that number exists.
    bool AddZone(const Zone& zone);
    // Index of the warp of that exact name, or -1.
    int FindWarp(const std::string& name) const;
    // The zone of that number, or null.
    const Zone* FindZone(int number) const;
    // Index into zones of the zone of that number, or -1.
    int ZoneIndex(int number) const;
    // Indexes into zones of the zones with an area of warp, in declaration order.
    const std::vector<int>& AreaZones(int warp) const;

private:
    std::unordered_set<std::string> m_variableNames;
    std::unordered_map<std::string, int> m_warpIndex;
    std::unordered_map<int, int> m_zoneIndex;
    std::vector<std::vector<int>> m_areaZones; // per warp
};

// Gives the text of the zone file that a [ZONES] line names (as written);
// false with the reason when it cannot.
using ZoneFileReader = std::function<bool(const std::string& file, std::string& text, std::string& error)>;

// Reads script text, the zone files of its [ZONES] lines through readZoneFile
// (none: such a line is an error). On an error returns false with
// "line N: reason" in error and leaves script untouched.
bool ParseScript(const std::string& text, Script& script, std::string& error,
                 const ZoneFileReader& readZoneFile = nullptr);
// A reader of zone files relative to folder (the script's folder).
ZoneFileReader ZoneFilesIn(const std::string& folder);
// Reads the script file at path with its zone files, as a run does: false with
// "cannot be read: reason" or "line N: reason" in error.
bool LoadScript(const std::string& path, Script& script, std::string& error);
