// The copy worker on the demo disc in a real setup dialog, and the uninstall
// of what it made.
#include "CopyThreadControl.h"
#include "CopyWorker.h"
#include "InstallPlaces.h"
#include "Progress.h"
#include "ProgressPlace.h"
#include "SetupTestSupport.h"
#include "Uninstall.h"
#include "UninstallKey.h"
#include "Waiting.h"
#include "WineDrives.h"
#include "ShowSystemError.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string.h>

#include <commctrl.h>
#include <process.h>
#include <shlobj.h>

namespace {
using namespace setuptest;

const char kDisc = 'q';   // the demo disc, a CD-ROM drive
const char kTarget = 'y'; // an empty fixed drive to install on
const char kNoDrive = 'v'; // never mapped
const char kFullDisk = 'x'; // the build's full disk, a fixed drive

// Aborts the copy when the bar reaches this position (0: never).
int g_abortAtPercent = 0;
// The bar's own procedure, replaced by AbortingBar, which hands every message on to it.
WNDPROC g_barProcedure = nullptr;

// Runs on the dialog thread while the worker waits for the position to be set.
LRESULT CALLBACK AbortingBar(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A position is compared with >= so that a jump past the chosen percent still aborts. The flag
    // is set before the worker gets out of its send, so no further row begins.
    if (message == PBM_SETPOS && g_abortAtPercent && static_cast<int>(wParam) >= g_abortAtPercent)
        g_abortCopy = 1;
    // CallWindowProcA is needed because what SetWindowLongPtrA returned may be a handle rather
    // than a function that can be called directly.
    return CallWindowProcA(g_barProcedure, window, message, wParam, lParam);
}

// Holds the worker when the copy frame reports the count of copied rows, its
// last report before the shortcuts and records.
bool g_holdAfterRows = false;
WNDPROC g_frameProcedure = nullptr;
const char kFilesCopied[] = "Files copied: ";

// Runs on the dialog thread while the worker waits for the text to be set.
LRESULT CALLBACK HoldingFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SETTEXT carries the text in lParam. The compare leaves out the terminating null, so the
    // prefix matches whatever count follows.
    if (message == WM_SETTEXT && g_holdAfterRows &&
        strncmp(reinterpret_cast<const char*>(lParam), kFilesCopied, sizeof kFilesCopied - 1) == 0)
        PauseCopyThread(1, 1);
    // The text is still set while the gate is closed: the worker returns from its send first and
    // stops at the gate after it.
    return CallWindowProcA(g_frameProcedure, window, message, wParam, lParam);
}

// Stands in for the setup dialog's own procedure: it only adds the bar.
INT_PTR CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG)
        return FALSE;
    // Runs inside CreateDialogParamA, so both controls are hooked before a worker can send to
    // them.
    g_progressBar = testdialog::PlaceProgressBar(dialog);
    g_barProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(g_progressBar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AbortingBar)));
    g_frameProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        GetDlgItem(dialog, IDC_COPY_FRAME), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HoldingFrame)));
    return TRUE;
}

std::string ShellFolder(int csidl) {
    char path[MAX_PATH] = {};
    // FALSE asks for the path without making the folder; on failure the zeroed buffer gives an
    // empty string.
    SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE);
    return path;
}

// What a shell link holds: target, arguments, working folder, icon.
struct LinkContents {
    std::string path, arguments, folder, icon;
    // -1 tells a link that could not be read from one whose icon index is 0.
    int iconIndex = -1;
};

LinkContents ReadLink(const std::string& link) {
    LinkContents contents;
    // The shell link object needs COM on this thread; the matching CoUninitialize runs after both
    // interfaces are released.
    CoInitialize(nullptr);
    IShellLinkA* shellLink = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&shellLink)))) {
        IPersistFile* file = nullptr;
        WCHAR wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH);
        // The link is filled through a second interface of the same object, which takes a wide
        // path. If Load fails, file is already held, so its release stands outside this block.
        if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
            SUCCEEDED(file->Load(wide, STGM_READ))) {
            char text[MAX_PATH] = {};
            shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
            contents.path = text;
            // Emptied before each further call, so that one that fails yields an empty text
            // instead of the last one's.
            text[0] = 0;
            shellLink->GetArguments(text, MAX_PATH);
            contents.arguments = text;
            text[0] = 0;
            shellLink->GetWorkingDirectory(text, MAX_PATH);
            contents.folder = text;
            text[0] = 0;
            shellLink->GetIconLocation(text, MAX_PATH, &contents.iconIndex);
            contents.icon = text;
        }
        if (file)
            file->Release();
        shellLink->Release();
    }
    CoUninitialize();
    return contents;
}

