// Installs from the demo disc, mapped as a CD-ROM drive, of each type the
// disc offers: the setup's dialog, the launcher's Play with a short game,
// and the launcher's Uninstall. The game's trace shows that its scripts run
// from the install folder and where its media come from: the disc for a Demo
// install, the install folder for a Full one.
#include "DiscInstall.h"
#include "Walkthrough.h"

namespace discinstall {
namespace {

// A short game: the logos, the main menu's new game, then level 1's first
// room with its sounds and its first spoken message.
const int kShortGameFrames = 400;

std::string NewGame() {
    walkthrough::Walk walk(walkthrough::kMainMenuFrame);
    walk.Click(walkthrough::kNewGame);
    return walk.Done(0).input;
}

class InstallTest : public DiscInstallTest, public ::testing::WithParamInterface<int> {};

TEST_P(InstallTest, TheGameReadsWhereItsTypeSaysAndTheUninstallRemovesIt) {
    const int type = GetParam();
    ASSERT_NO_FATAL_FAILURE(Install(type));
    const std::string installed = InstallFolder() + "\\";
    int present = 0;
    for (const FileEntry& row : disc::Rows()) {
        const bool there = disc::IsFile(RowPath(installed, row, disc::kLanguage));
        EXPECT_EQ(row.minType <= type, there) << RowPath("", row, disc::kLanguage);
        present += there;
    }
    EXPECT_EQ(type == kDemo ? 222 : 228, present);
    // The game's configuration points it at the disc's title folder.
    const std::vector<std::string> ini = testprog::ReadLines(installed + "qv.ini");
    ASSERT_FALSE(ini.empty()) << "no qv.ini";
    EXPECT_EQ("install=" + std::to_string(type), ini.front());
    for (const char* key : {"sourcepath=", "commonpath="})
        EXPECT_FALSE(testprog::Grep(ini, key + DiscTitle()).empty()) << "qv.ini has no line " << key << DiscTitle();

    WriteInput(NewGame());
    ASSERT_NO_FATAL_FAILURE(Play(kShortGameFrames));
    const GameTrace trace = ReadTrace();
    const std::string media = type == kDemo ? DiscTitle() : installed;

    ExpectEachReadFromItsPlace(trace, installed, media);
    bool level1 = false;
    for (const std::string& folder : trace.RunFolders())
        level1 = level1 || Within(folder, installed + "Level1\\");
    EXPECT_TRUE(level1) << "level 1 did not start";

    const std::vector<std::string> sounds = trace.SoundsPlayed();
    EXPECT_FALSE(sounds.empty()) << "no sound played";
    bool voice = false;
    for (const std::string& sound : sounds)
        voice = voice || sound.find("\\voice\\") != std::string::npos;
    EXPECT_TRUE(voice) << "no message spoke";

    ASSERT_NO_FATAL_FAILURE(Uninstall());
    ExpectOnlyTheSavesLeft();
}

INSTANTIATE_TEST_SUITE_P(Types, InstallTest, ::testing::Values(kDemo, kFull),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(TypeName(info.param)); });

} // namespace
} // namespace discinstall
