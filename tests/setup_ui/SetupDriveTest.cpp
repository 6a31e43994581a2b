// The setup dialog 101 driven through a whole install, and its exits.
#include "SetupDriver.h"

#include <fstream>

namespace setupdrive {
namespace {

// The file in text mode: line ends read as "\n".
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Makes the stand-in game the program that opens ".txt" files while alive
// (machine-wide: Wine reads no per-user classes); the earlier class comes back.
class TextViewer {
public:
    // Saves the default value of the .txt key before replacing it. The flag hadClass keeps "no
    // value" apart from an empty one, since the destructor treats the two differently.
    TextViewer() {
        char previous[MAX_PATH] = {};
        DWORD size = sizeof previous;
        hadClass = RegGetValueA(HKEY_LOCAL_MACHINE, kExtensionKey, nullptr, RRF_RT_REG_SZ, nullptr, previous, &size) ==
                   ERROR_SUCCESS;
        previousClass = previous;
        const std::string command = "\"" + testprog::BuiltProgram("setup_ui_fakegame.exe") + "\" \"%1\"";
        SetDefault(kExtensionKey, kClass);
        SetDefault(kCommandKey, command);
    }
    // With an earlier class, just the default value is put back, so other contents of the .txt key
    // stay. Without one, the whole key goes.
    ~TextViewer() {
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, kClassKey);
        if (hadClass)
            SetDefault(kExtensionKey, previousClass);
        else
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, kExtensionKey);
    }

private:
    static void SetDefault(const char* key, const std::string& value) {
        // A null value name sets the key's default value. The size passed for a REG_SZ has to
        // include the terminator.
        RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, nullptr, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
    }
    static constexpr const char* kExtensionKey = "Software\\Classes\\.txt";
    static constexpr const char* kClass = "SetupUiTest.Text";
    static constexpr const char* kClassKey = "Software\\Classes\\SetupUiTest.Text";
    static constexpr const char* kCommandKey = "Software\\Classes\\SetupUiTest.Text\\shell\\open\\command";
    bool hadClass = false;
    std::string previousClass;
};

