/*
 * Turns script text into a Script. ParseScript hands the lines one by one to a Parser, which takes
 * a line as part of the open block or, outside a block, as a declaration. At [END] LinkConditions
 * gives the block's conditions the jumps that ScriptInterpreter follows. The parser remembers a
 * few things from earlier declarations, such as the open zone, so the order of lines matters.
 * Declarations go through the Add operations, which refuse duplicates and keep the lookups in step
 * with the lists.
 */
#include "Script.h"

#include "FileBytes.h"
#include "ScriptWords.h"
#include "ZoneFile.h"

namespace {

// ScriptInterpreter::Test takes whatever it does not recognise as ">=", so an operator added here
// needs its own case there.
bool IsComparison(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=";
}

// Pairs IF, ELSE and ENDIF of a finished block and sets their jumps.
bool LinkConditions(ScriptBlock& block, std::string& error) {
    // An IF still waiting for its ENDIF; elseAt counts only when hasElse is set.
    struct Open {
        size_t ifAt;
        size_t elseAt;
        bool hasElse;
    };
    // Used as a stack: the innermost IF is last, and an ELSE or ENDIF belongs to that one.
    std::vector<Open> open;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        ScriptLine& line = block.lines[i];
        const std::string word = UpperCase(line.words[0]);
        if (word == "IF") {
            // Test reads words 1 to 3 without looking at the size, so the count is settled here.
            if (line.words.size() != 4 || !IsComparison(line.words[2])) {
                error = "line " + std::to_string(line.number) + ": IF needs: IF a op b";
                return false;
            }
            open.push_back({i, 0, false});
        } else if (word == "ELSE") {
            if (open.empty() || open.back().hasElse) {
                error = "line " + std::to_string(line.number) + ": ELSE without IF";
                return false;
            }
            open.back().hasElse = true;
            open.back().elseAt = i;
            // A false IF lands behind its ELSE. The ELSE line itself is reached only when the true
            // branch runs to its end, and its own jump then skips the other branch. With IF at 0,
            // ELSE at 2 and ENDIF at 4, the IF jumps to 3 and the ELSE to 5.
            block.lines[open.back().ifAt].jump = i + 1;
        } else if (word == "ENDIF") {
            if (open.empty()) {
                error = "line " + std::to_string(line.number) + ": ENDIF without IF";
                return false;
            }
            const Open o = open.back();
            open.pop_back();
            // When ENDIF is the last line the jump equals the number of lines, which ends the loop
            // in the interpreter's Step.
            if (o.hasElse)
                block.lines[o.elseAt].jump = i + 1;
            else
                block.lines[o.ifAt].jump = i + 1;
        }
    }
    // With several left open, the innermost one is reported.
    if (!open.empty()) {
        error = "line " + std::to_string(block.lines[open.back().ifAt].number) + ": IF without ENDIF";
        return false;
    }
    return true;
}

// Reads one script, line by line, into the Script it was given. Line must get the lines in file
// order, and Finish comes after the last one to catch a block still open. After a false result the
// Script may be half filled, which is why ParseScript gives it a local one.
class Parser {
public:
    Parser(Script& script, const ZoneFileReader& readZoneFile) : m_script(script), m_readZoneFile(readZoneFile) {}

    bool Line(int number, const std::string& text, std::string& error) {
        m_number = number;
        const std::vector<std::string> words = SplitWords(text);
        if (words.empty())
            return true;
        const std::string key = UpperCase(words[0]);
        // While a block is open no line declares anything, so the vectors of warps and zones do
        // not grow and m_block stays valid.
        if (m_block) {
            if (key == "[END]") {
                ScriptBlock* block = m_block;
                m_block = nullptr;
                return LinkConditions(*block, error);
            }
            // A quoted empty word makes an empty key. The quotes are already dropped, so a quoted
            // first word that starts with '[' is refused as well.
            if (!key.empty() && key[0] == '[')
                return Fail(error, key + " inside a block (missing [END]?)");
            ScriptLine line;
            line.number = number;
            line.words = words;
            m_block->lines.push_back(line);
            return true;
        }
        // A [ZONES] line belongs to the [WARP] line just before it.
        const bool zonesAllowed = m_zonesAllowed;
        // Cleared by each declaration line, and set again only by WarpLine. Blank and comment
        // lines have returned before this, so they may stand between [WARP] and [ZONES].
        m_zonesAllowed = false;
        if (key == "[ZONES]")
            return ZonesLine(words, zonesAllowed, error);
        if (key == "[VAR]")
            return Variable(words, error);
        if (key == "[WARP]")
            return WarpLine(words, error);
        if (key == "[ENTRY]") {
            if (m_script.warps.empty())
                return Fail(error, "[ENTRY] before any [WARP]");
            // m_entryDone has one element for each warp, so back() is the flag of the warp
            // declared last; the check above ensures that there is one.
            if (m_entryDone.back())
                return Fail(error, "a second [ENTRY] for one warp");
            m_entryDone.back() = true;
            return Open(&m_script.warps.back().entry);
        }
        if (key == "[ZONE]")
            return ZoneLine(words, error);
        if (key == "[CLIC]") {
            if (m_openZone < 0)
                return Fail(error, "[CLIC] without its [ZONE]");
            // Open sets m_openZone back to -1, so a second [CLIC] for the same [ZONE] line fails.
            return Open(&m_script.zones[m_openZone].click);
        }
        if (key == "[INIT]") {
            if (m_initDone)
                return Fail(error, "a second [INIT]");
            m_initDone = true;
            return Open(&m_script.init);
        }
        if (key == "[ANIM]") {
            if (words.size() != 2)
                return Fail(error, "[ANIM] needs a name");
            if (m_script.anims.count(words[1]))
                return Fail(error, "animation " + words[1] + " declared twice");
            // The lookup creates the empty block. Names are compared as written, so "Door" and
            // "door" are two animations.
            return Open(&m_script.anims[words[1]]);
        }
        return Fail(error, "unexpected " + words[0]);
    }