// A registry value, read whole at whatever size it has; false when absent.
bool ReadValue(HKEY key, const wchar_t* name, DWORD& type, std::vector<BYTE>& data) {
    for (;;) {
        DWORD size = 0;
        if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            return false;
        data.resize(size);
        // size goes in as the room available and comes out as the bytes read; the resize below
        // drops the rest if the value has shrunk meanwhile.
        LONG read = RegQueryValueExW(key, name, nullptr, &type, data.data(), &size);
        if (read == ERROR_SUCCESS) {
            data.resize(size);
            return true;
        }
        if (read != ERROR_MORE_DATA) // else it grew in between: ask again
            return false;
    }
}

// Takes a value of a machine key away for a test and puts back what was
// there (or nothing) when it goes, whatever the test did in between.
class SetAsideValue {
public:
    SetAsideValue(const char* path, const wchar_t* name) : name(name) {
        // Writing below HKEY_LOCAL_MACHINE needs rights the process may lack. When the key does
        // not open, opened stays false and the destructor touches nothing.
        opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) == ERROR_SUCCESS;
        if (!opened)
            return;
        // The value must be read before it is deleted; had then tells an absent value from one
        // with no bytes.
        had = ReadValue(key, name, type, saved);
        RegDeleteValueW(key, name);
    }
    ~SetAsideValue() {
        if (!opened)
            return;
        // Written back with its saved type, since the same bytes under another type would be read
        // differently.
        if (had)
            RegSetValueExW(key, name, 0, type, saved.data(), static_cast<DWORD>(saved.size()));
        else
            RegDeleteValueW(key, name);
        RegCloseKey(key);
    }
    // A copy would restore the value and close the key a second time.
    SetAsideValue(const SetAsideValue&) = delete;
    SetAsideValue& operator=(const SetAsideValue&) = delete;

    bool Opened() const { return opened; }
    // What the value holds now; false when absent.
    bool Now(std::vector<BYTE>& data) const {
        DWORD nowType = 0;
        return opened && ReadValue(key, name, nowType, data);
    }

private:
    // The pointer is kept, not the text, so the name must outlive the guard, as a literal does.
    const wchar_t* name;
    HKEY key = nullptr;
    bool opened = false;
    bool had = false;
    DWORD type = 0;
    std::vector<BYTE> saved;
};

// The build's full disk mapped as a fixed drive: its install folder's
// game.exe, the first row's target, is the system's always-full device. What
// a copy leaves there goes with the guard; the device stays.
class FullDiskDrive {
public:
    FullDiskDrive() : mapped(winedrives::MapFixed(kFullDisk, (BinaryDir() + "/testwork/setup/full-disk").c_str())) {}
    ~FullDiskDrive() {
        // Left builds its whole list before anything is deleted, so the deletions do not disturb a
        // running search.
        for (const std::string& name : Left()) {
            const std::string path = std::string(kFolder) + name;
            // DeleteFileA refuses a read-only file, and files from the disc arrive read-only. When
            // it fails on a folder, RemoveTree takes over.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileA(path.c_str()))
                RemoveTree(path);
        }
        // Unmapped last, because the paths deleted above go through this drive.
        winedrives::Unmap(kFullDisk);
    }
    FullDiskDrive(const FullDiskDrive&) = delete;
    FullDiskDrive& operator=(const FullDiskDrive&) = delete;

