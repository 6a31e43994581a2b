// The control base, push buttons and the check box.
#include "ControlsFixture.h"

#include "gfx/ImageRegistry.h"
#include "gfx/TextLabel.h"

namespace {

// A button "ok" at (100, 200), 41 x 21 pixels, clicking into the recording game.
struct ButtonCase : Button {
    // The constructor takes a centre and half extents, so 100 plus or minus 20 with both edges
    // counted gives columns 80 to 120. Both callbacks write into the engine's record, which puts
    // their calls in order among the drawing calls.
    explicit ButtonCase(Engine* engine) : Button(engine, "ok", 100, 200, 20, 10) {
        onHover = HoverCallback();
        onClick = ClickCallback();
    }
};

// The two controls draw from one shared counter starting at 40: the button gets 40, 41 and 42, the
// slider 43, 44 and 45 with 46 as its second body channel, which leaves the counter at 47.
TEST_F(ControlsTest, ChannelsComeFromTheCounterLabelTooltipThenBody) {
    Button button(&engine, "ok", 100, 200, 20, 10);
    Slider slider(&engine, "track", "knob", 320, 240, 77, 10, 3, 0);
    EXPECT_EQ(button.AllocateSpriteIds(false), 0);
    EXPECT_EQ(g_spriteIdCounter, kFirstChannel);
    EXPECT_EQ(button.AllocateSpriteIds(true), 0);
    EXPECT_EQ(slider.AllocateSpriteIds(true), 0);
    const int32_t c = kFirstChannel;
    EXPECT_EQ((std::vector<int32_t>{button.labelChannel, button.tooltipChannel, button.bodyChannel}),
              (std::vector<int32_t>{c, c + 1, c + 2}));
    EXPECT_EQ((std::vector<int32_t>{slider.labelChannel, slider.tooltipChannel, slider.bodyChannel}),
              (std::vector<int32_t>{c + 3, c + 4, c + 5}));
    EXPECT_EQ(g_spriteIdCounter, c + 7); // the slider's two body channels
    // Moving the counter makes a wrong reallocation visible: had hiding taken fresh channels, the
    // body would now be on 92 instead of 42.
    g_spriteIdCounter = 90;
    button.AllocateSpriteIds(false); // hiding keeps the channels
    EXPECT_EQ(button.bodyChannel, c + 2);
}

// The masked bits are read as one signed number, and the whole mask is flipped when "greater than
// zero" differs from on. A mask of several bits is therefore not simply set or cleared: 5 masked
// with 6 gives 4, which already counts as on, so switching on leaves 5, while switching off flips
// both bits and gives 3.
TEST_F(ControlsTest, SetFlagFlipsTheMaskWhenItsSignedValueDisagreesWithOn) {
    const struct {
        uint32_t flags, mask;
        bool on;
        uint32_t after;
    } cases[] = {
        {5, ControlVisible, true, 7},
        {7, ControlVisible, true, 7},
        {7, ControlVisible, false, 5},
        {5, ControlVisible, false, 5},
        {5, ControlTooltip, true, 13},
        {13, ControlTooltip, false, 5},
        {5, 6, true, 5},
        {5, 6, false, 3},
        {1, 6, true, 7},
        {0x80000001u, 0x80000000u, true, 1}, // the top bit reads as negative: "off"
    };
    Button button(&engine, "ok", 100, 200, 20, 10);
    // A new control starts enabled and labelled (5) but not visible, so it has to be shown before
    // it draws or takes the mouse.
    EXPECT_EQ(button.flags, ControlEnabled | ControlLabel);
    for (const auto& c : cases) {
        button.flags = c.flags;
        button.SetFlag(c.mask, c.on);
        EXPECT_EQ(button.flags, c.after) << c.flags << " mask " << c.mask << " on " << c.on;
    }
}

TEST_F(ControlsTest, LabelShowsOnlyWhenEnabledVisibleAndLabelled) {
    Button button(&engine, "ok", 100, 200, 20, 10);
    Show(button);
    const std::string shown = "SetScreenSprite 40  0 0 0 0 0 25"; // the empty name, which the engine refuses
    const std::string cleared = "SetScreenSprite 40 null 0 0 0 0 -1 25";
    // Enabled is 1, visible 2, label 4 and tooltip 8. 7 has all that a label needs and 15 adds
    // only the tooltip, while 6, 5 and 3 each lack exactly one of the three. The lines are held by
    // reference, so both strings must outlive the table.
    const struct {
        uint32_t flags;
        const std::string& line;
    } cases[] = {{7, shown}, {15, shown}, {6, cleared}, {5, cleared}, {3, cleared}, {0, cleared}};
    for (const auto& c : cases) {
        button.flags = c.flags;
        engine.calls.clear();
        button.DrawLabel();
        // Exactly one call is expected in either case: a label that may not show is cleared by
        // sending its channel a null picture, not by skipping the call.
        EXPECT_EQ(engine.calls, std::vector<std::string>{c.line}) << c.flags;
    }
}

TEST_F(ControlsTest, ConstructorsLoadTheWidgetFontAndRegisterThePictures) {
    // The common root is changed before the button is built, so the expected paths show that the
    // constructor uses the value current at that moment.
    g_commonPath = root + "other";
    const size_t before = g_spriteImages.size();
    Button button(&engine, "ok", 100, 200, 20, 10);
    EXPECT_STREQ(g_widgetFont.sheetName, (g_commonPath + "\\data\\Courier8_14.tga").c_str());
    EXPECT_EQ(g_widgetFont.cellWidth, 8);
    EXPECT_EQ(g_widgetFont.cellHeight, 14);
    EXPECT_STREQ(button.overImage, "ok_over");
    // One base name yields three registered pictures: the name itself, then the same with "_over"
    // and "_down". Entries are stored once per name, so this holds only while none of the three
    // has been registered earlier.
    EXPECT_EQ(SpriteImagesFrom(before), (std::vector<std::string>{
                                            "ok " + DataPicture("ok") + " 0 0 -1 -1",
                                            "ok_over " + DataPicture("ok_over") + " 0 0 -1 -1",
                                            "ok_down " + DataPicture("ok_down") + " 0 0 -1 -1",
                                        }));
}

TEST_F(ControlsTest, TooltipPictureIsRenderedWithTheWidgetFontAndAddedAsTemporary) {
    Button button(&engine, "ok", 100, 200, 20, 10);
    // Counted after the constructor has registered the button's own pictures, so that only the
    // tooltip's entry is left to compare.
    const size_t before = g_spriteImages.size();
    button.SetTooltip("Back", "tip");
    EXPECT_STREQ(button.tooltipKey, "tip");
    ASSERT_FALSE(g_imageRegistry.empty());
    const ImageEntry& entry = g_imageRegistry.back();
    EXPECT_EQ(entry.name, "tip");
    EXPECT_EQ(entry.path, CurrentFolder() + "tip.tga");
    Image picture;
    // Loading the file back shows that the picture really was written to disk. "Back" has four
    // characters, so the width is 4 * 8 + 2 = 34 and the height 14 + 2 = 16.
    ASSERT_TRUE(picture.LoadTga(entry.path.c_str()));
    EXPECT_EQ(picture.width, 4 * 8 + 2); // 8-pixel cells
    EXPECT_EQ(picture.height, 14 + 2);
    EXPECT_EQ(SpriteImagesFrom(before), std::vector<std::string>{"tip " + entry.path + " 0 1 -1 -1"});
    EXPECT_EQ(button.flags & ControlTooltip, 0u); // the screens set the flag themselves
    // A null key leaves the earlier key in place and adds no new name to the registry.
    button.SetTooltip("Again", nullptr);
    EXPECT_STREQ(button.tooltipKey, "tip");
    EXPECT_EQ(g_imageRegistry.back().name, "tip");
}

TEST_F(ControlsTest, HoverFrameDrawsBodyAndLabelThenHoverThenTooltipAboveTheCursor) {
    ButtonCase button(&engine);
    Show(button);
    GiveTooltip(button);
    engine.calls.clear();
    // The raw calls are compared here because Frame drops the label channel and all positions. The
    // tooltip takes the cursor's x unchanged and a y 16 pixels higher: 195 - 16 = 179.
    EXPECT_EQ(button.HandleMouse(105, 195, 0), kMouseOver);
    EXPECT_EQ(engine.calls, (std::vector<std::string>{
                                "SetScreenSprite 42 ok_over 100 200 0 0 0 25",
                                "SetScreenSprite 40  0 0 0 0 0 25",
                                "SelectCursor 0 1",
                                "SetScreenSprite 41 tip 105 179 0 0 0 25",
                            }));
}

TEST_F(ControlsTest, TooltipNearTheTopEdgeWrapsOutOfView) {
    // Centred at y 10 with half height 10, the button covers rows 0 to 20, so every cursor
    // position in the table is inside it and asks for a tooltip.
    Button button(&engine, "ok", 100, 10, 20, 10);
    Show(button);
    GiveTooltip(button);
    // Within 16 pixels of the top the unsigned y wraps to about 4.29e9, far below the screen.
    const struct {
        int32_t y;
        bool inView;
        float tipY;
    } cases[] = {{20, true, 4.0f}, {16, true, 0.0f}, {15, false, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        engine.calls.clear();
        button.HandleMouse(100, c.y, 0);
        std::vector<std::string> tip = engine.CallsStartingWith("SetScreenSprite 41 tip ");
        // The tooltip is still drawn when it wraps, so one call is expected for each position. The
        // assertion must come before tip[0] is read, which would be out of range on an empty list.
        ASSERT_EQ(tip.size(), 1u) << c.y;
        // sizeof counts the literal's terminating zero, hence the minus one. The coordinates are
        // parsed as numbers so that the check doesn't depend on how the record prints a value as
        // large as 4294967295, which is what 15 - 16 becomes.
        std::istringstream words(tip[0].substr(sizeof "SetScreenSprite 41 tip " - 1));
        float x = 0, y = 0;
        words >> x >> y;
        EXPECT_EQ(x, 100.0f) << c.y;
        if (c.inView)
            EXPECT_EQ(y, c.tipY) << c.y;
        else
            EXPECT_GT(y, 4.0e9f) << c.y;
    }
}

// The flag decides whether the tooltip channel is touched at all; the key matters only for
// showing. Without the flag, leaving the button sends no clear, and with the flag but no key the
// clear is still sent.
TEST_F(ControlsTest, TooltipNeedsItsFlagToShowOrHideAndAKeyToShow) {
    ButtonCase button(&engine);
    Show(button);
    button.SetTooltip("OK", "tip"); // flag not set
    const MouseSequence noFlag{"tooltip without its flag",
                               {{100, 200, 0, 1, "ok_over hover"}, {0, 0, 0, 0, "ok"}}};
    Run(button, noFlag);

    ButtonCase keyless(&engine);
    Show(keyless);
    keyless.SetFlag(ControlTooltip, true);
    const MouseSequence noKey{"flag without a key",
                              {{100, 200, 0, 1, "ok_over hover"}, {0, 0, 0, 0, "ok ~tip"}}};
    Run(keyless, noKey);
}

// Result 1 means the cursor is over the button and 3 adds the click. A click needs a remembered
// press and a frame inside with no button held. The press may begin outside, since moving in with
// the button held counts. A frame outside with the button held forgets it, but one with the button
// released doesn't, so the last sequence clicks on return.
TEST_F(ControlsTest, ButtonMouseSequences) {
    const MouseSequence sequences[] = {
        {"press and release inside",
         {{100, 200, 0, 1, "ok_over hover tip"},
          {100, 200, 1, 1, "ok_down hover tip"},
          {100, 200, 0, 3, "ok ~tip click"},       // the click frame shows the normal picture
          {100, 200, 0, 1, "ok_over hover tip"}}}, // and the next one the over picture again
        {"press, drag out, release outside",
         {{100, 200, 1, 1, "ok_down hover tip"},
          {130, 200, 1, 0, "ok ~tip"},
          {130, 200, 0, 0, "ok ~tip"},
          {100, 200, 0, 1, "ok_over hover tip"}}},
        {"press, drag out and back in, release inside",
         {{100, 200, 1, 1, "ok_down hover tip"},
          {130, 200, 1, 0, "ok ~tip"},
          {100, 200, 1, 1, "ok_down hover tip"},
          {100, 200, 0, 3, "ok ~tip click"}}},
        {"press outside, move in held, release inside",
         {{130, 200, 1, 0, "ok ~tip"},
          {100, 200, 1, 1, "ok_down hover tip"},
          {100, 200, 0, 3, "ok ~tip click"}}},
        {"released outside, the press waits for the next visit",
         {{100, 200, 1, 1, "ok_down hover tip"},
          {130, 200, 0, 0, "ok_down ~tip"},
          {100, 200, 0, 3, "ok ~tip click"}}},
    };
    for (const MouseSequence& sequence : sequences) {
        // Each sequence needs a new button, because a remembered press would carry over into the
        // next one. The new channel numbers don't matter, as Frame names channels by their role in
        // the control.
        ButtonCase button(&engine);
        Show(button);
        GiveTooltip(button);
        Run(button, sequence);
    }
}

TEST_F(ControlsTest, HitRectangleIncludesItsEdges) {
    const struct {
        int32_t x, y;
        bool inside;
    } points[] = {
        {80, 200, true},   {120, 200, true},  {100, 190, true}, {100, 210, true},
        {80, 190, true},   {120, 210, true},  {79, 200, false}, {121, 200, false},
        {100, 189, false}, {100, 211, false}, {79, 189, false}, {121, 211, false},
    };
    ButtonCase button(&engine);
    Show(button);
    for (const auto& p : points) {
        EXPECT_EQ(button.Contains(p.x, p.y), p.inside) << p.x << "," << p.y;
        // No button is held at any point, so the result holds the over bit alone and must agree
        // with Contains.
        EXPECT_EQ(button.HandleMouse(p.x, p.y, 0), p.inside ? kMouseOver : 0) << p.x << "," << p.y;
    }
}

TEST_F(ControlsTest, ButtonNotEnabledAndVisibleTakesNoMouseAndDrawsNothing) {
    // The first value lacks visible and the second lacks enabled, so each condition is tested by
    // itself.
    for (uint32_t flags : {ControlEnabled | ControlLabel, ControlVisible | ControlLabel}) {
        ButtonCase button(&engine);
        button.AllocateSpriteIds(true);
        button.flags = flags;
        engine.calls.clear();
        // A press and release at the centre would click an active button. The press must not be
        // remembered either, or it could turn into a click once the button is usable again.
        EXPECT_EQ(button.HandleMouse(100, 200, 1), 0) << flags;
        EXPECT_EQ(button.HandleMouse(100, 200, 0), 0) << flags;
        EXPECT_TRUE(engine.calls.empty()) << flags;
        EXPECT_EQ(button.pressed, 0) << flags;
    }
}

// All three controls clear their body channels when drawn hidden, but the check box and the slider
// leave the tooltip channel alone, so a tooltip already on screen isn't removed by this call. The
// slider clears its track, the second body channel, before its knob.
TEST_F(ControlsTest, OnlyTheButtonClearsItsTooltipWhenDrawnHidden) {
    Button button(&engine, "ok", 100, 200, 20, 10);
    CheckBox box(&engine, "box", 300, 200, 10, 10);
    Slider slider(&engine, "track", "knob", 320, 240, 77, 10, 3, 0);
    const struct {
        Control& control;
        const char* record;
    } cases[] = {{button, "~body ~tip"}, {box, "~body"}, {slider, "~track ~knob"}};
    for (const auto& c : cases) {
        Show(c.control);
        GiveTooltip(c.control);
        c.control.SetFlag(ControlVisible, false);
        engine.calls.clear();
        c.control.Draw();
        EXPECT_EQ(Frame(c.control), c.record);
    }
}

// A check box "box" at (300, 200), 21 x 21 pixels, reporting into the recording game.
struct CheckBoxCase : CheckBox {
    CheckBoxCase(Engine* engine, bool hover) : CheckBox(engine, "box", 300, 200, 10, 10) {
        if (hover)
            onHover = HoverCallback();
        // Set all the same, so that a call would show up as "click" in the record and fail the
        // comparison.
        onClick = ClickCallback(); // never called by a check box
        onChange = CheckCallback();
    }
};

// Result 7 is over, click and change together. Unlike the button, the box shows no separate
// picture while pressed and still runs its hover callback and tooltip in the release frame. The
// picture tells the checked state only, and the new one first appears in the frame after the
// change.
TEST_F(ControlsTest, CheckBoxMouseSequences) {
    const struct {
        bool hover;
        MouseSequence sequence;
    } cases[] = {
        {true,
         {"click inside",
          {{300, 200, 0, 1, "box hover tip"},
           {300, 200, 1, 1, "box hover tip"},
           {300, 200, 0, 7, "box hover tip checked=1"}, // drawn before the change
           {300, 200, 0, 1, "box_down hover tip"},
           {300, 200, 1, 1, "box_down hover tip"},
           {300, 200, 0, 7, "box_down hover tip checked=0"},
           {300, 200, 0, 1, "box hover tip"}}}},
        {true,
         {"press, drag out, release outside",
          {{300, 200, 1, 1, "box hover tip"},
           {330, 200, 1, 0, "box ~tip"},
           {330, 200, 0, 0, "box ~tip"},
           {300, 200, 0, 1, "box hover tip"}}}},
        {true,
         {"press outside, move in held, release inside",
          {{330, 200, 1, 0, "box ~tip"},
           {300, 200, 1, 1, "box hover tip"},
           {300, 200, 0, 7, "box hover tip checked=1"}}}},
        {true,
         {"edges",
          {{290, 190, 0, 1, "box hover tip"},
           {310, 210, 0, 1, "box hover tip"},
           {311, 200, 0, 0, "box ~tip"},
           {300, 189, 0, 0, "box ~tip"}}}},
        {false,
         {"no hover callback: no tooltip either",
          {{300, 200, 0, 1, "box ~tip"},
           {300, 200, 1, 1, "box ~tip"},
           {300, 200, 0, 7, "box ~tip checked=1"}}}},
    };
    for (const auto& c : cases) {
        CheckBoxCase box(&engine, c.hover);
        Show(box);
        GiveTooltip(box);
        Run(box, c.sequence);
        // The field stays 0 even after the sequences that end with the cursor inside.
        EXPECT_EQ(box.hovered, 0) << c.sequence.name;
    }
}

// The button makes no calls at all in these states, whereas the box still draws or clears its
// body. Its tooltip channel is left untouched, though the tooltip flag is set. Each pair of frames
// is a press and release that would toggle an active box.
TEST_F(ControlsTest, CheckBoxNotEnabledAndVisibleStillDrawsButTakesNoMouse) {
    CheckBoxCase box(&engine, true);
    Show(box);
    GiveTooltip(box);
    box.SetFlag(ControlEnabled, false);
    const MouseSequence disabled{"disabled", {{300, 200, 1, 0, "box"}, {300, 200, 0, 0, "box"}}};
    Run(box, disabled);
    box.SetFlag(ControlEnabled, true);
    box.SetFlag(ControlVisible, false);
    const MouseSequence hidden{"hidden", {{300, 200, 1, 0, "~body"}, {300, 200, 0, 0, "~body"}}};
    Run(box, hidden);
    EXPECT_EQ(box.checked, 0);
}

TEST_F(ControlsTest, SetCheckedChangesOnlyAnEnabledBoxToAnotherState) {
    // checked is the state before the call and state the one asked for; flags 7 is enabled,
    // visible and labelled, 6 drops enabled and 5 drops visible.
    const struct {
        uint8_t checked;
        uint32_t flags;
        uint8_t state;
        uint8_t after;
        const char* record;
    } cases[] = {
        {0, 7, 0, 0, ""},
        {1, 7, 1, 1, ""},
        {0, 6, 1, 0, ""}, // disabled
        {0, 7, 1, 1, "box_down checked=1"},
        {1, 7, 0, 0, "box checked=0"},
        {0, 5, 1, 1, "checked=1"}, // not visible: no drawing
    };
    for (const auto& c : cases) {
        CheckBoxCase box(&engine, true);
        Show(box);
        box.checked = c.checked;
        box.flags = c.flags;
        engine.calls.clear();
        // The state changes before drawing and the callback comes last, so the new picture
        // precedes "checked=1", the reverse of a mouse click, which draws the old one. Asking for
        // the present state does nothing, and an invisible box still reports its change.
        box.SetChecked(c.state);
        // The casts make the bytes print as numbers; a uint8_t would be streamed as a character.
        EXPECT_EQ(box.checked, c.after) << int(c.checked) << " flags " << c.flags << " to " << int(c.state);
        EXPECT_EQ(Frame(box), c.record) << int(c.checked) << " flags " << c.flags << " to " << int(c.state);
    }
}

// This fixes the exact call that ControlsTest::Word turns into "hover"; if its arguments changed,
// the mouse sequences would show the raw call instead.
TEST_F(ControlsTest, DefaultHoverSelectsCursorOneAsTheNormalCursor) {
    engine.calls.clear();
    HoverCallback().Call();
    EXPECT_EQ(engine.calls, std::vector<std::string>{"SelectCursor 0 1"});
    engine.calls.clear();
    GameCallback::None().Call(); // no callback: nothing happens
    EXPECT_TRUE(engine.calls.empty());
}

} // namespace
