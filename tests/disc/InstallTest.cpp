// Installs from the demo disc, mapped as a CD-ROM drive, of each type the
// disc offers: the setup's dialog, the launcher's Play with a short game,
// and the launcher's Uninstall. The game's trace shows that its scripts run
// from the install folder and where its media come from: the disc for a Demo
// install, the install folder for a Full one.
#include "DiscInstall.h"

#include "core/LetterSprites.h"

#include <iterator>

namespace discinstall {
namespace {

// A short game: the logos, the main menu's new game, then level 1's first
// room with its sounds and its first spoken message.
const int kMainMenuFrame = 60;
const int kNewGameX = 255, kNewGameY = 120;
const int kShortGameFrames = 400;

std::string ClickAt(int frame, int x, int y) {
    return "at " + std::to_string(frame) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" + "at " +
           std::to_string(frame + 1) + " down\n" + "at " + std::to_string(frame + 2) + " up\n";
}

// Pictures that the game itself asks for below its common root, besides the
// letters of its letters table.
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
std::vector<std::string> PicturesTheListLacks() {
    std::vector<std::string> pictures(std::begin(kGamePictures), std::end(kGamePictures));
    for (const LevelVariable& letter : g_letterSprites)
        pictures.push_back(std::string("data\\EN\\Sprites\\Letters\\") + letter.file + ".tga");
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

bool IsAPictureTheListLacks(const std::string& path, const std::string& commonRoot) {
    static const std::vector<std::string> lacking = PicturesTheListLacks();
    for (const std::string& picture : lacking)
        if (SamePath(path, commonRoot + picture))
            return true;
    return false;
}

class InstallTest : public DiscInstallTest, public ::testing::WithParamInterface<int> {};

// Each listed path lies below folder.
void ExpectAllWithin(const std::vector<std::string>& paths, const std::string& folder, const char* what) {
    for (const std::string& path : paths)
        EXPECT_TRUE(Within(path, folder)) << what << " " << path << " is not from " << folder;
}

TEST_P(InstallTest, TheGameReadsWhereItsTypeSaysAndTheUninstallRemovesIt) {
    const int type = GetParam();
    ASSERT_NO_FATAL_FAILURE(Install(type));
    const std::string installed = InstallFolder() + "\\";
    int copied = 0;
    for (const FileEntry& row : disc::Rows()) {
        const bool there = disc::IsFile(RowPath(installed, row, disc::kLanguage));
        EXPECT_EQ(row.minType <= type, there) << RowPath("", row, disc::kLanguage);
        copied += row.minType <= type;
    }
    EXPECT_EQ(type == kDemo ? 222 : 228, copied);

    WriteInput(ClickAt(kMainMenuFrame, kNewGameX, kNewGameY));
    ASSERT_NO_FATAL_FAILURE(Play(kShortGameFrames));
    const GameTrace trace = ReadTrace();
    const std::string media = type == kDemo ? DiscTitle() : installed;

    const std::vector<std::string> runs = trace.RunFolders();
    ASSERT_FALSE(runs.empty()) << "no script ran";
    ExpectAllWithin(runs, installed, "script folder");
    bool level1 = false;
    for (const std::string& folder : runs)
        level1 = level1 || Within(folder, installed + "Level1\\");
    EXPECT_TRUE(level1) << "level 1 did not start";

    const std::vector<std::string> sounds = trace.SoundsPlayed();
    EXPECT_FALSE(sounds.empty()) << "no sound played";
    bool voice = false;
    for (const std::string& sound : sounds)
        voice = voice || sound.find("\\voice\\") != std::string::npos;
    EXPECT_TRUE(voice) << "no message spoke";
    ExpectAllWithin(trace.MediaAskedFor(), media, "media file");
    for (const auto& missing : trace.MissingFiles())
        if (!IsAPictureTheListLacks(missing.first, installed))
            ADD_FAILURE() << missing.second;

    ASSERT_NO_FATAL_FAILURE(Uninstall());
    ExpectOnlyTheSavesLeft();
}

INSTANTIATE_TEST_SUITE_P(Types, InstallTest, ::testing::Values(kDemo, kFull),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(TypeName(info.param)); });

} // namespace
} // namespace discinstall
