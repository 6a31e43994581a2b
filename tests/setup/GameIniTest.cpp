/*
 * Compares the whole qv.ini that WriteGameIni writes from g_installState, and checks its result
 * and message box when the file cannot be opened. The tests fill the global state, call the
 * function and look at the file or the recorded boxes. SetUp points installFolder at a work folder
 * and TearDown puts the old value back, since the state is shared by the whole process.
 */
#include "GameIni.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

namespace {
using namespace setuptest;

class GameIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = WinPath(WorkFolder("gameini"));
        RemoveTree(folder);
        CreateDirectoryA(WinPath(WorkFolder("")).c_str(), nullptr);
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        saved = g_installState.installFolder;
        g_installState.installFolder = folder + "\\";
    }
    void TearDown() override {
        RemoveTree(folder);
        g_installState.installFolder = saved;
    }
    std::string folder, saved;
};

TEST_F(GameIniTest, WritesEachLineUnderItsCondition) {
    // A cd of 0 leaves out the cdrom line while 1 and -1 are written; an empty cdFolder leaves out
    // the cdfolder line. The source goes into both path lines. Type 0 is a success that writes no
    // file.
    struct Case {
        int type, cd;
        const char* cdFolder;
        const char* source;
        const char* file; // null: no file
    } cases[] = {
        {1, 0, "", "D:\\Ombrelith Demo\\",
         "install=1\r\nsourcepath=D:\\Ombrelith Demo\\\r\ncommonpath=D:\\Ombrelith Demo\\\r\n"},
        {1, 1, "", "E:\\Ombrelith Demo\\",
         "install=1\r\ncdrom=1\r\nsourcepath=E:\\Ombrelith Demo\\\r\ncommonpath=E:\\Ombrelith Demo\\\r\n"},
        {2, 0, "Setup\\", "D:\\Setup\\Ombrelith Demo\\",
         "install=2\r\ncdfolder=Setup\\\r\nsourcepath=D:\\Setup\\Ombrelith Demo\\\r\n"
         "commonpath=D:\\Setup\\Ombrelith Demo\\\r\n"},
        {1, -1, "", "Z:\\games\\", "install=1\r\ncdrom=-1\r\nsourcepath=Z:\\games\\\r\ncommonpath=Z:\\games\\\r\n"},
        {0, 0, "", "", nullptr},
    };
    std::string path = folder + "\\qv.ini";
    for (const Case& c : cases) {
        // Without this the type 0 case would find the file of the case before it.
        DeleteFileA(path.c_str());
        g_installState.installType = c.type;
        g_installState.cdIndex = c.cd;
        g_installState.cdFolder = c.cdFolder;
        g_installState.sourceFolder = c.source;
        EXPECT_EQ(WriteGameIni(0), 0);
        if (c.file)
            EXPECT_EQ(ReadAll(path), c.file);
        else
            EXPECT_FALSE(Exists(path));
    }
}

TEST_F(GameIniTest, ReportsAFileThatCannotBeOpened) {
    // Type 0 succeeds without a file, so another type is needed to reach the failing open.
    g_installState.installType = 1;
    g_installState.installFolder = folder + "\\missing\\";
    BoxRecorder boxes;
    EXPECT_EQ(WriteGameIni(1), -1);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(WriteGameIni(0), -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("'fopen' 'qv.ini' failed\n", 0), 0u) << boxes.Texts();
}

} // namespace
