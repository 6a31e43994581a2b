/*
 * Tests what a game object sets up and clears away around its pictures: the registries its
 * constructor fills, the sprite reloads through the action queue and before a level's script, the
 * temporary files its destructor deletes, and the thumbnail capture. The fixture's engine records
 * its calls as text lines, which the tests filter by their first words.
 */
#include "SoundFixture.h"

#include <string.h>

#include <fstream>

namespace {

class GameWiring : public SoundFixture {};

TEST_F(GameWiring, TheConstructorRegistersTheTextPicturesAndSpritePictures) {
    MakeGame();
    // The text pictures come first; the screens' tooltips and popup texts follow them.
    ASSERT_GE(g_imageRegistry.size(), 3u);
    const char* names[] = {"UserMsg", "UserMsg2", "UserMsg3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g_imageRegistry[i].name, names[i]);
        EXPECT_EQ(g_imageRegistry[i].path, std::string(g_tempFolder) + names[i] + ".tga");
    }
    const struct {
        const char* name;
        std::string path;
        int frame;
    } sprites[] = {{"FrameNotes", root + "\\data\\AnimFrame\\Frame0010TranspSmall.tga", 0},
                   {"GameFailed", root + "\\data\\EN\\Sprites\\GameFailedTransp.tga", -1},
                   {"Loading", root + "\\data\\EN\\Sprites\\Loading.tga", -1}};
    // The screens' pictures are registered too; these three come after them, in this order.
    size_t at = 0;
    // The index is not reset between names, so each search goes on from the previous match; a
    // picture registered out of order runs it to the end and fails the assertion.
    for (const auto& sprite : sprites) {
        while (at < g_spriteImages.size() && strcmp(g_spriteImages[at].name, sprite.name) != 0)
            ++at;
        ASSERT_LT(at, g_spriteImages.size()) << sprite.name;
        EXPECT_EQ(g_spriteImages[at].path, sprite.path);
        EXPECT_EQ(g_spriteImages[at].frame, sprite.frame);
        EXPECT_EQ(g_spriteImages[at].hotX, -1);
        EXPECT_EQ(g_spriteImages[at].temporary, 0);
    }
    EXPECT_EQ(g_frameNotesPicture.width, 300);
    EXPECT_EQ(g_frameNotesPicture.height, 120);
    EXPECT_EQ(game->font.cellWidth, 8);
    EXPECT_EQ(game->font.cellHeight, 14);
    EXPECT_EQ(std::string(game->font.sheetName), root + "\\data\\Courier8_14.tga");
    EXPECT_GT(game->font.sheet.width, 0);
    EXPECT_EQ(game->textChannel, 40);
}

TEST_F(GameWiring, SpritePicturesReloadBeforeEveryLevelAndOnAction9) {
    MakeGame();
    game->PushAction(kActionReloadSprites);
    game->ProcessActions();
    EXPECT_EQ(Calls("LoadSprite").size(), g_spriteImages.size());

    engine.calls.clear();
    // Plays the part of the level scripts: level 0 just returns and play goes on to level 1, where
    // MAIN_MENU ends it, so two scripts run.
    engine.onRunScript = [this](const char*, const char*) {
        if (game->currentLevel == 1)
            engine.Command({"MAIN_MENU"});
        return 0;
    };
    game->PlayLevels(0);
    std::vector<std::string> order;
    // The FrameNotes load marks one whole reload; keeping only the first word of each call leaves
    // the bare order of loads and script runs.
    for (const std::string& c : engine.calls)
        if (c.rfind("LoadSprite FrameNotes", 0) == 0 || c.rfind("RunScript", 0) == 0)
            order.push_back(c.substr(0, c.find(' ')));
    EXPECT_EQ(order, (std::vector<std::string>{"LoadSprite", "RunScript", "LoadSprite", "RunScript"}));
}

TEST_F(GameWiring, TheDestructorDeletesOnlyTemporaryPictureFiles) {
    MakeGame();
    WriteFixtureFile("fixture\\tooltip.tga", "x");
    WriteFixtureFile("fixture\\button.tga", "x");
    // The first argument sets the temporary flag. Both files exist before the delete, and only the
    // flagged one may be gone after it.
    AddSpriteImage(true, "tooltip", "fixture\\tooltip.tga", 0, -1, -1);
    AddSpriteImage(false, "button", "fixture\\button.tga", 0, -1, -1);
    delete game;
    // Leaves no pointer to the deleted object in the fixture.
    game = nullptr;
    EXPECT_EQ(GetFileAttributesA("fixture\\tooltip.tga"), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA("fixture\\button.tga"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(GameWiring, CaptureThumbnailFillsTheGameObjectsThumbnail) {
    MakeGame();
    ASSERT_EQ(game->CaptureThumbnail(), 0u);
    EXPECT_EQ(game->thumbnail.width, 135);
    EXPECT_EQ(game->thumbnail.height, 120);
    EXPECT_TRUE(game->thumbnail.hasAlpha);
}

} // namespace
