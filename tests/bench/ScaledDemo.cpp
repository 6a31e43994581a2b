/*
 * Makes an enlarged copy of a data folder, in which each script carries several renamed copies of
 * its own declarations. CopyScaledData copies the tree, runs ScaleScript on the .lst files,
 * redirects the paths in qv.ini and finally sets the file dates. ScaleScript parses a script into
 * lines, finds a zone offset that keeps the copies apart, and joins the text from
 * WithRepeatedSpriteLoads and DeclarationsCopy. Copy 1 is the script itself, so added copies count
 * from 2. Helpers that touch files return false and put a message in error.
 */
#include "ScaledDemo.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "ScriptWords.h"

namespace scaled {

namespace {

namespace fs = std::filesystem;

// Keeps the raw text beside the words, so a line that needs no change is written back exactly,
// with its spacing and comments.
struct Line {
    std::string raw;
    std::vector<std::string> words;
    std::string key; // the first word in upper case; empty for a blank or comment line
};

std::vector<Line> ReadLines(const std::string& text) {
    std::vector<Line> lines;
    for (const std::string& raw : SplitLines(text)) {
        Line line{raw, SplitWords(raw), ""};
        if (!line.words.empty())
            line.key = UpperCase(line.words[0]);
        lines.push_back(line);
    }
    return lines;
}

// The words as one line that reads back as the same words.
std::string Join(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty())
            line += ' ';
        // Without quotes an empty word would vanish and a word with a blank would read back as
        // two.
        const bool quote = word.empty() || word.find_first_of(" \t") != std::string::npos;
        line += quote ? "\"" + word + "\"" : word;
    }
    return line;
}

// Copy 2 gives c2_, so a name hall becomes c2_hall.
std::string Prefix(int copy) {
    return "c" + std::to_string(copy) + "_";
}

// The words with word n prefixed for copy.
std::string Renamed(std::vector<std::string> words, size_t n, int copy) {
    // A line too short to have word n is joined again without a new name.
    if (n < words.size())
        words[n] = Prefix(copy) + words[n];
    return Join(words);
}

// The zone file named file with its zones raised by offset, beside it. Named
// by the offset: scripts that share a zone file and an offset share its copy.
std::string RaisedZoneFile(const std::string& file, long offset) {
    // Only the file name changes, not its folder: zones\a.txt with offset 100 becomes
    // zones\z100_a.txt.
    const size_t slash = file.find_last_of("\\/");
    const size_t at = slash == std::string::npos ? 0 : slash + 1;
    return file.substr(0, at) + "z" + std::to_string(offset) + "_" + file.substr(at);
}

// The words of a zone line with the zone's number raised by offset.
std::string RaisedZone(std::vector<std::string> words, long number, long offset) {
    // Needs at least two words, which IsZoneLine has checked for the callers.
    words[1] = std::to_string(number + offset);
    return Join(words);
}

// The number is meaningful only when this returns true; the length test comes first, so word 1
// exists when it is parsed.
bool IsZoneLine(const Line& line, long* number) {
    return line.key == "[ZONE]" && line.words.size() > 1 && ParseInteger(line.words[1], number);
}

bool StartsBlock(const std::string& key) {
    return key == "[ENTRY]" || key == "[CLIC]" || key == "[INIT]" || key == "[ANIM]";
}

bool IsSpriteLoad(const std::string& key) {
    return key == "SPRITE_LOAD" || key == "SPRITE_LOADV";
}

bool ReadText(const std::string& path, std::string* text, std::string* error) {
    // Binary mode keeps the line ends and the byte count as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream bytes;
    // For an empty file this inserts nothing and sets the failbit of bytes, but str() still gives
    // the empty text, so the file counts as read.
    bytes << in.rdbuf();
    *text = bytes.str();
    return true;
}

bool WriteText(const std::string& path, const std::string& text, std::string* error) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // A failed open makes the insertion fail as well, so this one test covers both.
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

