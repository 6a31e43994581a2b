// The benchmarks' scaled copy of the demo data: the copies read as the engine
// reads scripts, each name and zone number apart, the sprite loads repeated
// where they run, and the copied folder usable in place of the original.
#include "ScaledDemo.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Script.h"
#include "TestFiles.h"

namespace {

namespace fs = std::filesystem;

// The fixture pairs the cases to tell apart: a zone without an area (7) and one with (120), a load
// in the start block, in an entry block and in an animation, and a lower-case command with a
// quoted name and a trailing comment.
const char kLevel[] = "// a level\r\n"
                      "[VAR] DOOR = 0\r\n"
                      "[VAR] KEY=1\r\n"
                      "[INIT]\r\n"
                      "SPRITE_LOADV KEY key.tga\r\n"
                      "[END]\r\n"
                      "[WARP] Hall hall.tga FLAT\r\n"
                      "[ENTRY]\r\n"
                      "  sprite_load \"door sprite\" door.tga 0 5 5 // the door\r\n"
                      "  PLAY_ANIM Blink DOOR 1\r\n"
                      "[END]\r\n"
                      "[ZONE] 7\r\n"
                      "[CLIC]\r\n"
                      "FIRE 120\r\n"
                      "[END]\r\n"
                      "[WARP] Yard yard.tga\r\n"
                      "[ZONE] 120 10 -5 20 5\r\n"
                      "[CLIC]\r\n"
                      "GOTO_WARP Hall\r\n"
                      "[END]\r\n"
                      "[ANIM] Blink\r\n"
                      "SPRITE_LOAD blink blink.tga\r\n"
                      "[END]\r\n";

// Gives one element per line of the block, "" where the line is too short, so a comparison also
// checks how many lines there are and their order. Word 0 is the command, so word 1 is its first
// argument.
std::vector<std::string> FirstWords(const ScriptBlock& block, size_t word) {
    std::vector<std::string> words;
    for (const ScriptLine& line : block.lines)
        words.push_back(word < line.words.size() ? line.words[word] : "");
    return words;
}

TEST(ScaledDemo, CopiesParseWithTheirNamesAndZonesApart) {
    std::string scaled, error;
    // kLevel has no [ZONES] line, so the folder passed here plays no part.
    ASSERT_TRUE(scaled::ScaleScript(kLevel, ".", 3, &scaled, &error)) << error;
    Script script;
    ASSERT_TRUE(ParseScript(scaled, script, error)) << error << "\n" << scaled;

    std::vector<std::string> names;
    for (const Warp& warp : script.warps)
        names.push_back(warp.name + (warp.flat ? " flat" : ""));
    // The originals come first, then all of copy 2, then all of copy 3. The indices used further
    // down rest on this order: warps[4] is c3_Hall.
    EXPECT_EQ(names, (std::vector<std::string>{"Hall flat", "Yard", "c2_Hall flat", "c2_Yard", "c3_Hall flat",
                                               "c3_Yard"}));
    names.clear();
    for (const ScriptVariable& variable : script.variables)
        names.push_back(variable.name + "=" + std::to_string(int(variable.value)));
    EXPECT_EQ(names, (std::vector<std::string>{"DOOR=0", "KEY=1", "c2_DOOR=0", "c2_KEY=1", "c3_DOOR=0",
                                               "c3_KEY=1"}));
    // The largest zone is 120, so the copies are 1000 apart; each keeps its warp and area.
    std::vector<std::string> zones;
    // zone.warp is an index into script.warps, so a copied zone attached to the wrong warp would
    // show here as, say, "1007 Hall".
    for (const Zone& zone : script.zones)
        zones.push_back(std::to_string(zone.number) + " " + script.warps[zone.warp].name +
                        (zone.hasArea ? " " + std::to_string(int(zone.x1)) : ""));
    EXPECT_EQ(zones, (std::vector<std::string>{"7 Hall", "120 Yard 10", "1007 c2_Hall", "1120 c2_Yard 10",
                                               "2007 c3_Hall", "2120 c3_Yard 10"}));

    // Sprite loads repeat where they run, but in an animation, whose lines are frames.
    EXPECT_EQ(FirstWords(script.init, 1), (std::vector<std::string>{"KEY", "c2_KEY", "c3_KEY"}));
    // The prefix goes inside the quotes, as the name is still one word. PLAY_ANIM is not a load,
    // so its line stays single.
    EXPECT_EQ(FirstWords(script.warps[0].entry, 1),
              (std::vector<std::string>{"door sprite", "c2_door sprite", "c3_door sprite", "Blink"}));
    // Word 5 is the last number of the load, which the repeated lines must keep. PLAY_ANIM Blink
    // DOOR 1 has only four words, hence the "".
    EXPECT_EQ(FirstWords(script.warps[0].entry, 5), (std::vector<std::string>{"5", "5", "5", ""}));
    // Checked before the lookups below, because operator[] would add an empty entry for a missing
    // name.
    ASSERT_EQ(script.anims.count("c3_Blink"), 1u);
    EXPECT_EQ(FirstWords(script.anims["Blink"], 1), std::vector<std::string>{"blink"});
    EXPECT_EQ(FirstWords(script.anims["c3_Blink"], 1), std::vector<std::string>{"blink"});
    // The copies' blocks are the original's as written.
    EXPECT_EQ(FirstWords(script.warps[4].entry, 1), (std::vector<std::string>{"door sprite", "Blink"}));
    // zones[5] is zone 2120 of c3_Yard. Its GOTO_WARP still names the original Hall: only
    // declarations get the prefix, not the references in copied blocks.
    EXPECT_EQ(FirstWords(script.zones[5].click, 1), std::vector<std::string>{"Hall"});

    // With one copy nothing is added: two warps and a single load in the start block, as in
    // kLevel.
    std::string once;
    ASSERT_TRUE(scaled::ScaleScript(kLevel, ".", 1, &once, &error));
    Script original;
    ASSERT_TRUE(ParseScript(once, original, error)) << error;
    EXPECT_EQ(original.warps.size(), 2u);
    EXPECT_EQ(original.init.lines.size(), 1u);
}

// A fresh folder in the test's working folder, removed at the end whatever happens.
struct Folder {
    explicit Folder(const char* name) : path((fs::current_path() / name).string()) {
        // Clears what an earlier run may have left if it ended before its destructor ran.
        testfiles::RemoveTree(path);
        fs::create_directories(path);
    }
    // Also runs when a failed ASSERT returns early from the test.
    ~Folder() { testfiles::RemoveTree(path); }
    void Write(const std::string& file, const std::string& text) const {
        // Opening a stream creates a file but not its folders, so those of a name such as
        // "zones\\hall.tst" are made first.
        fs::create_directories(fs::path(path + "\\" + file).parent_path());
        // Binary mode keeps each "\r\n" as given. The temporary stream closes at the end of the
        // statement, so the file is complete before anything reads it.
        std::ofstream(path + "\\" + file, std::ios::binary) << text;
    }
    std::string Read(const std::string& file) const { return testfiles::ReadWholeFile(path + "\\" + file); }
    const std::string path;
};

// The script's own largest zone is 7, but the zone file goes up to 30, so the copies must be 100
// apart and not 10: zone 7 becomes 107 and 207, zone 30 becomes 130 and 230.
TEST(ScaledDemo, ZoneFilesAreCopiedRenumberedAndAMissingOneIsAnError) {
    Folder level("zonefiles");
    level.Write("zones\\hall.tst", "// the hall\r\n[ZONE] 7 0 0 100 100\r\n\r\n[ZONE] 30 5 5 9 9\r\n");
    const std::string script =
        "[WARP] Hall hall.vr FLAT\r\n[ZONES] zones\\hall.tst\r\n[ZONE] 7\r\n[CLIC]\r\n[END]\r\n";
    std::string scaled, error;
    ASSERT_TRUE(scaled::ScaleScript(script, level.path, 3, &scaled, &error)) << error;
    EXPECT_NE(scaled.find("[WARP] c2_Hall hall.vr FLAT\r\n[ZONES] zones\\z100_hall.tst\r\n[ZONE] 107\r\n"),
              std::string::npos)
        << scaled;
    EXPECT_NE(scaled.find("[ZONES] zones\\z200_hall.tst\r\n[ZONE] 207\r\n"), std::string::npos) << scaled;
    // The written copies hold only the zone lines; the comment and the blank line of the original
    // are gone.
    EXPECT_EQ(level.Read("zones\\z100_hall.tst"), "[ZONE] 107 0 0 100 100\r\n[ZONE] 130 5 5 9 9\r\n");
    EXPECT_EQ(level.Read("zones\\z200_hall.tst"), "[ZONE] 207 0 0 100 100\r\n[ZONE] 230 5 5 9 9\r\n");
    // The original must still start with its comment, whose first 12 characters end at the "\r".
    EXPECT_EQ(level.Read("zones\\hall.tst").substr(0, 12), "// the hall\r");

    EXPECT_FALSE(
        scaled::ScaleScript("[WARP] A a.vr\r\n[ZONES] gone.tst\r\n", level.path, 2, &scaled, &error));
    EXPECT_NE(error.find("gone.tst"), std::string::npos) << error;
}

TEST(ScaledDemo, CopiedDataPointsAtItselfAndIsDatedBack) {
    Folder from("scalefrom");
    const Folder target("scaleto");
    const std::string& to = target.path;
    // The copy needs a target that does not exist, so the folder just made is removed again;
    // target stays in scope to delete the copy at the end.
    testfiles::RemoveTree(to);
    from.Write("qv.ini",
               "sourcepath=" + from.path + "\\\r\ncommonpath=" + from.path + "\\\r\nlanguage=0\r\n");
    from.Write("Level1\\Script.lst", "[WARP] Hall hall.tga FLAT\r\n");
    from.Write("Level1\\hall.tga", "picture");
    std::string error;
    ASSERT_TRUE(scaled::CopyScaledData(from.path, to, 2, &error)) << error;
    // Both paths change, keeping their closing backslash, and the language line stays as it was.
    EXPECT_EQ(testfiles::ReadWholeFile(to + "\\qv.ini"),
              "sourcepath=" + to + "\\\r\ncommonpath=" + to + "\\\r\nlanguage=0\r\n");
    EXPECT_NE(testfiles::ReadWholeFile(to + "\\Level1\\Script.lst").find("[WARP] c2_Hall hall.tga FLAT"),
              std::string::npos);
    EXPECT_EQ(testfiles::ReadWholeFile(to + "\\Level1\\hall.tga"), "picture");
    EXPECT_EQ(from.Read("Level1\\Script.lst"), "[WARP] Hall hall.tga FLAT\r\n");

    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    for (const char* file : {"qv.ini", "Level1\\Script.lst", "Level1\\hall.tga"}) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        ASSERT_TRUE(GetFileAttributesExA((to + "\\" + file).c_str(), GetFileExInfoStandard, &data)) << file;
        // A FILETIME counts units of 100 ns in two 32-bit halves, joined here into one number so
        // that times can be subtracted.
        const ULONGLONG written =
            (ULONGLONG(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
        const ULONGLONG current = (ULONGLONG(now.dwHighDateTime) << 32) | now.dwLowDateTime;
        // 59 x 60 x 10000000 units are 59 minutes, a minute less than the hour by which the files
        // are dated back.
        EXPECT_GT(current - written, 59ULL * 60 * 10000000) << file;
    }
    EXPECT_FALSE(scaled::CopyScaledData(from.path, to, 2, &error)) << "the copy exists already";
}

} // namespace
