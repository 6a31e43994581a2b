// The entry point's single-instance test, licence and administrator test.
#include "SetupDriver.h"

#include "ProgramFiles.h"

namespace setupdrive {
namespace {

// A start made while the setup dialog is open must end by itself and restore that dialog.
// Minimising the dialog first makes the effect visible through IsIconic.
TEST_F(SetupDriveTest, SecondStartBringsTheFirstForwardAndEnds) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    // Asynchronous: the dialog's thread does it, and a hung one holds no test.
    ShowWindowAsync(dialog, SW_MINIMIZE);
    ASSERT_TRUE(dialogs::PollFor([&] { return IsIconic(dialog) != FALSE; })) << "the dialog was not minimised";

    // A second run that opened a dialog of its own would stay up and be reported as timed out.
    testprog::Result second = testprog::Run(SetupProgram(), "", Disc(), {});
    EXPECT_TRUE(second.started && !second.timedOut);
    EXPECT_TRUE(dialogs::PollFor([&] { return !IsIconic(dialog); })) << "the first run was not brought forward";
    EXPECT_TRUE(IsWindow(dialog));

    dialogs::Click(dialog, IDOK);
    ASSERT_TRUE(Answer("Terminate?", IDYES));
    EXPECT_TRUE(Ended());
}

// Both ways of refusing, the Exit button and closing the window, must leave nothing behind. The
// parent of the default install folder is checked, and so is the TEST folder, which the
// administrator test makes and removes before the licence appears.
TEST_F(SetupDriveTest, RefusedLicenceEndsWithoutAnyChange) {
    char programFiles[MAX_PATH];
    ASSERT_EQ(0, GetProgramFilesDir(programFiles));
    const std::string defaultParent = std::string(programFiles) + "\\Halvenmoor";
    struct Way {
        const char* name;
        bool close;
    } ways[] = {{"Exit", false}, {"closed", true}};
    for (const Way& way : ways) {
        ASSERT_NO_FATAL_FAILURE(Start());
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
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND licence = dialogs::WaitForWindow(kLicenceTitle);
    ASSERT_NE(nullptr, licence);
    HWND text = GetDlgItem(licence, IDC_LICENCE_TEXT);
    // EM_GETSEL packs the start and end of the selection into one value, so 0 means that both are
    // 0. It is polled because the window can be found before its start-up is complete.
    EXPECT_TRUE(dialogs::PollFor([&] { return dialogs::Send(text, EM_GETSEL) == 0; }))
        << "caret at the start, nothing selected";
    EXPECT_EQ(0, dialogs::Send(text, EM_GETFIRSTVISIBLELINE));
    // The title line ends at its own line break, not where the edit wraps.
    const LRESULT title = static_cast<LRESULT>(strlen("OMBRELITH DEMO - SOFTWARE LICENCE AGREEMENT"));
    EXPECT_EQ(title, dialogs::Send(text, EM_LINELENGTH));
    // The title has 43 characters, so after its CR and LF the second line starts at index 45.
    EXPECT_EQ(title + 2, dialogs::Send(text, EM_LINEINDEX, 1));
    dialogs::Click(licence, IDCANCEL);
    EXPECT_TRUE(Ended());
}

// Creating the test folder fails because the name is taken, and removing it fails too, so the
// administrator test answers no. That refusal comes before the licence, whose window must not
// appear.
TEST_F(SetupDriveTest, WithoutTheRightToMakeAFolderOnlyTheRefusalShows) {
    // A file in the place of the test folder cannot be removed as a folder.
    char programFiles[MAX_PATH];
    ASSERT_EQ(0, GetProgramFilesDir(programFiles));
    const std::string blocker = std::string(programFiles) + "\\TEST";
    WriteFile(blocker, "");
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND box = dialogs::WaitForDialogWithText("You need administrative privileges to start this program.", process.id);
    EXPECT_NE(nullptr, box);
    EXPECT_EQ(nullptr, FindWindowA(nullptr, kLicenceTitle));
    if (box) {
        EXPECT_EQ("Warning", dialogs::Text(box));
        dialogs::Click(box, IDOK);
    }
    EXPECT_TRUE(Ended());
    // The blocking file would make later starts refuse as well. The checks from the box onwards
    // are EXPECTs, which do not leave the test, so a failed one does not skip this line.
    DeleteFileA(blocker.c_str());
}

} // namespace
} // namespace setupdrive
