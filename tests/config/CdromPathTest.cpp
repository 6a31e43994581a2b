// The CD-ROM rule through the real drive list: a Wine drive mapped as a CD-ROM.
#include "GameFixture.h"

#include "WineDrives.h"

namespace {

TEST(CdromPath, MappedDriveGivesTheRoots) {
    ResetGameGlobals();
    const char* folder = getenv("TEST_BINARY_DIR");
    ASSERT_NE(folder, nullptr);
    // Take a letter no drive holds, so the list has exactly the new CD-ROM.
    char letter = 0;
    for (char c = 'r'; c <= 'y' && !letter; ++c) {
        char root[] = {static_cast<char>(c), ':', '\\', 0};
        if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR)
            letter = c;
    }
    ASSERT_NE(letter, 0);
    ASSERT_TRUE(winedrives::MapCdrom(letter, folder));

    InitializeCriticalSection(&g_driveListLock);
    DriveList drives;
    EnumDrives(drives);
    DeleteCriticalSection(&g_driveListLock);

    std::string expected;
    for (size_t i = 0; i < drives.size(); ++i)
        if (tolower(drives[i].root[0]) == letter) {
            g_cdDriveIndex = static_cast<int32_t>(i);
            expected = std::string(drives[i].root) + "Ombrelith Demo\\";
        }
    snprintf(g_exeFolder, sizeof g_exeFolder, "X:\\PROG\\");
    TextTable ini("=", "//");
    std::string text = "cdrom=" + std::to_string(g_cdDriveIndex) + "\n";
    ini.Parse(text.c_str(), static_cast<long>(text.size()));
    SettleRoots(ini, drives);
    winedrives::Unmap(letter);

    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(g_sourcePath, expected);
    EXPECT_EQ(g_commonPath, expected);
    EXPECT_EQ(g_dataPath, expected);
}

} // namespace
