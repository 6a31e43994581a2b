// The slider: its grid of positions, track zone, knob drawing and side buttons.
#include "ControlsFixture.h"

#include <set>

namespace {

// A slider like the options menu's: centre (320, 240), half width 77, so the
// track zone runs from x 253 to 387 and the knob from 253 to 387.
struct SliderCase : Slider {
    // Either picture name may be null, for a slider without pictures of its own. Centre, half
    // width 77 and half height 10 are fixed, so the expected coordinates below depend only on the
    // number of positions and the current one.
    SliderCase(Engine* engine, int32_t positions, int32_t position, const char* track = "track",
               const char* knob = "knob")
        : Slider(engine, track, knob, 320, 240, 77, 10, positions, position) {
        // Assigned once the base constructor has finished, so the recorder sees later changes and
        // nothing from construction. SliderMouseSequences relies on this when it counts the
        // reported values.
        onHover = HoverCallback();
        onChange = ValueCallback();
    }
};

TEST_F(ControlsTest, SliderBuildsItsSideButtonsThenRegistersTrackAndKnob) {
    const size_t before = g_spriteImages.size();
    SliderCase slider(&engine, 3, 5); // the position is stored unclamped
    EXPECT_EQ(slider.position, 5);
    EXPECT_STREQ(slider.knobDownImage, "knob_down");
    for (const char* name : {"plus", "plus_over", "plus_down", "minus", "minus_over", "minus_down"})
        EXPECT_EQ(SpriteImageNamed(name), std::string(name) + " " + DataPicture(name) + " 0 0 -1 -1");
    // The track and knob are new here, so they come last and in this order.
    const std::vector<std::string> added = {"track " + DataPicture("track") + " 0 0 -1 -1",
                                            "knob " + DataPicture("knob") + " -1 0 -1 -1",
                                            "knob_down " + DataPicture("knob_down") + " -1 0 -1 -1"};
    // The side buttons' pictures are missing from the new part of the list if an earlier slider
    // registered them. So only the last three entries are compared, and the size check keeps end()
    // - 3 inside the vector.
    std::vector<std::string> found = SpriteImagesFrom(before);
    ASSERT_GE(found.size(), added.size());
    EXPECT_EQ(std::vector<std::string>(found.end() - added.size(), found.end()), added);

    const struct {
        const Button& button;
        // The buttons sit 25 pixels above and below the slider's centre: 240 - 25 = 215 and 240 +
        // 25 = 265.
        int32_t centreY;
    } sides[] = {{slider.plusButton, 215}, {slider.minusButton, 265}};
    for (const auto& side : sides) {
        // This is 231, and with a half width of 12 the button ends at x 243, the slider's own left
        // edge.
        EXPECT_EQ(side.button.centreX, 320 - 77 - 12);
        EXPECT_EQ(side.button.centreY, side.centreY);
        EXPECT_EQ(side.button.halfWidth, 12);
        EXPECT_EQ(side.button.halfHeight, 12);
        EXPECT_TRUE(side.button.onHover.operation == HoverCallback().operation);
        EXPECT_EQ(side.button.onHover.word3, 0);
        EXPECT_FALSE(side.button.onClick.IsSet());
    }
    EXPECT_EQ(slider.onChange.word3, 0);
    EXPECT_EQ(GameCallback::None().word3, -1);
}

TEST_F(ControlsTest, SliderFlagsReachItsSideButtons) {
    SliderCase slider(&engine, 3, 0);
    // The test sets just these two flags, on the slider alone. Enabled and Label in the expected
    // value are there from construction.
    slider.SetFlag(ControlVisible, true);
    slider.SetFlag(ControlTooltip, true);
    for (const Control* control :
         {static_cast<const Control*>(&slider), static_cast<const Control*>(&slider.plusButton),
          static_cast<const Control*>(&slider.minusButton)})
        EXPECT_EQ(control->flags, ControlEnabled | ControlVisible | ControlLabel | ControlTooltip);
    slider.SetFlag(ControlVisible, false);
    EXPECT_EQ(slider.minusButton.flags, ControlEnabled | ControlLabel | ControlTooltip);
    // The side buttons never take channels and are never drawn.
    Show(slider);
    engine.calls.clear();
    // The point (231, 215) is on the plus button but outside the slider's own rectangle, which
    // starts at x 243 and y 230, so no hover is reported.
    slider.HandleMouse(slider.plusButton.centreX, slider.plusButton.centreY, 1);
    EXPECT_EQ(Frame(slider), "track knob ~tip");
    EXPECT_EQ(slider.plusButton.bodyChannel, 0);
}

TEST_F(ControlsTest, KnobIsDrawnAtItsGridOffsetBelowTheCentre) {
    // The knob's x is 253 + position * 134 / (positions - 1) in whole numbers, where 134 is 2 *
    // (77 - 10). Position 1 of 100 gives 134 / 99 = 1, so x 254. Its y is 240 + 3.
    const struct {
        int32_t positions, position;
        bool pressed;
        const char* knob; // the knob's line
    } cases[] = {
        {3, 0, false, "SetScreenSprite 42 knob 253 243 0 0 0 25"},
        {3, 1, false, "SetScreenSprite 42 knob 320 243 0 0 0 25"},
        {3, 2, true, "SetScreenSprite 42 knob_down 387 243 0 0 0 25"},
        {100, 50, false, "SetScreenSprite 42 knob 320 243 0 0 0 25"}, // 6700 / 99 = 67.7
        {100, 99, false, "SetScreenSprite 42 knob 387 243 0 0 0 25"},
        {100, 1, false, "SetScreenSprite 42 knob 254 243 0 0 0 25"},
    };
    for (const auto& c : cases) {
        SliderCase slider(&engine, c.positions, c.position);
        // Restarting the counter gives each new slider the same channels, 42 for the knob and 43
        // for the track; otherwise the expected lines would depend on the sliders made before.
        g_spriteIdCounter = kFirstChannel;
        Show(slider);
        // Set directly, so the choice of knob_down is tested without a mouse press that could also
        // move the knob.
        slider.pressed = c.pressed ? 1 : 0;
        engine.calls.clear();
        slider.Draw();
        EXPECT_EQ(engine.calls,
                  (std::vector<std::string>{"SetScreenSprite 43 track 320 240 0 0 0 25", c.knob}))
            << c.positions << " positions at " << c.position;
    }
}

TEST_F(ControlsTest, SliderWithoutPicturesRegistersOnlyItsSideButtonsAndDrawsNothing) {
    const size_t before = g_spriteImages.size();
    SliderCase slider(&engine, 3, 1, nullptr, nullptr);
    // Only side-button pictures may be new; no track or knob entry appears.
    const std::set<std::string> sides = {"plus", "plus_over", "plus_down", "minus", "minus_over", "minus_down"};
    // This range is empty when earlier tests registered the side pictures; the lookup by name
    // below still proves that they exist.
    for (size_t i = before; i < g_spriteImages.size(); ++i)
        EXPECT_EQ(sides.count(g_spriteImages[i].name), 1u) << g_spriteImages[i].name;
    for (const std::string& name : sides)
        EXPECT_NE(SpriteImageNamed(name), "missing") << name;
    EXPECT_STREQ(slider.knobDownImage, "");
    Show(slider);
    // The mouse works without pictures. At x 320, 67 * 3 / 134 gives 1, the current position, so
    // the result is 0; at x 387 the 3 is limited to 2, and 2 / 2 is reported.
    const MouseSequence sequence{
        "no pictures", {{320, 240, 1, 0, "hover"}, {387, 240, 1, 2, "hover value=1"}, {0, 0, 0, 0, ""}}};
    Run(slider, sequence);
}

TEST_F(ControlsTest, SliderMouseSequences) {
    // A press at x selects (x - 253) * positions / 134, truncated and limited to positions - 1,
    // and reports position / (positions - 1). With 100 positions, x 255 gives 200 / 134 = 1 and
    // reports 1 / 99. A step's fourth number is 2 when the press moved the knob, else 0.
    const struct {
        int32_t positions, start;
        // The knob's picture shows the press state left by the step before, so the first pressed
        // step still draws knob. Leaving the zone ends the press even with the button held, and
        // returning with it held starts a new one.
        MouseSequence sequence;
    } cases[] = {
        {3,
         1,
         {"3 positions: press left end, drag to the centre and the right end, release",
          {{253, 240, 1, 2, "track knob hover tip value=0"},
           {320, 240, 1, 2, "track knob_down hover tip value=0.5"}, // 67 x 3 / 134 = 1.5
           {387, 240, 1, 2, "track knob_down hover tip value=1"},
           {387, 240, 0, 0, "track knob_down hover tip"},
           {387, 240, 0, 0, "track knob hover tip"}}}},
        {3,
         1,
         {"3 positions: leaving the track zone sideways stops the knob; coming back moves it",
          {{320, 240, 1, 0, "track knob hover tip"},
           {400, 240, 1, 0, "track knob_down ~tip"},
           {200, 240, 1, 0, "track knob ~tip"},
           {387, 240, 1, 2, "track knob hover tip value=1"},
           {420, 240, 1, 0, "track knob_down ~tip"},
           {420, 240, 0, 0, "track knob ~tip"}}}},
        {3,
         1,
         {"3 positions: leaving the track zone drops the press even when released",
          {{320, 240, 1, 0, "track knob hover tip"},
           {400, 240, 0, 0, "track knob_down ~tip"},
           {400, 240, 0, 0, "track knob ~tip"}}}},
        {3,
         1,
         {"3 positions: moving over the track without a button changes nothing",
          {{253, 240, 0, 0, "track knob hover tip"}, {387, 240, 0, 0, "track knob hover tip"}}}},
        {100,
         0,
         {"100 positions",
          {{320, 240, 1, 2, "track knob hover tip value=0.50505"}, // 50 / 99
           {387, 240, 1, 2, "track knob_down hover tip value=1"},  // 100 limited to 99
           {254, 240, 1, 2, "track knob_down hover tip value=0"},  // 100 / 134 truncated
           {255, 240, 1, 2, "track knob_down hover tip value=0.010101"}}}},
    };
    for (const auto& c : cases) {
        SliderCase slider(&engine, c.positions, c.start);
        Show(slider);
        GiveTooltip(slider);
        Run(slider, c.sequence);
    }
    // The cases report 3, 1, 0, 0 and 4 values in turn.
    EXPECT_EQ(recorder->values.size(), 8u);
    // Index 4 is the first value of the 100-position case, compared exactly here because the
    // step's text holds it rounded.
    EXPECT_EQ(recorder->values[4], 50.0f / 99.0f);
}

TEST_F(ControlsTest, TrackZoneIsTenPixelsInFromEachSideEdgesIncluded) {
    // The zone is 320 plus or minus 67 by 240 plus or minus 10. The points pair an edge with the
    // pixel just beyond it; x 252 and 388 are still inside the slider's own rectangle.
    const struct {
        int32_t x, y;
        int32_t result, position;
    } points[] = {
        {253, 240, 2, 0}, {252, 240, 0, 1}, {387, 240, 2, 2}, {388, 240, 0, 1},
        {253, 230, 2, 0}, {253, 229, 0, 1}, {387, 250, 2, 2}, {387, 251, 0, 1},
    };
    for (const auto& p : points) {
        // Starting from the middle makes both ends a change. A reused slider already at that end
        // would return 0.
        SliderCase slider(&engine, 3, 1);
        Show(slider);
        EXPECT_EQ(slider.InTrackZone(p.x, p.y), p.result != 0) << p.x << "," << p.y;
        EXPECT_EQ(slider.HandleMouse(p.x, p.y, 1), p.result) << p.x << "," << p.y;
        EXPECT_EQ(slider.position, p.position) << p.x << "," << p.y;
    }
}

TEST_F(ControlsTest, SliderNotEnabledAndVisibleStillDrawsButTakesNoMouse) {
    SliderCase slider(&engine, 3, 1);
    Show(slider);
    GiveTooltip(slider);
    // A disabled slider is drawn as before but gives no hover, tip or value, although it has a
    // tooltip.
    slider.SetFlag(ControlEnabled, false);
    const MouseSequence disabled{"disabled",
                                 {{387, 240, 1, 0, "track knob"}, {387, 240, 0, 0, "track knob"}}};
    Run(slider, disabled);
    slider.SetFlag(ControlEnabled, true);
    slider.SetFlag(ControlVisible, false);
    const MouseSequence hidden{"hidden", {{387, 240, 1, 0, "~track ~knob"}}};
    Run(slider, hidden);
    EXPECT_EQ(slider.position, 1);
}

TEST_F(ControlsTest, SetFractionStoresTheGridPositionAndReportsItsValue) {
    // The position is value * positions, truncated and limited to positions - 1, and the value
    // reported is that of the position, not the argument. For 0.985 of 100, 98.5 becomes 98 and 98
    // / 99 is reported.
    const struct {
        int32_t positions;
        float value;
        int32_t position;
        float reported;
    } cases[] = {
        {100, 0.5f, 50, 50.0f / 99.0f},
        {100, 1.0f, 99, 1.0f},
        {100, 2.0f, 99, 1.0f},
        {100, 0.985f, 98, 98.0f / 99.0f},
        {100, 0.0f, 0, 0.0f},
        {3, 0.5f, 1, 0.5f},
        {3, 0.7f, 2, 1.0f},
    };
    for (const auto& c : cases) {
        SliderCase slider(&engine, c.positions, 0);
        // The recorder is shared by the rows, so values left from the row before would break the
        // comparison.
        recorder->values.clear();
        slider.SetFraction(c.value);
        EXPECT_EQ(slider.position, c.position) << c.positions << " x " << c.value;
        EXPECT_EQ(recorder->values, std::vector<float>{c.reported}) << c.positions << " x " << c.value;
    }
    // Reported even when the position stays, and nothing is drawn.
    SliderCase slider(&engine, 3, 1);
    Show(slider);
    recorder->values.clear();
    engine.calls.clear();
    // 0.5 * 3 truncates to 1, where the slider already stands. A mouse press there would report
    // nothing.
    slider.SetFraction(0.5f);
    EXPECT_EQ(recorder->values, std::vector<float>{0.5f});
    EXPECT_EQ(Frame(slider), "value=0.5");
}

} // namespace
