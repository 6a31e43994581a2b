// Test helper: the demo disc (build/disc) mapped as a CD-ROM drive and
// QVSetup.exe started from it as a user starts it: an install through the
// setup dialog, then the launcher's Play and Uninstall. The game that Play
// starts inherits the engine's test environment (headless, trace, timed
// input, frame limit), so its trace shows where it read what. Tear-down puts
// the Wine prefix back as it was: the drive, the uninstall key, shortcuts,
// the install and the game's save folder.
#pragma once

#include "DialogDriver.h"
#include "DiscFiles.h"
#include "InstallPlaces.h"
#include "RunProgram.h"
#include "TestFiles.h"
#include "UninstallKey.h"
#include "WineDrives.h"
#include "core/LetterSprites.h"
#include "timers/GaugeState.h"
#include "resource.h"

#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace discinstall {

using installplaces::DesktopShortcut;
using installplaces::Exists;
using installplaces::kLicenceTitle;
using installplaces::kSetupTitle;
using installplaces::ProgramGroup;
using installplaces::SpecialFolder;
using installplaces::UninstallKeyExists;

// The game's save folder on the NT platform; the uninstall leaves it.
const char kSaveRoot[] = "C:\\OMBRL";
// Wine's record of each drive letter's type.
const char kWineDrivesKey[] = "Software\\Wine\\Drives";
// A whole disc copied, on a busy machine too.
const DWORD kCopyWaitMs = 60000;
// A run of the installed game up to its frame limit (a walkthrough session
// takes a few thousand frames), and the launcher that started it.
const DWORD kGameRunMs = 180000;

enum InstallType { kDemo = 1, kFull = 2 };

inline const char* TypeName(int type) {
    return type == kDemo ? "Demo" : "Full";
}

// A registry text value as it was when the guard began, put back when it ends.
class SavedRegistryValue {
public:
    SavedRegistryValue(const char* key, const std::string& name) : key(key), name(name) {
        char value[MAX_PATH] = {};
        DWORD size = sizeof value;
        present = RegGetValueA(HKEY_LOCAL_MACHINE, key, name.c_str(), RRF_RT_REG_SZ, nullptr, value, &size) ==
                  ERROR_SUCCESS;
        saved = value;
    }
    ~SavedRegistryValue() {
        if (present)
            RegSetKeyValueA(HKEY_LOCAL_MACHINE, key, name.c_str(), REG_SZ, saved.c_str(),
                            static_cast<DWORD>(saved.size() + 1));
        else
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, key, name.c_str());
    }
    SavedRegistryValue(const SavedRegistryValue&) = delete;
    SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;

private:
    const char* key;
    std::string name;
    bool present = false;
    std::string saved;
};

// A drive letter that no drive holds; 0 when none of r to y is free.
inline char FreeDriveLetter() {
    for (char c = 'r'; c <= 'y'; ++c) {
        const char root[] = {c, ':', '\\', 0};
        if (GetDriveTypeA(root) == DRIVE_NO_ROOT_DIR)
            return c;
    }
    return 0;
}

// The demo disc mapped as a CD-ROM drive while the guard lives; the letter's
// Wine registry entry comes back as it was.
class DiscDrive {
public:
    DiscDrive() : letter(FreeDriveLetter()), driveType(kWineDrivesKey, std::string(1, letter) + ":") {
        mapped = letter && winedrives::MapCdrom(letter, disc::UnixRoot().c_str());
    }
    ~DiscDrive() {
        if (mapped)
            winedrives::Unmap(letter);
    }
    DiscDrive(const DiscDrive&) = delete;
    DiscDrive& operator=(const DiscDrive&) = delete;

    bool Mapped() const { return mapped; }
    // The drive's root without its backslash ("R:").
    std::string Root() const { return std::string(1, static_cast<char>(toupper(letter))) + ":"; }

private:
    char letter;
    SavedRegistryValue driveType;
    bool mapped = false;
};

