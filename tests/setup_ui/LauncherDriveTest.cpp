// The launcher of an installed game and the uninstall command.
#include "SetupDriver.h"

namespace setupdrive {
namespace {

TEST_F(SetupDriveTest, PlayStartsTheInstalledGameInItsFolder) {
    ASSERT_NO_FATAL_FAILURE(InstallThroughDialog());
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND launcher = dialogs::WaitForWindow(kTitle);
    ASSERT_NE(nullptr, launcher);
    EXPECT_EQ("Ombrelith is installed", dialogs::ControlText(launcher, IDC_INSTALLED_TEXT));
    EXPECT_EQ("Play Ombrelith", dialogs::ControlText(launcher, IDC_PLAY));
    // The trailing space is part of the message text.
    EXPECT_EQ("Uninstall Ombrelith ", dialogs::ControlText(launcher, IDC_UNINSTALL));
    EXPECT_EQ("Close", dialogs::ControlText(launcher, IDOK));
    dialogs::Click(launcher, IDC_PLAY);
    ASSERT_TRUE(Ended()); // the game it started too

    std::vector<std::string> lines = testprog::ReadLines(PlayLog());
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("", lines[2]) << "no arguments";
    // Compared without regard to case, as Windows treats paths.
    EXPECT_EQ(0, _stricmp(InstallFolder().c_str(), lines[0].c_str())) << lines[0];
    EXPECT_EQ(0, _stricmp((InstallFolder() + "\\game.exe").c_str(), lines[1].c_str())) << lines[1];
}

TEST_F(SetupDriveTest, LauncherUninstallAsksThenRemovesEverything) {
    ASSERT_NO_FATAL_FAILURE(InstallThroughDialog());
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND launcher = dialogs::WaitForWindow(kTitle);
    ASSERT_NE(nullptr, launcher);
    dialogs::Click(launcher, IDC_UNINSTALL);
    ASSERT_TRUE(Answer("Do you really want to Uninstall Ombrelith?", IDNO));
    // Lets the launcher handle the No first; otherwise its window could still be there merely
    // because nothing had happened yet.
    ASSERT_TRUE(dialogs::WaitForPostedMessages(launcher));
    ASSERT_TRUE(IsWindow(launcher)) << "No keeps the launcher";
    EXPECT_TRUE(UninstallKeyExists());

    dialogs::Click(launcher, IDC_UNINSTALL);
    ASSERT_TRUE(Answer("Do you really want to Uninstall Ombrelith?", IDYES));
    ASSERT_TRUE(Answer("Uninstallation finished", IDOK));
    ASSERT_TRUE(Ended());
    ExpectNothingInstalled();
}

// These are the arguments that the install stores in UninstallString: /a asks although /s is
// given. After No the run ends with the key in place, so the second start still has an install to
// remove.
TEST_F(SetupDriveTest, UninstallCommandAsksThenRemovesSilently) {
    ASSERT_NO_FATAL_FAILURE(InstallThroughDialog());
    ASSERT_NO_FATAL_FAILURE(Start("/u /s /a"));
    ASSERT_TRUE(Answer("Do you really want to Uninstall Ombrelith?", IDNO));
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(UninstallKeyExists());

    // Silent: only the final box, no count of removed files.
    ASSERT_NO_FATAL_FAILURE(Start("/u /s /a"));
    ASSERT_TRUE(Answer("Do you really want to Uninstall Ombrelith?", IDYES));
    ASSERT_TRUE(Answer("Uninstallation finished", IDOK));
    ASSERT_TRUE(Ended());
    ExpectNothingInstalled();
}

// Leaving out /a drops the question, but the final box appears even under /s.
TEST_F(SetupDriveTest, UninstallCommandWithoutAskRemovesSilentlyAtOnce) {
    ASSERT_NO_FATAL_FAILURE(InstallThroughDialog());
    ASSERT_NO_FATAL_FAILURE(Start("/u /s"));
    // The run's first box is the final one: no question, no count of removed files.
    EXPECT_EQ("Uninstallation finished", dialogs::Answer("Uninstallation finished", IDOK, process.id));
    ASSERT_TRUE(Ended());
    ExpectNothingInstalled();
}

// A bare capital U asks for an uninstall without the silent flag, so the quiet end comes from
// there being nothing installed.
TEST_F(SetupDriveTest, UninstallWithoutAnInstallEndsWithoutAWindow) {
    // Any window would hold the run until the time-out.
    ASSERT_NO_FATAL_FAILURE(Start("U"));
    EXPECT_TRUE(Ended(20000));
    ExpectNothingInstalled();
}

} // namespace
} // namespace setupdrive
