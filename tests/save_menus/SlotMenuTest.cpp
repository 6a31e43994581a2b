// The slot menus on the screen: the boxes and thumbnails at the slots'
// centres, what a click on an empty or a filled slot does in either menu,
// and which presses, moves and releases make a click.
#include "SlotMenuFixture.h"

#include "gfx/SpriteImages.h"

namespace {

std::string Shown(int channel, const std::string& name, Point at) {
    return "SetScreenSprite " + std::to_string(channel) + " " + name + " " + std::to_string(at.x) + " " +
           std::to_string(at.y) + " 0 0 0 25";
}
std::string Cleared(int channel) {
    return "SetScreenSprite " + std::to_string(channel) + " null 0 0 0 0 -1 25";
}

class SlotMenuTest : public SlotMenuFixture {
protected:
};

TEST_F(SlotMenuTest, EachSlotShowsItsBoxAndThumbnailAtItsCentreWhileTheMenuShows) {
    WriteSave(1, HeaderFields());
    WriteSave(4, HeaderFields());
    game->ShowScreen(kScreenSaveMenu, 1);
    const SaveMenu& menu = Save();
    EXPECT_EQ(menu.layerCount, 12);
    EXPECT_STREQ(menu.warpFile, "Load_Menu.vr");
    EXPECT_TRUE(Called("SetCursorMode 1"));
    for (int i = 0; i < kSlotCount; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const int box = menu.firstLayer + 2 * i;
        EXPECT_EQ(menu.slots[i].channel, box);
        EXPECT_TRUE(Called(Shown(box, "BoxEmpty", kSlotCentres[i])));
        const bool filled = i == 1 || i == 4;
        EXPECT_TRUE(
            Called(Shown(box + 1, filled ? "Slot" + std::to_string(i) : "SlotEmpty", kSlotCentres[i])));
        if (filled) {
            EXPECT_TRUE(Called("LoadSprite Slot" + std::to_string(i) + " " + ThumbnailPath(i) + " 0 -1 -1"));
        }
    }
    // The close button comes first, then back, both shown.
    ASSERT_EQ(menu.controls.size(), 2u);
    EXPECT_EQ(menu.controls[0], &menu.closeButton);
    EXPECT_EQ(menu.controls[1], &menu.backButton);
    EXPECT_TRUE(menu.closeButton.flags & ControlVisible);
    EXPECT_TRUE(menu.backButton.flags & ControlVisible);
    EXPECT_STREQ(menu.backButton.tooltipKey, "B9");
    EXPECT_STREQ(Load().backButton.tooltipKey, "B11");
    // The pictures come from the common data folder, whatever folder is current.
    for (const char* name : {"BoxEmpty", "SlotEmpty"}) {
        const auto entry =
            std::find_if(g_spriteImages.begin(), g_spriteImages.end(),
                         [&](const SpriteImageEntry& e) { return _stricmp(e.name, name) == 0; });
        ASSERT_NE(entry, g_spriteImages.end()) << name;
        EXPECT_EQ(std::string(entry->path),
                  root + "\\data\\" + name + (entry->name[0] == 'B' ? "0" : "") + ".tga");
    }

    engine.calls.clear();
    game->ShowScreen(kScreenSaveMenu, 0);
    EXPECT_TRUE(Called("SetCursorMode 2"));
    for (int i = 0; i < kSlotCount; ++i) {
        EXPECT_TRUE(Called(Cleared(menu.firstLayer + 2 * i))) << "slot " << i;
        EXPECT_TRUE(Called(Cleared(menu.firstLayer + 2 * i + 1))) << "slot " << i;
    }
    EXPECT_FALSE(menu.backButton.flags & ControlVisible);
}

TEST_F(SlotMenuTest, TheSaveMenuSavesIntoAnEmptySlotAtOnceAndAsksBeforeSavingOverAFilledOne) {
    HeaderFields earlier;
    earlier.description = "Earlier";
    earlier.picture = "Slot1";
    WriteSave(1, earlier);
    game->ShowScreen(kScreenSaveMenu, 1);
    SaveMenu& menu = Save();

    // An empty slot: saved without a popup. Its number is the record's place in the list, not the slot's.
    Click(kSlotCentres[3]);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_EQ(menu.pendingSlot, nullptr);
    ASSERT_EQ(menu.slots[3].infoIndex, 1);
    EXPECT_STREQ(menu.infos[1].description, "User1");
    EXPECT_STREQ(menu.infos[1].picture, "Slot3");
    EXPECT_EQ(menu.infos[1].path, SavePath(3));
    SaveInfo written;
    FILE* file = fopen(SavePath(3).c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(ReadSaveHeader(file, written));
    fclose(file);
    EXPECT_STREQ(written.description, "User1");
    EXPECT_EQ(written.minute, menu.infos[1].minute);
    Image thumbnail;
    ASSERT_TRUE(thumbnail.LoadTga(ThumbnailPath(3).c_str()));
    EXPECT_EQ(thumbnail.width, kThumbnailWidth);
    EXPECT_EQ(thumbnail.height, kThumbnailHeight);
    EXPECT_TRUE(Called("LoadSprite Slot3 " + ThumbnailPath(3) + " 0 -1 -1"));
    EXPECT_TRUE(Called(Shown(menu.slots[3].channel + 1, "Slot3", kSlotCentres[3])));

    // A filled slot: popup 2 asks, and the file stays as it was until OK.
    const std::string before = testfiles::ReadWholeFile(SavePath(1));
    Click(kSlotCentres[1]);
    EXPECT_EQ(g_currentPopup, kPopupSave);
    EXPECT_EQ(menu.pendingSlot, &menu.slots[1]);
    EXPECT_TRUE(testfiles::ReadWholeFile(SavePath(1)) == before);
    Click(kPopupOk);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_EQ(menu.pendingSlot, nullptr);
    EXPECT_STREQ(menu.infos[0].description, "User0");
    EXPECT_TRUE(testfiles::ReadWholeFile(SavePath(1)) != before);
    EXPECT_EQ(menu.infos.size(), 2u);
    EXPECT_TRUE(errorBoxes.empty());
    EXPECT_EQ(SaveFolderFiles(),
              (std::vector<std::string>{"Slot1.sav", "Slot1.tga", "Slot3.sav", "Slot3.tga"}));
}

TEST_F(SlotMenuTest, TheLoadMenuIgnoresAnEmptySlotAndAsksBeforeLoadingAFilledOne) {
    // A game saved through the save menu in this level with the door open.
    LevelVariable door = {"", "DOOR", 0.0f};
    game->levels[1].vars = {door};
    engine.variables["DOOR"] = 1.0f;
    game->ShowScreen(kScreenSaveMenu, 1);
    Click(kSlotCentres[2]);
    ASSERT_EQ(Save().slots[2].infoIndex, 0);
    game->ShowScreen(kScreenSaveMenu, 0);
    engine.variables["DOOR"] = 0.0f;

    game->ShowScreen(kScreenLoadMenu, 1);
    LoadMenu& menu = Load();
    Click(kSlotCentres[0]);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_FALSE(menu.pendingInfo);

    Click(kSlotCentres[2]);
    EXPECT_EQ(g_currentPopup, kPopupLoad);
    ASSERT_TRUE(menu.pendingInfo);
    EXPECT_EQ(menu.pendingInfo->path, SavePath(2));
    EXPECT_EQ(engine.variables["DOOR"], 0.0f);

    // OK loads it: the load menu closes and the saved level's variables come back at once.
    Click(kPopupOk);
    EXPECT_EQ(g_currentPopup, -1);
    EXPECT_FALSE(menu.pendingInfo);
    EXPECT_NE(g_currentScreen, kScreenLoadMenu);
    EXPECT_EQ(engine.variables["DOOR"], 1.0f);
}

// Every slot filled, so that a click on any slot of the load menu shows as the save it remembers.
class SlotClickTest : public SlotMenuTest {
protected:
    void SetUp() override {
        SlotMenuTest::SetUp();
        for (int i = 0; i < kSlotCount; ++i) {
            HeaderFields fields;
            fields.description = "Save" + std::to_string(i);
            WriteSave(i, fields);
        }
        game->ShowScreen(kScreenLoadMenu, 1);
    }
    // The slot whose save a click chose, or -1 for no click.
    int Clicked() {
        const LoadMenu& menu = Load();
        const int chosen = menu.pendingInfo ? menu.pendingInfo->description[4] - '0' : -1;
        game->OnPopupCancel();
        Load().pendingInfo.reset();
        return chosen;
    }
};

TEST_F(SlotClickTest, AReleaseOverASlotPressedAtTheLastUpdateIsAClick) {
    const Point edge = {kSlotCentres[5].x + 67, kSlotCentres[5].y - 60};
    const Point pastEdge = {kSlotCentres[5].x + 68, kSlotCentres[5].y};
    const struct {
        const char* what;
        std::vector<std::pair<Point, uint32_t>> frames;
        int clicked;
    } kCases[] = {
        {"press and release on a slot", {{kSlotCentres[2], 1}, {kSlotCentres[2], 0}}, 2},
        {"press and release on a box's corner", {{edge, 1}, {edge, 0}}, 5},
        {"press and release just past a box's edge", {{pastEdge, 1}, {pastEdge, 0}}, -1},
        {"press outside, move on held, release there",
         {{kNowhere, 1}, {kSlotCentres[4], 1}, {kSlotCentres[4], 0}},
         4},
        {"press on another slot, move on held, release there",
         {{kSlotCentres[0], 1}, {kSlotCentres[1], 1}, {kSlotCentres[1], 0}},
         1},
        {"press on a slot, move off held, release outside",
         {{kSlotCentres[3], 1}, {kNowhere, 1}, {kNowhere, 0}},
         -1},
        {"press on a slot, move off held and back released",
         {{kSlotCentres[3], 1}, {kNowhere, 1}, {kSlotCentres[3], 0}},
         -1},
        {"move over a slot without a button", {{kSlotCentres[0], 0}, {kSlotCentres[0], 0}}, -1},
    };
    for (const auto& c : kCases) {
        for (const auto& frame : c.frames)
            Frame(frame.first, frame.second);
        EXPECT_EQ(Clicked(), c.clicked) << c.what;
        Frame(kNowhere, 0);
    }
}

} // namespace