// Whatever an install and the installed game leave in the prefix, removed
// when the guard ends: the uninstall key, the shortcuts, the install folder's
// tree. The game's save folder is emptied while the guard lives, so that every
// slot starts empty, and holds again exactly what it held when the guard ends.
class InstallLeftovers {
public:
    explicit InstallLeftovers(const std::string& installRoot)
        : installRoot(installRoot), saveRootWasThere(Exists(kSaveRoot)) {
        std::vector<std::string> files;
        testfiles::ListTree(kSaveRoot, "", files, &savedFolders);
        for (const std::string& file : files) {
            savedFiles[file] = testfiles::ReadWholeFile(SavePath(file));
            SetFileAttributesA(SavePath(file).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(SavePath(file).c_str());
        }
    }
    ~InstallLeftovers() {
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKeyPath);
        DeleteFileA(DesktopShortcut().c_str());
        testfiles::RemoveTree(ProgramGroup());
        testfiles::RemoveTree(installRoot);
        if (!saveRootWasThere) {
            testfiles::RemoveTree(kSaveRoot);
            return;
        }
        std::vector<std::string> files, folders;
        testfiles::ListTree(kSaveRoot, "", files, &folders);
        for (const std::string& file : files) {
            SetFileAttributesA(SavePath(file).c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(SavePath(file).c_str());
        }
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
            if (std::find(savedFolders.begin(), savedFolders.end(), *folder) == savedFolders.end())
                RemoveDirectoryA(SavePath(*folder).c_str());
        for (const std::string& folder : savedFolders)
            CreateDirectoryA(SavePath(folder).c_str(), nullptr);
        for (const auto& file : savedFiles)
            std::ofstream(SavePath(file.first), std::ios::binary) << file.second;
    }
    InstallLeftovers(const InstallLeftovers&) = delete;
    InstallLeftovers& operator=(const InstallLeftovers&) = delete;

private:
    static std::string SavePath(const std::string& file) { return std::string(kSaveRoot) + "\\" + file; }

    std::string installRoot;
    bool saveRootWasThere;
    std::vector<std::string> savedFolders;          // relative paths
    std::map<std::string, std::string> savedFiles; // relative path: bytes
};

// A path with each run of backslashes as one, as the file system reads it.
inline std::string SingleBackslashes(const std::string& path) {
    std::string out;
    for (char c : path)
        if (!(c == '\\' && !out.empty() && out.back() == '\\'))
            out += c;
    return out;
}

// The long form of a path (the game names its own folder in its short form);
// for a file that does not exist, its folder's long form and its name.
inline std::string LongForm(const std::string& path) {
    char full[MAX_PATH] = {};
    const DWORD length = GetLongPathNameA(path.c_str(), full, sizeof full);
    if (length && length < sizeof full)
        return full;
    const size_t slash = path.find_last_of('\\');
    if (slash == std::string::npos || slash + 1 == path.size() || slash < 3)
        return path;
    return LongForm(path.substr(0, slash)) + path.substr(slash);
}

// Whether path lies below folder (which ends with a backslash), letter case
// and short names aside.
inline bool Within(const std::string& path, const std::string& folder) {
    const std::string longPath = SingleBackslashes(LongForm(path));
    const std::string longFolder = SingleBackslashes(LongForm(folder));
    return longPath.size() >= longFolder.size() &&
           _strnicmp(longPath.c_str(), longFolder.c_str(), longFolder.size()) == 0;
}

// Whether two paths name the same file, letter case and short names aside.
inline bool SamePath(const std::string& a, const std::string& b) {
    return _stricmp(SingleBackslashes(LongForm(a)).c_str(), SingleBackslashes(LongForm(b)).c_str()) == 0;
}

// The trace of the installed game's runs and the files its lines name.
struct GameTrace {
    std::vector<std::string> lines;