    // Whether the device is there (the system gives no attributes for it).
    bool HasDevice() const {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((std::string(kFolder) + kDevice).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return false;
        FindClose(search);
        return true;
    }
    // What the install folder holds besides the device.
    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((std::string(kFolder) + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            const std::string name = found.cFileName;
            // The device's name is skipped here, which is also what keeps the destructor from
            // deleting it.
            if (name != "." && name != ".." && name != kDevice)
                names.push_back(name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return names;
    }
    // The drive letter repeats kFullDisk; the two must change together.
    static constexpr const char* kFolder = "X:\\Ombrelith Demo\\";
    static constexpr const char* kDevice = "game.exe";
    const bool mapped;
};

std::string ControlText(int id) {
    char text[MAX_PATH] = {};
    GetDlgItemTextA(g_mainDialog, id, text, MAX_PATH);
    return text;
}

// Each test changes g_installState as it needs, runs the worker and then reads the same state, the
// dialog and the drives. Plain tests use RunWorker, which makes and closes its own thread; a test
// that must hold the worker uses StartCopyThread, and TearDown ends that one. The test thread owns
// the dialog, so it has to dispatch messages whenever it waits.
class CopyWorkerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The progress bar's window class must be registered before a dialog places one; once per
        // suite is enough.
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
    }
    void SetUp() override {
        target = WorkFolder("target");
        // What a stopped run left is removed first, or making the folder would fail. The parent
        // may be there already, so its result is not checked.
        RemoveTree(WinPath(target));
        CreateDirectoryA(WinPath(WorkFolder("")).c_str(), nullptr);
        ASSERT_TRUE(CreateDirectoryA(WinPath(target).c_str(), nullptr));
        ASSERT_TRUE(winedrives::MapCdrom(kDisc, (BinaryDir() + "/disc").c_str()));
        ASSERT_TRUE(winedrives::MapFixed(kTarget, target.c_str()));
        group = ShellFolder(CSIDL_COMMON_PROGRAMS) + "\\Ombrelith Demo";

        ResetRecords();
        // The key lives in the registry, outside the folders cleared above, and one left over
        // would be taken for this test's.
        DeleteUninstallKey(1);
        g_setupIni.Parse(nullptr, 0);
        // The worker takes its orders from here; a test may change them until it starts the
        // worker.
        InstallState& s = g_installState;
        s.installType = kInstallDemo;
        // Both folders end in a backslash because file names are appended to them as they are.
        s.sourceFolder = "Q:\\Ombrelith Demo\\";
        s.installFolder = "Y:\\Ombrelith Demo\\";
        s.cdIndex = 0;
        s.cdFolder.clear();
        s.isNT = 1;
        g_setupExeName = "QVSetup.exe";
        g_abortAtPercent = 0;
        g_holdAfterRows = false;
        g_progressPos = 0;
        g_mainDialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SETUP), nullptr,
                                          TestDialogProc, 0);
        ASSERT_NE(g_mainDialog, nullptr);
    }
    void TearDown() override {
        // The worker goes first: it sends to the dialog, and would otherwise meet a destroyed
        // window.
        EndStartedWorker();
        DestroyWindow(g_mainDialog);
        g_mainDialog = nullptr;
        g_progressBar = nullptr;
        // The shortcuts lie in shell folders, not on the target drive, so clearing the drive
        // misses them. Their paths must be read before ResetRecords runs.
        for (const std::string& link : g_installState.linkPaths)
            if (!link.empty())
                DeleteFileA(link.c_str());
        RemoveTree(group);
        DeleteFileA(group.c_str()); // where a test put a file in its way
        DeleteUninstallKey(1);
        // The folder is removed by its real path once no drive leads to it.
        winedrives::Unmap(kTarget);
        winedrives::Unmap(kDisc);
        RemoveTree(WinPath(target));
        ResetRecords();
    }
    // Dispatches what the worker sends to the dialog until one of objects is
    // signalled; its index, or -1 when none is within waitMs.
    static int DispatchUntil(const std::vector<HANDLE>& objects, DWORD waitMs) {
        const DWORD count = static_cast<DWORD>(objects.size());
        const DWORD start = GetTickCount();
        // Each wait gets only the time that remains. The unsigned difference stays right even when
        // the tick count wraps to 0.
        for (DWORD spent = 0; spent < waitMs; spent = GetTickCount() - start) {
            // Wakes for a signalled object or for a message; with one object, 0 means the object
            // and 1 a message.
            DWORD woke = MsgWaitForMultipleObjects(count, objects.data(), FALSE, waitMs - spent, QS_ALLINPUT);
            MSG message;
            // The queue must be emptied, since the wait above wakes just for input it has not yet
            // seen. PeekMessageA also delivers what other threads send, which is how the worker's
            // sends return.
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
            // Tested after the dispatch, so messages that came with the signal are still handled.
            // A timeout or failure code is far above count and falls through to the loop.
            if (woke < WAIT_OBJECT_0 + count)
                return static_cast<int>(woke - WAIT_OBJECT_0);
        }
        return -1;
    }
    // Runs the worker to its end, dispatching what it sends to the dialog
    // meanwhile; one that does not end in time fails the test and is stopped.
    void RunWorker(int silent) {
        g_workerSilent = silent;
        HANDLE thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, CopyThreadProc, nullptr, 0, nullptr));
        ASSERT_NE(thread, nullptr);
        // A plain wait on the thread would deadlock: the worker waits for this thread to answer
        // its messages while this thread waits for it.
        if (DispatchUntil({thread}, kWorkerMs) != 0) {
            ADD_FAILURE() << "the copy worker did not end within " << kWorkerMs << " ms";
            TerminateThread(thread, 1);
        }
        CloseHandle(thread);
    }
    // Releases and ends a worker started with its gate (StartCopyThread),
    // and closes the gate's events.
    void EndStartedWorker() {
        if (g_copyThread) {
            // A worker held at the gate would never end, so the gate opens first.
            PauseCopyThread(1, 0);
            if (DispatchUntil({g_copyThread}, kWorkerMs) != 0)
                TerminateThread(g_copyThread, 1);
            CloseHandle(g_copyThread);
            g_copyThread = nullptr;
        }
        // The events go only after the thread, which may wait on them; setting them null lets a
        // second call pass them by.
        for (HANDLE* event : {&g_copyGate, &g_copyHeld}) {
            if (*event)
                CloseHandle(*event);
            *event = nullptr;
        }
    }
    static const DWORD kWorkerMs = 2 * testwait::kWaitMs;
    // Files and folders left on the target drive.
    int LeftOnTarget() {
        // Only the top level is counted, so a whole tree left behind counts as one.
        int left = 0;
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA("Y:\\*", &found);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..")
                ++left;
        } while (FindNextFileA(search, &found));
        FindClose(search);
        return left;
    }
    void ExpectNoRecords() {
        // Read from the state and not written out, so the check also fits tests that install
        // elsewhere.
        const std::string& folder = g_installState.installFolder;
        EXPECT_FALSE(Exists(folder + "qv.ini"));
        EXPECT_FALSE(Exists(folder + "Setup\\qvremove.hst"));
        EXPECT_NE(ReadUninstallKey(1), 0);
        for (int link = 0; link < kLinkCount; ++link)
            EXPECT_EQ(g_installState.linkMade[link], 0);
        EXPECT_FALSE(Exists(group));
    }
    std::string target, group;
    BoxRecorder boxes; // no box may wait for a user here
};

