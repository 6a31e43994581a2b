// The demo installed from the disc (Demo type) and played through as a user
// plays it: the launcher's Play and the walkthrough's first session (a new
// game, every room, the things picked up, the safe, a save and the quit),
// Play again and the second session (the save loaded, the level finished,
// back at the main menu and quit), then the launcher's Uninstall. Each
// session's trace is checked step by step and for where the game read what.
#include "DiscInstall.h"
#include "Walkthrough.h"

namespace discinstall {
namespace {

const char kSaveFolder[] = "C:\\OMBRL\\data";

// The save files of the save folder.
std::vector<std::string> Saves() {
    std::vector<std::string> files;
    testfiles::ListTree(kSaveFolder, "", files);
    return files;
}

class InstalledPlayTest : public DiscInstallTest {
protected:
    // One session through the launcher's Play: every line the walkthrough
    // expects is traced at its frames, and the game read from its places.
    void PlaySession(const walkthrough::Session& session, const char* name) {
        WriteInput(session.input);
        ASSERT_NO_FATAL_FAILURE(Play(session.lastFrame));
        const GameTrace trace = ReadTrace();
        for (const std::string& missing : walkthrough::Missing(session, trace.lines))
            ADD_FAILURE() << name << ": no trace line " << missing;
        ExpectEachReadFromItsPlace(trace, InstallFolder() + "\\", DiscTitle());
        // The quit ended the game, not the frame limit.
        const std::vector<std::string> ends = testprog::Grep(trace.lines, "call Shutdown");
        ASSERT_FALSE(ends.empty()) << name << ": the game did not end";
        EXPECT_LT(atoi(ends.front().c_str()), session.lastFrame) << name << ": the game did not quit by itself";
    }
};

TEST_F(InstalledPlayTest, TheDemoInstalledFromTheDiscPlaysThroughInTwoSessions) {
    ASSERT_NO_FATAL_FAILURE(Install(kDemo));
    EXPECT_TRUE(Saves().empty()) << "the save folder holds saves before the game";

    ASSERT_NO_FATAL_FAILURE(PlaySession(walkthrough::FirstSession(), "session 1"));
    const std::vector<std::string> saved = Saves();
    EXPECT_FALSE(saved.empty()) << "session 1 saved nothing";

    ASSERT_NO_FATAL_FAILURE(PlaySession(walkthrough::SecondSession(), "session 2"));

    ASSERT_NO_FATAL_FAILURE(Uninstall());
    ExpectOnlyTheSavesLeft();
    EXPECT_EQ(saved, Saves()) << "the uninstall changed the player's saves";
}

} // namespace
} // namespace discinstall