// A file held open without sharing, so that no copy can read it, until
// released or the test ends.
class HeldFile {
public:
    // Share mode 0 makes every other attempt to open the file fail while this handle is open. If
    // the open itself fails, Held() is false, which a test has to check, or its expected copy
    // failure never comes.
    explicit HeldFile(const std::string& path)
        : handle(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldFile() { Release(); }
    // A copy would close the same handle a second time.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    bool Held() const { return handle != INVALID_HANDLE_VALUE; }
    void Release() {
        if (Held())
            CloseHandle(handle);
        // Marks the handle as gone, so that the destructor does nothing after an early Release.
        handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle;
};

// Walks through the dialog with its defaults and then compares the results on disk, in the
// registry and in the shortcuts. The viewer is set up before the start and outlives the run,
// because the ReadMe is opened at the very end.
TEST_F(SetupDriveTest, FullInstallAsAUserDoesIt) {
    TextViewer viewer;
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);

    EXPECT_EQ((std::vector<std::string>{"English"}), ComboEntries(dialog, IDC_LANGUAGE_LIST));
    EXPECT_EQ(0, dialogs::Send(GetDlgItem(dialog, IDC_LANGUAGE_LIST), CB_GETCURSEL));
    // The list leaves out type 0, so its first entry stands for install type 1, the number found
    // in qv.ini below.
    EXPECT_EQ((std::vector<std::string>{"Demo (30 Mb)", "Full (655 Mb)"}), ComboEntries(dialog, IDC_TYPE_LIST));
    EXPECT_EQ(0, dialogs::Send(GetDlgItem(dialog, IDC_TYPE_LIST), CB_GETCURSEL));
    EXPECT_TRUE(dialogs::IsEnabled(dialog, IDC_LANGUAGE_CONTINUE));
    // Just the first step is open at the start; each Continue button opens the next one.
    for (int id : {IDC_TYPE_CONTINUE, IDC_FOLDER_CONTINUE, IDC_BROWSE, IDC_START_CONTINUE, IDC_SHOW_README})
        EXPECT_FALSE(dialogs::IsEnabled(dialog, id)) << id;
    EXPECT_EQ("Choose language", dialogs::ControlText(dialog, IDC_LANGUAGE_FRAME));
    EXPECT_EQ("Exit", dialogs::ControlText(dialog, IDOK));
    // The box is ticked from the start, although it stays disabled until the copy has ended.
    EXPECT_EQ(BST_CHECKED, dialogs::Send(GetDlgItem(dialog, IDC_SHOW_README), BM_GETCHECK));

    ChooseUpToConfirmation(dialog, InstallFolder());
    EXPECT_FALSE(dialogs::IsEnabled(dialog, IDC_FOLDER_CONTINUE));
    CopyToTheEnd(dialog);
    // Only the copy's row is left enabled, its bar full.
    for (int id : {IDC_LANGUAGE_LIST, IDC_LANGUAGE_CONTINUE, IDC_TYPE_LIST, IDC_TYPE_CONTINUE, IDC_FOLDER_EDIT,
                   IDC_BROWSE, IDC_FOLDER_CONTINUE, IDC_START_TEXT, IDC_START_CONTINUE})
        EXPECT_FALSE(dialogs::IsEnabled(dialog, id)) << id;
    // The bar is found by its window class instead of a control number.
    HWND bar = FindWindowExA(dialog, nullptr, "msctls_progress32", nullptr);
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(IsWindowEnabled(bar));
    EXPECT_EQ(100, dialogs::Send(bar, PBM_GETPOS));
    EXPECT_EQ("Files copied: 222", dialogs::ControlText(dialog, IDC_COPY_FRAME));
    EXPECT_EQ("Ombrelith is installed", dialogs::ControlText(dialog, IDC_FINAL_STATUS));
    EXPECT_TRUE(dialogs::IsEnabled(dialog, IDC_SHOW_README));
    dialogs::Click(dialog, IDOK); // Close, ReadMe ticked
    ASSERT_TRUE(Ended());

    const std::string folder = InstallFolder() + "\\";
    std::vector<FileEntry> files;
    AppendFileLists(files);
    int present = 0;
    for (const FileEntry& row : files)
        present += Exists(RowPath(folder, row, "EN"));
    // Counts rows, not distinct paths. Of the 228 rows, the six above the Demo type are not
    // installed, which leaves 222, the same number as in the dialog's text.
    EXPECT_EQ(222, present);
    // The ten characters are "install=1" and its line end, so a value such as 10 would not pass.
    EXPECT_EQ("install=1\n", ReadText(folder + "qv.ini").substr(0, 10));
    EXPECT_NE(std::string::npos, ReadText(folder + "qv.ini").find("sourcepath=" + Source() + "\n"));
    EXPECT_TRUE(Exists(folder + "Setup\\qvremove.hst"));
    EXPECT_EQ("Ombrelith Demo", UninstallValue("DisplayName"));
    EXPECT_EQ(folder + "Setup\\QVSetup.exe /u /s /a", UninstallValue("UninstallString"));
    EXPECT_EQ(folder, UninstallValue("gamexepath"));
    EXPECT_TRUE(Exists(DesktopShortcut()));
    EXPECT_TRUE(Exists(ProgramGroup() + "\\Ombrelith Demo.lnk"));
    // The space before ".lnk" comes from the message text "Uninstall Ombrelith ", which ends in
    // one.
    EXPECT_TRUE(Exists(ProgramGroup() + "\\Uninstall Ombrelith .lnk"));

    // The ticked box opened the installed ReadMe (its viewer has ended with the run).
    std::vector<std::string> lines = testprog::ReadLines(PlayLog());
    ASSERT_EQ(3u, lines.size());
    EXPECT_NE(std::string::npos, lines[2].find(folder + "ReadMe.txt")) << lines[2];
}

TEST_F(SetupDriveTest, EmptyListsAreRefusedWithTheirBoxes) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    // Position -1 clears the selection of the list.
    dialogs::SelectComboEntry(dialog, IDC_LANGUAGE_LIST, -1);
    dialogs::Click(dialog, IDC_LANGUAGE_CONTINUE);
    EXPECT_TRUE(Answer("Please select language", IDOK));
    // The refusal must leave the step open, so that the user can choose and try again.
    EXPECT_TRUE(dialogs::IsEnabled(dialog, IDC_LANGUAGE_CONTINUE));
    dialogs::SelectComboEntry(dialog, IDC_LANGUAGE_LIST, 0);
    dialogs::Click(dialog, IDC_LANGUAGE_CONTINUE);
    ASSERT_TRUE(WaitEnabled(dialog, IDC_TYPE_CONTINUE));
    // No type selected is refused, never taken for the Low type.
    dialogs::SelectComboEntry(dialog, IDC_TYPE_LIST, -1);
    // The list reports an empty selection as -1. As its entries start at type 1, adding one would
    // give 0, which is a valid index into the type names.
    dialogs::Click(dialog, IDC_TYPE_CONTINUE);
    EXPECT_TRUE(Answer("Please select installation type", IDOK));
    EXPECT_TRUE(dialogs::IsEnabled(dialog, IDC_TYPE_CONTINUE));
    dialogs::Click(dialog, IDOK);
    EXPECT_TRUE(Answer("Terminate?", IDYES));
    EXPECT_TRUE(Ended());
}

