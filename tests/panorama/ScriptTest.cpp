// Reading script text: words, declarations, blocks and their errors.
#include "Script.h"
#include "ScriptWords.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Zone files held in memory, by the name a [ZONES] line gives.
const std::map<std::string, std::string> kZoneFiles = {
    {"a.tst", "// the hall's zones\r\n\r\n[ZONE] 1 350 10 10 -10\r\n[zone] 2 20 5 30 -5 // the door\r\n"},
    {"b zones.tst", "[ZONE] 3 0 0 100 100\n"},
    {"twice.tst", "[ZONE] 7 0 0 1 1\n[ZONE] 7 2 2 3 3\n"},
    {"bad.tst", "[ZONE] 4 0 0 1\n"},
};

// Serves as the file reader handed to ParseScript, looking names up in kZoneFiles instead of on
// disk. The name must match exactly, blanks included. On a miss text stays untouched and error
// holds only the reason; the UnreadableZoneFile case expects it after "cannot be read: ".
bool ReadZoneFile(const std::string& file, std::string& text, std::string& error) {
    auto it = kZoneFiles.find(file);
    if (it == kZoneFiles.end()) {
        error = "no such file";
        return false;
    }
    text = it->second;
    return true;
}

} // namespace

TEST(SplitWords, QuotesCommentsAndBlanks) {
    // A tab parts words as a space does, and runs of blanks at either end or in between yield no
    // empty words.
    EXPECT_EQ(SplitWords("  SET\tx  1 "), (std::vector<std::string>{"SET", "x", "1"}));
    // Inside quotes blanks and // are plain text; the quotes themselves are dropped.
    EXPECT_EQ(SplitWords("LOG \"a // b\" c // gone"), (std::vector<std::string>{"LOG", "a // b", "c"}));
    // A comment needs no blank before it, so "1//" still ends the word at 1.
    EXPECT_EQ(SplitWords("SET x 1// gone"), (std::vector<std::string>{"SET", "x", "1"}));
    // A pair of quotes with nothing between counts as a word, and an unclosed quote runs to the
    // end of the line.
    EXPECT_EQ(SplitWords("LOG \"\" \"open end"), (std::vector<std::string>{"LOG", "", "open end"}));
    // The carriage return must not stick to the last word: a.tst above has such line ends, and
    // "1\r" would differ from "1".
    EXPECT_EQ(SplitWords("SET x 1\r"), (std::vector<std::string>{"SET", "x", "1"}));
    EXPECT_TRUE(SplitWords("// only a comment").empty());
}