    // The first quoted word of each line that contains marker followed by a quote.
    std::vector<std::string> Quoted(const std::string& marker) const {
        std::vector<std::string> found;
        const std::string start = marker + "\"";
        for (const std::string& line : lines) {
            const size_t at = line.find(start);
            if (at == std::string::npos)
                continue;
            const size_t begin = at + start.size();
            const size_t end = line.find('"', begin);
            if (end != std::string::npos)
                found.push_back(line.substr(begin, end - begin));
        }
        return found;
    }
    // The folders scripts ran in ("<frame> run "<folder>" "<script>"").
    std::vector<std::string> RunFolders() const { return Quoted(" run "); }
    // The sounds that played (voices among them).
    std::vector<std::string> SoundsPlayed() const { return Quoted(" sound play "); }
    // Every media file the game or a script asked for, played or not:
    // sounds, voices, music and movies.
    std::vector<std::string> MediaAskedFor() const {
        std::vector<std::string> all;
        for (const char* marker : {" sound play ", " music play ", " movie play ", " call PlaySoundFile ",
                                   " call PlayMusic ", " call PlayMovie "}) {
            const std::vector<std::string> found = Quoted(marker);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    // The files the engine logged it could not find or read, each with its line.
    std::vector<std::pair<std::string, std::string>> MissingFiles() const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const std::string& line : lines) {
            const size_t log = line.find(" log ");
            if (log == std::string::npos)
                continue;
            size_t end = std::string::npos;
            for (const char* reason : {" cannot be read", " is missing", " cannot be played"})
                end = (std::min)(end, line.find(reason, log));
            const size_t drive = line.find(":\\", log);
            if (end == std::string::npos || drive == std::string::npos || drive < log + 6 || drive > end)
                continue;
            found.push_back({line.substr(drive - 1, end - drive + 1), line});
        }
        return found;
    }
};

// Pictures that the game itself asks for below its common root, besides the
// letters of its letters table and the gauge's frames.
const char* const kGamePictures[] = {
    "data\\BoxEmpty0.tga", "data\\BoxEmpty1.tga", "data\\BoxEmpty2.tga", "data\\BoxEmpty3.tga",
    "data\\BoxEmpty4.tga", "data\\BoxEmpty5.tga", "data\\SlotEmpty.tga", "data\\close.tga",
    "data\\close_over.tga", "data\\close_down.tga", "data\\plus.tga", "data\\plus_over.tga",
    "data\\plus_down.tga", "data\\minus.tga", "data\\minus_over.tga", "data\\minus_down.tga",
    "data\\fake.tga", "data\\fake_over.tga", "data\\fake_down.tga", "data\\check_over.tga",
    "data\\b_back3_over.tga", "data\\b_back3_down.tga", "data\\inventory_over.tga", "data\\notebook_over.tga",
    "data\\EN\\Sprites\\Loading.tga", "data\\EN\\Sprites\\GameFailedTransp.tga",
};

// The pictures that the game itself asks for and for which the setup's file
// list has no row: no install has them, and the engine logs each and goes on.
inline std::vector<std::string> PicturesTheListLacks() {
    std::vector<std::string> pictures(std::begin(kGamePictures), std::end(kGamePictures));
    for (const LevelVariable& letter : g_letterSprites)
        pictures.push_back(std::string("data\\EN\\Sprites\\Letters\\") + letter.file + ".tga");
    for (int frame = 0; frame < kGaugeFrames; ++frame) {
        char meter[64], capsule[64];
        snprintf(meter, sizeof meter, "data\\timer\\timerdown\\gauge%02d.tga", frame);
        snprintf(capsule, sizeof capsule, "data\\timer\\timerappear\\CapsuleRotateCrop%04d.tga", frame);
        pictures.push_back(meter);
        pictures.push_back(capsule);
    }
    std::vector<std::string> lacking;
    const std::vector<FileEntry> rows = disc::Rows();
    for (const std::string& picture : pictures) {
        bool listed = false;
        for (const FileEntry& row : rows)
            listed = listed || _stricmp(RowPath("", row, disc::kLanguage).c_str(), picture.c_str()) == 0;
        if (!listed)
            lacking.push_back(picture);
    }
    return lacking;
}

// Whether path is one of those pictures below the game's common root.
inline bool IsAPictureTheListLacks(const std::string& path, const std::string& commonRoot) {
    static const std::vector<std::string> lacking = PicturesTheListLacks();
    for (const std::string& picture : lacking)
        if (SamePath(path, commonRoot + picture))
            return true;
    return false;
}

// Each listed path lies below folder.
inline void ExpectAllWithin(const std::vector<std::string>& paths, const std::string& folder, const char* what) {
    for (const std::string& path : paths)
        EXPECT_TRUE(Within(path, folder)) << what << " " << path << " is not from " << folder;
}

// A run of the installed game read what it read from its place: the scripts
// ran in the install folder, every media file came from below media, and no
// file was missing but the pictures the file list lacks.
inline void ExpectEachReadFromItsPlace(const GameTrace& trace, const std::string& installed, const std::string& media) {
    const std::vector<std::string> runs = trace.RunFolders();
    EXPECT_FALSE(runs.empty()) << "no script ran";
    ExpectAllWithin(runs, installed, "script folder");
    ExpectAllWithin(trace.MediaAskedFor(), media, "media file");
    for (const auto& missing : trace.MissingFiles())
        if (!IsAPictureTheListLacks(missing.first, installed))
            ADD_FAILURE() << missing.second;
}

// The disc mapped, a fresh install folder, and the runs of the disc's setup.
class DiscInstallTest : public ::testing::Test {
protected:
    // The test's own folder below the build's test folder (the setup code the
    // test links moves the current folder to the program's at start).
    static std::string Work() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        return testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/testwork/disc_install/" + name);
    }
    static std::string InstallRoot() { return Work() + "\\install"; }
    // The folder a user types: new levels, without a trailing backslash.
    static std::string InstallFolder() { return InstallRoot() + "\\Ombrelith"; }
    static std::string Trace() { return Work() + "\\trace.txt"; }
    static std::string Input() { return Work() + "\\input.txt"; }

