/*
 * Runs the options menu inside a built game and checks that the option globals, the menu's
 * controls and the engine agree. Values flow from the globals to the controls and the engine at
 * construction and at each showing, and from the controls back to the globals when the mouse
 * changes them. A test that needs other starting options must therefore set the globals before
 * BuildGame or before the menu is shown. Volumes are rounded to the slider's grid on the way.
 */
#include "MenuFixture.h"

#include "gfx/UiText.h"

namespace {

// The filter slider's track zone runs from x 290 to 424 on row 161; the check box sits at (359, 250).
const int kFilterLeftX = 290, kFilterMiddleX = 357, kFilterRightX = 424, kFilterY = 161;
const int kCheckX = 359, kCheckY = 250;
// A volume of 0.5 becomes position 50 of 0 to 99, which reads back as 50 / 99, about 0.505.
const float kHalfVolume = 50.0f / 99.0f;

class OptionsMenuTest : public MenuFixture {};

TEST_F(OptionsMenuTest, TheOptionsAreAppliedAtConstructionAndAgainAtEachShowing) {
    // Creating the entry is what declares MUSIC; without it the game writes no variable, as the
    // next test shows.
    engine.variables["MUSIC"] = 0;
    g_optMusicVolume = 0.5f;
    g_optSoundVolume = 0.5f;
    g_optFilterMode = 2;
    BuildGame();
    EXPECT_EQ(Calls("SetFilterMode"), std::vector<std::string>{"SetFilterMode 2"});
    EXPECT_FLOAT_EQ(g_optMusicVolume, kHalfVolume);
    EXPECT_FLOAT_EQ(g_optSoundVolume, kHalfVolume);
    EXPECT_FLOAT_EQ(engine.variables["MUSIC"], 100.0f * kHalfVolume);
    EXPECT_EQ(g_optFilterMode, 2);
    EXPECT_EQ(g_optShowMessages, 1);
    EXPECT_EQ(Options().showNotesBox.checked, 1);

    // On the grid already: showing the menu again keeps 50/99 and writes MUSIC again.
    for (int showing = 0; showing < 2; ++showing) {
        // Two passes show that the rounding does not drift: 50 / 99 * 100 is 50.5, which truncates
        // to position 50 again.
        engine.calls.clear();
        game->ShowScreen(kScreenOptionsMenu, 1);
        EXPECT_EQ(Calls("SetFilterMode"), std::vector<std::string>{"SetFilterMode 2"}) << "showing " << showing;
        EXPECT_EQ(Calls("SetVariable MUSIC").size(), 1u) << "showing " << showing;
        EXPECT_FLOAT_EQ(g_optMusicVolume, kHalfVolume);
        EXPECT_FLOAT_EQ(engine.variables["MUSIC"], 100.0f * kHalfVolume);
        // Mode 2 puts the knob at the right end of the track, 3 pixels below the centre.
        EXPECT_TRUE(Called(Shown(Options().filterSlider.bodyChannel, "SliderBall", kFilterRightX, 164)));
        // Closed here so that the next pass is a new showing.
        game->ShowScreen(kScreenOptionsMenu, 0);
    }

    // A loaded game's options reach the engine and MUSIC at the next showing.
    g_optMusicVolume = 1.0f;
    // Changed behind the menu's back, so the controls still hold the old values until the next
    // showing.
    g_optFilterMode = 0;
    g_optShowMessages = 0;
    engine.calls.clear();
    game->ShowScreen(kScreenOptionsMenu, 1);
    EXPECT_EQ(Calls("SetFilterMode"), std::vector<std::string>{"SetFilterMode 0"});
    EXPECT_FLOAT_EQ(g_optMusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(engine.variables["MUSIC"], 100.0f);
    EXPECT_EQ(Options().showNotesBox.checked, 0);
    EXPECT_EQ(g_optShowMessages, 0);
}

TEST_F(OptionsMenuTest, MusicIsWrittenOnlyWhenTheScriptDeclaresIt) {
    g_optMusicVolume = 0.5f;
    BuildGame();
    game->ShowScreen(kScreenOptionsMenu, 1);
    EXPECT_TRUE(Calls("SetVariable").empty());
    // The volume is still rounded to the grid although nothing was written to the engine.
    EXPECT_FLOAT_EQ(g_optMusicVolume, kHalfVolume);
}

TEST_F(OptionsMenuTest, DraggingTheFilterKnobSetsTheModeAndTheHiddenVolumeSlidersIgnoreTheMouse) {
    g_optFilterMode = 0;
    BuildGame();
    game->ShowScreen(kScreenOptionsMenu, 1);
    engine.calls.clear();

    // Mode 0 already has the knob at the left end, so this press starts the drag without a change
    // and without a call.
    Frame(kFilterLeftX, kFilterY, 1);
    EXPECT_TRUE(Calls("SetFilterMode").empty());
    // 67 pixels along the 134-pixel track gives 67 * 3 / 134 = 1.5, truncated to mode 1.
    Frame(kFilterMiddleX, kFilterY, 1);
    EXPECT_EQ(Calls("SetFilterMode"), std::vector<std::string>{"SetFilterMode 1"});
    EXPECT_EQ(g_optFilterMode, 1);
    Frame(kFilterRightX, kFilterY, 1);
    // The release adds no third call, which the comparison of the whole list below would show.
    Frame(kFilterRightX, kFilterY, 0);
    EXPECT_EQ(Calls("SetFilterMode"), (std::vector<std::string>{"SetFilterMode 1", "SetFilterMode 2"}));
    EXPECT_EQ(g_optFilterMode, 2);

    // The sound slider lies under the filter slider and the music slider above it; neither reacts.
    Click(kFilterLeftX, 106);
    EXPECT_FLOAT_EQ(g_optSoundVolume, 1.0f);
    EXPECT_FLOAT_EQ(g_optMusicVolume, 1.0f);
    // Full volume is the last of the 100 positions. A slider that reacted to the click at its left
    // end would have dropped to 0.
    EXPECT_EQ(Options().soundSlider.position, 99);
    EXPECT_EQ(Options().musicSlider.position, 99);
    EXPECT_FALSE(Options().musicSlider.flags & ControlVisible);
    EXPECT_FALSE(Options().soundSlider.flags & ControlVisible);
}

TEST_F(OptionsMenuTest, ShowNotesOffSilencesTheNextMessageAndOnBringsItBack) {
    BuildGame();
    game->currentLevel = 0;
    // The length 7 counts the six letters and the line break.
    game->messages.Parse("Always\n", 7);
    game->ShowScreen(kScreenOptionsMenu, 1);

    Click(kCheckX, kCheckY);
    EXPECT_EQ(g_optShowMessages, 0);
    // Drops the calls made by the click itself, so the empty lists below speak for the message
    // alone.
    engine.calls.clear();
    engine.Command({"DISPLAY_MESSAGE", "1"});
    EXPECT_TRUE(Calls("SetScreenSprite").empty());
    EXPECT_TRUE(Calls("PlaySoundFile").empty());

    Click(kCheckX, kCheckY);
    EXPECT_EQ(g_optShowMessages, 1);
    engine.calls.clear();
    engine.Command({"DISPLAY_MESSAGE", "1"});
    EXPECT_EQ(Calls("SetScreenSprite 40 FrameNotes").size(), 1u);
    EXPECT_EQ(Calls("PlaySoundFile").size(), 1u);
}

TEST_F(OptionsMenuTest, TheFakeZonesShowTheirTooltipsAndDoNothingElse) {
    BuildGame();
    game->ShowScreen(kScreenMainMenu, 1);
    game->ShowScreen(kScreenOptionsMenu, 1);
    const struct {
        Button* zone;
        const char* key;
    } zones[] = {{&Options().showNotesZone, "B25"}, {&Options().filteringZone, "B26"}};
    for (const auto& z : zones) {
        const int x = z.zone->centreX, y = z.zone->centreY;
        engine.calls.clear();
        // A frame with no button pressed is enough to show the tooltip, 16 pixels above the zone's
        // centre.
        Frame(x, y, 0);
        EXPECT_TRUE(Called(Shown(z.zone->tooltipChannel, z.key, x, y - 16))) << z.key;
        // Only the menu's own cursor numbers: no hover callback turns the cursor to number 1.
        EXPECT_EQ(Calls("SelectCursor"), (std::vector<std::string>{"SelectCursor 0 0", "SelectCursor 1 1"})) << z.key;

        // The values checked after this are the defaults, so a click that toggled the notes or
        // moved the filter would show.
        Click(x, y);
        EXPECT_EQ(g_currentScreen, kScreenOptionsMenu) << z.key;
        EXPECT_EQ(g_optShowMessages, 1) << z.key;
        EXPECT_EQ(g_optFilterMode, 1) << z.key;
    }

    // The back button beside them does turn the cursor.
    engine.calls.clear();
    // Gives the cursor check above its contrast: a hover callback does leave a SelectCursor 0 1 in
    // the record.
    Frame(Options().backButton.centreX, Options().backButton.centreY, 0);
    EXPECT_TRUE(Called("SelectCursor 0 1"));
}

} // namespace
