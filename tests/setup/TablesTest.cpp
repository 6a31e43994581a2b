/*
 * Checks the setup's built-in tables against fixed numbers and texts: the messages in their
 * language columns, the languages and install types on offer, the file rows with the paths built
 * from them, and the window rows of the dialog's steps. The tests look at g_messages and
 * g_installState as start-up left them. The step-row test alone changes the state, and it empties
 * its row again. A row added to or taken out of a table shifts the indices and counts used here.
 */
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string.h>

namespace {

TEST(MessageTableTest, HoldsEveryRowInFiveLanguages) {
    // Rows are picked by number further down, so a table of another length ends the test here.
    ASSERT_EQ(g_messages.size(), 51u);
    for (size_t row = 0; row < g_messages.size(); ++row) {
        for (int column = 0; column < kLanguageColumns; ++column) {
            // Fatal, because strlen on the next line cannot take a null pointer.
            ASSERT_NE(g_messages[row][column], nullptr) << row;
            // Compares two truths, so it fails when another row is empty and also when row 23
            // holds text.
            EXPECT_EQ(strlen(g_messages[row][column]) == 0, row == 23) << row << " " << column;
        }
    }
    EXPECT_STREQ(MessageText(0), "Ombrelith setup");
    EXPECT_STREQ(MessageText(21), "Uninstall Ombrelith ");
    EXPECT_STREQ(MessageText(46), "Ombrelith Demo");
    EXPECT_STREQ(MessageText(48), "Files copied: %d");
    // \361 is octal for byte 0xF1, the n with a tilde in the Western ANSI code page. An octal
    // escape ends after three digits, so the "o" stays a letter.
    const char* names[] = {"English", "Francais", "Deutsch", "Italiano", "Espa\361ol"};
    const char* codes[] = {"EN", "FR", "DE", "IT", "SP"};
    for (int column = 0; column < kLanguageColumns; ++column) {
        EXPECT_STREQ(g_messages[49][column], names[column]);
        EXPECT_STREQ(g_messages[50][column], codes[column]);
        // The title names the folders on the disc and on the disk: one spelling.
        EXPECT_STREQ(g_messages[46][column], "Ombrelith Demo") << column;
    }
}

TEST(InstallStateTest, OffersItsOwnLanguageAndThreeTypes) {
    ASSERT_EQ(g_installState.languages.size(), 1u);
    EXPECT_STREQ(g_installState.languages[0].code, "EN");
    EXPECT_STREQ(g_installState.languages[0].name, "English");
    ASSERT_EQ(g_installState.typeNames.size(), 3u);
    // Entry 0 exists too, but the dialog lists just these two, so a position in its list is one
    // less than the install type.
    EXPECT_EQ(g_installState.typeNames[1], "Demo (30 Mb)");
    EXPECT_EQ(g_installState.typeNames[2], "Full (655 Mb)");
    EXPECT_EQ(g_installState.stepRows.size(), 5u);
}

TEST(FileListTest, HoldsTheRowsOfEachInstallType) {
    const std::vector<FileEntry>& files = g_installState.files;
    ASSERT_EQ(files.size(), 228u);
    std::vector<int> notDemo;
    for (int i = 0; i < 228; ++i) {
        // A row is copied when its minType does not exceed the chosen type, so the six collected
        // here are left out of a Demo install: 228 - 6 = 222 rows.
        if (files[i].minType > kInstallDemo)
            notDemo.push_back(i);
        EXPECT_LE(files[i].minType, kInstallFull);
    }
    EXPECT_EQ(notDemo, (std::vector<int>{3, 9, 224, 225, 226, 227}));
    EXPECT_EQ(files[0].minType, 0);
    EXPECT_EQ(files[12].minType, 0);

    // Every row has its own path but the four that name the same file.
    std::set<std::string> paths;
    for (const FileEntry& row : files)
        paths.insert(RowPath("R\\", row, "EN"));
    // Four rows sharing one path add a single entry to the set: 228 - 3 = 225.
    EXPECT_EQ(paths.size(), 225u);
}

TEST(FileListTest, BuildsEachRowsPathBelowARoot) {
    // Many indices sit where one folder's rows end and the next begin, such as 78 and 79 or 99 and
    // 100, so a row slipped into the wrong run shows up. Letter case counts as well.
    struct Case {
        int index;
        const char* path;
    } cases[] = {
        {0, "R\\game.exe"},
        {8, "R\\qvicon.ico"},
        {12, "R\\Setup\\QVSetup.exe"},
        {13, "R\\data\\arrow.tga"},
        {28, "R\\data\\b_back3.tga"},
        {78, "R\\data\\window1.tga"},
        {79, "R\\data\\AnimFrame\\Frame0001TranspSmall.tga"},
        {93, "R\\data\\Sprites\\cursor_tool.tga"},
        {94, "R\\data\\EN\\items.txt"},
        {99, "R\\data\\EN\\Sprites\\Letters\\text_orlaine2.tga"},
        {100, "R\\level1\\8smash3.wav"},
        {140, "R\\level1\\i_wood.tga"},
        {154, "R\\level1\\script.lst"},
        {162, "R\\level1\\warpab.tst"},
        {163, "R\\level1\\warpAB.vr"},
        {195, "R\\level1\\warpce.vr"},
        {198, "R\\level1\\data\\EN\\msgs.txt"},
        {199, "R\\level1\\data\\EN\\voice\\0003.wav"},
        {221, "R\\level1\\data\\EN\\voice\\0038.wav"},
        {223, "R\\level1\\safe.4xm"},
        {227, "R\\level1\\.unused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowPath("R\\", g_installState.files[c.index], "EN"), c.path) << c.index;
}

TEST(StepRowsTest, EnableAndDisableARowAndRefuseMissingRows) {
    HWND windows[2];
    for (HWND& window : windows) {
        // Created disabled, so that the enabled state checked below has to come from
        // EnableStepRow.
        window = CreateWindowA("STATIC", "", WS_POPUP | WS_DISABLED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(g_installState.AddStepControl(4, window), 0);
    }
    EXPECT_EQ(g_installState.EnableStepRow(4, 1), 0);
    EXPECT_TRUE(IsWindowEnabled(windows[0]) && IsWindowEnabled(windows[1]));
    EXPECT_EQ(g_installState.EnableStepRow(4, 0), 0);
    EXPECT_FALSE(IsWindowEnabled(windows[0]) || IsWindowEnabled(windows[1]));

    // With five rows, 4 is the last valid index; 5 and -1 lie just outside. The size check below
    // shows that row 4 did not take the refused window either.
    EXPECT_EQ(g_installState.AddStepControl(5, windows[0]), -1);
    EXPECT_EQ(g_installState.EnableStepRow(5, 1), -1);
    EXPECT_EQ(g_installState.AddStepControl(-1, windows[0]), -1);
    EXPECT_EQ(g_installState.stepRows[4].size(), 2u);
    // Emptied before the windows go, so that the global state keeps no handles of destroyed
    // windows.
    g_installState.stepRows[4].clear();
    for (HWND window : windows)
        DestroyWindow(window);
}

} // namespace
