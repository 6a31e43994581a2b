// Drives the real QVSetup.exe as a user would: a disc folder with the setup
// program and a small copy of every file of its list, runs of the program,
// the steps of its dialog, and a check that nothing of an install is left.
#pragma once

#include "CopyThreadControl.h"
#include "DialogDriver.h"
#include "FileList.h"
#include "InstallPlaces.h"
#include "MessageTable.h"
#include "RunProgram.h"
#include "TestFiles.h"
#include "UninstallKey.h"
#include "resource.h"

#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

namespace setupdrive {

const char* const kTitle = installplaces::kSetupTitle;
using installplaces::DesktopShortcut;
using installplaces::Exists;
using installplaces::kGameTitle;
using installplaces::kLicenceTitle;
using installplaces::ProgramGroup;
using installplaces::SpecialFolder;
using installplaces::UninstallKeyExists;

inline void WriteFile(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD wrote = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(file);
}

// Creates every level of the folder that ends at the last backslash of path.
inline void MakeFoldersFor(const std::string& path) {
    for (size_t slash = path.find('\\', 3); slash != std::string::npos; slash = path.find('\\', slash + 1))
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
}

using testfiles::RemoveTree;

inline std::string UninstallValue(const char* name) {
    char value[MAX_PATH] = {};
    DWORD size = sizeof value - 1;
    RegGetValueA(HKEY_LOCAL_MACHINE, kUninstallKeyPath, name, RRF_RT_REG_SZ, nullptr, value, &size);
    return value;
}

// The language and type list entries of dialog 101.
inline std::vector<std::string> ComboEntries(HWND dialog, int id) {
    HWND list = GetDlgItem(dialog, id);
    std::vector<std::string> entries;
    LRESULT count = dialogs::Send(list, CB_GETCOUNT);
    for (LRESULT i = 0; i < count; ++i) {
        // Wide across processes: Wine hands the other process's text over as Unicode.
        wchar_t wide[256] = {};
        DWORD_PTR length = 0;
        EXPECT_TRUE(SendMessageTimeoutW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(wide), SMTO_ABORTIFHUNG,
                                        dialogs::kAnswerMs, &length))
            << "the list did not give entry " << i;
        char text[256] = {};
        WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        entries.push_back(text);
    }
    return entries;
}

// Waits until a control shows text; false on time-out.
inline bool WaitForControlText(HWND dialog, int id, const std::string& text, DWORD waitMs = dialogs::kDefaultWaitMs) {
    return dialogs::PollFor([&] { return dialogs::ControlText(dialog, id) == text; }, waitMs);
}

// The box with this message made by the thread of dialog, shown or still
// hidden; null when there is none.
inline HWND BoxOnThreadOf(HWND dialog, const std::string& message) {
    auto matches = [&](HWND window) { return window != dialog && dialogs::ControlText(window, 0xFFFF) == message; };
    return dialogs::FirstWindow(matches, GetWindowThreadProcessId(dialog, nullptr));
}

// Waits for a shown box with this message made by the thread of dialog; null on time-out.
inline HWND WaitForBoxOnThreadOf(HWND dialog, const std::string& message, DWORD waitMs = dialogs::kDefaultWaitMs) {
    return dialogs::PollFor(
        [&]() -> HWND {
            HWND box = BoxOnThreadOf(dialog, message);
            return box && IsWindowVisible(box) ? box : nullptr;
        },
        waitMs);
}

// A disc folder in the test's working folder, the install folder below it,
// and the runs of QVSetup.exe from that disc. Tear-down stops the run and
// removes whatever an install left.
class SetupDriveTest : public ::testing::Test {
protected:
    // The test's working folder (the current folder moves: the linked setup
    // code goes to its program's folder at start).
    static std::string Work() {
        return testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/testwork/setup_ui_drive");
    }
    static std::string Disc() { return Work() + "\\disc"; }
    static std::string Source() { return Disc() + "\\" + kGameTitle + "\\"; }
    static std::string SetupProgram() { return Disc() + "\\QVSetup.exe"; }
    // The folder a user types: two new levels, without a trailing backslash.
    static std::string InstallRoot() { return Work() + "\\install"; }
    static std::string InstallFolder() { return InstallRoot() + "\\Game"; }
    static std::string PlayLog() { return Work() + "\\play.log"; }

    static void SetUpTestSuite() {
        RemoveTree(Disc());
        CreateDirectoryA(Disc().c_str(), nullptr);
        ASSERT_TRUE(CopyFileA(testprog::BuiltProgram("QVSetup.exe").c_str(), SetupProgram().c_str(), FALSE));
        WriteFile(Disc() + "\\qvsetup.ini", "sourcepath=" + Source() + "\n");
        std::vector<FileEntry> files;
        AppendFileLists(files);
        for (const FileEntry& row : files) {
            std::string path = RowPath(Source(), row, "EN");
            MakeFoldersFor(path);
            WriteFile(path, std::string(row.name) + "\n");
        }
        ASSERT_TRUE(CopyFileA(testprog::BuiltProgram("setup_ui_fakegame.exe").c_str(),
                              (Source() + "game.exe").c_str(), FALSE));
        ASSERT_TRUE(CopyFileA(SetupProgram().c_str(), (Source() + "Setup\\QVSetup.exe").c_str(), FALSE));
    }