TEST_F(CopyWorkerTest, DemoInstallCopiesItsRowsAndUninstallRemovesEverything) {
    RunWorker(0);
    const InstallState& s = g_installState;
    EXPECT_EQ(boxes.Texts(), "");
    EXPECT_EQ(s.copiedFiles.size(), 222u);
    EXPECT_EQ(g_progressPos, 100);
    EXPECT_EQ(SendMessageA(g_progressBar, PBM_GETPOS, 0, 0), 100);
    EXPECT_TRUE(s.finished && s.iconCopied && s.treeCreated);
    EXPECT_FALSE(g_copyFailed);
    EXPECT_EQ(s.createdFolders.front(), "Y:\\Ombrelith Demo");
    EXPECT_EQ(ControlText(IDC_COPY_FRAME), "Files copied: 222");
    EXPECT_EQ(ControlText(IDC_FINAL_STATUS), "Ombrelith is installed");
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(g_mainDialog, IDC_FINAL_STATUS), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(ControlText(IDOK), "Close");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g_mainDialog, IDOK)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g_mainDialog, IDC_SHOW_README)));

    // Files arrive read-only from the disc and are left read-write.
    ASSERT_TRUE(IsReadOnly("Q:\\Ombrelith Demo\\ReadMe.txt"));
    int readOnly = 0;
    // copiedFiles holds row indices, so each goes through files to its path; the sum counts the
    // files still read-only.
    for (int32_t index : s.copiedFiles)
        readOnly += IsReadOnly(RowPath(s.installFolder, s.files[index], "EN"));
    EXPECT_EQ(readOnly, 0);
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\level1\\data\\EN\\voice\\0038.wav"));
    // This file belongs to the full install alone; here its row is skipped.
    EXPECT_FALSE(Exists("Y:\\Ombrelith Demo\\credits.4xm"));

    // The shortcuts, where Wine's shell keeps them.
    std::string desktop = ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY);
    EXPECT_EQ(s.linkPaths[kLinkDesktop], desktop + "\\Ombrelith Demo.lnk");
    EXPECT_EQ(s.linkPaths[kLinkGroup], group + "\\Ombrelith Demo.lnk");
    EXPECT_EQ(s.linkPaths[kLinkWeb], group + "\\www.example.com.url");
    EXPECT_EQ(s.linkPaths[kLinkUninstall], group + "\\Uninstall Ombrelith .lnk");
    for (int link = 0; link < kLinkCount; ++link) {
        EXPECT_TRUE(s.linkMade[link]);
        EXPECT_TRUE(Exists(s.linkPaths[link])) << s.linkPaths[link];
    }
    EXPECT_NE(ReadAll(s.linkPaths[kLinkWeb]).find("URL=https://www.example.com/ombrelith"), std::string::npos);
    struct Expected {
        int link;
        const char* path;
        const char* arguments;
    } expected[] = {
        {kLinkDesktop, "Y:\\Ombrelith Demo\\game.exe", ""},
        {kLinkGroup, "Y:\\Ombrelith Demo\\game.exe", ""},
        {kLinkUninstall, "Y:\\Ombrelith Demo\\Setup\\QVSetup.exe", "/u /s /a"},
    };
    for (const Expected& e : expected) {
        LinkContents link = ReadLink(s.linkPaths[e.link]);
        EXPECT_EQ(link.path, e.path) << e.link;
        EXPECT_EQ(link.arguments, e.arguments) << e.link;
        EXPECT_EQ(link.folder, "Y:\\Ombrelith Demo\\") << e.link;
        EXPECT_EQ(link.icon, "Y:\\Ombrelith Demo\\qvicon.ico") << e.link;
        EXPECT_EQ(link.iconIndex, 0) << e.link;
    }

    // The records of the installation.
    EXPECT_EQ(ReadAll("Y:\\Ombrelith Demo\\qv.ini"),
              "install=1\r\nsourcepath=Q:\\Ombrelith Demo\\\r\ncommonpath=Q:\\Ombrelith Demo\\\r\n");
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\Setup\\qvremove.hst"));
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\Setup\\QVSetup.exe"));
    EXPECT_EQ(s.gameFolder, "Y:\\Ombrelith Demo\\");

    // A silent uninstall shows only its final box and leaves nothing behind.
    std::vector<std::string> links(s.linkPaths, s.linkPaths + kLinkCount);
    EXPECT_EQ(Uninstall(1), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << boxes.Texts();
    EXPECT_EQ(boxes.Boxes()[0].text, "Uninstallation finished");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Ombrelith setup");
    EXPECT_EQ(LeftOnTarget(), 0);
    for (const std::string& link : links)
        EXPECT_FALSE(Exists(link)) << link;
    EXPECT_FALSE(Exists(group));
    EXPECT_EQ(ReadUninstallKey(1), -1);
    EXPECT_TRUE(s.copiedFiles.empty() && s.createdFolders.empty());
    EXPECT_EQ(s.rebootNeeded, 0);
}