// The zone files that the script's [ZONES] lines name.
std::set<std::string> ZoneFiles(const std::vector<Line>& lines) {
    // A set, so a file named by several lines is read and written once.
    std::set<std::string> files;
    for (const Line& line : lines)
        if (line.key == "[ZONES]" && line.words.size() > 1)
            files.insert(line.words[1]);
    return files;
}

// Takes the maximum found so far and returns the new one, so the caller can chain it over the
// script and its zone files.
long LargestZone(const std::vector<Line>& lines, long largest) {
    long number;
    for (const Line& line : lines)
        if (IsZoneLine(line, &number) && number > largest)
            largest = number;
    return largest;
}

// A zone file with its zone numbers raised by offset.
std::string RenumberedZones(const std::vector<Line>& lines, long offset) {
    std::string text;
    long number;
    for (const Line& line : lines) {
        // Only zone lines are carried over; blank lines, comments and other lines are dropped from
        // the renumbered file.
        if (IsZoneLine(line, &number))
            text += RaisedZone(line.words, number, offset) + "\r\n";
    }
    return text;
}

// The script's lines with the copies of its sprite loads.
std::string WithRepeatedSpriteLoads(const std::vector<Line>& lines, int copies) {
    // With 3 copies, a load of a inside an [ENTRY], [CLIC] or [INIT] block is followed at once by
    // loads of c2_a and c3_a. Loads in an [ANIM] block or outside blocks are written once.
    std::string text;
    std::string block; // the key that opened the block the line is in
    for (const Line& line : lines) {
        text += line.raw + "\r\n";
        if (StartsBlock(line.key))
            block = line.key;
        else if (line.key == "[END]")
            block.clear();
        else if (!block.empty() && block != "[ANIM]" && IsSpriteLoad(line.key))
            for (int copy = 2; copy <= copies; ++copy)
                text += Renamed(line.words, 1, copy) + "\r\n";
    }
    return text;
}

// Copy copy of the script's declarations, outside blocks renamed; the blocks
// as written, but the start block, which is left out.
std::string DeclarationsCopy(const std::vector<Line>& lines, int copy, long zoneOffset) {
    std::string text;
    std::string block;
    long number;
    for (const Line& line : lines) {
        // Inside a block the line is passed through whatever its key, so a declaration key there
        // is not renamed.
        if (!block.empty()) {
            if (block != "[INIT]")
                text += line.raw + "\r\n";
            // Cleared only after the line was handled, so that [END] still belongs to its block:
            // written for a copied block, left out for [INIT].
            if (line.key == "[END]")
                block.clear();
            continue;
        }
        if (line.key.empty())
            continue;
        // Must come before the [INIT] test below: the block has to be noted even when its opening
        // line is skipped, or its body would be taken for declarations.
        if (StartsBlock(line.key))
            block = line.key;
        if (line.key == "[INIT]")
            continue;
        // [ANIM] both opens a block and declares a name, so its opening line is renamed while its
        // body stays as written. [ENTRY] and [CLIC] lines fall through to the last branch
        // unchanged.
        if (line.key == "[VAR]" || line.key == "[WARP]" || line.key == "[ANIM]") {
            text += Renamed(line.words, 1, copy) + "\r\n";
        } else if (line.key == "[ZONES]" && line.words.size() > 1) {
            text += Join({line.words[0], RaisedZoneFile(line.words[1], zoneOffset)}) + "\r\n";
        } else if (IsZoneLine(line, &number)) {
            text += RaisedZone(line.words, number, zoneOffset) + "\r\n";
        } else {
            text += line.raw + "\r\n";
        }
    }
    return text;
}

} // namespace

