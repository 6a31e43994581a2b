/*
 * Checks how the game settles its folders: the source, common and data roots from ini rows and
 * CD-ROM drives, then the save, program and temp folders, and the paths built from them. The table
 * cases use made-up drives and a fixed program folder, so their expected roots do not depend on
 * the machine. Results land in globals, so the tests that call SettleRoots themselves reset those
 * first. The last test compares stored interface texts.
 */
#include "GameFixture.h"

#include "gfx/UiText.h"

namespace {

// Keeps the order given, because the cdrom key is an index into this list: 1 picks the second
// root. Fields other than root stay zero.
DriveList Drives(std::initializer_list<const char*> roots) {
    DriveList drives;
    for (const char* root : roots) {
        DriveRoot drive = {};
        snprintf(drive.root, sizeof drive.root, "%s", root);
        drives.push_back(drive);
    }
    return drives;
}

// The text in what is printed when a check fails, and the drive list is held by value, so each
// case owns its own.
struct PathCase {
    const char* what;
    const char* ini;
    DriveList drives;
    const char* source;
    const char* common;
    const char* data;
};

class SettleRootsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SettleRootsTest, GivesTheRoots) {
    const PathCase& c = GetParam();
    ResetGameGlobals();
    // The cases expect this folder wherever neither a path row nor a drive applies.
    snprintf(g_exeFolder, sizeof g_exeFolder, "X:\\PROG\\");
    TextTable ini("=", "//");
    ini.Parse(c.ini, static_cast<long>(strlen(c.ini)));
    ReadIniRows(ini);  // as start-up's first reading left it
    SettleRoots(ini, c.drives);
    EXPECT_EQ(g_sourcePath, c.source) << c.what;
    EXPECT_EQ(g_commonPath, c.common) << c.what;
    EXPECT_EQ(g_dataPath, c.data) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    IniAndDrives, SettleRootsTest,
    ::testing::Values(
        PathCase{"no ini, no CD-ROM", "", Drives({}), "X:\\PROG\\", "X:\\PROG\\", "X:\\PROG\\"},
        PathCase{"no ini, a CD-ROM", "", Drives({"D:\\"}), "D:\\Ombrelith Demo\\", "D:\\Ombrelith Demo\\",
                 "D:\\Ombrelith Demo\\"},
        PathCase{"cdrom -1 and both paths", "cdrom=-1\nsourcepath=S:\\src\\\ncommonpath=C:\\com\\\n",
                 Drives({"D:\\"}), "S:\\src\\", "C:\\com\\", "S:\\src\\"},
        PathCase{"paths win over a later cdrom key", "sourcepath=S:\\\ncommonpath=C:\\\ncdrom=0\n", Drives({"D:\\"}),
                 "S:\\", "C:\\", "S:\\"},
        PathCase{"cdrom 1 of two drives", "cdrom=1\n", Drives({"D:\\", "E:\\"}), "E:\\Ombrelith Demo\\",
                 "E:\\Ombrelith Demo\\", "E:\\Ombrelith Demo\\"},
        PathCase{"cdrom 5 of two drives", "cdrom=5\n", Drives({"D:\\", "E:\\"}), "X:\\PROG\\", "X:\\PROG\\",
                 "X:\\PROG\\"},
        PathCase{"cdfolder below the drive", "cdfolder=games\\\n", Drives({"D:\\"}),
                 "D:\\games\\Ombrelith Demo\\", "D:\\games\\Ombrelith Demo\\", "D:\\games\\Ombrelith Demo\\"},
        PathCase{"install 1 keeps the media at the source", "install=1\nsourcepath=S:\\src\\\n", Drives({}),
                 "X:\\PROG\\", "X:\\PROG\\", "S:\\src\\"},
        PathCase{"install 2 takes everything from the program", "install=2\nsourcepath=S:\\\ncommonpath=C:\\\n",
                 Drives({"D:\\"}), "X:\\PROG\\", "X:\\PROG\\", "X:\\PROG\\"},
        PathCase{"keys in capitals", "SOURCEPATH=S:\\\nCommonPath=C:\\\n", Drives({}), "S:\\", "C:\\", "S:\\"},
        PathCase{"a blank before = hides the key", "sourcepath =S:\\\n", Drives({}), "X:\\PROG\\", "X:\\PROG\\",
                 "X:\\PROG\\"},
        PathCase{"a blank after = belongs to the value", "sourcepath= S:\\\n", Drives({}), " S:\\", "X:\\PROG\\",
                 " S:\\"}));