TEST_F(CopyWorkerTest, AnUninstallShowsItsBoxesInOrder) {
    RunWorker(1);
    const InstallState& s = g_installState;
    ASSERT_EQ(s.copiedFiles.size(), 222u);
    ASSERT_EQ(std::count(s.createdFolders.begin(), s.createdFolders.end(), "Y:\\Ombrelith Demo\\Setup"), 1);
    // The copy ran silent and the recorder is cleared, so the four boxes come from the uninstall
    // alone.
    boxes.Clear();
    EXPECT_EQ(Uninstall(0), 0);
    const std::vector<Box> shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 4u) << boxes.Texts();
    EXPECT_EQ(shown[0].text, "Files removed: 222");
    EXPECT_EQ(shown[0].caption, "Uninstallation finished");
    EXPECT_EQ(shown[0].owner, g_mainDialog);
    EXPECT_EQ(shown[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    // The icon's own record names a file the rows already took away.
    EXPECT_EQ(shown[1].text.rfind("'DeleteFile' failed", 0), 0u) << shown[1].text;
    EXPECT_EQ(shown[1].owner, nullptr);
    // The rows made the "Setup" folder too: its own record removed it first.
    EXPECT_EQ(shown[2].text.rfind("'RemoveDirectory' failed", 0), 0u) << shown[2].text;
    EXPECT_EQ(shown[3].text, "Uninstallation finished");
    EXPECT_EQ(shown[3].caption, "Ombrelith setup");
    EXPECT_EQ(shown[3].owner, g_mainDialog);
    EXPECT_EQ(LeftOnTarget(), 0);
}

TEST_F(CopyWorkerTest, FullInstallCopiesEveryRow) {
    g_installState.installType = kInstallFull;
    RunWorker(1);
    EXPECT_EQ(boxes.Texts(), "");
    // The full type takes six rows more than the demo's 222, two of them checked below.
    EXPECT_EQ(g_installState.copiedFiles.size(), 228u);
    EXPECT_EQ(g_progressPos, 100);
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\credits.4xm"));
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\level1\\.unused"));
    EXPECT_EQ(Uninstall(1), 0);
    EXPECT_EQ(LeftOnTarget(), 0);
}

// Runs each failure twice, for 0 and 1: a silent copy must show no box, while its flags, records
// and dialog texts match the ones of a copy that is not silent.
class CopyWorkerModeTest : public CopyWorkerTest, public ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Silent, CopyWorkerModeTest, ::testing::Values(0, 1));

TEST_P(CopyWorkerModeTest, AMissingSourceFileIsReportedAndPassedOver) {
    const int silent = GetParam();
    // A copy of the disc in a writable folder, since a file has to be missing from it.
    std::string source = WinPath(WorkFolder("short-disc"));
    RemoveTree(source);
    CopyTree("Q:\\Ombrelith Demo", source);
    ASSERT_TRUE(DeleteFileA((source + "\\level1\\key.4xm").c_str()));
    g_installState.sourceFolder = source + "\\";

    RunWorker(silent);
    RemoveTree(source);
    const InstallState& s = g_installState;
    EXPECT_EQ(s.copiedFiles.size(), 221u);
    // 222 is the missing file's row index in the full list, not a count; it happens to equal the
    // demo's row total.
    EXPECT_EQ(std::count(s.copiedFiles.begin(), s.copiedFiles.end(), 222), 0);
    // 221 of 222 is 99.5 percent, cut to 99: a row passed over does not move the bar.
    EXPECT_EQ(g_progressPos, 99);
    ASSERT_EQ(boxes.Boxes().size(), silent ? 0u : 1u) << boxes.Texts();
    if (!silent) {
        EXPECT_EQ(boxes.Boxes()[0].text.rfind("Copy file for '" + source + "\\level1\\key.4xm' to "
                                              "'Y:\\Ombrelith Demo\\level1\\key.4xm' failed\n", 0), 0u)
            << boxes.Texts();
    }
    EXPECT_FALSE(g_copyFailed);
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(Uninstall(1), 0);
    EXPECT_EQ(LeftOnTarget(), 0);
}

