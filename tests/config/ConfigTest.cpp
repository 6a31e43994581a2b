// ReadIni on qv.ini files written into the test's working folder.
#include "config/Config.h"
#include "config/DataPaths.h"
#include "config/Language.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string>

namespace {

// One qv.ini text and the globals expected after reading it. Expected values of 0 and "" equal
// what SetUp leaves, so they also serve for keys that must have no effect.
struct IniCase {
    const char* name;
    const char* file; // null: no qv.ini at all
    int language;
    const char* sourcePath;
    const char* commonPath;
    const char* cdFolder;
    int cdDrive;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of IniCase; without
// it a failure would show the struct as raw bytes.
void PrintTo(const IniCase& c, std::ostream* os) { *os << c.name; }

// The globals and the file outlive a single case, so both are put back before each one; otherwise
// a path or drive number from one case could pass for the result of the next.
class ReadIniCase : public ::testing::TestWithParam<IniCase> {
protected:
    void SetUp() override {
        remove("qv.ini");
        g_iniTable.Parse("", 0); // drop the rows of an earlier case
        g_languageIndex = 0;
        g_sourcePath.clear();
        g_commonPath.clear();
        g_cdFolder.clear();
        g_cdDriveIndex = 0;
    }
    void TearDown() override { remove("qv.ini"); }

    // Written in binary so that the test controls the line ends.
    static void WriteIni(const char* text) {
        FILE* f = fopen("qv.ini", "wb");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
    }
};

TEST_P(ReadIniCase, SetsLanguageAndFolders) {
    const IniCase& c = GetParam();
    if (c.file)
        WriteIni(c.file);
    // Zero is expected in every case, the one without a file included.
    EXPECT_EQ(ReadIni(), 0);
    EXPECT_EQ(g_languageIndex, c.language);
    EXPECT_EQ(g_sourcePath, c.sourcePath);
    EXPECT_EQ(g_commonPath, c.commonPath);
    EXPECT_EQ(g_cdFolder, c.cdFolder);
    EXPECT_EQ(g_cdDriveIndex, c.cdDrive);
}

// The expected language is an index into EN, FR, DE, IT, SP, so DE is 2 and SP is 4. Keys match in
// any case but blanks count: "language= FR" has the value " FR", which is no code and leaves 0,
// while "sourcepath= X" keeps its blank. Numbers are read as far as they go, so "-1x" gives -1 and
// "abc" gives 0, replacing the 1 of the row before.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadIniCase,
    ::testing::Values(
        IniCase{"MissingFileKeepsDefaults", nullptr, 0, "", "", "", 0},
        IniCase{"EmptyFileKeepsDefaults", "", 0, "", "", "", 0},
        IniCase{"AsSetupWritesIt",
                "install=1\r\nlanguage=DE\r\ncdrom=2\r\ncdfolder=OMBRL\r\n"
                "sourcepath=C:\\Games\\Ombrelith\r\ncommonpath=C:\\Games\\Ombrelith\r\n",
                2, "C:\\Games\\Ombrelith", "C:\\Games\\Ombrelith", "OMBRL", 2},
        IniCase{"KeyInCapitalsCodeInSmallLetters", "LANGUAGE=it\n", 3, "", "", "", 0},
        IniCase{"BlankBeforeEqualsMakesKeyUnknown", "language =FR\nsourcepath =X\n", 0, "", "", "", 0},
        IniCase{"BlankAfterEqualsBelongsToValue", "language= FR\nsourcepath= X\n", 0, " X", "", "", 0},
        IniCase{"LaterLanguageRowWins", "language=FR\nlanguage=SP\n", 4, "", "", "", 0},
        IniCase{"UnknownCodeChangesNothing", "language=IT\nlanguage=XX\n", 3, "", "", "", 0},
        IniCase{"LaterPathRowWins", "sourcepath=A\nsourcepath=B\n", 0, "B", "", "", 0},
        IniCase{"CdromNotANumberGivesZero", "cdrom=1\ncdrom=abc\n", 0, "", "", "", 0},
        IniCase{"CdromLeadingNumber", "cdrom=-1x\n", 0, "", "", "", -1},
        IniCase{"RowsWithOneCellAndCommentsIgnored", "// language=FR\nlanguage\nlanguage=\nCdFolder=D\n", 0,
                "", "", "D", 0}),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

// Spoils two codes before the read, to "xN" and "Sx". The row "language=sp" must still give 4,
// although slot 4 no longer held SP when ReadIni was called.
TEST(ReadIni, RestoresLanguageCodesAndKeepsTheRows) {
    remove("qv.ini");
    FILE* f = fopen("qv.ini", "wb");
    ASSERT_NE(f, nullptr);
    fputs("install=2\nlanguage=sp\n", f);
    fclose(f);
    g_languageCodes[0][0] = 'x';
    g_languageCodes[4][1] = 'x';

    ReadIni();

    const char* codes[] = {"EN", "FR", "DE", "IT", "SP"};
    for (int i = 0; i < kLanguageCount; ++i)
        EXPECT_STREQ(g_languageCodes[i], codes[i]);
    EXPECT_EQ(g_languageIndex, 4);
    // The game object reads "install" from the table later.
    ASSERT_EQ(g_iniTable.RowCount(), 2);
    EXPECT_EQ(g_iniTable.Cell(0, 0), "install");
    EXPECT_EQ(g_iniTable.Cell(0, 1), "2");
    remove("qv.ini");
    // The index is global and would carry over into later tests.
    g_languageIndex = 0;
}

} // namespace
