/*
 * Clicks menu and popup buttons at their screen coordinates in a newly built game, then compares
 * the open screen, the open popup and the recorded engine calls with a table row. Two further
 * tests check the order of calls when a new game starts and the tooltip pictures rendered for one
 * language. The results are read from the globals g_currentScreen and g_currentPopup and from
 * engine.calls. That list is cleared just before the action under test, so calls made while
 * building the game or opening menus cannot satisfy a check.
 */
#include "MenuFixture.h"

#include <string.h>

#include <algorithm>

#include "gfx/UiText.h"
#include "ui/GeneralMenu.h"
#include "ui/MainMenu.h"

namespace {

class MenuButtonsTest : public MenuFixture {};

// Also the value of g_currentScreen and g_currentPopup when nothing is open.
const int kNone = -1;

// One button of a menu or popup, clicked with the given screens (and popup) open.
struct ButtonCase {
    // Doubles as the test's name, so it must be unique and hold only letters, digits and spaces.
    const char* button;
    int opened[3];  ///< screens opened in order before the click; kNone ends the list
    int popup;      ///< the popup shown over them, or kNone
    int x, y;       ///< the button's centre
    int screenAfter;
    int popupAfter;
    const char* call; ///< an engine call the click makes, or null
};

// The same point can act differently by menu: (419, 223) opens the save menu from the general menu
// but leaves the main menu as it is. The back buttons return to the screen opened before, so
// options goes back to the general menu and that one to the game bar.
const ButtonCase kButtonCases[] = {
    {"general letters", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 255, 120, kScreenLetters, kNone, nullptr},
    {"general notes", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 387, 118, kScreenNotes, kNone, nullptr},
    {"general load", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 227, 223, kScreenLoadMenu, kNone, nullptr},
    {"general save", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 419, 223, kScreenSaveMenu, kNone, nullptr},
    {"general quit", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 317, 396, kScreenGeneralMenu, kPopupQuit,
     nullptr},
    {"general options", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 257, 327, kScreenOptionsMenu, kNone,
     nullptr},
    {"general back", {kScreenGameBar, kScreenGeneralMenu, kNone}, kNone, 388, 326, kScreenGameBar, kNone, nullptr},
    {"main new game", {kScreenMainMenu, kNone}, kNone, 255, 120, kNone, kNone, "GotoWarp LoadBack.vr"},
    {"main options", {kScreenMainMenu, kNone}, kNone, 387, 118, kScreenOptionsMenu, kNone, nullptr},
    {"main load", {kScreenMainMenu, kNone}, kNone, 227, 223, kScreenLoadMenu, kNone, nullptr},
    {"main save", {kScreenMainMenu, kNone}, kNone, 419, 223, kScreenMainMenu, kNone, nullptr},
    {"main quit", {kScreenMainMenu, kNone}, kNone, 388, 326, kScreenMainMenu, kPopupQuit, nullptr},
    {"main credits", {kScreenMainMenu, kNone}, kNone, 258, 326, kScreenMainMenu, kNone,
     "PlayMovie D:\\media\\credits.4xm 0 0"},
    {"options back", {kScreenGameBar, kScreenGeneralMenu, kScreenOptionsMenu}, kNone, 319, 373, kScreenGeneralMenu,
     kNone, nullptr},
    {"popup cancel", {kScreenGameBar, kScreenGeneralMenu, kNone}, kPopupQuit, 354, 267, kScreenGeneralMenu, kNone,
     nullptr},
};

class MenuButtonTest : public MenuFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MenuButtonTest, TheButtonDoesItsOperation) {
    const ButtonCase& c = GetParam();
    // SetUp deletes this picture, so a test that shows a popup with it has to write it again, here
    // before the game is built.
    WritePopupPicture();
    BuildGame();
    // The credits row expects its movie path to start with this folder.
    g_dataPath = "D:\\media";
    for (int screen : c.opened)
        if (screen != kNone)
            game->ShowScreen(screen, 1);
    if (c.popup != kNone)
        game->ShowPopup(c.popup, 1);
    engine.calls.clear();