TEST(ParseScript, ReadsDeclarationsAndBlocks) {
    // The five variables cover the accepted spellings: "=" or ":" or nothing before the value, "="
    // without blanks, and no value at all. The tag is tried in lower case too.
    const char* text =
        "[var] a = 1.5\n"
        "[VAR] b : 2\n"
        "[VAR] c 3\n"
        "[VAR] d=4 // trailing comment\n"
        "[VAR] e\n"
        "[INIT]\n"
        "  SET a 2\n"
        "[END]\n"
        "[WARP] hall hall.tga\n"
        "[ENTRY]\n"
        "  IF a == 1\n"
        "    SET b 1\n"
        "  ELSE\n"
        "    IF b > 0\n"
        "      SET c 1\n"
        "    ENDIF\n"
        "  ENDIF\n"
        "[END]\n"
        "[ZONE] 7 350 -10 10 10\n"
        "[CLIC]\n"
        "  GOTO_WARP menu\n"
        "[END]\n"
        "[WARP] menu menu.tga flat\n"
        "[ZONE] 8\n"
        "[CLIC]\n"
        "[END]\n"
        "[ANIM] blink\n"
        "  SET a 0\n"
        "[END]\n";
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript(text, s, error)) << error;
    ASSERT_EQ(s.variables.size(), 5u);
    // In declaration order; e has no value and so starts at 0. All five are exact as floats, so
    // comparing them with EXPECT_EQ is sound.
    const float values[] = {1.5f, 2, 3, 4, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.variables[i].name, std::string(1, char('a' + i)));
        EXPECT_EQ(s.variables[i].value, values[i]);
    }
    ASSERT_EQ(s.warps.size(), 2u);
    EXPECT_FALSE(s.warps[0].flat);
    EXPECT_TRUE(s.warps[1].flat);
    EXPECT_EQ(s.init.lines.size(), 1u);
    // IF a == 1 jumps past ELSE when false; ELSE jumps past the outer ENDIF.
    const std::vector<ScriptLine>& entry = s.warps[0].entry.lines;
    // Indexes 0 to 6 are IF, SET, ELSE, IF, SET, ENDIF, ENDIF. The [ENTRY] and [END] lines are not
    // stored, and the jumps below are indexes into this list.
    ASSERT_EQ(entry.size(), 7u);
    EXPECT_EQ(entry[0].jump, 3u);
    EXPECT_EQ(entry[2].jump, 7u);
    // The inner IF has no ELSE; false, it passes its own ENDIF at 5 and lands on the outer one at
    // 6.
    EXPECT_EQ(entry[3].jump, 6u);
    EXPECT_EQ(entry[0].number, 11);
    const Zone* seven = s.FindZone(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->hasArea);
    // A zone's warp is an index into warps, 0 for hall, the warp it was declared under.
    EXPECT_EQ(seven->warp, 0);
    EXPECT_EQ(seven->click.lines.size(), 1u);
    const Zone* eight = s.FindZone(8);
    ASSERT_NE(eight, nullptr);
    // Declared by its number alone, the zone has no area but may still be followed by a [CLIC]
    // block.
    EXPECT_FALSE(eight->hasArea);
    EXPECT_EQ(s.FindWarp("menu"), 1);
    // Warp names are matched with their case, unlike the tags.
    EXPECT_EQ(s.FindWarp("Menu"), -1);
    EXPECT_EQ(s.anims.count("blink"), 1u);
}

TEST(ParseScript, FindsEveryWarpAndZoneOfALargeScriptAndEachWarpsOwnZones) {
    const int warps = 300;
    std::string text = "[ZONE] 1\n"; // before any warp: no warp's
    for (int w = 0; w < warps; ++w) {
        const std::string n = std::to_string(w);
        text += "[VAR] v" + n + " = " + n + "\n[WARP] w" + n + " p.tga\n";
        // Warp w owns zones w * 10 + 10 to w * 10 + 12, so warp 5 has 60, 61 and 62. The numbers
        // never collide between warps, nor with zone 1 above.
        for (int z = 0; z < 3; ++z)
            text += "[ZONE] " + std::to_string(w * 10 + 10 + z) + " 0 0 10 10\n[CLIC]\n[END]\n";
        // One more zone without an area, 69 for warp 5, which FindZone must find but AreaZones
        // must leave out.
        text += "[ZONE] " + std::to_string(w * 10 + 19) + "\n";
    }
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript(text, s, error)) << error;
    ASSERT_EQ(s.variables.size(), size_t(warps));
    for (int w = 0; w < warps; ++w) {
        EXPECT_EQ(s.FindWarp("w" + std::to_string(w)), w);
        std::vector<int> numbers;
        // AreaZones yields indexes into zones, not zone numbers, hence the lookup before
        // comparing.
        for (int index : s.AreaZones(w)) {
            EXPECT_EQ(s.zones[index].warp, w);
            numbers.push_back(s.zones[index].number);
        }
        EXPECT_EQ(numbers, (std::vector<int>{w * 10 + 10, w * 10 + 11, w * 10 + 12})) << "warp " << w;
        const Zone* bare = s.FindZone(w * 10 + 19);
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->number, w * 10 + 19);
        EXPECT_FALSE(bare->hasArea);
    }
    ASSERT_NE(s.FindZone(1), nullptr);
    // A zone without an area may stand before the first warp; it then belongs to none, marked by
    // -1.
    EXPECT_EQ(s.FindZone(1)->warp, -1);
    EXPECT_EQ(s.FindZone(2), nullptr);
    // The names end at w299, so this is the first one past them.
    EXPECT_EQ(s.FindWarp("w300"), -1);
    // An index outside the warps, on either side, gives an empty list rather than an error.
    EXPECT_TRUE(s.AreaZones(-1).empty());
    EXPECT_TRUE(s.AreaZones(warps).empty());
}