TEST_P(CopyWorkerModeTest, AnInstallFolderThatCannotBeMadeFailsTheCopy) {
    const int silent = GetParam();
    // With no drive behind V: the folder cannot be made, and the copy ends before its first row.
    winedrives::Unmap(kNoDrive);
    g_installState.installFolder = "V:\\Ombrelith Demo\\";
    RunWorker(silent);
    const InstallState& s = g_installState;
    EXPECT_TRUE(g_copyFailed);
    EXPECT_TRUE(s.copiedFiles.empty());
    EXPECT_FALSE(s.finished);
    EXPECT_EQ(ControlText(IDC_FINAL_STATUS), "Error: 'CreateDirectory' failed");
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(g_mainDialog, IDC_FINAL_STATUS), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(ControlText(IDOK), "Close");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g_mainDialog, IDOK)));
    ASSERT_EQ(boxes.Boxes().size(), silent ? 0u : 1u) << boxes.Texts();
    if (!silent) {
        EXPECT_EQ(boxes.Boxes()[0].text.rfind("Error: 'CreateDirectory' failed", 0), 0u) << boxes.Texts();
    }
    ExpectNoRecords();
}

TEST_P(CopyWorkerModeTest, AFullDiskEndsTheCopy) {
    const int silent = GetParam();
    FullDiskDrive full;
    ASSERT_TRUE(full.mapped);
    ASSERT_TRUE(full.HasDevice()) << "no full device: configure the build again";
    ASSERT_TRUE(full.Left().empty());
    g_installState.installFolder = full.kFolder;
    RunWorker(silent);
    const InstallState& s = g_installState;
    EXPECT_TRUE(g_copyFailed);
    // The first row's target is the full device, so the copy stops at index 0; the folder left
    // empty shows that no later row was written.
    EXPECT_EQ(s.currentFile, 0);
    EXPECT_TRUE(s.copiedFiles.empty());
    EXPECT_FALSE(s.finished);
    EXPECT_TRUE(full.Left().empty()) << "copied after the full disk";
    EXPECT_EQ(ControlText(IDC_FINAL_STATUS), "Error: 'CopyFile' failed");
    EXPECT_TRUE(GetWindowLongA(GetDlgItem(g_mainDialog, IDC_FINAL_STATUS), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(ControlText(IDOK), "Close");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g_mainDialog, IDOK)));
    ASSERT_EQ(boxes.Boxes().size(), silent ? 0u : 1u) << boxes.Texts();
    if (!silent) {
        // Here the whole text is compared: it is composed with the same system words for
        // ERROR_DISK_FULL, with one more byte for the null.
        char expected[kSystemErrorMessageMax + 1];
        ComposeSystemErrorMessage(
            expected, "Copy file for 'Q:\\Ombrelith Demo\\game.exe' to 'X:\\Ombrelith Demo\\game.exe' failed",
            ERROR_DISK_FULL);
        EXPECT_EQ(boxes.Boxes()[0].text, expected);
    }
    ExpectNoRecords();
}

TEST_P(CopyWorkerModeTest, AProgramGroupThatCannotBeMadeFailsTheCopy) {
    const int silent = GetParam();
    ASSERT_FALSE(Exists(group));
    // A plain file with the group's name keeps the folder from being made.
    WriteAll(group, "in the way\n");
    ASSERT_TRUE(Exists(group));
    RunWorker(silent);
    const InstallState& s = g_installState;
    EXPECT_TRUE(g_copyFailed);
    // Both flags are set: finished tells that the rows are done, and the failure comes after them.
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(s.copiedFiles.size(), 222u);
    // A group the copy did not make must not be recorded, or the uninstall would try to remove it;
    // the file is still there at the end.
    EXPECT_EQ(std::count(s.createdFolders.begin(), s.createdFolders.end(), group), 0);
    // The desktop shortcut comes first; the rollback removes it.
    EXPECT_TRUE(s.linkMade[kLinkDesktop]);
    const std::string desktopLink = s.linkPaths[kLinkDesktop];
    EXPECT_TRUE(Exists(desktopLink)) << desktopLink;
    for (int link = kLinkGroup; link < kLinkCount; ++link)
        EXPECT_EQ(s.linkMade[link], 0) << link;
    EXPECT_FALSE(Exists("Y:\\Ombrelith Demo\\qv.ini"));
    EXPECT_FALSE(Exists("Y:\\Ombrelith Demo\\Setup\\qvremove.hst"));
    EXPECT_FALSE(installplaces::UninstallKeyExists());
    EXPECT_EQ(ControlText(IDOK), "Close");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(g_mainDialog, IDOK)));
    ASSERT_EQ(boxes.Boxes().size(), silent ? 0u : 1u) << boxes.Texts();
    if (!silent) {
        EXPECT_EQ(boxes.Boxes()[0].text.rfind("'CreateDirectory' failed\n", 0), 0u) << boxes.Texts();
    }

    // -1 because no uninstall key was written, yet the shortcut and files are removed from the
    // records in memory.
    EXPECT_EQ(Uninstall(1), -1);
    EXPECT_FALSE(Exists(desktopLink));
    EXPECT_EQ(ReadAll(group), "in the way\n");
    EXPECT_EQ(LeftOnTarget(), 0);
}