// Cancel must leave the folder field as it was, and OK must put the chooser's current folder
// there. The dialog is taken only as far as the folder step, so nothing is copied.
TEST_F(SetupDriveTest, FolderChooserGivesTheFolderOfItsOk) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    dialogs::Click(dialog, IDC_LANGUAGE_CONTINUE);
    ASSERT_TRUE(WaitEnabled(dialog, IDC_TYPE_CONTINUE));
    dialogs::Click(dialog, IDC_TYPE_CONTINUE);
    ASSERT_TRUE(WaitEnabled(dialog, IDC_BROWSE));
    const std::string before = dialogs::ControlText(dialog, IDC_FOLDER_EDIT);

    dialogs::Click(dialog, IDC_BROWSE);
    HWND chooser = dialogs::WaitForWindow("Choose a directory");
    ASSERT_NE(nullptr, chooser);
    EXPECT_EQ("Directories", dialogs::ControlText(chooser, 1092));
    EXPECT_EQ("Drives", dialogs::ControlText(chooser, 1091));
    // This field exists but is hidden from the user.
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(chooser, 1152)));
    dialogs::Click(chooser, IDCANCEL);
    ASSERT_TRUE(dialogs::WaitForWindowGone("Choose a directory"));
    EXPECT_EQ(before, dialogs::ControlText(dialog, IDC_FOLDER_EDIT));

    // The default folder does not exist, so the chooser opens in the setup's folder.
    dialogs::Click(dialog, IDC_BROWSE);
    chooser = dialogs::WaitForWindow("Choose a directory");
    ASSERT_NE(nullptr, chooser);
    // Text in the hidden field must not reach the result: the folder comes back as the setup's own
    // folder, without "other.name".
    dialogs::Type(chooser, 1152, "other.name");
    dialogs::Click(chooser, IDOK);
    ASSERT_TRUE(dialogs::WaitForWindowGone("Choose a directory"));
    EXPECT_EQ(0, _stricmp(Disc().c_str(), dialogs::ControlText(dialog, IDC_FOLDER_EDIT).c_str()))
        << dialogs::ControlText(dialog, IDC_FOLDER_EDIT);

    dialogs::Click(dialog, IDOK);
    EXPECT_TRUE(Answer("Terminate?", IDYES));
    EXPECT_TRUE(Ended());
}