    Click(c.x, c.y);
    EXPECT_EQ(g_currentScreen, c.screenAfter);
    EXPECT_EQ(g_currentPopup, c.popupAfter);
    if (c.call) {
        EXPECT_TRUE(Called(c.call)) << c.call;
    }
    // Only the new-game button makes a queued end of the run wait a frame more.
    EXPECT_EQ(game->pendingFrames, c.call && strstr(c.call, "LoadBack") ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuButtonTest, ::testing::ValuesIn(kButtonCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "main new game" becomes main_new_game.
                             std::string name = info.param.button;
                             for (char& ch : name)
                                 if (ch == ' ')
                                     ch = '_';
                             return name;
                         });

TEST_F(MenuButtonsTest, NewGameEntersTheWarpAtOnceAfterClosingTheMenu) {
    BuildGame();
    game->ShowScreen(kScreenMainMenu, 1);
    engine.calls.clear();
    // Called directly with no frame run afterwards, so the warp has to be recorded by the time
    // this returns.
    game->OnNewGameButton();
    const auto warp = std::find(engine.calls.begin(), engine.calls.end(), "GotoWarp LoadBack.vr");
    ASSERT_NE(warp, engine.calls.end()) << "the warp waits for the action queue";
    // If channel 100 was not cleared, find returns end(), which is not before warp, so a missing
    // call fails as well as a late one.
    EXPECT_LT(std::find(engine.calls.begin(), engine.calls.end(), Cleared(100)), warp);
    EXPECT_EQ(g_currentScreen, kNone);
}

// A control's tooltip: its key and the g_uiText row it shows.
struct TooltipCase {
    int screen; ///< a screen index, or kPopupBase + a popup index
    int control;
    const char* key;
    int row;
};
// Must stay above the screen indexes, since a value from 100 up is read as a popup: 102 means
// popups[2].
const int kPopupBase = 100;

// Different keys may share a row: B3 and B16 both show row 2, yet each has its own picture.
const TooltipCase kTooltipCases[] = {
    {kScreenMainMenu, 0, "B14", 9},  {kScreenMainMenu, 1, "B15", 4},   {kScreenMainMenu, 2, "B16", 2},
    {kScreenMainMenu, 3, "B17", 3},  {kScreenMainMenu, 4, "B19", 5},   {kScreenMainMenu, 5, "B18", 10},
    {kScreenGeneralMenu, 0, "B1", 0}, {kScreenGeneralMenu, 1, "B2", 1}, {kScreenGeneralMenu, 2, "B3", 2},
    {kScreenGeneralMenu, 3, "B4", 3}, {kScreenGeneralMenu, 4, "B6", 5}, {kScreenGeneralMenu, 5, "B5", 4},
    {kScreenGeneralMenu, 6, "B7", 6}, {kScreenOptionsMenu, 0, "B21", 13}, {kScreenOptionsMenu, 1, "B22", 14},
    {kScreenOptionsMenu, 2, "B23", 7}, {kScreenOptionsMenu, 3, "B24", 8}, {kScreenOptionsMenu, 4, "B20", 6},
    {kScreenOptionsMenu, 5, "B25", 8}, {kScreenOptionsMenu, 6, "B26", 7}, {kPopupBase + 0, 0, "B12", 11},
    {kPopupBase + 2, 1, "B13", 12},
};

TEST_F(MenuButtonsTest, TooltipsShowTheirRowInTheCurrentLanguage) {
    // Chosen before the game is built; the same index picks the text column in the width check
    // below.
    g_languageIndex = 2;
    BuildGame();
    for (const TooltipCase& c : kTooltipCases) {
        SCOPED_TRACE(c.key);
        const Screen* screen = c.screen >= kPopupBase ? game->popups[c.screen - kPopupBase] : game->screens[c.screen];
        const Control* control = screen->controls[c.control];
        EXPECT_STREQ(control->tooltipKey, c.key);
        EXPECT_TRUE(control->flags & ControlTooltip);
        const SpriteImageEntry* entry = SpriteImage(c.key);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->temporary, 1);
        // A label is as wide as its text in 8-pixel cells, plus its border.
        Image label;
        ASSERT_TRUE(label.LoadTga(entry->path)) << entry->path;
        // A five-character text gives 5 * 8 + 2 = 42 pixels. strlen counts bytes, so this holds
        // for texts with one byte per character.
        EXPECT_EQ(label.width, static_cast<int>(strlen(g_uiText[c.row][2])) * 8 + 2) << g_uiText[c.row][2];
    }
}

} // namespace
