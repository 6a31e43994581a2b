// A zone's click block that plays a movie and then opens the inventory: the
// button events made while the movie plays reach the game's window procedure
// but act on nothing that opens after the movie.
#include "SmallDataRun.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>
#include <vector>

namespace {

// The press lands on the zone and, once the inventory is open, on its first cell.
const int kPressX = 160, kPressY = 150;
// The level is up long before the first press; the movie, started by it, outlasts frame 45.
const int kZonePressFrame = 30;
const int kMovieFrames = 20;
// A real click on the inventory, well after the movie.
const int kClickFrame = 80;
const int kRunFrames = 100;

// The frame number that begins each trace line holding text.
std::vector<int> FramesOf(const std::vector<std::string>& lines, const std::string& text) {
    std::vector<int> frames;
    for (const std::string& line : testprog::Grep(lines, text))
        frames.push_back(atoi(line.c_str()));
    return frames;
}

// Only the real click on the inventory takes the item: its cursor sprite and
// its variable (1 from ADD_ITEM as the level begins, 2 once held) change after it.
void ExpectOnlyTheRealClickTakes(const std::vector<std::string>& lines) {
    const std::vector<int> taken = FramesOf(lines, "call SetCursorSprite \"KEY\"");
    ASSERT_FALSE(taken.empty()) << "the click on the inventory took nothing";
    EXPECT_GT(taken[0], kClickFrame) << "a button event before the inventory opened took the item";
    for (int frame : FramesOf(lines, "var KEY = "))
        EXPECT_TRUE(frame < kZonePressFrame || frame > kClickFrame) << "the item changed at frame " << frame;
}

class MovieClickTest : public SmallDataRun {
protected:
    // A movie of kMovieFrames pictures, one an engine frame (the engine runs 25 a second), in a
    // folder below the data folder ("" for the data folder itself).
    void WriteMovie(const std::string& relativeFolder, const std::string& name) {
        std::string movie = "MOVIE 25\n";
        for (int i = 0; i < kMovieFrames; ++i)
            movie += "frame.tga\n";
        const std::filesystem::path movieFolder = relativeFolder.empty() ? folder : folder / relativeFolder;
        Write(relativeFolder.empty() ? name : relativeFolder + "\\" + name, movie);
        Image frame;
        frame.Create(8, 8, false);
        frame.SaveTga((movieFolder / "frame.tga").string().c_str());
    }

    // Level 1: one item, a zone over the first inventory cell whose block plays
    // a movie with the given command (none: no movie) and then opens the inventory; the button events given
    // (input lines) come before a real click on the inventory.
    void WriteMovieLevel(const std::string& movieCommand, const std::string& buttons) {
        WriteMovie("Level1", "clip.4xm");
        WriteLevel(1, "[VAR] KEY = 0\n"
                      "[WARP] L1.vr warp.tga FLAT\n[ENTRY]\nADD_ITEM KEY 1\n[END]\n"
                      "[ZONE] 1 100 100 250 200\n[CLIC]\n" +
                          (movieCommand.empty() ? "" : movieCommand + " clip.4xm\n") +
                          "DISPLAY 1 7\n"
                          "[END]\n"
                          "[WARP] Inventory.vr warp.tga FLAT\n");
        WriteInput("at 1 move " + std::to_string(kPressX) + " " + std::to_string(kPressY) + "\n" + buttons +
                   "at " + std::to_string(kClickFrame) + " down\n" + "at " + std::to_string(kClickFrame + 2) +
                   " up\n");
    }

    // The game run to its end: its trace, and the frames where its one movie played and ended.
    struct MovieRun {
        std::vector<std::string> lines;
        int played = 0, ended = 0;
    };
    void RunWithOneMovie(MovieRun& run) {
        testprog::Result result = RunGame(kRunFrames);
        ASSERT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 0u);
        run.lines = Trace();
        const std::vector<int> played = FramesOf(run.lines, "movie play \"");
        const std::vector<int> ended = FramesOf(run.lines, "movie end \"");
        ASSERT_EQ(played.size(), 1u) << "the movie did not play";
        ASSERT_EQ(ended.size(), 1u);
        run.played = played[0];
        run.ended = ended[0];
    }
};

