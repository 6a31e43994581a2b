// The uninstall command on a history file that names what the setup did not
// make, and on an install in which the game has been played.
#include "SetupDriver.h"

#include "HistoryFile.h"
#include "SetupGlobals.h"
#include "WineDrives.h"

namespace setupdrive {
namespace {

const char kSessionManager[] = "System\\CurrentControlSet\\Control\\Session Manager";
const wchar_t kPendingRenames[] = L"PendingFileRenameOperations";

// A registry value read whole: its buffer is sized by the query.
struct RegistryValue {
    bool present = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    bool operator==(const RegistryValue& other) const {
        return present == other.present && type == other.type && data == other.data;
    }
};

RegistryValue ReadPendingRenames() {
    RegistryValue value;
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return value;
    DWORD size = 0;
    LONG result = RegQueryValueExW(key, kPendingRenames, nullptr, &value.type, nullptr, &size);
    while (result == ERROR_SUCCESS || result == ERROR_MORE_DATA) {
        value.data.resize(size);
        result = RegQueryValueExW(key, kPendingRenames, nullptr, &value.type, value.data.data(), &size);
        if (result == ERROR_SUCCESS) {
            value.data.resize(size);
            value.present = true;
            break;
        }
    }
    RegCloseKey(key);
    return value;
}

// Puts the renames scheduled for the next start back as they were.
class PendingRenamesGuard {
public:
    ~PendingRenamesGuard() {
        HKEY key;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSessionManager, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
            return;
        if (saved.present)
            RegSetValueExW(key, kPendingRenames, 0, saved.type, saved.data.data(),
                           static_cast<DWORD>(saved.data.size()));
        else
            RegDeleteValueW(key, kPendingRenames);
        RegCloseKey(key);
    }
    bool Unchanged() const { return ReadPendingRenames() == saved; }

private:
    RegistryValue saved = ReadPendingRenames();
};

// A drive letter mapped to a Unix folder for the life of the guard.
class DriveGuard {
public:
    DriveGuard(char letter, const std::string& unixFolder, bool cdrom) : letter(letter) {
        CreateDirectoryA(testprog::WindowsPath(unixFolder).c_str(), nullptr);
        mapped = cdrom ? winedrives::MapCdrom(letter, unixFolder.c_str())
                       : winedrives::MapFixed(letter, unixFolder.c_str());
    }
    ~DriveGuard() { winedrives::Unmap(letter); }
    bool mapped;

private:
    char letter;
};

// Files and folders made by a test, removed (read-only or not) with the guard.
class MadeFiles {
public:
    ~MadeFiles() {
        for (auto made = paths.rbegin(); made != paths.rend(); ++made) {
            SetFileAttributesA(made->c_str(), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileA(made->c_str()))
                RemoveDirectoryA(made->c_str());
        }
    }
    // Makes a folder that did not exist; false when it was there.
    bool Folder(const std::string& path, DWORD attributes = 0) {
        if (!CreateDirectoryA(path.c_str(), nullptr))
            return false;
        paths.push_back(path);
        return !attributes || SetFileAttributesA(path.c_str(), attributes);
    }
    // Makes a file that did not exist; false when it was there.
    bool File(const std::string& path, DWORD attributes = 0) {
        if (Exists(path))
            return false;
        WriteFile(path, "kept\n");
        paths.push_back(path);
        return Exists(path) && (!attributes || SetFileAttributesA(path.c_str(), attributes));
    }

private:
    std::vector<std::string> paths;
};

// Removes, when the guard ends, the folders of a list that did not exist when
// it began, last first (only if they are empty then).
class NewFolders {
public:
    explicit NewFolders(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) {
            if (!Exists(folder))
                created.push_back(folder);
        }
    }
    ~NewFolders() {
        for (auto folder = created.rbegin(); folder != created.rend(); ++folder)
            RemoveDirectoryA(folder->c_str());
    }

private:
    std::vector<std::string> created;
};

// An install's history file read into the test process's install state, to
// be changed and written back; the state's lists are emptied at the end.
class HistoryEdit {
public:
    explicit HistoryEdit(const std::string& installFolder) {
        g_installState.installFolder = installFolder + "\\";
        read = ReadHistoryFile(1);
    }
    ~HistoryEdit() {
        InstallState& s = g_installState;
        s.createdFolders.clear();
        s.copiedFiles.clear();
        for (std::string& link : s.linkPaths)
            link.clear();
    }
    int Write() { return WriteHistoryFile(1); }
    int read;
};

using Links = std::vector<std::string>; // the four shortcut paths of a history file

Links Real(const Links& real) {
    return real;
}

// Each of the setup's own shortcuts named in the record of the next one.
Links RealShifted(const Links& real) {
    Links shifted(real.begin() + 1, real.end());
    shifted.push_back(real.front());
    return shifted;
}

Links RealInCapitals(const Links& real) {
    Links capitals = real;
    for (std::string& link : capitals)
        CharUpperBuffA(&link[0], static_cast<DWORD>(link.size()));
    return capitals;
}

std::string UnixBuildFolder(const std::string& below) {
    return std::string(getenv("TEST_BINARY_DIR")) + "/" + below;
}

const char kOtherDrive = 'w';
// The run ends at once after its final box.
const DWORD kEndAfterBoxMs = 10000;
// A few headless frames of the installed game.
const DWORD kGameRunMs = 30000;

TEST_F(SetupDriveTest, AHistoryFileCannotMakeTheUninstallRemoveWhatTheSetupDidNotMake) {
    const std::string other = std::string(1, kOtherDrive) + ":\\";
    const std::string parent = InstallFolder() + "\\..\\"; // as written in the history
    const std::string relative = "..\\..\\";              // from the setup's own folder
    const std::string desktop = SpecialFolder(CSIDL_COMMON_DESKTOPDIRECTORY) + "\\";
    const std::string programs = SpecialFolder(CSIDL_COMMON_PROGRAMS) + "\\";
    const std::string sibling = InstallFolder() + "2\\"; // the install folder's name and more
    // A file of each type and an empty folder in each place, all named in the
    // history file: the folders as created folders, the files by the cases.
    const struct Place {
        std::string written, actual;
        DWORD attributes;
    } places[] = {
        {"C:\\Victim\\", "C:\\Victim\\", 0},
        {"C:\\Victim\\readonly-", "C:\\Victim\\readonly-", FILE_ATTRIBUTE_READONLY},
        {parent, InstallRoot() + "\\", 0},
        {relative, Disc() + "\\..\\..\\", 0},
        {other, other, 0},
        {sibling, sibling, 0},
        {desktop, desktop, 0},
        {programs, programs, 0},
    };
    const std::string group = ProgramGroup() + "\\";
    // The four shortcut paths of each case: given, or made from the real ones
    // of the install; whether the case makes the given ones as shortcuts of
    // others, and whether the real ones go.
    const struct LinkCase {
        const char* name;
        Links links;
        Links (*fromReal)(const Links&);
        bool makeThem, realGo;
    } cases[] = {
        {"shortcuts outside",
         {"C:\\Victim\\readonly-keep.lnk", parent + "keep.lnk", relative + "keep.lnk", other + "keep.url"},
         nullptr, false, false},
        {"wrong type or place",
         {desktop + "keep.txt", programs + "keep.lnk", sibling + "keep.lnk", "C:\\Victim\\keep.url"}, nullptr,
         false, false},
        {"others' shortcuts beside the own ones",
         {desktop + "Another Game.lnk", group + "Another Game.lnk", group + "Publisher news.url",
          desktop + "Publisher news.url"},
         nullptr, true, false},
        {"own shortcuts, each in another's record", {}, RealShifted, false, false},
        {"own shortcuts in capitals", {}, RealInCapitals, false, true},
        {"own shortcuts", {}, Real, false, true},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        ASSERT_NO_FATAL_FAILURE(InstallThroughDialog());

        PendingRenamesGuard renames;
        DriveGuard otherDrive(kOtherDrive, UnixBuildFolder("testwork/setup_ui_drive/otherdrive"), false);
        ASSERT_TRUE(otherDrive.mapped);
        MadeFiles made;
        ASSERT_TRUE(made.Folder("C:\\Victim")) << "C:\\Victim was there before the test";
        ASSERT_TRUE(made.Folder(sibling));
        HistoryEdit history(InstallFolder());
        ASSERT_EQ(0, history.read);
        InstallState& s = g_installState;
        const Links real(s.linkPaths, s.linkPaths + kLinkCount);
        std::vector<std::string> kept;
        for (const Place& place : places) {
            for (const char* name : {"keep.lnk", "keep.url", "keep.txt"}) {
                ASSERT_TRUE(made.File(place.actual + name, place.attributes)) << place.actual + name;
                kept.push_back(place.actual + name);
            }
            ASSERT_TRUE(made.Folder(place.actual + "keep", place.attributes)) << place.actual;
            kept.push_back(place.actual + "keep");
            s.createdFolders.push_back(place.written + "keep");
        }
        const Links links = c.fromReal ? c.fromReal(real) : c.links;
        for (int link = 0; link < kLinkCount; ++link) {
            s.linkPaths[link] = links[link];
            if (c.makeThem) {
                ASSERT_TRUE(made.File(links[link])) << links[link];
                kept.push_back(links[link]);
            }
        }
        ASSERT_EQ(0, history.Write());

        Start("/u /s");
        EXPECT_EQ("Uninstallation finished", dialogs::Answer("Uninstallation finished", IDOK, process.id));
        EXPECT_TRUE(Ended(kEndAfterBoxMs)) << "a box after the final one (System needs reboot?) held the run";

        for (const std::string& path : kept)
            EXPECT_TRUE(Exists(path)) << path;
        EXPECT_TRUE(renames.Unchanged()) << "something was scheduled for deletion at the next start";
        EXPECT_FALSE(UninstallKeyExists());
        EXPECT_FALSE(Exists(InstallFolder()));
        for (const std::string& link : real)
            EXPECT_EQ(!c.realGo, Exists(link)) << link;
        EXPECT_EQ(!c.realGo, Exists(ProgramGroup()));
    }
}

// The demo disc, with the real game, as the setup's CD-ROM.
class DiscInstallTest : public SetupDriveTest {
protected:
    void SetUp() override {
        SetupDriveTest::SetUp();
        ASSERT_TRUE(disc.mapped);
        setupProgram = std::string(1, kDiscDrive) + ":\\QVSetup.exe";
    }
    static const char kDiscDrive = 'q';
    DriveGuard disc{kDiscDrive, UnixBuildFolder("disc"), true};
};

// Names in a folder, for a readable failure.
std::string Listing(const std::string& folder) {
    std::string names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        names += std::string(found.cFileName) + " ";
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

TEST_F(DiscInstallTest, AnUninstallAfterAPlayedGameRemovesTheInstallFolder) {
    ASSERT_NO_FATAL_FAILURE(InstallThroughDialog());
    // The game makes its save folder; its temporary files go to a folder of the test.
    NewFolders saves({"C:\\OMBRL", "C:\\OMBRL\\data"});
    const std::string temp = Work() + "\\temp";
    RemoveTree(temp);
    ASSERT_TRUE(CreateDirectoryA(temp.c_str(), nullptr));
    // As the launcher starts it: in the install folder, without arguments.
    testprog::Result game =
        testprog::Run(InstallFolder() + "\\game.exe", "", InstallFolder(),
                      {{"PANORAMA_HEADLESS", "1"}, {"PANORAMA_MAX_FRAMES", "10"}, {"TEMP", temp}, {"TMP", temp}},
                      kGameRunMs);
    EXPECT_TRUE(game.started && !game.timedOut);
    EXPECT_EQ(0u, game.exitCode);

    Start("/u /s");
    EXPECT_EQ("Uninstallation finished", dialogs::Answer("Uninstallation finished", IDOK, process.id));
    EXPECT_TRUE(Ended(kEndAfterBoxMs));
    EXPECT_FALSE(Exists(InstallFolder())) << "left behind: " << Listing(InstallFolder());
    ExpectNothingInstalled();
}

} // namespace
} // namespace setupdrive
