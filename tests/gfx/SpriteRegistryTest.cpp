// The image registry and the sprite pictures; both lists are process-wide and
// only grow, so each test works from the size it finds.
#include <gtest/gtest.h>

#include "FakeEngine.h"
#include "gfx/ImageRegistry.h"
#include "gfx/SpriteImages.h"

namespace {

TEST(ImageRegistry, EveryRegistrationAppends)
{
    size_t before = g_imageRegistry.size();
    int first = RegisterImage("Tooltip", "C:\\temp\\");
    int second = RegisterImage("Tooltip", "C:\\temp\\");
    EXPECT_EQ(int(before), first);
    EXPECT_EQ(first + 1, second);
    EXPECT_EQ("C:\\temp\\Tooltip.tga", g_imageRegistry[first].path);
    EXPECT_EQ(g_imageRegistry[first].path, g_imageRegistry[second].path);
    EXPECT_EQ("Tooltip", g_imageRegistry[second].name);

    std::string longFolder(300, 'f');
    int cut = RegisterImage("Long", longFolder.c_str());
    EXPECT_EQ(259u, g_imageRegistry[cut].path.size());
    EXPECT_EQ(nullptr, FindImageEntry(-1));
    EXPECT_EQ(nullptr, FindImageEntry(int(g_imageRegistry.size())));
}

TEST(SpriteImages, FoundIgnoringCaseAndRefusedForAnotherHotSpot)
{
    int32_t index = AddSpriteImage(false, "b_Back", "back.tga", -1, 4, 5);
    EXPECT_EQ(int32_t(g_spriteImages.size()), index);

    EXPECT_EQ(index, AddSpriteImage(true, "B_BACK", "other.tga", 3, 4, 5));
    const SpriteImageEntry& kept = g_spriteImages[index - 1];
    EXPECT_STREQ("b_Back", kept.name);
    EXPECT_STREQ("back.tga", kept.path);
    EXPECT_EQ(-1, kept.frame);
    EXPECT_EQ(0, kept.temporary);

    EXPECT_EQ(-1, AddSpriteImage(false, "b_back", "back.tga", -1, 4, 6));
    EXPECT_EQ(-1, AddSpriteImage(false, "b_back", "back.tga", -1, -1, 5));
    EXPECT_EQ(int32_t(g_spriteImages.size()), index);
}

TEST(SpriteImages, LongNamesAndPathsAreCut)
{
    std::string name(80, 'n'), path(300, 'p');
    int32_t index = AddSpriteImage(true, name.c_str(), path.c_str(), 0, -1, -1);
    ASSERT_GT(index, 0);
    EXPECT_EQ(63u, strlen(g_spriteImages[index - 1].name));
    EXPECT_EQ(259u, strlen(g_spriteImages[index - 1].path));
    EXPECT_EQ(1, g_spriteImages[index - 1].temporary);
    EXPECT_EQ(index, AddSpriteImage(true, name.c_str(), "x", 0, -1, -1));
}

TEST(SpriteImages, ReloadHandsEveryEntryToTheEngineInOrder)
{
    AddSpriteImage(false, "ReloadA", "a.tga", -1, -1, -1);
    AddSpriteImage(true, "ReloadB", "b.tga", 2, 7, 8);
    FakeEngine engine;
    EXPECT_EQ(int32_t(g_spriteImages.size()), ReloadSpriteImages(&engine));
    ASSERT_EQ(g_spriteImages.size(), engine.calls.size());
    EXPECT_EQ("LoadSprite ReloadA a.tga -1 -1 -1", engine.calls[engine.calls.size() - 2]);
    EXPECT_EQ("LoadSprite ReloadB b.tga 2 7 8", engine.calls.back());
}

} // namespace
