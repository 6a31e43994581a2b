// The install state's start-up rules, observed in a probe program started
// from a CD-ROM drive, a sub-folder of one, or the hard disk.
#include "SetupTestSupport.h"
#include "WineDrives.h"

#include <gtest/gtest.h>

#include <map>

namespace {
using namespace setuptest;

typedef std::map<std::string, std::string> Fields;

// The state is worked out when a program starts, so each case needs a process of its own. A test
// maps drives or writes settings, puts the probe where the setup should run with PlaceProbe, and
// lets Run start it and turn its name=value lines into Fields.
class InstallStateStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        disc = BinaryDir() + "/testwork/setup/probe-disc"; // holds links to the demo disc's title folder
        probe = WinPath(BinaryDir() + "/bin/setup_state_probe.exe");
        output = WinPath(WorkFolder("probe.txt"));
        CreateDirectoryA(WinPath(WorkFolder("")).c_str(), nullptr);
        CreateDirectoryA(WinPath(WorkFolder("empty-cd")).c_str(), nullptr);
    }
    void TearDown() override {
        winedrives::Unmap('p');
        winedrives::Unmap('q');
        for (const std::string& copy : copies)
            DeleteFileA(copy.c_str());
        DeleteFileA(output.c_str());
    }
    // Copies the probe to folder (a Windows path ending with a backslash).
    std::string PlaceProbe(const std::string& folder) {
        std::string copy = folder + "setup_state_probe.exe";
        EXPECT_TRUE(CopyFileA(probe.c_str(), copy.c_str(), FALSE)) << copy;
        copies.push_back(copy);
        return copy;
    }
    Fields Run(const std::string& program) {
        // If the probe writes nothing, ReadAll then gives an empty text and not the fields of an
        // earlier run.
        DeleteFileA(output.c_str());
        // Both paths are quoted because a folder may hold spaces. No program name is passed
        // separately, so CreateProcessA takes the first quoted part as the program.
        std::string command = "\"" + program + "\" \"" + output + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        Fields fields;
        if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &process)) {
            ADD_FAILURE() << "cannot start " << program;
            return fields;
        }
        WaitForSingleObject(process.hProcess, 60000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        std::string text = ReadAll(output);
        size_t at = 0;
        while (at < text.size()) {
            // On a last line without a newline, end is npos; end - at then exceeds what is left
            // and substr takes the rest.
            size_t end = text.find('\n', at);
            std::string line = text.substr(at, end - at);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Only the first = splits, so a value may hold others; a line without one is dropped.
            size_t equals = line.find('=');
            if (equals != std::string::npos)
                fields[line.substr(0, equals)] = line.substr(equals + 1);
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return fields;
    }
    std::string disc, probe, output;
    std::vector<std::string> copies;
};

TEST_F(InstallStateStartTest, WithoutCdromTheSetupFolderIsTheSource) {
    Fields f = Run(probe);
    std::string bin = WinPath(BinaryDir() + "/bin/");
    EXPECT_EQ(f["cdIndex"], "-1");
    EXPECT_EQ(f["cdFolder"], "");
    EXPECT_EQ(f["setupFolder"], bin);
    EXPECT_EQ(f["sourceFolder"], bin);
    EXPECT_EQ(f["exeName"], "setup_state_probe.exe");
    EXPECT_EQ(f["currentFolder"] + "\\", bin);
    EXPECT_EQ(f["installFolder"], f["programFiles"] + "\\Halvenmoor\\Ombrelith Demo\\");
    // Keeps the comparison above from passing with an empty folder on both sides.
    EXPECT_FALSE(f["programFiles"].empty());
    EXPECT_EQ(f["files"], "228");
}

TEST_F(InstallStateStartTest, OnTheDiscTheTitleFolderBesideTheSetupIsTheSource) {
    ASSERT_TRUE(winedrives::MapCdrom('q', disc.c_str()));
    // The drive letter comes out in upper case even for q:\. A setup in a sub-folder looks beside
    // itself, so cdFolder is Setup\; from the hard disk the only CD-ROM drive is taken, with an
    // empty cdFolder.
    struct Case {
        std::string folder; // where the setup runs
        std::string cdIndex, cdFolder, source;
    } cases[] = {
        {"q:\\", "0", "", "Q:\\Ombrelith Demo\\"},
        {"Q:\\Setup\\", "0", "Setup\\", "Q:\\Setup\\Ombrelith Demo\\"},
        {WinPath(WorkFolder("")) + "\\", "0", "", "Q:\\Ombrelith Demo\\"}, // hard disk, one CD-ROM drive
    };
    for (const Case& c : cases) {
        Fields f = Run(PlaceProbe(c.folder));
        EXPECT_EQ(f["cdIndex"], c.cdIndex) << c.folder;
        EXPECT_EQ(f["cdFolder"], c.cdFolder) << c.folder;
        EXPECT_EQ(f["sourceFolder"], c.source) << c.folder;
        EXPECT_EQ(f["sourceHasGame"], "1") << c.folder;
    }

    // The root of the second CD-ROM drive.
    ASSERT_TRUE(winedrives::MapCdrom('p', WorkFolder("empty-cd").c_str()));
    // Indexes count from 0 in letter order: P now takes 0, and Q, which had 0 when alone, becomes
    // 1.
    Fields f = Run(PlaceProbe("q:\\"));
    EXPECT_EQ(f["drives"], "2");
    EXPECT_EQ(f["cdIndex"], "1");
    EXPECT_EQ(f["sourceFolder"], "Q:\\Ombrelith Demo\\");
}

TEST_F(InstallStateStartTest, TheSettingsFileOverridesTheDriveRule) {
    std::string folder = WinPath(WorkFolder("with-settings")) + "\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string program = PlaceProbe(folder);
    std::string settings = folder + "qvsetup.ini";
    copies.push_back(settings);
    // Names match in any case, a missing closing backslash is added and the last sourcepath wins.
    // An empty cdrom gives -1, as without a drive, while x3, not a number, gives 0. Without a
    // sourcepath the source stays the setup folder.
    struct Case {
        const char* file;
        const char* cdIndex;
        const char* source; // null: the setup folder
    } cases[] = {
        {"sourcepath=E:\\Game\r\nCDROM=2\r\n", "2", "E:\\Game\\"},
        {"SourcePath=E:\\First\\\r\nsourcepath=E:\\Later\\\r\ncdrom=\r\n", "-1", "E:\\Later\\"},
        {"cdrom=x3\r\n", "0", nullptr},
    };
    for (const Case& c : cases) {
        WriteAll(settings, c.file);
        Fields f = Run(program);
        EXPECT_EQ(f["cdIndex"], c.cdIndex) << c.file;
        EXPECT_EQ(f["sourceFolder"], c.source ? c.source : folder) << c.file;
    }
}

} // namespace
