/*
 * Turns zone lines into a list, giving up at the first bad one. ParseZoneFile collects into a
 * local list and hands it over only at the end; LoadZoneFile puts the file reading in front.
 */
#include "ZoneFile.h"

#include "FileBytes.h"
#include "ScriptWords.h"

#include <unordered_set>

bool ParseZoneFile(const std::string& text, std::vector<ListedZone>& zones, std::string& error) {
    std::vector<ListedZone> result;
    std::unordered_set<int> numbers;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> words = SplitWords(lines[i]);
        if (words.empty())
            continue;
        ListedZone listed;
        // Taken from the index, so skipped blank lines still count.
        listed.line = static_cast<int>(i) + 1;
        Zone& zone = listed.zone;
        long number = 0;
        const std::string where = "line " + std::to_string(listed.line) + ": ";
        // The word count is tested before words 1 to 5 are read. "[ZONE] 3 10 -5 40 20" gives zone
        // 3 with corners (10, -5) and (40, 20).
        if (UpperCase(words[0]) != "[ZONE]" || words.size() != 6 || !ParseInteger(words[1], &number) ||
            !ParseNumber(words[2], &zone.x1) || !ParseNumber(words[3], &zone.y1) ||
            !ParseNumber(words[4], &zone.x2) || !ParseNumber(words[5], &zone.y2)) {
            error = where + "expected [ZONE] number a1 b1 a2 b2";
            return false;
        }
        zone.number = static_cast<int>(number);
        zone.hasArea = true;
        // insert yields false in second when the number is already in the set.
        if (!numbers.insert(zone.number).second) {
            error = where + "zone " + words[1] + " declared twice";
            return false;
        }
        result.push_back(listed);
    }
    zones = std::move(result);
    return true;
}

bool LoadZoneFile(const std::string& path, std::vector<ListedZone>& zones, std::string& error) {
    std::string text;
    if (!ReadFileText(path, text, error)) {
        // The prefix tells a read failure from the "line N:" errors of the parser.
        error = "cannot be read: " + error;
        return false;
    }
    return ParseZoneFile(text, zones, error);
}
