// The entry point's single-instance test, licence and administrator test.
#include "SetupDriver.h"

#include "ProgramFiles.h"

namespace setupdrive {
namespace {

TEST_F(SetupDriveTest, SecondStartBringsTheFirstForwardAndEnds) {
    Start();
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    ShowWindow(dialog, SW_MINIMIZE);
    for (int wait = 0; wait < 100 && !IsIconic(dialog); ++wait)
        Sleep(20);
    ASSERT_TRUE(IsIconic(dialog));

    testprog::Result second = testprog::Run(SetupProgram(), "", Disc(), {}, 20000);
    EXPECT_TRUE(second.started && !second.timedOut);
    for (int wait = 0; wait < 100 && IsIconic(dialog); ++wait)
        Sleep(20);
    EXPECT_FALSE(IsIconic(dialog));
    EXPECT_TRUE(IsWindow(dialog));

    dialogs::Click(dialog, IDOK);
    ASSERT_TRUE(Answer("Terminate?", IDYES));
    EXPECT_TRUE(Ended());
}

TEST_F(SetupDriveTest, RefusedLicenceEndsWithoutAnyChange) {
    char programFiles[MAX_PATH];
    ASSERT_EQ(0, GetProgramFilesDir(programFiles));
    const std::string defaultParent = std::string(programFiles) + "\\Halvenmoor";
    struct Way {
        const char* name;
        bool close;
    } ways[] = {{"Exit", false}, {"closed", true}};
    for (const Way& way : ways) {
        Start();
        HWND licence = dialogs::WaitForWindow(kLicenceTitle);
        ASSERT_NE(nullptr, licence) << way.name;
        EXPECT_EQ(0u, dialogs::ControlText(licence, IDC_LICENCE_TEXT).find("OMBRELITH DEMO")) << way.name;
        if (way.close)
            PostMessageA(licence, WM_CLOSE, 0, 0);
        else
            dialogs::Click(licence, IDCANCEL);
        EXPECT_TRUE(Ended()) << way.name;
        EXPECT_EQ(nullptr, FindWindowA(nullptr, kTitle)) << way.name;
        EXPECT_FALSE(Exists(defaultParent)) << way.name;
        EXPECT_FALSE(Exists(std::string(programFiles) + "\\TEST")) << way.name;
        ExpectNothingInstalled();
    }
}

TEST_F(SetupDriveTest, LicenceShowsFromItsFirstLine) {
    Start();
    HWND licence = dialogs::WaitForWindow(kLicenceTitle);
    ASSERT_NE(nullptr, licence);
    HWND text = GetDlgItem(licence, IDC_LICENCE_TEXT);
    DWORD start = GetTickCount();
    while (SendMessageA(text, EM_GETSEL, 0, 0) != 0 && GetTickCount() - start < 5000)
        Sleep(20);
    EXPECT_EQ(0, SendMessageA(text, EM_GETSEL, 0, 0)) << "caret at the start, nothing selected";
    EXPECT_EQ(0, SendMessageA(text, EM_GETFIRSTVISIBLELINE, 0, 0));
    // The title line ends at its own line break, not where the edit wraps.
    const LRESULT title = static_cast<LRESULT>(strlen("OMBRELITH DEMO - SOFTWARE LICENCE AGREEMENT"));
    EXPECT_EQ(title, SendMessageA(text, EM_LINELENGTH, 0, 0));
    EXPECT_EQ(title + 2, SendMessageA(text, EM_LINEINDEX, 1, 0));
    dialogs::Click(licence, IDCANCEL);
    EXPECT_TRUE(Ended());
}

TEST_F(SetupDriveTest, WithoutTheRightToMakeAFolderOnlyTheRefusalShows) {
    // A file in the place of the test folder cannot be removed as a folder.
    char programFiles[MAX_PATH];
    ASSERT_EQ(0, GetProgramFilesDir(programFiles));
    const std::string blocker = std::string(programFiles) + "\\TEST";
    WriteFile(blocker, "");
    Start();
    HWND box = dialogs::WaitForDialogWithText("You need administrative privileges to start this program.", process.id);
    EXPECT_NE(nullptr, box);
    EXPECT_EQ(nullptr, FindWindowA(nullptr, kLicenceTitle));
    if (box) {
        EXPECT_EQ("Warning", dialogs::Text(box));
        dialogs::Click(box, IDOK);
    }
    EXPECT_TRUE(Ended());
    DeleteFileA(blocker.c_str());
}

} // namespace
} // namespace setupdrive