// Whether a folder of the layout is there before the copy.
class CopyWorkerFolderTest : public CopyWorkerTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(DataFolderThere, CopyWorkerFolderTest, ::testing::Bool());

TEST_P(CopyWorkerFolderTest, EachNewFolderIsRecordedOnceParentsFirst) {
    const bool dataThere = GetParam();
    if (dataThere) {
        ASSERT_TRUE(CreateDirectoryA("Y:\\Ombrelith Demo", nullptr));
        ASSERT_TRUE(CreateDirectoryA("Y:\\Ombrelith Demo\\data", nullptr));
    }
    RunWorker(1);
    const InstallState& s = g_installState;
    ASSERT_EQ(s.copiedFiles.size(), 222u);
    // The layout's folders in the order the rows first need them.
    struct Level {
        const char* folder;
        bool madeWithData; // made when "data" was there before
    } layout[] = {{"", false},
                  {"\\Setup", true},
                  {"\\data", false},
                  {"\\data\\AnimFrame", true},
                  {"\\data\\Sprites", true},
                  {"\\data\\EN", true},
                  {"\\data\\EN\\Sprites", true},
                  {"\\data\\EN\\Sprites\\Letters", true},
                  {"\\level1", true},
                  {"\\level1\\data", true},
                  {"\\level1\\data\\EN", true},
                  {"\\level1\\data\\EN\\voice", true}};
    // With the two folders there, the copy may record only what it adds: 10 of the 12 layout
    // folders plus the group, 11 in all instead of 13.
    std::vector<std::string> expected;
    for (const Level& level : layout) {
        if (!dataThere || level.madeWithData)
            expected.push_back(std::string("Y:\\Ombrelith Demo") + level.folder);
    }
    expected.push_back(group);
    EXPECT_EQ(s.createdFolders, expected);
    EXPECT_EQ(s.treeCreated, dataThere ? 0 : 1);
    EXPECT_EQ(Uninstall(1), 0);
    // EN was made by the copy and goes, even below a data folder that was there before.
    EXPECT_FALSE(Exists("Y:\\Ombrelith Demo\\data\\EN"));
}

TEST_F(CopyWorkerTest, AnAbortBeforeTheFirstRowWritesNoRecords) {
    // Installing below an existing folder: only the new level is recorded.
    ASSERT_TRUE(CreateDirectoryA("Y:\\Games", nullptr));
    g_installState.installFolder = "Y:\\Games\\Ombrelith Demo\\";
    // Set before the start, so the worker sees it at its first check, after the install folder is
    // made.
    g_abortCopy = 1;
    RunWorker(1);
    const InstallState& s = g_installState;
    EXPECT_EQ(s.treeCreated, 0);
    EXPECT_EQ(s.createdFolders, (std::vector<std::string>{"Y:\\Games\\Ombrelith Demo"}));
    EXPECT_TRUE(s.copiedFiles.empty());
    EXPECT_EQ(s.currentFile, 0);
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(ControlText(IDC_FINAL_STATUS), "Ombrelith is installed");
    EXPECT_EQ(ControlText(IDOK), "Close");
    ExpectNoRecords();

    // The rollback finds no key: it ends without its final boxes.
    boxes.Clear();
    EXPECT_EQ(Uninstall(1), -1);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts();
    EXPECT_FALSE(Exists("Y:\\Games\\Ombrelith Demo"));
    EXPECT_TRUE(Exists("Y:\\Games"));
}

TEST_F(CopyWorkerTest, AnAbortDuringTheCopyStopsBeforeTheNextRow) {
    // The bar shows whole percents: 22 rows are 9.9 and show 9, 23 are 10.36 and show 10, which
    // sets the flag.
    g_abortAtPercent = 10;
    RunWorker(1);
    const InstallState& s = g_installState;
    EXPECT_EQ(s.copiedFiles.size(), 23u); // the first count that makes 10 percent of 222
    EXPECT_TRUE(s.treeCreated);
    ExpectNoRecords();
    EXPECT_EQ(Uninstall(1), -1);
    EXPECT_EQ(LeftOnTarget(), 0);
}

