/*
 * Checks on real files that a read-only file becomes writable and that renames are queued in a
 * WinInit.Ini in the right order. Both tests work in a folder that SetUp empties and makes again
 * and TearDown removes. The return codes differ: ClearReadOnly gives 0 for success and -1 for
 * failure, AddWinInitRename 1 and 0.
 */
#include "FileOps.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

namespace {
using namespace setuptest;

class FileOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = WinPath(WorkFolder("fileops"));
        // A leftover tree must go first, since CreateDirectoryA fails on an existing folder and
        // the assertion would then stop the test.
        RemoveTree(folder);
        CreateDirectoryA(WinPath(WorkFolder("")).c_str(), nullptr);
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    }
    void TearDown() override { RemoveTree(folder); }
    std::string folder;
};

TEST_F(FileOpsTest, ClearReadOnlyMakesAFileWritable) {
    std::string path = folder + "\\locked.txt";
    WriteAll(path, "x");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(IsReadOnly(path));
    EXPECT_EQ(ClearReadOnly(path.c_str()), 0);
    EXPECT_FALSE(IsReadOnly(path));

    BoxRecorder boxes;
    std::string missing = folder + "\\missing.txt";
    EXPECT_EQ(ClearReadOnly(missing.c_str()), -1);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("'GetFileAttributes' for '" + missing + " failed\n", 0), 0u)
        << boxes.Texts();
}

TEST_F(FileOpsTest, WinInitRenamesStandBelowTheHeaderInReverseOrder) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Rename]\r\nNUL=C:\\B\r\nNUL=C:\\A\r\nC:\\NEW=C:\\OLD\r\n"},
        {"[boot]\r\nshell=x\r\n[Rename]\r\nNUL=C:\\OLDER\r\n[other]\r\n",
         "[boot]\r\nshell=x\r\n[Rename]\r\nNUL=C:\\B\r\nNUL=C:\\A\r\nC:\\NEW=C:\\OLD\r\nNUL=C:\\OLDER\r\n[other]\r\n"},
    };
    std::string ini = folder + "\\WinInit.Ini";
    for (const Case& c : cases) {
        DeleteFileA(ini.c_str());
        // An empty case leaves no file at all, so the first call has to create it with its header.
        if (*c.before)
            WriteAll(ini, c.before);
        // Each call inserts directly below [Rename], so adding OLD, A and B leaves B, A, OLD, all
        // above an older entry. A null new name is written as NUL, which means delete.
        EXPECT_EQ(AddWinInitRename(ini.c_str(), "C:\\OLD", "C:\\NEW"), 1);
        EXPECT_EQ(AddWinInitRename(ini.c_str(), "C:\\A", nullptr), 1);
        EXPECT_EQ(AddWinInitRename(ini.c_str(), "C:\\B", nullptr), 1);
        EXPECT_EQ(ReadAll(ini), c.after);
    }
    EXPECT_EQ(AddWinInitRename((folder + "\\missing\\WinInit.Ini").c_str(), "C:\\A", nullptr), 0);
}

} // namespace
