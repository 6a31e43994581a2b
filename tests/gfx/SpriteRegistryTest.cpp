// The image registry and the sprite pictures; both lists are process-wide and
// only grow, so each test works from the size it finds.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include "FakeEngine.h"
#include "gfx/ImageRegistry.h"
#include "gfx/SpriteImages.h"

namespace {

TEST(ImageRegistry, EveryRegistrationAppends)
{
    // RegisterImage returns the index of its new entry and looks for no duplicate, so the same
    // name and folder give a second entry right behind the first.
    size_t before = g_imageRegistry.size();
    int first = RegisterImage("Tooltip", "C:\\temp\\");
    int second = RegisterImage("Tooltip", "C:\\temp\\");
    EXPECT_EQ(int(before), first);
    EXPECT_EQ(first + 1, second);
    EXPECT_EQ("C:\\temp\\Tooltip.tga", g_imageRegistry[first].path);
    EXPECT_EQ(g_imageRegistry[first].path, g_imageRegistry[second].path);
    EXPECT_EQ("Tooltip", g_imageRegistry[second].name);

    std::string longFolder(300, 'f');
    // The folder alone is over the limit, so nothing of the name is left in the path; the entry is
    // appended all the same.
    int cut = RegisterImage("Long", longFolder.c_str());
    EXPECT_EQ(259u, g_imageRegistry[cut].path.size());
    // These are the nearest indices outside the list on either side.
    EXPECT_EQ(nullptr, FindImageEntry(-1));
    EXPECT_EQ(nullptr, FindImageEntry(int(g_imageRegistry.size())));
}

TEST(SpriteImages, FoundIgnoringCaseAndRefusedForAnotherHotSpot)
{
    // Indices count from 1 here: an appended picture gets the new size of the list, so its entry
    // is at index - 1.
    int32_t index = AddSpriteImage(false, "b_Back", "back.tga", -1, 4, 5);
    EXPECT_EQ(int32_t(g_spriteImages.size()), index);

    // Name and hot spot decide the match; the other path, frame and flag are ignored and the first
    // entry stays as it was.
    EXPECT_EQ(index, AddSpriteImage(true, "B_BACK", "other.tga", 3, 4, 5));
    const SpriteImageEntry& kept = g_spriteImages[index - 1];
    EXPECT_STREQ("b_Back", kept.name);
    EXPECT_STREQ("back.tga", kept.path);
    EXPECT_EQ(-1, kept.frame);
    EXPECT_EQ(0, kept.temporary);

    // One differing coordinate is enough for a refusal, and -1 is compared like any other value.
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
    // The full 80-character name must find the entry that stores 63 of them, so names have to be
    // compared in their cut form; otherwise a repeat would append a second entry.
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

// The index by name finds exactly the entries that a comparison with _stricmp
// (the C locale's: ASCII letters only) finds.
TEST(SpriteImages, NamesMatchAsStricmpComparesThem)
{
    struct Case {
        const char* first;
        const char* second;
        bool same;
    };
    // '[' and '{' differ by 0x20, just as 'A' and 'a' do, so folding by that bit without a check
    // for letters would merge them. The names must be new to the list, or the size check at the
    // end of the loop fails.
    const Case cases[] = {
        {"CmpBack", "cMPbACK", true},
        {"Cmp_Under", "CMP_UNDER", true},
        {"Cmp[", "CMP{", false},          // '[' and '{' are one letter apart, but no letters
        {"Cmp@", "CMP`", false},
        {"Cmp\xC9t\xE9", "CMP\xE9T\xC9", false}, // Latin-1 letters do not fold
        {"CmpShort", "CmpShort ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        EXPECT_EQ(c.same, _stricmp(c.first, c.second) == 0);
        const int32_t first = AddSpriteImage(false, c.first, "a.tga", 0, -1, -1);
        const int32_t second = AddSpriteImage(false, c.second, "b.tga", 0, -1, -1);
        ASSERT_GT(first, 0);
        EXPECT_EQ(c.same, first == second);
        EXPECT_EQ(int32_t(g_spriteImages.size()), c.same ? first : second);
    }
}

// Thousands of names: each keeps the index it got first and its entry, in the
// order added, and the reload hands them over in that order.
TEST(SpriteImages, ManyNamesKeepTheirIndexEntryAndOrder)
{
    const int kNames = 3000;
    const size_t before = g_spriteImages.size();
    char name[32], path[32];
    for (int i = 0; i < kNames; ++i) {
        snprintf(name, sizeof name, "Many%04d", i);
        snprintf(path, sizeof path, "many%04d.tga", i);
        ASSERT_EQ(int32_t(before) + i + 1, AddSpriteImage(i % 2 == 1, name, path, i % 3 - 1, i % 5, -1)) << name;
    }
    for (int i = kNames - 1; i >= 0; --i) {
        snprintf(name, sizeof name, "MANY%04d", i);
        // The lookups run backwards and in upper case. Flag, path and frame differ from the first
        // call without effect, but the hot spot must repeat i % 5; one more is refused.
        ASSERT_EQ(int32_t(before) + i + 1, AddSpriteImage(i % 2 == 0, name, "other.tga", 7, i % 5, -1)) << name;
        ASSERT_EQ(-1, AddSpriteImage(false, name, "other.tga", 7, i % 5 + 1, -1)) << name;
    }
    ASSERT_EQ(before + kNames, g_spriteImages.size());
    for (int i = 0; i < kNames; ++i) {
        const SpriteImageEntry& entry = g_spriteImages[before + i];
        snprintf(name, sizeof name, "Many%04d", i);
        snprintf(path, sizeof path, "many%04d.tga", i);
        ASSERT_STREQ(name, entry.name);
        ASSERT_STREQ(path, entry.path);
        ASSERT_EQ(i % 2, entry.temporary) << name;
        ASSERT_EQ(i % 3 - 1, entry.frame) << name;
    }
    FakeEngine engine;
    ReloadSpriteImages(&engine);
    ASSERT_EQ(g_spriteImages.size(), engine.calls.size());
    // For i = 0 the frame is 0 % 3 - 1 = -1 and the hot spot 0; for i = 2999 they are 2 - 1 = 1
    // and 4. Entries of earlier tests come first, hence the offset.
    EXPECT_EQ("LoadSprite Many0000 many0000.tga -1 0 -1", engine.calls[before]);
    EXPECT_EQ("LoadSprite Many2999 many2999.tga 1 4 -1", engine.calls.back());
}

// Clearing the list (as the test fixtures do) forgets the names too.
TEST(SpriteImages, ClearedListTakesAnyNameAnew)
{
    AddSpriteImage(false, "Cleared", "old.tga", 0, 1, 2);
    g_spriteImages.clear();
    EXPECT_TRUE(g_spriteImages.empty());
    // The hot spot differs from the old entry's on purpose: if the name were still remembered,
    // this would return -1 instead of 1.
    EXPECT_EQ(1, AddSpriteImage(true, "CLEARED", "new.tga", 3, 4, 5));
    EXPECT_STREQ("new.tga", g_spriteImages[0].path);
    EXPECT_EQ(1, AddSpriteImage(false, "cleared", "x.tga", 0, 4, 5));
}

} // namespace