TEST(ParseScript, AWarpsZoneFileGivesItsZonesAndTheScriptTheirClickBlocks) {
    const char* text = "[WARP] hall hall.vr\n"
                       "[ZONES] a.tst\n"
                       "[ENTRY]\n[END]\n"
                       "[ZONE] 2\n"
                       "[CLIC]\n  LOG door\n[END]\n"
                       "[ZONE] 5 40 0 50 -5\n"
                       "[WARP] menu menu.vr FLAT\n"
                       "// blank and comment lines may come between\n\n"
                       "[ZONES] \"b zones.tst\"\n";
    Script s;
    std::string error;
    // The reader is needed here because the script has [ZONES] lines; the tests above have none
    // and leave it out.
    ASSERT_TRUE(ParseScript(text, s, error, ReadZoneFile)) << error;
    // The file's zones come first, in its order, then the script's.
    std::vector<int> numbers;
    for (int index : s.AreaZones(0))
        numbers.push_back(s.zones[index].number);
    // Zone 2 appears once, at its place in the file, although the script names it again; 5 has its
    // area from the script and follows.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 5}));
    const Zone* one = s.FindZone(1);
    ASSERT_NE(one, nullptr);
    EXPECT_TRUE(one->hasArea);
    EXPECT_EQ(one->warp, 0);
    // The corners are kept as written, the file's first number in x1 and its fourth in y2, with
    // 350 not turned into a negative angle.
    EXPECT_EQ(one->x1, 350);
    EXPECT_EQ(one->y2, -10);
    EXPECT_TRUE(one->click.lines.empty()); // listed without a block
    const Zone* two = s.FindZone(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->x1, 20); // the file's area for the script's block
    ASSERT_EQ(two->click.lines.size(), 1u);
    EXPECT_EQ(two->click.lines[0].words[1], "door");
    ASSERT_NE(s.FindZone(3), nullptr);
    // Found through a quoted file name with a blank in it, and with a comment and an empty line
    // between [WARP] and [ZONES].
    EXPECT_EQ(s.FindZone(3)->warp, 1);
    // Zones 1, 2, 5 and 3: the script's [ZONE] 2 completes the listed zone instead of adding
    // another.
    EXPECT_EQ(s.zones.size(), 4u);
}

// One script that must be refused. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct BadScript {
    const char* name;
    const char* text;
    const char* error; // the start of the expected message
};

class ParseScriptErrors : public ::testing::TestWithParam<BadScript> {};

