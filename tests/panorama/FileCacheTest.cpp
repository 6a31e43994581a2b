// Decoded files kept by path: when a kept copy serves, and when the file is
// read again.
#include "FileCache.h"
#include "EngineFixture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

size_t Bytes(const std::string& text) {
    return text.size();
}

class FileCacheTest : public ::testing::Test {
protected:
    std::string folder;
    int reads = 0;

    void SetUp() override {
        char base[MAX_PATH];
        GetCurrentDirectoryA(sizeof base, base);
        m_home = base;
        folder = m_home + "\\FileCache." + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        testfiles::RemoveTree(folder); // what an earlier run left
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    void TearDown() override { SetCurrentDirectoryA(m_home.c_str()); }

    // Writes a file and, unless fresh, sets it an hour back.
    void Write(const std::string& name, const std::string& text, bool fresh = false) {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << text;
        if (!fresh) {
            ASSERT_TRUE(AgeFile(Path(name)));
        }
    }
    std::string Path(const std::string& name) const { return folder + "\\" + name; }

    // The file's text through the cache, counting the reads; "missing" when it cannot be read.
    std::string Get(FileCache<std::string>& cache, const std::string& path) {
        std::string error;
        auto text = cache.Get(
            path,
            [this](const std::string& p, std::string& value, std::string& why) {
                ++reads;
                return ReadFileText(p, value, why);
            },
            error);
        EXPECT_EQ(!text, !error.empty());
        return text ? *text : "missing";
    }

private:
    std::string m_home;
};

} // namespace

TEST_F(FileCacheTest, AFileIsReadOnceHoweverItsPathIsWritten) {
    FileCache<std::string> cache(1000, Bytes);
    Write("a.txt", "alpha");
    EXPECT_EQ(Get(cache, Path("a.txt")), "alpha");
    SetCurrentDirectoryA(folder.c_str());
    EXPECT_EQ(Get(cache, "A.TXT"), "alpha");
    EXPECT_EQ(Get(cache, folder + "\\.\\a.txt"), "alpha");
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(cache.Count(), 1u);
}

TEST_F(FileCacheTest, AChangedOrRecentFileIsReadAgainAndAMissingOneIsNeverKept) {
    FileCache<std::string> cache(1000, Bytes);
    Write("a.txt", "alpha");
    EXPECT_EQ(Get(cache, Path("a.txt")), "alpha");
    // Rewritten with the same size: only the write time tells.
    Write("a.txt", "ALPHA");
    ASSERT_TRUE(AgeFile(Path("a.txt"), 1800));
    EXPECT_EQ(Get(cache, Path("a.txt")), "ALPHA");
    EXPECT_EQ(reads, 2);
    // Written just now: its stamp may not show the next rewrite, so no copy is kept.
    Write("b.txt", "beta", true);
    EXPECT_EQ(Get(cache, Path("b.txt")), "beta");
    EXPECT_EQ(Get(cache, Path("b.txt")), "beta");
    EXPECT_EQ(reads, 4);
    // Missing: read, and so reported, at every use, until it is there.
    reads = 0;
    EXPECT_EQ(Get(cache, Path("c.txt")), "missing");
    EXPECT_EQ(Get(cache, Path("c.txt")), "missing");
    Write("c.txt", "gamma");
    EXPECT_EQ(Get(cache, Path("c.txt")), "gamma");
    EXPECT_EQ(Get(cache, Path("c.txt")), "gamma");
    EXPECT_EQ(reads, 3);
    // Deleted: gone from the cache too.
    DeleteFileA(Path("a.txt").c_str());
    EXPECT_EQ(Get(cache, Path("a.txt")), "missing");
    EXPECT_EQ(cache.Count(), 1u);
}

TEST_F(FileCacheTest, BeyondTheBudgetTheCopyUsedLongestAgoGoes) {
    FileCache<std::string> cache(10, Bytes); // room for two of four bytes
    for (const char* name : {"a", "b", "c", "big"})
        Write(name, std::string(name) == "big" ? "0123456789+" : std::string(4, name[0]));
    Get(cache, Path("a"));
    Get(cache, Path("b"));
    Get(cache, Path("a")); // now b is the older use
    Get(cache, Path("c"));
    EXPECT_EQ(reads, 3);
    Get(cache, Path("a"));
    Get(cache, Path("c"));
    EXPECT_EQ(reads, 3);
    Get(cache, Path("b"));
    EXPECT_EQ(reads, 4);
    // Larger than the whole budget: served, not kept, and nothing else is dropped for it.
    EXPECT_EQ(Get(cache, Path("big")), "0123456789+");
    EXPECT_EQ(cache.Count(), 2u);
}