    void SetUp() override {
        ASSERT_FALSE(UninstallKeyExists()) << "the prefix holds an install already";
        leftovers.reset(new InstallLeftovers(InstallRoot()));
        testfiles::RemoveTree(Work());
        CreateDirectoryA(testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/testwork/disc_install").c_str(),
                         nullptr);
        ASSERT_TRUE(CreateDirectoryA(Work().c_str(), nullptr)) << Work();
        CreateDirectoryA((Work() + "\\temp").c_str(), nullptr);
        drive.reset(new DiscDrive);
        ASSERT_TRUE(drive->Mapped()) << "the disc could not be mapped as a CD-ROM drive";
        ASSERT_TRUE(Exists(SetupOnDisc())) << SetupOnDisc();
    }

    void TearDown() override {
        if (process.handle)
            testprog::Wait(process, 0);
        drive.reset();
        leftovers.reset();
    }

    std::string DiscRoot() const { return drive->Root() + "\\"; }
    std::string DiscTitle() const { return DiscRoot() + disc::kTitle + "\\"; }
    std::string SetupOnDisc() const { return DiscRoot() + "QVSetup.exe"; }

    // The engine's test environment that the game started by the launcher inherits.
    std::map<std::string, std::string> GameEnvironment(int maxFrames) const {
        return {{"PANORAMA_HEADLESS", "1"},
                {"PANORAMA_TRACE", Trace()},
                {"PANORAMA_INPUT", Input()},
                {"PANORAMA_MAX_FRAMES", std::to_string(maxFrames)},
                {"PANORAMA_LOG", Work() + "\\panorama.log"},
                {"TMP", Work() + "\\temp"},
                {"TEMP", Work() + "\\temp"}};
    }

    void WriteInput(const std::string& events) const { std::ofstream(Input()) << events; }

    GameTrace ReadTrace() const { return GameTrace{testprog::ReadLines(Trace())}; }

    // Starts the disc's setup from the disc's root, as a user does.
    void StartSetup(const std::map<std::string, std::string>& env = {}) {
        process = testprog::Start(SetupOnDisc(), "", DiscRoot(), env);
        ASSERT_NE(nullptr, process.handle) << "QVSetup.exe did not start from the disc: error " << process.startError;
    }

    // Waits for the run and what it started to end by themselves; false when
    // they had to be killed.
    bool Ended(DWORD waitMs = testprog::kRunTimeoutMs) {
        const testprog::Result result = testprog::Wait(process, waitMs);
        return result.started && !result.timedOut && result.exitCode == 0;
    }

    static bool WaitEnabled(HWND dialog, int id) {
        return dialogs::PollFor([&] { return dialogs::IsEnabled(dialog, id); });
    }

    // The copy's end (Exit reads Close), or a copy-failure box of the run,
    // which is answered and fails the test with its text.
    void WaitForTheCopy(HWND dialog) {
        HWND failure = nullptr;
        const bool done = dialogs::PollFor(
            [&] {
                failure = dialogs::WaitForDialogWithText("Copy file for", process.id, 0);
                return failure || dialogs::ControlText(dialog, IDOK) == "Close";
            },
            kCopyWaitMs);
        while (failure) {
            ADD_FAILURE() << dialogs::ControlText(failure, 0xFFFF);
            dialogs::Press(failure, IDOK);
            failure = dialogs::WaitForDialogWithText("Copy file for", process.id, 0);
        }
        ASSERT_TRUE(done) << "the copy did not end";
        ASSERT_TRUE(dialogs::PollFor([&] { return dialogs::ControlText(dialog, IDOK) == "Close"; }, kCopyWaitMs));
        ASSERT_TRUE(WaitEnabled(dialog, IDOK));
    }

