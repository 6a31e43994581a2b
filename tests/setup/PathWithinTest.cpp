// The containment test the uninstaller applies to the paths of a history file.
#include "PathWithin.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct Case {
    std::string path;
    std::string folder;
    bool within;
};

// "C:\Game\" and filler up to exactly length characters.
std::string PathOfLength(size_t length) {
    // The length must be at least 8, the size of this start, or the subtraction wraps round. For
    // 259 it adds 251 letters.
    std::string path = "C:\\Game\\";
    path.append(length - path.size(), 'a');
    return path;
}

// Case, slash direction, doubled separators, . and .. make no difference to the comparison. So
// C:\Game\data\..\..\keep.txt is C:\keep.txt and outside, and C:\Game2 is outside though its text
// begins with C:\Game. The folder itself counts as within.
TEST(PathWithinTest, ComparesWholeNormalisedComponents) {
    const Case cases[] = {
        {"C:\\Game", "C:\\Game", true},
        {"C:\\Game\\", "C:\\Game", true},
        {"C:\\Game", "C:\\Game\\", true},
        {"C:\\Game\\data\\arrow.tga", "C:\\Game", true},
        {"c:\\gAME\\Data", "C:\\Game", true},
        {"C:/Game/data/arrow.tga", "C:\\Game", true},
        {"C:\\Game\\data\\", "C:/Game/", true},
        {"C:\\Game\\.\\data", "C:\\Game", true},
        {"C:\\Game\\\\data", "C:\\Game", true},
        {"C:\\\\Game\\data", "C:\\Game", true},
        {"C:\\Game\\data\\..\\level1", "C:\\Game", true},
        {"\\\\server\\share\\Game\\data", "\\\\server\\share\\Game", true},
        {"C:\\Victim\\keep.txt", "C:\\Game", false},
        {"C:\\Game\\..\\keep.txt", "C:\\Game", false},
        {"C:\\Game\\data\\..\\..\\keep.txt", "C:\\Game", false},
        {"C:\\Game\\..\\Game2\\keep.txt", "C:\\Game", false},
        {"C:\\Game2", "C:\\Game", false},
        {"C:\\Game2\\keep.txt", "C:\\Game", false},
        {"C:\\Gam", "C:\\Game", false},
        {"C:\\", "C:\\Game", false},
        {"D:\\Game\\keep.txt", "C:\\Game", false},
        {"\\\\server\\share\\Game2", "\\\\server\\share\\Game", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.within, PathWithin(c.path, c.folder)) << c.path << " in " << c.folder;
}

// A root already ends with its backslash, so a comparison that asked for one more after the folder
// would refuse C:\Game\keep.txt.
TEST(PathWithinTest, ARootHoldsItsWholeDrive) {
    EXPECT_TRUE(PathWithin("C:\\Game\\keep.txt", "C:\\"));
    EXPECT_TRUE(PathWithin("C:\\", "C:\\"));
    EXPECT_FALSE(PathWithin("D:\\keep.txt", "C:\\"));
}

TEST(PathWithinTest, WhatDependsOnTheCurrentFolderOrNamesAStreamIsWithinNothing) {
    const Case cases[] = {
        {"..\\..\\keep.txt", "C:\\Game", false},
        {"keep.txt", "C:\\Game", false},
        {"Game\\keep.txt", "Game", false},
        {"C:Game\\keep.txt", "C:\\Game", false},  // relative to drive C's current folder
        {"\\Game\\keep.txt", "C:\\Game", false},   // relative to the current drive
        {"", "C:\\Game", false},
        {"C:\\Game\\keep.txt", "", false},
        {"C:\\Game\\keep.txt:hidden", "C:\\Game", false},
        {"\\\\?\\C:\\Game\\keep.txt", "C:\\Game", false},
        {"\\\\.\\C:\\Game\\keep.txt", "C:\\Game", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.within, PathWithin(c.path, c.folder)) << c.path << " in " << c.folder;
}

// MAX_PATH is 260 and counts the closing zero, so 259 characters fit and 260 do not.
TEST(PathWithinTest, APathMustFitInMaxPathAndIsNeverCut) {
    EXPECT_TRUE(PathWithin(PathOfLength(MAX_PATH - 1), "C:\\Game"));
    EXPECT_FALSE(PathWithin(PathOfLength(MAX_PATH), "C:\\Game"));
    // Cut to 259 characters this one would lie within C:\Game.
    std::string climbsOut = PathOfLength(MAX_PATH - 1) + "\\..\\..\\Victim\\keep.txt";
    // The first .. drops the filler and the second drops Game, which gives C:\Victim\keep.txt.
    EXPECT_FALSE(PathWithin(climbsOut, "C:\\Game"));
    EXPECT_FALSE(PathWithin("C:\\Game\\keep.txt", PathOfLength(MAX_PATH)));
}

} // namespace