TEST_F(CopyWorkerTest, AWorkerHeldAfterItsRowsMakesNoShortcutsOrRecordsUntilReleased) {
    g_holdAfterRows = true;
    // StartCopyThread makes the gate the hook closes; RunWorker starts the thread without one.
    ASSERT_TRUE(StartCopyThread(1));
    const InstallState& s = g_installState;
    const std::string desktopLink = ShellFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\Ombrelith Demo.lnk";
    // The held event is listed first, so 0 means held; 1 would mean that the worker ended without
    // stopping, and -1 that neither came in time.
    ASSERT_EQ(DispatchUntil({g_copyHeld, g_copyThread}, testwait::kWaitMs), 0)
        << "the worker was not held after its rows";
    EXPECT_TRUE(s.finished);
    EXPECT_EQ(s.copiedFiles.size(), 222u);
    for (int link = 0; link < kLinkCount; ++link)
        EXPECT_EQ(s.linkMade[link], 0) << link;
    EXPECT_FALSE(Exists(desktopLink));
    EXPECT_FALSE(Exists(group));
    EXPECT_FALSE(Exists("Y:\\Ombrelith Demo\\Setup\\qvremove.hst"));
    EXPECT_FALSE(Exists("Y:\\Ombrelith Demo\\qv.ini"));
    EXPECT_FALSE(installplaces::UninstallKeyExists());

    ASSERT_EQ(PauseCopyThread(1, 0), 0);
    // Messages must be dispatched here too, as the released worker still reports to the dialog.
    ASSERT_EQ(DispatchUntil({g_copyThread}, kWorkerMs), 0) << "the released worker did not end";
    EXPECT_TRUE(Exists(desktopLink));
    for (int link = 0; link < kLinkCount; ++link)
        EXPECT_TRUE(Exists(s.linkPaths[link])) << s.linkPaths[link];
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\Setup\\qvremove.hst"));
    EXPECT_TRUE(Exists("Y:\\Ombrelith Demo\\qv.ini"));
    EXPECT_TRUE(installplaces::UninstallKeyExists());
    EXPECT_FALSE(g_copyFailed);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Texts();
}

TEST_F(CopyWorkerTest, ALockedFileIsDeletedAtTheNextStart) {
    // The test sees only its own entries, and the machine keeps its own.
    SetAsideValue pending("System\\CurrentControlSet\\Control\\Session Manager", L"PendingFileRenameOperations");
    ASSERT_TRUE(pending.Opened());
    RunWorker(1);
    ASSERT_EQ(g_installState.copiedFiles.size(), 222u);

    const std::string locked = "Y:\\Ombrelith Demo\\ReadMe.txt";
    // The share mode leaves out FILE_SHARE_DELETE, so the file cannot be deleted while this handle
    // is open.
    HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(hold, INVALID_HANDLE_VALUE);
    // The pending entries hold short paths. They are asked for now because GetShortPathNameA fails
    // once a path is gone.
    char shortPath[MAX_PATH], shortFolder[MAX_PATH];
    GetShortPathNameA(locked.c_str(), shortPath, MAX_PATH);
    GetShortPathNameA("Y:\\Ombrelith Demo\\Setup", shortFolder, MAX_PATH);
    boxes.Clear();

    EXPECT_EQ(Uninstall(1), 0);
    // Closed before the checks, so that a failed assertion cannot leave the file locked for
    // TearDown.
    CloseHandle(hold);
    EXPECT_EQ(g_installState.rebootNeeded, 1);
    ASSERT_EQ(boxes.Boxes().size(), 2u) << boxes.Texts();
    EXPECT_EQ(boxes.Boxes()[1].text, "System needs reboot");
    EXPECT_EQ(boxes.Boxes()[1].caption, "Warning");
    EXPECT_TRUE(Exists(locked));

    std::vector<BYTE> now;
    ASSERT_TRUE(pending.Now(now)) << "nothing was scheduled";
    // The value is a list of texts with nulls between them, so its length is given; a plain
    // conversion would stop at the first null.
    std::wstring entries(reinterpret_cast<wchar_t*>(now.data()), now.size() / sizeof(wchar_t));
    WCHAR wideShort[MAX_PATH], wideFolder[MAX_PATH];
    MultiByteToWideChar(CP_ACP, 0, shortPath, -1, wideShort, MAX_PATH);
    MultiByteToWideChar(CP_ACP, 0, shortFolder, -1, wideFolder, MAX_PATH);
    // Pending operations run in order: the folder can only go after its file.
    size_t fileAt = entries.find(wideShort);
    // The added null ends the match with the entry, so a longer path below the same folder is not
    // taken for it.
    size_t folderAt = entries.find(std::wstring(wideFolder) + L'\0');
    ASSERT_NE(fileAt, std::wstring::npos);
    ASSERT_NE(folderAt, std::wstring::npos);
    EXPECT_LT(fileAt, folderAt);
}

} // namespace