    bool Finish(std::string& error) {
        if (m_block)
            return Fail(error, "missing [END] at the end of the file");
        return true;
    }

private:
    bool Fail(std::string& error, const std::string& why) {
        error = "line " + std::to_string(m_number) + ": " + why;
        return false;
    }

    // Directs the following lines into block until [END]. Opening a block also ends the wait for a
    // [CLIC].
    bool Open(ScriptBlock* block) {
        m_block = block;
        m_openZone = -1;
        return true;
    }

    // "[VAR] name = value", "name : value", "name value", "name=value" or a bare name.
    bool Variable(const std::vector<std::string>& words, std::string& error) {
        // The ':' added to each word closes its last part, and empty parts are dropped. So "a=3"
        // and "a = 3" both give the parts "a" and "3".
        std::vector<std::string> parts;
        for (size_t i = 1; i < words.size(); ++i) {
            std::string part;
            for (char c : words[i] + ":") {
                if (c == ':' || c == '=') {
                    if (!part.empty())
                        parts.push_back(part);
                    part.clear();
                } else {
                    part += c;
                }
            }
        }
        if (parts.empty())
            return Fail(error, "[VAR] needs a name");
        ScriptVariable v;
        v.name = parts[0];
        // A bare name keeps the default value 0.
        if (parts.size() >= 2 && !ParseNumber(parts[1], &v.value))
            return Fail(error, "the value of " + v.name + " is no number");
        if (!m_script.AddVariable(v))
            return Fail(error, "variable " + v.name + " declared twice");
        m_openZone = -1;
        return true;
    }

    bool WarpLine(const std::vector<std::string>& words, std::string& error) {
        if (words.size() != 3 && words.size() != 4)
            return Fail(error, "[WARP] needs: name picture [FLAT]");
        if (words.size() == 4 && UpperCase(words[3]) != "FLAT")
            return Fail(error, "unknown warp kind " + words[3]);
        Warp warp;
        warp.name = words[1];
        warp.picture = words[2];
        warp.flat = words.size() == 4;
        if (!m_script.AddWarp(warp))
            return Fail(error, "warp " + words[1] + " declared twice");
        // The parser's own notes on the last warp change only after AddWarp has succeeded, so
        // m_entryDone keeps the length of warps. Clearing m_listed means that a bare [ZONE] can no
        // longer pick up a zone from an earlier warp's file.
        m_entryDone.push_back(false);
        m_openZone = -1;
        m_listed.clear();
        m_zonesAllowed = true;
        return true;
    }

    // "[ZONES] file": the warp declared last gets the file's zones.
    bool ZonesLine(const std::vector<std::string>& words, bool allowed, std::string& error) {
        if (words.size() != 2)
            return Fail(error, "[ZONES] needs: file");
        if (!allowed)
            return Fail(error, "[ZONES] must directly follow its [WARP]");
        const std::string& file = words[1];
        std::string text, why;
        // An empty std::function throws when called, and ParseScript has an empty one as its
        // default.
        if (!m_readZoneFile)
            return Fail(error, "zone file " + file + " cannot be read: no folder to read it from");
        if (!m_readZoneFile(file, text, why))
            return Fail(error, "zone file " + file + " cannot be read: " + why);
        std::vector<ListedZone> listed;
        if (!ParseZoneFile(text, listed, why))
            return Fail(error, "zone file " + file + ", " + why);
        for (ListedZone& entry : listed) {
            // The warp is set before AddZone, which uses it to file the zone for AreaZones. With
            // three warps declared so far it is 2.
            entry.zone.warp = static_cast<int>(m_script.warps.size()) - 1;
            // Zone numbers are unique over the whole script, so a clash with another warp's zone
            // fails too.
            if (!m_script.AddZone(entry.zone))
                return Fail(error, "zone file " + file + ", line " + std::to_string(entry.line) + ": zone " +
                                       std::to_string(entry.zone.number) + " declared twice");
            m_listed.insert(entry.zone.number);
        }
        return true;
    }

