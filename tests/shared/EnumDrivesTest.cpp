/*
 * Checks what EnumDrives reports when Wine drives are mapped to a work folder as CD-ROM or fixed
 * drives. One fixture sets up the drive list lock before each test and clears the mappings after
 * it.
 */
#include "EnumDrives.h"
#include "WineDrives.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string>

namespace {

class EnumDrivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitializeCriticalSection(&g_driveListLock);
        folder = std::string(getenv("TEST_BINARY_DIR")) + "/testwork";
    }
    void TearDown() override {
        // Runs after a failed ASSERT too, so no mapped letter reaches the next test's empty-list
        // check.
        winedrives::Unmap('l');
        winedrives::Unmap('m');
        winedrives::Unmap('p');
        DeleteCriticalSection(&g_driveListLock);
    }
    std::string folder;
};

std::string Roots(const DriveList& drives) {
    std::string all;
    for (const DriveRoot& d : drives)
        all += std::string(d.root) + "|";
    return all;
}

TEST_F(EnumDrivesTest, NoCdromGivesAnEmptyList) {
    DriveList drives;
    EXPECT_EQ(EnumDrives(drives), 0);
    EXPECT_TRUE(drives.empty());
}

TEST_F(EnumDrivesTest, ListsCdromDrivesInLetterOrderAndAppends) {
    ASSERT_TRUE(winedrives::MapCdrom('p', folder.c_str()));
    ASSERT_TRUE(winedrives::MapFixed('l', folder.c_str()));
    ASSERT_TRUE(winedrives::MapCdrom('m', folder.c_str()));
    DriveList drives;
    DriveRoot earlier = {"X:\\"};
    drives.push_back(earlier);
    // The answer is the list's length, not the number added: X: was there before, M: and P: are
    // appended, fixed L: is left out.
    EXPECT_EQ(EnumDrives(drives), 3);
    winedrives::Unmap('l');
    EXPECT_EQ(Roots(drives), "X:\\|M:\\|P:\\|");
}

} // namespace
