/*
 * Checks the history file by writing g_installState to it, clearing the state and reading it back,
 * and by feeding the reader damaged copies. The file holds a five-byte magic, a four-byte version,
 * flags, the links, the created folders and the copied files, then two closing flags; strings and
 * the two lists are preceded by a four-byte count. The tests compute byte offsets from this
 * layout, so a change of format breaks them. The argument of both functions is a silent flag that
 * suppresses boxes but not result codes.
 */
#include "HistoryFile.h"
#include "SetupTestSupport.h"

#include <gtest/gtest.h>

#include <stdint.h>

namespace {
using namespace setuptest;

class HistoryFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = WinPath(WorkFolder("history"));
        RemoveTree(folder);
        CreateDirectoryA(WinPath(WorkFolder("")).c_str(), nullptr);
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        saved = g_installState.installFolder;
        g_installState.installFolder = folder + "\\";
        file = folder + "\\Setup\\qvremove.hst";
        ResetRecords();
    }
    void TearDown() override {
        RemoveTree(folder);
        g_installState.installFolder = saved;
        ResetRecords();
    }
    // A state worth saving.
    void FillRecords() {
        InstallState& s = g_installState;
        s.treeCreated = 1;
        s.iconCopied = 1;
        const uint8_t made[] = {1, 1, 0, 1};
        const char* paths[] = {"C:\\desk\\a.lnk", "C:\\group\\b.lnk", "", "C:\\group\\Uninstall .lnk"};
        for (int link = 0; link < kLinkCount; ++link) {
            s.linkMade[link] = made[link];
            s.linkPaths[link] = paths[link];
        }
        s.createdFolders = {"X:\\one", "X:\\one\\two"};
        s.copiedFiles = {0, 5, 227};
    }
    // Measured on the current state, so it must be called before ResetRecords empties the paths;
    // after FillRecords it is 13 + 14 + 0 + 23 = 50.
    size_t LinkPathBytes() const {
        size_t bytes = 0;
        for (const std::string& path : g_installState.linkPaths)
            bytes += path.size();
        return bytes;
    }
    // The file with bytes [at, at + size) replaced.
    void Patch(size_t at, const std::string& bytes) {
        std::string all = ReadAll(file);
        all.replace(at, bytes.size(), bytes);
        WriteAll(file, all);
    }
    std::string folder, saved, file;
};

TEST_F(HistoryFileTest, WritesAndReadsBackEveryField) {
    FillRecords();
    ASSERT_EQ(WriteHistoryFile(0), 0);
    EXPECT_EQ(g_installState.setupFolderCreated, 1);
    std::string bytes = ReadAll(file);
    // Magic, version, three flags, a flag and a length for each of four links plus their text,
    // then folders, files and two flags: 128 bytes in all.
    EXPECT_EQ(bytes.size(), 5 + 4 + 3 + 4 * 5 + LinkPathBytes() + 4 + (4 + 6) + (4 + 10) + 4 + 4 * 3 + 2);
    // The length 9 is given because the literal holds zero bytes, at which a plain conversion
    // would end.
    EXPECT_EQ(bytes.substr(0, 9), std::string("QVUN\0\x00\x00\x80\x3f", 9));
    EXPECT_EQ(bytes.substr(9, 4), std::string("\x01\x00\x01\x01", 4)); // flags, then the first link's flag

    ResetRecords();
    // Three old entries against two in the file: a reader that appended or overwrote in place
    // would leave some behind.
    g_installState.createdFolders = {"stale", "stale", "stale"};
    ASSERT_EQ(ReadHistoryFile(0), 0);
    const InstallState& s = g_installState;
    EXPECT_EQ(s.treeCreated, 1);
    EXPECT_EQ(s.iconCopied, 1);
    EXPECT_EQ(s.dataFolderCreated, 0);
    EXPECT_EQ(s.linkMade[2], 0);
    EXPECT_EQ(s.linkMade[3], 1);
    EXPECT_EQ(s.linkPaths[1], "C:\\group\\b.lnk");
    EXPECT_EQ(s.linkPaths[2], "");
    EXPECT_EQ(s.linkPaths[3], "C:\\group\\Uninstall .lnk");
    EXPECT_EQ(s.createdFolders, (std::vector<std::string>{"X:\\one", "X:\\one\\two"}));
    EXPECT_EQ(s.copiedFiles, (std::vector<int32_t>{0, 5, 227}));
    EXPECT_EQ(s.setupFolderCreated, 1);
    EXPECT_EQ(s.setupCopied, 0);
}

