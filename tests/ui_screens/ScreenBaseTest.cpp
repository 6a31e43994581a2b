// The screen base on its own: channels, warp actions and drawing as a screen
// is shown and hidden, and the game bar's picture.
#include "GameFixture.h"

#include <gmock/gmock.h>

#include "ui/Button.h"
#include "ui/InterfaceScreen.h"

namespace {

using ::testing::ElementsAre;

class ScreenBaseTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MakeGame();
        g_spriteIdCounter = 64;
    }

    // The actions waiting in queue 0.
    const ActionQueue& Queued() {
        static const ActionQueue none;
        return game->actionQueues.empty() ? none : game->actionQueues[0];
    }
};

TEST_F(ScreenBaseTest, ShowingTwiceTakesChannelsAndQueuesTheWarpOnce) {
    Screen screen(2, "Tower.vr");
    Button first(&engine, "first", 100, 100, 10, 10), second(&engine, "second", 200, 100, 10, 10);
    screen.controls = {&first, &second};

    EXPECT_EQ(screen.SetActive(1), 0);
    EXPECT_EQ(screen.SetActive(1), 0);
    EXPECT_EQ(screen.active, 1);
    EXPECT_EQ(first.labelChannel, 64);
    EXPECT_EQ(second.labelChannel, 67);
    EXPECT_EQ(screen.firstLayer, 70);
    EXPECT_EQ(g_spriteIdCounter, 72);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].type, kActionGotoWarp);
    EXPECT_EQ(reinterpret_cast<const char*>(Queued()[0].args[0]), screen.warpFile);

    game->actionQueues.clear();
    EXPECT_EQ(screen.SetActive(0), 0);
    EXPECT_EQ(screen.SetActive(0), 0);
    EXPECT_EQ(screen.active, 0);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Queued()[0].type, kActionGoBack);
    // Hiding takes nothing back: the screen changes restore the counter.
    EXPECT_EQ(g_spriteIdCounter, 72);
    EXPECT_EQ(first.labelChannel, 64);
}

TEST_F(ScreenBaseTest, AScreenWithoutLayersOrWarp) {
    Screen screen(0, nullptr);
    Button button(&engine, "only", 100, 100, 10, 10);
    screen.controls = {&button};
    screen.SetActive(1);
    EXPECT_EQ(screen.firstLayer, 67);  // the counter after its control
    EXPECT_EQ(g_spriteIdCounter, 67);
    screen.SetActive(0);
    EXPECT_TRUE(game->actionQueues.empty());

    // A hidden screen does nothing when hidden again.
    engine.calls.clear();
    screen.SetActive(0);
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(ScreenBaseTest, DrawingDrawsEachControlThenItsLabel) {
    Screen screen(0, nullptr);
    Button first(&engine, "first", 100, 100, 10, 10), second(&engine, "second", 200, 120, 10, 10);
    screen.controls = {&first, &second};
    first.SetFlag(ControlVisible, true);
    second.SetFlag(ControlVisible, true);
    screen.SetActive(1);
    // The label names no sprite: shown with an empty name.
    EXPECT_THAT(Calls("SetScreenSprite"), ElementsAre("SetScreenSprite 66 first 100 100 0 0 0 25",
                                                      "SetScreenSprite 64  0 0 0 0 0 25",
                                                      "SetScreenSprite 69 second 200 120 0 0 0 25",
                                                      "SetScreenSprite 67  0 0 0 0 0 25"));
}

TEST_F(ScreenBaseTest, TheGameBarRegistersItsPictureWithoutAFolder) {
    const SpriteImageEntry* found = nullptr;
    for (const SpriteImageEntry& entry : g_spriteImages)
        if (strcmp(entry.name, "iNTER") == 0)
            found = &entry;
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->path, "iNTER.tga");
    EXPECT_EQ(found->frame, 0);
    EXPECT_EQ(found->temporary, 0);

    // Without a picture nothing is registered; the buttons are there all the same.
    const size_t before = g_spriteImages.size();
    InterfaceScreen bare(nullptr);
    EXPECT_EQ(g_spriteImages.size(), before);
    EXPECT_STREQ(bare.picture, "");
    EXPECT_EQ(bare.controls.size(), 2u);
}

TEST_F(ScreenBaseTest, TheGameBarClearsItsPictureWhenHidden) {
    Screen* bar = game->screens[kScreenGameBar];
    bar->SetActive(1);
    engine.calls.clear();
    bar->SetActive(0);
    const std::vector<std::string> sprites = Calls("SetScreenSprite 70 ");
    EXPECT_THAT(sprites, ElementsAre("SetScreenSprite 70 null 0 0 0 0 -1 25"));
}

} // namespace
