// The demo disc as build/disc lays it out: every row of the setup's file list
// is there, no stand-in, each file read by the reader of its kind, and the
// whole disc small enough.
#include "DiscFiles.h"
#include "Engine.h"
#include "FormatReaders.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <ctype.h>

#include <functional>
#include <map>
#include <set>

namespace disc {
namespace {

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return text;
}

// The kind of a row's file: its extension in lower case, or its whole name
// when it has none but a leading dot (".unused").
std::string Kind(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : Lower(name.substr(dot));
}

// The check of each kind of file; the programs are checked by name.
std::string CheckFile(const std::string& path, const std::string& name) {
    const std::string lower = Lower(name);
    const std::string kind = Kind(name);
    const std::string bytes = testfiles::ReadWholeFile(path);
    if (bytes.empty())
        return "empty or unreadable";
    if (lower == "game.exe" || lower == "qvsetup.exe")
        return formats::CheckProgram(bytes);
    if (lower == "qvicon.ico")
        return formats::CheckIcon(path, bytes);
    static const std::map<std::string, std::function<std::string(const std::string&)>> readers = {
        {".tga", formats::CheckPictureFile},  {".vr", formats::CheckWarpPicture}, {".lst", formats::CheckScript},
        {".tst", formats::CheckZoneFile}, {".4xm", formats::CheckMovie},      {".wav", formats::CheckWave},
        {".txt", formats::CheckTextTable}, {".unused", formats::CheckTextTable},
    };
    const auto reader = readers.find(kind);
    if (reader == readers.end())
        return "no reader for the kind \"" + kind + "\"";
    return reader->second(path);
}

class DiscTest : public ::testing::Test {
protected:
    const std::string title = TitleFolder(Root());
    const std::vector<FileEntry> rows = Rows();
};

TEST_F(DiscTest, EveryRowOfTheFileListIsOnTheDiscAndNoneIsAStandIn) {
    ASSERT_EQ(kFileRows, static_cast<int>(rows.size()));
    ASSERT_TRUE(IsFile(Root() + "\\QVSetup.exe")) << "no setup at the disc's root";
    for (int i = 0; i < kFileRows; ++i)
        EXPECT_TRUE(IsFile(RowPath(title, rows[i], kLanguage))) << RowName(i, rows[i]) << " is not on the disc";

    const std::vector<std::string> standins = testprog::ReadLines(Root() + "\\standins.txt");
    for (const std::string& standin : standins)
        ADD_FAILURE() << kTitle << "/" << standin << " is a stand-in, not demo data";
    EXPECT_TRUE(IsFile(Root() + "\\standins.txt")) << "the disc's layout did not list its stand-ins";
}

TEST_F(DiscTest, EachFileIsReadByTheReaderOfItsKind) {
    std::set<std::string> checked; // the ".unused" rows all name one file
    for (int i = 0; i < kFileRows; ++i) {
        const std::string path = RowPath(title, rows[i], kLanguage);
        if (!checked.insert(Lower(path)).second || !IsFile(path))
            continue;
        const std::string error = CheckFile(path, rows[i].name);
        EXPECT_TRUE(error.empty()) << RowName(i, rows[i]) << ": " << error;
    }
}

// Sets an environment variable of this process while it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        char old[1024];
        const DWORD n = GetEnvironmentVariableA(name, old, sizeof old);
        had = n > 0 && n < sizeof old;
        if (had)
            previous.assign(old, n);
        SetEnvironmentVariableA(name, value.c_str());
    }
    ~ScopedVariable() { SetEnvironmentVariableA(name, had ? previous.c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    bool had = false;
    std::string previous;
};

// Every movie of the disc played by the engine, headless, as the game plays
// it: to its end, each frame read.
TEST_F(DiscTest, EachMovieOfTheDiscPlaysToItsEndThroughTheEngine) {
    const std::string work = testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/testwork/disc_tests");
    const std::string trace = work + "\\movies-trace.txt", log = work + "\\movies-log.txt";
    DeleteFileA(trace.c_str());
    DeleteFileA(log.c_str());
    ScopedVariable headless("PANORAMA_HEADLESS", "1"), traced("PANORAMA_TRACE", trace), logged("PANORAMA_LOG", log);
    std::vector<int> movies;
    for (int i = 0; i < kFileRows; ++i)
        if (Kind(rows[i].name) == ".4xm")
            movies.push_back(i);
    ASSERT_EQ(4u, movies.size());

    Engine* engine = CreateEngine();
    ASSERT_EQ(0, engine->Init(GetModuleHandleA(nullptr), 1, 0));
    for (int i : movies)
        EXPECT_EQ(0, engine->PlayMovie(RowPath(title, rows[i], kLanguage).c_str(), 0, 0))
            << RowName(i, rows[i]) << " did not play to its end";
    engine->Shutdown();
    DestroyEngine(engine);

    EXPECT_EQ(movies.size(), testprog::Grep(testprog::ReadLines(trace), " movie end ").size());
    for (const std::string& line : testprog::Grep(testprog::ReadLines(log), "movie"))
        ADD_FAILURE() << line;
}

// The disc's programs are the build's, without what only takes room: every
// section that is loaded to run them is the build's byte for byte.
TEST_F(DiscTest, TheProgramsOnTheDiscAreTheBuildsOwn) {
    const struct {
        std::string onDisc;
        const char* built;
    } programs[] = {
        {Root() + "\\QVSetup.exe", "QVSetup.exe"},
        {title + "Setup\\QVSetup.exe", "QVSetup.exe"},
        {title + "game.exe", "game.exe"},
    };
    for (const auto& program : programs) {
        const auto disc = formats::LoadedSections(testfiles::ReadWholeFile(program.onDisc));
        const auto built = formats::LoadedSections(testfiles::ReadWholeFile(testprog::BuiltProgram(program.built)));
        EXPECT_TRUE(disc.count(".text")) << program.onDisc << " has no code";
        EXPECT_TRUE(disc == built) << program.onDisc << " is not the build's " << program.built;
    }
}

TEST_F(DiscTest, TheDiscStaysSmall) {
    const unsigned long long bytes = TreeBytes(Root());
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, kMaxDiscBytes) << "the disc holds " << bytes << " bytes";
}

} // namespace
} // namespace disc