// Follows two exits during one copy: the first is answered No and the worker goes on, the second
// Yes and the install is rolled back. The held files make the timing certain, since the worker
// cannot get past either one until the test presses its box.
TEST_F(SetupDriveTest, ExitWhileCopyingHoldsTheWorkerAndYesRollsBack) {
    // Two source files held open stop the worker in a copy-failure box each,
    // so that Exit comes while it copies.
    HeldFile first(Source() + "data\\b_back.tga");
    HeldFile second(Source() + "data\\b_back3.tga");
    // If either file could not be held, its failure box would not come and the waits below would
    // have nothing to find.
    ASSERT_TRUE(first.Held() && second.Held());
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    ChooseUpToConfirmation(dialog, InstallFolder());
    dialogs::Click(dialog, IDC_START_CONTINUE);
    ASSERT_TRUE(Answer("Confirm start of copying files", IDYES));
    // The text up to the closing quote tells b_back.tga from b_back3.tga.
    HWND copyBox = dialogs::WaitForDialogWithText("b_back.tga' to", process.id);
    ASSERT_NE(nullptr, copyBox);
    first.Release();

    // While the question is open the worker, its box answered, stops at its
    // gate before the next row: it would reach the second held file at once.
    dialogs::Click(dialog, IDOK);
    // The worker's box and the question are open at the same time in one process, so the question
    // is looked for on the dialog's own thread.
    HWND question = WaitForBoxOnThreadOf(dialog, "Terminate?");
    ASSERT_NE(nullptr, question);
    // Pressed only after the question is up, so the gate is already closed when the worker comes
    // to its next row.
    ASSERT_TRUE(dialogs::Press(copyBox, IDOK));
    ASSERT_TRUE(WorkerHeld()) << "the worker went on while the question was open";
    // A time-out of 0 is enough, as the worker is already known to stand at the gate.
    EXPECT_EQ(nullptr, dialogs::WaitForDialogWithText("b_back3.tga' to", process.id, 0));
    ASSERT_TRUE(dialogs::Press(question, IDNO));
    copyBox = dialogs::WaitForDialogWithText("b_back3.tga' to", process.id);
    ASSERT_NE(nullptr, copyBox) << "No lets the worker go on";
    // The worker's second box stays open after this, which keeps the worker busy through the next
    // exit.
    second.Release();
    EXPECT_EQ("Exit", dialogs::ControlText(dialog, IDOK));

    dialogs::Click(dialog, IDOK);
    question = WaitForBoxOnThreadOf(dialog, "Terminate?");
    ASSERT_NE(nullptr, question);
    ASSERT_TRUE(dialogs::Press(question, IDYES));
    // While the dialog waits for the worker, Exit and closing start no second
    // exit: once the dialog has taken both, no new question is open.
    dialogs::Click(dialog, IDOK);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    // Confirms that both messages have been handled, without which the check for a second question
    // would prove nothing.
    ASSERT_TRUE(dialogs::WaitForPostedMessages(dialog)) << "the dialog took no messages while stopping";
    question = BoxOnThreadOf(dialog, "Terminate?");
    EXPECT_EQ(nullptr, question) << "asked again while stopping";
    // An unexpected question is answered No, so that the run can still go on to its end.
    if (question)
        dialogs::Press(question, IDNO);
    // The worker stops once its box is answered.
    ASSERT_TRUE(dialogs::Press(copyBox, IDOK));
    ASSERT_TRUE(Ended());
    ExpectNothingInstalled();
}