TEST_P(ParseScriptErrors, NamesTheLine) {
    Script s;
    // Put in beforehand so that a parser which clears or fills the script before it fails would be
    // noticed.
    s.variables.push_back({"kept", 1});
    std::string error;
    EXPECT_FALSE(ParseScript(GetParam().text, s, error, ReadZoneFile));
    // Searching backwards from position 0 can match only at the start, so a message may go on
    // after the expected text, as the one beginning "IF needs" does.
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
    // A failed read leaves the script as it was.
    ASSERT_EQ(s.variables.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseScriptErrors,
    ::testing::Values(
        BadScript{"MissingEnd", "[INIT]\nSET a 1\n", "line 3: missing [END]"},
        BadScript{"BlockInBlock", "[INIT]\n[WARP] a a.tga\n[END]\n", "line 2: [WARP] inside a block"},
        BadScript{"EntryBeforeWarp", "[ENTRY]\n[END]\n", "line 1: [ENTRY] before any [WARP]"},
        BadScript{"TwoEntries", "[WARP] a a.tga\n[ENTRY]\n[END]\n[ENTRY]\n[END]\n", "line 4: a second [ENTRY]"},
        BadScript{"ClicWithoutZone", "[WARP] a a.tga\n[CLIC]\n[END]\n", "line 2: [CLIC] without its [ZONE]"},
        BadScript{"AreaBeforeWarp", "[ZONE] 1 0 0 1 1\n", "line 1: a zone with an area before any [WARP]"},
        BadScript{"ZoneTwice", "[ZONE] 1\n[ZONE] 1\n", "line 2: zone 1 declared twice"},
        BadScript{"WarpTwice", "[WARP] a a.tga\n[WARP] a b.tga\n", "line 2: warp a declared twice"},
        BadScript{"BadWarpKind", "[WARP] a a.tga ROUND\n", "line 1: unknown warp kind"},
        BadScript{"VarNotNumber", "[VAR] a = one\n", "line 1: the value of a is no number"},
        BadScript{"VarTwice", "[VAR] a 1\n[VAR] a 2\n", "line 2: variable a declared twice"},
        BadScript{"StrayCommand", "SET a 1\n", "line 1: unexpected SET"},
        BadScript{"StrayEnd", "[END]\n", "line 1: unexpected [END]"},
        BadScript{"ElseAlone", "[INIT]\nELSE\n[END]\n", "line 2: ELSE without IF"},
        BadScript{"OpenIf", "[INIT]\nIF a == 1\n[END]\n", "line 2: IF without ENDIF"},
        BadScript{"BadOperator", "[INIT]\nIF a = 1\nENDIF\n[END]\n", "line 2: IF needs"},
        BadScript{"ZonesBeforeWarp", "[ZONES] a.tst\n", "line 1: [ZONES] must directly follow its [WARP]"},
        BadScript{"ZonesAfterEntry", "[WARP] a a.vr\n[ENTRY]\n[END]\n[ZONES] a.tst\n",
                  "line 4: [ZONES] must directly follow its [WARP]"},
        BadScript{"TwoZoneFiles", "[WARP] a a.vr\n[ZONES] a.tst\n[ZONES] twice.tst\n",
                  "line 3: [ZONES] must directly follow its [WARP]"},
        BadScript{"ZonesWithoutFile", "[WARP] a a.vr\n[ZONES]\n", "line 2: [ZONES] needs: file"},
        BadScript{"UnreadableZoneFile", "[WARP] a a.vr\n[ZONES] none.tst\n",
                  "line 2: zone file none.tst cannot be read: no such file"},
        BadScript{"BadZoneFileLine", "[WARP] a a.vr\n[ZONES] bad.tst\n",
                  "line 2: zone file bad.tst, line 1: expected [ZONE] number a1 b1 a2 b2"},
        BadScript{"ListedTwice", "[WARP] a a.vr\n[ZONES] twice.tst\n",
                  "line 2: zone file twice.tst, line 2: zone 7 declared twice"},
        BadScript{"ListedAndDeclaredWithAnArea", "[WARP] a a.vr\n[ZONES] a.tst\n[ZONE] 2 0 0 5 5\n",
                  "line 3: zone 2 declared twice"},
        BadScript{"DeclaredThenListed", "[ZONE] 1\n[WARP] a a.vr\n[ZONES] a.tst\n",
                  "line 3: zone file a.tst, line 3: zone 1 declared twice"},
        BadScript{"ListedByTwoWarps", "[WARP] a a.vr\n[ZONES] a.tst\n[WARP] b b.vr\n[ZONES] a.tst\n",
                  "line 4: zone file a.tst, line 3: zone 1 declared twice"},
        // Only the warp whose file lists a zone may give it a block.
        BadScript{"ListedZoneUnderAnotherWarp", "[WARP] a a.vr\n[ZONES] a.tst\n[WARP] b b.vr\n[ZONE] 1\n",
                  "line 4: zone 1 declared twice"},
        BadScript{"ListedZoneGivenTwice", "[WARP] a a.vr\n[ZONES] a.tst\n[ZONE] 1\n[CLIC]\n[END]\n[ZONE] 1\n",
                  "line 6: zone 1 declared twice"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return info.param.name; });