    void SetUp() override {
        Clean();
        ASSERT_FALSE(UninstallKeyExists()) << "an earlier install is still recorded";
    }

    void TearDown() override {
        if (process.handle)
            testprog::Wait(process, 0);
        Clean();
    }

    static void Clean() {
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKeyPath);
        DeleteFileA(DesktopShortcut().c_str());
        RemoveTree(ProgramGroup());
        RemoveTree(InstallRoot());
        DeleteFileA(InstallRoot().c_str()); // where a test made it a file
        DeleteFileA(PlayLog().c_str());
    }

    // Starts setupProgram with args, in its folder.
    void Start(const std::string& args = "") {
        const std::string folder = setupProgram.substr(0, setupProgram.rfind('\\') + 1);
        process = testprog::Start(setupProgram, args, folder, {{"SETUP_UI_PLAY_LOG", PlayLog()}});
        ASSERT_NE(nullptr, process.handle) << "QVSetup.exe did not start: error " << process.startError;
    }

    // Waits for the run, and what it started, to end by itself; false when
    // they had to be killed.
    bool Ended(DWORD waitMs = testprog::kRunTimeoutMs) {
        testprog::Result result = testprog::Wait(process, waitMs);
        return result.started && !result.timedOut && result.exitCode == 0;
    }

    // Answers a box of the run showing text; false when none came.
    bool Answer(const std::string& text, int button) {
        return !dialogs::Answer(text, button, process.id).empty();
    }

    // Waits until the run's copy worker waits at its closed gate; false on time-out.
    bool WorkerHeld() {
        const std::string name = CopyHeldEventName(process.id);
        return dialogs::PollFor([&] {
            HANDLE held = OpenEventA(SYNCHRONIZE, FALSE, name.c_str());
            const bool set = held && WaitForSingleObject(held, 0) == WAIT_OBJECT_0;
            if (held)
                CloseHandle(held);
            return set;
        });
    }

    // Accepts the licence and returns dialog 101 at step 0.
    HWND AcceptLicence() {
        HWND licence = dialogs::WaitForWindow(kLicenceTitle);
        EXPECT_NE(nullptr, licence) << "no licence dialog";
        if (!licence)
            return nullptr;
        dialogs::Click(licence, IDOK);
        HWND dialog = dialogs::WaitForWindow(kTitle);
        EXPECT_NE(nullptr, dialog) << "no setup dialog after the licence";
        return dialog;
    }

    // Language and Demo chosen, folder typed and confirmed: step 3.
    void ChooseUpToConfirmation(HWND dialog, const std::string& folder) {
        dialogs::Click(dialog, IDC_LANGUAGE_CONTINUE);
        ASSERT_TRUE(WaitEnabled(dialog, IDC_TYPE_CONTINUE));
        dialogs::Click(dialog, IDC_TYPE_CONTINUE);
        ASSERT_TRUE(WaitEnabled(dialog, IDC_FOLDER_CONTINUE));
        dialogs::Type(dialog, IDC_FOLDER_EDIT, folder.c_str());
        dialogs::Click(dialog, IDC_FOLDER_CONTINUE);
        ASSERT_TRUE(WaitEnabled(dialog, IDC_START_CONTINUE));
    }

    // Confirms step 3 and waits until the copy has ended (Exit reads Close).
    void CopyToTheEnd(HWND dialog) {
        dialogs::Click(dialog, IDC_START_CONTINUE);
        ASSERT_TRUE(Answer("Confirm start of copying files", IDYES));
        ASSERT_TRUE(WaitForControlText(dialog, IDOK, "Close"));
        ASSERT_TRUE(WaitEnabled(dialog, IDOK));
    }

    // A complete Demo install through the dialog, ReadMe not asked for.
    void InstallThroughDialog() {
        ASSERT_NO_FATAL_FAILURE(Start());
        HWND dialog = AcceptLicence();
        ASSERT_NE(nullptr, dialog);
        ChooseUpToConfirmation(dialog, InstallFolder());
        CopyToTheEnd(dialog);
        dialogs::SetCheck(dialog, IDC_SHOW_README, false);
        dialogs::Click(dialog, IDOK);
        ASSERT_TRUE(Ended());
        ASSERT_TRUE(UninstallKeyExists());
    }

    static bool WaitEnabled(HWND dialog, int id, DWORD waitMs = dialogs::kDefaultWaitMs) {
        return dialogs::PollFor([&] { return dialogs::IsEnabled(dialog, id); }, waitMs);
    }

    // Nothing of an install is left: no key, shortcuts, group or folders.
    static void ExpectNothingInstalled() {
        EXPECT_FALSE(UninstallKeyExists());
        EXPECT_FALSE(Exists(DesktopShortcut()));
        EXPECT_FALSE(Exists(ProgramGroup()));
        EXPECT_FALSE(Exists(InstallRoot()));
    }

    std::string setupProgram = SetupProgram(); // the program the runs start
    testprog::Process process;
};

} // namespace setupdrive