bool ScaleScript(const std::string& text, const std::string& folder, int copies, std::string* out,
                 std::string* error) {
    const std::vector<Line> lines = ReadLines(text);
    std::vector<std::pair<std::string, std::vector<Line>>> zoneFiles;
    // The maximum covers the script's own zones and those of all its zone files, since one offset
    // is applied to both.
    long largest = LargestZone(lines, 0);
    for (const std::string& file : ZoneFiles(lines)) {
        std::string zones;
        // All zone files are read before any is written, so a missing one fails with nothing
        // written and out untouched.
        if (!ReadText(folder + "\\" + file, &zones, error))
            return false;
        zoneFiles.push_back({file, ReadLines(zones)});
        largest = LargestZone(zoneFiles.back().second, largest);
    }
    // The smallest power of ten, from 10 up, that exceeds every zone number: 7 gives 10, 10 gives
    // 100, 345 gives 1000. With step 100, zone 45 becomes 145 in copy 2 and 245 in copy 3, so the
    // copies do not overlap.
    long step = 10;
    while (step <= largest)
        step *= 10;

    *out = WithRepeatedSpriteLoads(lines, copies);
    for (int copy = 2; copy <= copies; ++copy) {
        const long offset = (copy - 1) * step;
        *out += "// copy " + std::to_string(copy) + "\r\n" + DeclarationsCopy(lines, copy, offset);
        for (const auto& zones : zoneFiles)
            if (!WriteText(folder + "\\" + RaisedZoneFile(zones.first, offset),
                           RenumberedZones(zones.second, offset), error))
                return false;
    }
    return true;
}

// A failure after the copying has begun leaves the target folder as far as it got; a later call
// with the same target then stops at the first check.
bool CopyScaledData(const std::string& from, const std::string& to, int copies, std::string* error) {
    std::error_code failed;
    if (fs::exists(to, failed)) {
        *error = to + " exists already";
        return false;
    }
    fs::copy(from, to, fs::copy_options::recursive, failed);
    if (failed) {
        *error = "cannot copy " + from + " to " + to + ": " + failed.message();
        return false;
    }
    // Listed first: scaling writes zone files into the folders.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(to))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    for (const fs::path& file : files) {
        const std::string path = file.string();
        const std::string name = file.filename().string();
        const std::string extension = file.extension().string();
        std::string text, scaled;
        // With a single copy the scripts stay byte for byte as copied; only qv.ini is rewritten.
        if (SameIgnoringCase(extension, ".lst") && copies > 1) {
            // The script's own folder is passed on, because the names of its zone files are
            // resolved against it.
            if (!ReadText(path, &text, error) ||
                !ScaleScript(text, file.parent_path().string(), copies, &scaled, error) ||
                !WriteText(path, scaled, error))
                return false;
        } else if (SameIgnoringCase(name, "qv.ini")) {
            if (!ReadText(path, &text, error))
                return false;
            // The paths name the folder with or without a final backslash, in any letter case.
            const std::string upperText = UpperCase(text), upperFrom = UpperCase(from);
            std::string moved;
            // Positions found in the upper-case text are used to cut the original one, so
            // UpperCase must keep the length. Each search resumes behind the path just replaced,
            // and text between matches keeps its letter case.
            size_t at = 0;
            for (size_t found; (found = upperText.find(upperFrom, at)) != std::string::npos;
                 at = found + from.size())
                moved += text.substr(at, found - at) + to;
            moved += text.substr(at);
            if (!WriteText(path, moved, error))
                return false;
        }
    }
    // An hour back, in 100 ns units.
    const ULONGLONG kHourBack = 36000000000ULL;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER stamp;
    stamp.LowPart = now.dwLowDateTime;
    stamp.HighPart = now.dwHighDateTime;
    // Subtracted as one 64-bit number, so a borrow from the low half reaches the high half.
    stamp.QuadPart -= kHourBack;
    const FILETIME dated = {stamp.LowPart, stamp.HighPart};
    // Comes after the last write, since writing to a file would give it a new date. Every file
    // gets the same stamp, the added zone files included.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(to)) {
        if (!entry.is_regular_file())
            continue;
        // The right to write attributes is all that SetFileTime needs; the contents are not opened
        // for writing.
        HANDLE file = CreateFileA(entry.path().string().c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
        // Only the last-write time is set; the null pointers leave the creation and access times
        // alone.
        const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, nullptr, &dated);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        if (!set) {
            *error = "cannot date " + entry.path().string();
            return false;
        }
    }
    return true;
}

} // namespace scaled
