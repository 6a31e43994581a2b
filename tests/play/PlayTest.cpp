// The demo played from the main menu to the end of its level with the
// walkthrough's timed input: a new game saved in the cellar and quit, then,
// in a second run of the program, that save loaded from the main menu and the
// level finished, back at the main menu. Each step's trace lines are checked
// at the frames the step gives, not only the runs' exit codes.
#include "RunProgram.h"
#include "SaveFolderGuard.h"
#include "SpritePicture.h"
#include "Walkthrough.h"
#include "gfx/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using savefolder::kSaveFolder;
using savefolder::SaveFolderGuard;

namespace fs = std::filesystem;

// A run's wall-clock limit: the sessions take a few thousand frames.
const DWORD kSessionTimeoutMs = 180000;

// The middle row of the picture in file shows, centred within a pixel or
// two of offset pixels right of the frame's middle: a letter held up before
// the eyes, or laid out on the letters screen.
::testing::AssertionResult ShowsMiddleRow(const Image& frame, const std::string& file, int offset) {
    Image picture;
    if (!LoadSpritePicture(file, picture))
        return ::testing::AssertionFailure() << "cannot read " << file;
    const int row = picture.height / 2;
    const uint8_t* wanted = picture.pixels.get() + row * picture.stride;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int x0 = frame.width / 2 + offset - picture.width / 2 + dx;
            const int y = frame.height / 2 - picture.height / 2 + row + dy;
            bool same = true;
            for (int x = 0; x < picture.width && same; ++x) {
                const uint8_t* p = frame.pixels.get() + y * frame.stride + (x0 + x) * frame.bytesPerPixel;
                const uint8_t* q = wanted + x * picture.bytesPerPixel;
                same = p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
            }
            if (same)
                return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure()
           << file << " is not " << offset << " pixels right of the frame's middle";
}

class DemoPlay : public ::testing::Test {
protected:
    // A copy of the demo data whose qv.ini points the game at the copy itself.
    void SetUp() override {
        demo = fs::current_path() / "demo";
        fs::remove_all(demo);
        fs::copy(fs::path(testprog::WindowsPath(std::string(getenv("TEST_BINARY_DIR")) + "/demo")), demo,
                 fs::copy_options::recursive);
        const std::string folder = demo.string() + "\\";
        std::ofstream(demo / "qv.ini", std::ios::binary)
            << "sourcepath=" << folder << "\r\ncommonpath=" << folder << "\r\n";
        temp = demo / "temp";
        fs::create_directory(temp);
    }

    // A snapshot of the frame at which a session shows a letter, or not.
    std::string LetterShot(const walkthrough::Shown& shown) const {
        return (demo / (shown.letter + "." + std::to_string(shown.frame) + ".shot.tga")).string();
    }

    // One run of the program on a session's input, with a snapshot of each
    // letter it reads; returns its trace.
    std::vector<std::string> Play(const walkthrough::Session& session, const std::string& name) {
        const std::string input = (demo / (name + ".input.txt")).string();
        const std::string trace = (demo / (name + ".trace.txt")).string();
        std::ofstream events(input);
        events << session.input;
        for (const walkthrough::Shown& shown : session.letters)
            events << "at " << shown.frame << " snapshot " << LetterShot(shown) << "\n";
        events.close();
        std::map<std::string, std::string> env = {
            {"PANORAMA_HEADLESS", "1"},
            {"PANORAMA_INPUT", input},
            {"PANORAMA_TRACE", trace},
            {"PANORAMA_LOG", (demo / (name + ".log.txt")).string()},
            {"PANORAMA_MAX_FRAMES", std::to_string(session.lastFrame)},
            {"TMP", temp.string()},
            {"TEMP", temp.string()},
        };
        testprog::Result result =
            testprog::Run(testprog::BuiltProgram("game.exe"), "", demo.string(), env, kSessionTimeoutMs);
        EXPECT_TRUE(result.started);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 0u);
        const std::vector<std::string> lines = testprog::ReadLines(trace);
        for (const std::string& missing : walkthrough::Missing(session, lines))
            ADD_FAILURE() << name << " lacks, in frames " << missing;
        EXPECT_TRUE(testprog::Grep(lines, "unknown command").empty());
        // The demo's files are all there: only the letters that the disc has
        // no picture for (LOAD_LETTERS loads all 36 rows) cannot be read.
        for (const std::string& line : testprog::Grep(lines, "cannot be read"))
            EXPECT_NE(line.find("\\Sprites\\Letters\\"), std::string::npos) << line;
        // No level but the first ever runs: the demo has no other.
        EXPECT_TRUE(testprog::Grep(lines, "\\Level2\\").empty());
        for (const walkthrough::Shown& shown : session.letters) {
            Image frame;
            EXPECT_TRUE(frame.LoadTga(LetterShot(shown).c_str())) << shown.letter;
            const std::string letter =
                (demo / "data" / "EN" / "Sprites" / "Letters" / (shown.letter + ".tga")).string();
            const ::testing::AssertionResult shows = ShowsMiddleRow(frame, letter, shown.offset);
            if (shown.present)
                EXPECT_TRUE(shows) << "at frame " << shown.frame;
            else
                EXPECT_FALSE(shows) << "at frame " << shown.frame;
        }
        return lines;
    }

    fs::path demo;
    fs::path temp;
    SaveFolderGuard saves;
};

TEST_F(DemoPlay, TheWalkthroughFinishesTheLevelOverASaveAndALoad) {
    ASSERT_TRUE(SaveFolderGuard::Files().empty());
    const walkthrough::Session first = walkthrough::FirstSession();
    const std::vector<std::string> one = Play(first, "first");
    // The quit ended the program in the level, the slot's two files written.
    EXPECT_EQ(testprog::Grep(one, "call Shutdown").size(), 1u);
    std::vector<std::string> files = SaveFolderGuard::Files();
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files, (std::vector<std::string>{"Slot0.sav", "Slot0.tga"}));

    const walkthrough::Session second = walkthrough::SecondSession();
    const std::vector<std::string> two = Play(second, "second");
    // The loaded game started in the saved warp: the hall, entered first,
    // stayed silent, and the level never went back to its start.
    EXPECT_TRUE(testprog::Grep(two, "game DISPLAY_MESSAGE 3 ").empty());
    EXPECT_TRUE(testprog::Grep(two, "game ADD_ITEM I_NEWSPAPER").empty());
    // The level ran once and ended by the carriage into the menu script's
    // run, in which the program ended.
    const std::vector<std::string> runs = testprog::Grep(two, " run \"");
    EXPECT_EQ(testprog::Grep(runs, "\\Level1\\\"").size(), 1u);
    ASSERT_FALSE(runs.empty());
    EXPECT_NE(runs.back().find("\" \"Script.lst\""), std::string::npos);
    EXPECT_EQ(runs.back().find("\\Level1\\"), std::string::npos);
    EXPECT_EQ(testprog::Grep(two, "call Shutdown").size(), 1u);
}

} // namespace