    // Declares a zone, or reopens one from the zone file, and leaves it in m_openZone for a
    // [CLIC]. The size is tested before words[1] is read.
    bool ZoneLine(const std::vector<std::string>& words, std::string& error) {
        Zone zone;
        long number = 0;
        if ((words.size() != 2 && words.size() != 6) || !ParseInteger(words[1], &number))
            return Fail(error, "[ZONE] needs: number [x1 y1 x2 y2]");
        zone.number = static_cast<int>(number);
        const int existing = m_script.ZoneIndex(zone.number);
        // A bare [ZONE] of a number that this warp's zone file lists is that zone, for its [CLIC].
        if (existing >= 0 && words.size() == 2 && m_listed.erase(zone.number)) {
            // The erase above succeeds once for each listed number, so a second bare [ZONE] of it
            // ends in the error below.
            m_openZone = existing;
            return true;
        }
        if (existing >= 0)
            return Fail(error, "zone " + words[1] + " declared twice");
        // Without a warp this gives -1, which is allowed only for a zone without an area.
        zone.warp = static_cast<int>(m_script.warps.size()) - 1;
        if (words.size() == 6) {
            if (zone.warp < 0)
                return Fail(error, "a zone with an area before any [WARP]");
            if (!ParseNumber(words[2], &zone.x1) || !ParseNumber(words[3], &zone.y1) ||
                !ParseNumber(words[4], &zone.x2) || !ParseNumber(words[5], &zone.y2))
                return Fail(error, "zone corners must be numbers");
            zone.hasArea = true;
        }
        // Taken before AddZone, this is the index the new zone will get. The number is known to be
        // new, so AddZone cannot refuse it.
        m_openZone = static_cast<int>(m_script.zones.size());
        m_script.AddZone(zone);
        return true;
    }

    Script& m_script;
    // Held by reference, so the reader must outlive the parser.
    const ZoneFileReader& m_readZoneFile;
    // The block that takes the lines, inside m_script; null between blocks.
    ScriptBlock* m_block = nullptr;
    int m_number = 0;
    int m_openZone = -1;        // the zone whose [CLIC] may follow, -1 for none
    bool m_zonesAllowed = false; // the line before was a [WARP] line
    std::unordered_set<int> m_listed; // zone file numbers of the last warp not yet given a [ZONE] line
    bool m_initDone = false;
    std::vector<bool> m_entryDone; // per warp: its [ENTRY] has been read
};

} // namespace

bool Script::AddVariable(const ScriptVariable& variable) {
    if (!m_variableNames.insert(variable.name).second)
        return false;
    variables.push_back(variable);
    return true;
}

// The index stored is the size before the append. m_areaZones grows with warps, so that a warp's
// index is valid in both.
bool Script::AddWarp(const Warp& warp) {
    if (!m_warpIndex.emplace(warp.name, static_cast<int>(warps.size())).second)
        return false;
    warps.push_back(warp);
    m_areaZones.emplace_back();
    return true;
}

// A zone without an area or a warp is still found by its number, but does not appear in AreaZones.
bool Script::AddZone(const Zone& zone) {
    const int index = static_cast<int>(zones.size());
    if (!m_zoneIndex.emplace(zone.number, index).second)
        return false;
    zones.push_back(zone);
    if (zone.hasArea && zone.warp >= 0 && zone.warp < static_cast<int>(m_areaZones.size()))
        m_areaZones[zone.warp].push_back(index);
    return true;
}

int Script::FindWarp(const std::string& name) const {
    auto it = m_warpIndex.find(name);
    return it == m_warpIndex.end() ? -1 : it->second;
}

// The pointer leads into zones, so adding another zone may invalidate it.
const Zone* Script::FindZone(int number) const {
    const int index = ZoneIndex(number);
    return index < 0 ? nullptr : &zones[index];
}

int Script::ZoneIndex(int number) const {
    auto it = m_zoneIndex.find(number);
    return it == m_zoneIndex.end() ? -1 : it->second;
}

// An index out of range, such as -1 for no warp, gets a shared empty list, so the reference is
// valid in that case too.
const std::vector<int>& Script::AreaZones(int warp) const {
    static const std::vector<int> kNone;
    return warp >= 0 && warp < static_cast<int>(m_areaZones.size()) ? m_areaZones[warp] : kNone;
}

bool ParseScript(const std::string& text, Script& script, std::string& error, const ZoneFileReader& readZoneFile) {
    Script result;
    Parser parser(result, readZoneFile);
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i)
        if (!parser.Line(static_cast<int>(i) + 1, lines[i], error))
            return false;
    if (!parser.Finish(error))
        return false;
    // Reached only when all lines were accepted; the earlier returns drop result and leave the
    // caller's script as it was.
    script = std::move(result);
    return true;
}

ZoneFileReader ZoneFilesIn(const std::string& folder) {
    // The folder is captured by copy, so the reader may outlive the argument.
    return [folder](const std::string& file, std::string& text, std::string& error) {
        return ReadFileText(ResolvePath(folder, file), text, error);
    };
}

bool LoadScript(const std::string& path, Script& script, std::string& error) {
    std::string text;
    if (!ReadFileText(path, text, error)) {
        error = "cannot be read: " + error;
        return false;
    }
    return ParseScript(text, script, error, ZoneFilesIn(FolderOf(path)));
}