TEST(SettleRoots, ReadsLanguageAndInstallType) {
    ResetGameGlobals();
    TextTable ini("=", "//");
    const char text[] = "language=fr\ninstall=2\nlanguage= DE\n";
    // The terminating null is left out of the length. The last row's value is " DE" with its
    // blank, which matches no code, so the language stays at FR, index 1.
    ini.Parse(text, sizeof text - 1);
    SettleRoots(ini, DriveList());
    EXPECT_EQ(g_languageIndex, 1);
    EXPECT_EQ(g_installType, 2);

    // The root is given without a closing backslash, and the expected path has one before data, so
    // CommonDataPath has to supply it.
    g_commonPath = "C:\\com";
    char path[kPathMax];
    EXPECT_STREQ(CommonDataPath(path, "msgs.txt"), "C:\\com\\data\\FR\\msgs.txt");
}

class GameDataPathsTest : public GameFixture {};

// The messages must be read while g_commonPath still holds the ini's folder; only afterwards does
// install=2 move the common root to the program folder. The cell checks the first step and the
// last line the second. With the steps swapped, msgs.txt would be looked for under the program
// folder.
TEST_F(GameDataPathsTest, CommonMessagesComeFromTheIniCommonRootBeforeItIsSettled) {
    WriteFixtureFile("early\\data\\EN\\msgs.txt", "early message&0\n");
    const std::string early = CurrentFolder() + "early\\";
    g_commonPath = early;
    std::string ini = "commonpath=" + early + "\ninstall=2\n";
    g_iniTable.Parse(ini.c_str(), static_cast<long>(ini.size()));
    MakeGame();
    EXPECT_EQ(game->messages.Cell(0, 0), "early message");
    EXPECT_EQ(g_commonPath, g_exeFolder);
}

TEST_F(GameDataPathsTest, LevelDataPathTakesTheLevelAndTheLanguage) {
    MakeGame();
    // Levels count from 0 here but from 1 in folder names, so 1 gives Level2; language 1 gives FR.
    game->currentLevel = 1;
    g_languageIndex = 1;
    char path[kPathMax];
    EXPECT_EQ(std::string(game->LevelDataPath(path, "Msgs.txt")), root + "\\Level2\\data\\FR\\Msgs.txt");
}

TEST(SaveFolder, PlatformFolderAndCreationOrder) {
    snprintf(g_exeFolder, sizeof g_exeFolder, "X:\\PROG\\");
    EXPECT_EQ(SaveFolderFor(true), "C:\\OMBRL\\data\\");
    EXPECT_EQ(SaveFolderFor(false), "X:\\PROG\\data\\");
    // The full path comes first, then its levels from the top down, since a folder can be created
    // only once its parent exists.
    EXPECT_EQ(SaveFolderCreationOrder("C:\\OMBRL\\data\\"),
              (std::vector<std::string>{"C:\\OMBRL\\data\\", "C:\\OMBRL", "C:\\OMBRL\\data"}));
}

TEST(SaveFolder, ExistsAfterSettling) {
    ResetGameGlobals();
    SettleProgramFolder();
    SettleRoots(g_iniTable, DriveList());
    // Wine reports the NT platform.
    EXPECT_EQ(g_saveFolder, "C:\\OMBRL\\data\\");
    DWORD attributes = GetFileAttributesA("C:\\OMBRL\\data");
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(ProgramFolders, ShortFormWithBackslashAndTemp) {
    SettleProgramFolder();
    SettleTempFolder();
    std::string exe = g_exeFolder;
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.back(), '\\');
    EXPECT_EQ(exe.find(' '), std::string::npos);
    EXPECT_NE(GetFileAttributesA(g_exeFolder), INVALID_FILE_ATTRIBUTES);
    std::string temp = g_tempFolder;
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '\\');
}

TEST(UiText, LatinOneTextsAsStored) {
    // The second index is the language, 2 being German and 4 Spanish. The literal is split because
    // a hex escape takes in all hex digits after it, and the c of "ck" is one.
    EXPECT_STREQ(g_uiText[6][2], "Zur\xFC" "ck");
    EXPECT_STREQ(g_uiText[13][4], "Volumen de la m\xFA" "sica");
    EXPECT_STREQ(g_uiText[15][1], "");
    EXPECT_STREQ(g_uiText[16][4], g_uiText[16][0]);
    EXPECT_STREQ(g_uiText[7][3], "Filtering");
    EXPECT_STREQ(g_userMsgStyles[2], "UserMsg3");
    EXPECT_STREQ(g_userMsgStyles[3], "");
}

} // namespace