// The worker fails at its first folder, and the dialog's button turns to Close as after a good
// copy. Pressing it must report the error and undo the install without opening the ReadMe,
// although the box is ticked.
TEST_F(SetupDriveTest, ExitAfterAFailedCopyRollsBackAndOpensNoReadMe) {
    TextViewer viewer;
    // A plain file where the install folder's parent must be made.
    WriteFile(InstallRoot(), "");
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    // Shows that the ReadMe stays closed because of the failure and not because of an unticked
    // box.
    EXPECT_EQ(BST_CHECKED, dialogs::Send(GetDlgItem(dialog, IDC_SHOW_README), BM_GETCHECK));
    ChooseUpToConfirmation(dialog, InstallFolder());
    dialogs::Click(dialog, IDC_START_CONTINUE);
    ASSERT_TRUE(Answer("Confirm start of copying files", IDYES));
    ASSERT_TRUE(Answer("Error: 'CreateDirectory' failed", IDOK));
    // The worker reports its end from another thread, so the text and the state of the button are
    // waited for.
    ASSERT_TRUE(WaitForControlText(dialog, IDOK, "Close"));
    ASSERT_TRUE(WaitEnabled(dialog, IDOK));
    EXPECT_EQ("Error: 'CreateDirectory' failed", dialogs::ControlText(dialog, IDC_FINAL_STATUS));

    dialogs::Click(dialog, IDOK);
    // Column 0 of a message row is English, the language chosen in the dialog.
    ASSERT_TRUE(Answer(MessageTable[kMsgFinishedWithError][0], IDOK));
    ASSERT_TRUE(Ended());
    EXPECT_FALSE(UninstallKeyExists());
    EXPECT_FALSE(Exists(DesktopShortcut()));
    EXPECT_FALSE(Exists(ProgramGroup()));
    const DWORD root = GetFileAttributesA(InstallRoot().c_str());
    // An attribute value without the directory bit shows that the rollback left the plain file
    // alone and put no folder in its place.
    EXPECT_TRUE(root != INVALID_FILE_ATTRIBUTES && !(root & FILE_ATTRIBUTE_DIRECTORY)) << "the blocking file stays";
    // A viewer the run started has ended with it, its log written.
    EXPECT_FALSE(Exists(PlayLog())) << "a ReadMe was opened";
}

// Until copying starts, the setup has put nothing into the chosen folder, so an exit must not run
// the rollback there. The two files would be lost if it did, as they bear the names it deletes.
TEST_F(SetupDriveTest, ExitBeforeCopyingLeavesTheChosenFolderAsItWas) {
    // A folder that holds files of the names a rollback deletes.
    const std::string folder = InstallRoot() + "\\Existing";
    MakeFoldersFor(folder + "\\Setup\\");
    WriteFile(folder + "\\qv.ini", "mine\n");
    WriteFile(folder + "\\Setup\\qvremove.hst", "mine\n");
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    ChooseUpToConfirmation(dialog, folder);

    dialogs::Click(dialog, IDOK);
    ASSERT_TRUE(Answer("Terminate?", IDNO));
    // No returns to the same step with the copy still ready to start.
    EXPECT_TRUE(dialogs::IsEnabled(dialog, IDC_START_CONTINUE));
    dialogs::Click(dialog, IDOK);
    ASSERT_TRUE(Answer("Terminate?", IDYES));
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(Exists(folder + "\\qv.ini"));
    EXPECT_TRUE(Exists(folder + "\\Setup\\qvremove.hst"));
    EXPECT_FALSE(UninstallKeyExists());
}

// After a finished copy, closing the window keeps the install but skips the ReadMe, which only the
// Close button opens. No question may come either, since an open box would keep the run from
// ending.
TEST_F(SetupDriveTest, ClosingByTheTitleBarAfterTheCopyOpensNoReadMe) {
    // Without the viewer, a ReadMe opened by mistake would leave no log and go unnoticed.
    TextViewer viewer;
    ASSERT_NO_FATAL_FAILURE(Start());
    HWND dialog = AcceptLicence();
    ASSERT_NE(nullptr, dialog);
    ChooseUpToConfirmation(dialog, InstallFolder());
    CopyToTheEnd(dialog);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Ended());
    EXPECT_TRUE(UninstallKeyExists());
    EXPECT_FALSE(Exists(PlayLog())) << "a ReadMe was opened";
}

} // namespace
} // namespace setupdrive