TEST_F(MovieClickTest, ButtonsOfTheMoviesTimeTakeNothingFromTheInventoryOpenedAfterIt) {
    const std::string press = "at " + std::to_string(kZonePressFrame) + " down\n";
    const struct {
        const char* what;
        std::string buttons;
        int lastDuringMovie; // the last button event that must come while the movie plays
    } cases[] = {
        {"the zone's press released during the movie", press + "at 38 up\n", 38},
        {"a press during the movie released after it", press + "at 33 up\nat 45 down\nat 60 up\n", 45},
    };
    for (const auto& c : cases) {
        for (const char* command : {"QV_PLAY_MOVIE", "MOVIE"}) {
            SCOPED_TRACE(std::string(command) + ": " + c.what);
            WriteMovieLevel(command, c.buttons);
            MovieRun run;
            ASSERT_NO_FATAL_FAILURE(RunWithOneMovie(run));
            // The events came while the movie played, and the inventory opened after it.
            ASSERT_LE(run.played, kZonePressFrame + 1);
            ASSERT_GT(run.ended, c.lastDuringMovie);
            ASSERT_LT(run.ended, kClickFrame);
            const std::vector<int> opened = FramesOf(run.lines, "call GotoWarp \"Inventory.vr\"");
            ASSERT_FALSE(opened.empty()) << "the inventory did not open";
            EXPECT_GE(opened[0], run.ended);

            ExpectOnlyTheRealClickTakes(run.lines);
        }
    }
}

// Without a movie: the zone's press is still held when the inventory opens,
// and its release there is no click on the inventory.
TEST_F(MovieClickTest, AReleaseOfAPressMadeBeforeTheInventoryOpenedTakesNothing) {
    WriteMovieLevel("", "at " + std::to_string(kZonePressFrame) + " down\nat 45 up\n");
    testprog::Result result = RunGame(kRunFrames);
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0u);
    const std::vector<std::string> lines = Trace();
    const std::vector<int> opened = FramesOf(lines, "call GotoWarp \"Inventory.vr\"");
    ASSERT_FALSE(opened.empty()) << "the inventory did not open";
    ASSERT_LT(opened[0], 45);
    ExpectOnlyTheRealClickTakes(lines);
}

// A press made while one of the game's movies plays, held over a button until
// after it, on a screen that stays open: the credits over the main menu, and a
// level's movie over the game bar. Its release clicks nothing; a real click
// after it does.
TEST_F(MovieClickTest, APressMadeDuringAMovieClicksNothingOnTheScreenThatStays) {
    const struct {
        const char* what;
        bool credits; // else the level's movie
        int startX, startY; // the press that starts the movie
        int buttonX, buttonY; // the button pressed during the movie
        const char* opened; // the warp that a click on that button goes to
    } cases[] = {
        {"the credits over the main menu", true, 258, 326, 387, 118, "Options_Menu.vr"},
        {"a level's movie over the game bar", false, kPressX, kPressY, 65, 425, "Inventory.vr"},
    };
    const int startDown = kZonePressFrame, startUp = startDown + 2;
    const int moveOver = 36, pressDuringMovie = 40, releaseAfter = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.credits) {
            WriteMovie("", "credits.4xm");
            Write("Script.lst", "[WARP] Menu.vr warp.tga FLAT\n[WARP] Options_Menu.vr warp.tga FLAT\n");
        } else {
            Write("Script.lst", kMenuEndingAtOnce);
            WriteMovie("Level1", "clip.4xm");
            WriteLevel(1, "[WARP] L1.vr warp.tga FLAT\n"
                          "[ZONE] 1 100 100 250 200\n[CLIC]\nQV_PLAY_MOVIE clip.4xm\n[END]\n"
                          "[WARP] Inventory.vr warp.tga FLAT\n");
        }
        const auto at = [](int frame, const std::string& event) {
            return "at " + std::to_string(frame) + " " + event + "\n";
        };
        const std::string over = "move " + std::to_string(c.buttonX) + " " + std::to_string(c.buttonY);
        WriteInput(at(1, "move " + std::to_string(c.startX) + " " + std::to_string(c.startY)) +
                   at(startDown, "down") + at(startUp, "up") + at(moveOver, over) +
                   at(pressDuringMovie, "down") + at(releaseAfter, "up") + at(kClickFrame, "down") +
                   at(kClickFrame + 2, "up"));
        MovieRun run;
        ASSERT_NO_FATAL_FAILURE(RunWithOneMovie(run));
        // The press came while the movie played and its release after it.
        ASSERT_LE(run.played, moveOver);
        ASSERT_GT(run.ended, pressDuringMovie);
        ASSERT_LT(run.ended, releaseAfter);
        const std::vector<int> opened = FramesOf(run.lines, std::string("call GotoWarp \"") + c.opened + "\"");
        ASSERT_FALSE(opened.empty()) << "the real click opened nothing";
        EXPECT_GT(opened[0], kClickFrame) << "the press made during the movie clicked the button";
    }
}

} // namespace
