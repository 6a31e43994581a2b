/*
 * Checks how FolderLevels makes a path level by level and which levels it adds to the caller's
 * vector. Each test hands one object several calls below a fresh root, so later calls meet what
 * earlier ones made or failed to make. A recorder stands in for the message box during the whole
 * test, which lets the tests count reports as well as compare results.
 */
#include "FolderLevels.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

namespace {
using namespace setuptest;

class FolderLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = WinPath(WorkFolder("levels"));
        RemoveTree(root);
        CreateDirectoryA(WinPath(WorkFolder("")).c_str(), nullptr);
        ASSERT_TRUE(CreateDirectoryA(root.c_str(), nullptr));
    }
    void TearDown() override { RemoveTree(root); }
    std::string root;
    BoxRecorder boxes;
};

TEST_F(FolderLevelsTest, NewLevelsAreRecordedOnceParentsFirst) {
    std::vector<std::string> created;
    FolderLevels levels(created);
    // Starts at 1 so that the 0 expected below must come from Make.
    uint8_t allNew = 1;
    EXPECT_EQ(levels.Make(root + "\\game\\data\\EN\\", &allNew, kStopAtFailure, 0), 0u);
    EXPECT_EQ(allNew, 0); // the levels above root were there
    EXPECT_EQ(levels.Make(root + "\\game\\data\\Sprites\\", nullptr, kReportAndGoOn, 0), 0u);
    EXPECT_EQ(levels.Make(root + "\\game\\data\\EN\\", nullptr, kReportAndGoOn, 0), 0u);
    // The second call adds only Sprites and the third adds nothing, as game, data and EN are there
    // by then.
    EXPECT_EQ(created, (std::vector<std::string>{root + "\\game", root + "\\game\\data",
                                                 root + "\\game\\data\\EN", root + "\\game\\data\\Sprites"}));
    EXPECT_TRUE(Exists(root + "\\game\\data\\Sprites"));
    EXPECT_EQ(boxes.Texts(), "");
}

TEST_F(FolderLevelsTest, ALevelThatFailsIsTriedAgainByTheNextCall) {
    // A file where a folder should be: the level below it cannot be made.
    const std::string blocker = root + "\\game";
    WriteAll(blocker, "x");
    const std::string folder = blocker + "\\data\\";
    std::vector<std::string> created;
    FolderLevels levels(created);

    EXPECT_NE(levels.Make(folder, nullptr, kStopAtFailure, 0), 0u);
    EXPECT_EQ(boxes.Boxes().size(), 0u) << boxes.Texts();
    // In this mode a failure still returns 0, and silent alone decides on the box. The last case
    // gets its box again, which shows that an earlier failure is not remembered as a made level.
    struct Case {
        int silent;
        size_t boxes;
    } cases[] = {{0, 1}, {1, 0}, {0, 1}};
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(levels.Make(folder, nullptr, kReportAndGoOn, c.silent), 0u);
        ASSERT_EQ(boxes.Boxes().size(), c.boxes) << boxes.Texts();
        if (c.boxes)
            EXPECT_EQ(boxes.Boxes()[0].text.rfind("'CreateDirectory' failed", 0), 0u) << boxes.Texts();
    }
    EXPECT_TRUE(created.empty());

    // Once the way is clear the same call makes the level.
    ASSERT_TRUE(DeleteFileA(blocker.c_str()));
    // Made by the test and not by Make, so only data is expected in created.
    ASSERT_TRUE(CreateDirectoryA(blocker.c_str(), nullptr));
    EXPECT_EQ(levels.Make(folder, nullptr, kReportAndGoOn, 0), 0u);
    EXPECT_EQ(created, (std::vector<std::string>{blocker + "\\data"}));
}

} // namespace