TEST_F(HistoryFileTest, RefusesDamagedFilesWithTheirCodes) {
    FillRecords();
    ASSERT_EQ(WriteHistoryFile(1), 0);
    const std::string good = ReadAll(file);
    // With the records above, N lies at 12 + 20 + 50 = 82 and M at 82 + 4 + 10 + 14 = 110.
    const size_t folderCount = 12 + 4 * 5 + LinkPathBytes(); // offset of N
    const size_t fileCount = folderCount + 4 + 10 + 14;        // offset of M
    // Damage in the magic or version gets its own code and a box; a cut or a size beyond the
    // file's end gives -4 and no box. The folder cut, at byte 90, keeps the first name's length
    // and drops its text.
    struct Case {
        const char* name;
        size_t at;
        std::string bytes; // replaces the bytes at `at`; empty: the file is cut at `at`
        int result;
        const char* box; // the box shown when not silent
    } cases[] = {
        {"magic", 4, std::string("\x01", 1), -5, "Incorrect history file"},
        {"version", 5, std::string("\x00\x00\x00\x40", 4), -6, "Incorrect version of history file"},
        {"short magic", 3, "", -4, nullptr},
        {"cut in the folder list", folderCount + 8, "", -4, nullptr},
        {"cut before the last flag", good.size() - 1, "", -4, nullptr},
        {"huge link length", 13, std::string("\xff\xff\xff\x7f", 4), -4, nullptr},
        {"huge folder count", folderCount, std::string("\xff\xff\xff\xff", 4), -4, nullptr},
        {"huge file count", fileCount, std::string("\xff\xff\xff\x3f", 4), -4, nullptr},
    };
    for (const Case& c : cases) {
        WriteAll(file, c.bytes.empty() ? good.substr(0, c.at) : good);
        if (!c.bytes.empty())
            Patch(c.at, c.bytes);
        ResetRecords();
        BoxRecorder boxes;
        EXPECT_EQ(ReadHistoryFile(1), c.result) << c.name;
        EXPECT_TRUE(boxes.Boxes().empty()) << c.name;
        EXPECT_EQ(ReadHistoryFile(0), c.result) << c.name;
        if (c.box) {
            ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
            EXPECT_EQ(boxes.Boxes()[0].text, c.box);
            EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
        } else {
            EXPECT_TRUE(boxes.Boxes().empty()) << c.name << boxes.Texts();
        }
    }
    // What was read before the cut stays.
    WriteAll(file, good.substr(0, folderCount + 8));
    // Cleared so that the values below can only come from the cut file. The reader fills the state
    // as it goes, so a -4 leaves it partly filled.
    ResetRecords();
    EXPECT_EQ(ReadHistoryFile(1), -4);
    EXPECT_EQ(g_installState.linkPaths[3], "C:\\group\\Uninstall .lnk");
    EXPECT_EQ(g_installState.treeCreated, 1);
}

TEST_F(HistoryFileTest, ReportsFilesThatCannotBeOpened) {
    BoxRecorder boxes;
    EXPECT_EQ(ReadHistoryFile(1), -3);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(ReadHistoryFile(0), -3);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("'fopen' 'qvremove.hst' failed\n", 0), 0u) << boxes.Texts();

    boxes.Clear();
    g_installState.installFolder = folder + "\\missing\\";
    EXPECT_EQ(WriteHistoryFile(1), -3);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(WriteHistoryFile(0), -3);
    // A failed CreateDirectory does not stop the write: the open is still tried and reports a
    // second time, with one result for both.
    ASSERT_EQ(boxes.Boxes().size(), 2u) << boxes.Texts();
    EXPECT_EQ(boxes.Boxes()[0].text.rfind("'CreateDirectory' failed\n", 0), 0u);
    EXPECT_EQ(boxes.Boxes()[1].text.rfind("'fopen' '" + folder + "\\missing\\Setup\\qvremove.hst' failed", 0), 0u);
}

TEST_F(HistoryFileTest, AnExistingSetupFolderIsNotRecordedAsCreated) {
    ASSERT_TRUE(CreateDirectoryA((folder + "\\Setup").c_str(), nullptr));
    // Set beforehand so that the 0 below shows that the write clears it.
    g_installState.setupCopied = 1;
    EXPECT_EQ(WriteHistoryFile(0), 0);
    EXPECT_EQ(g_installState.setupFolderCreated, 0);
    EXPECT_EQ(g_installState.setupCopied, 0);
}

} // namespace