    // A whole install of type from the disc into InstallFolder() through the
    // licence and the setup dialog's steps; the ReadMe not asked for.
    void Install(int type) {
        ASSERT_NO_FATAL_FAILURE(StartSetup());
        HWND licence = dialogs::WaitForWindow(kLicenceTitle);
        ASSERT_NE(nullptr, licence) << "no licence dialog";
        dialogs::Click(licence, IDOK);
        HWND dialog = dialogs::WaitForWindow(kSetupTitle);
        ASSERT_NE(nullptr, dialog) << "no setup dialog after the licence";
        dialogs::Click(dialog, IDC_LANGUAGE_CONTINUE);
        ASSERT_TRUE(WaitEnabled(dialog, IDC_TYPE_CONTINUE));
        dialogs::SelectComboEntry(dialog, IDC_TYPE_LIST, type - 1); // the list offers Demo and Full
        dialogs::Click(dialog, IDC_TYPE_CONTINUE);
        ASSERT_TRUE(WaitEnabled(dialog, IDC_FOLDER_CONTINUE));
        dialogs::Type(dialog, IDC_FOLDER_EDIT, InstallFolder().c_str());
        dialogs::Click(dialog, IDC_FOLDER_CONTINUE);
        ASSERT_TRUE(WaitEnabled(dialog, IDC_START_CONTINUE));
        dialogs::Click(dialog, IDC_START_CONTINUE);
        ASSERT_FALSE(dialogs::Answer("Confirm start of copying files", IDYES, process.id).empty());
        ASSERT_NO_FATAL_FAILURE(WaitForTheCopy(dialog));
        EXPECT_EQ("Ombrelith is installed", dialogs::ControlText(dialog, IDC_FINAL_STATUS));
        dialogs::SetCheck(dialog, IDC_SHOW_README, false);
        dialogs::Click(dialog, IDOK);
        ASSERT_TRUE(Ended()) << "the setup did not end after its copy";
        ASSERT_TRUE(UninstallKeyExists()) << "the install was not recorded";
    }

    // The launcher of the installed game, from the disc's setup.
    HWND StartLauncher(const std::map<std::string, std::string>& env = {}) {
        StartSetup(env);
        if (!process.handle)
            return nullptr;
        HWND launcher = dialogs::WaitForWindow(kSetupTitle);
        EXPECT_NE(nullptr, launcher) << "no launcher";
        if (launcher)
            EXPECT_EQ("Ombrelith is installed", dialogs::ControlText(launcher, IDC_INSTALLED_TEXT));
        return launcher;
    }

    // The launcher's Play, the game run to its frame limit on the timed input
    // written before; the trace starts anew.
    void Play(int maxFrames) {
        DeleteFileA(Trace().c_str());
        HWND launcher = StartLauncher(GameEnvironment(maxFrames));
        ASSERT_NE(nullptr, launcher);
        dialogs::Click(launcher, IDC_PLAY);
        ASSERT_TRUE(Ended(kGameRunMs)) << "the launcher and the game it started did not end";
        ASSERT_TRUE(Exists(Trace())) << "the game left no trace: it did not start";
    }

    // The launcher's Uninstall, answered Yes.
    void Uninstall() {
        HWND launcher = StartLauncher();
        ASSERT_NE(nullptr, launcher);
        dialogs::Click(launcher, IDC_UNINSTALL);
        ASSERT_FALSE(dialogs::Answer("Do you really want to Uninstall Ombrelith?", IDYES, process.id).empty());
        ASSERT_FALSE(dialogs::Answer("Uninstallation finished", IDOK, process.id).empty());
        ASSERT_TRUE(Ended()) << "the uninstall did not end";
    }

    // What the uninstall leaves: nothing of the install but the game's save
    // folder (the files in it are the player's).
    void ExpectOnlyTheSavesLeft() {
        EXPECT_TRUE(Exists(std::string(kSaveRoot) + "\\data")) << "the game's save folder went";
        EXPECT_FALSE(UninstallKeyExists());
        EXPECT_FALSE(Exists(DesktopShortcut()));
        EXPECT_FALSE(Exists(ProgramGroup()));
        std::vector<std::string> left;
        testfiles::ListTree(InstallRoot(), "", left);
        for (const std::string& file : left)
            ADD_FAILURE() << "left in the install folder: " << file;
        EXPECT_FALSE(Exists(InstallRoot())) << "the install folder was not removed";
    }

    std::unique_ptr<InstallLeftovers> leftovers;
    std::unique_ptr<DiscDrive> drive;
    testprog::Process process;
};

} // namespace discinstall
