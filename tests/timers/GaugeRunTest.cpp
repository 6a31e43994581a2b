// The gauge in game.exe, on the engine's headless clock of 40 ms a frame:
// 3 s of capsule are 75 frames, a fill of 2 s is 50 more.
#include "LevelScriptRun.h"

#include "gfx/Image.h"

namespace {

const char kMeterPrefix[] = "call SetScreenSprite 100 \"gauge\" 626 160 ";
const char kClearGauge[] = "call SetScreenSprite 100 null 0 0 0 0 -1 25";

struct MeterStep {
    int frame;      ///< the engine frame
    int meterFrame; ///< the still frame of the meter
};

std::vector<MeterStep> MeterSteps(const std::vector<TraceEvent>& events) {
    std::vector<MeterStep> steps;
    for (const TraceEvent& event : Matching(events, kMeterPrefix)) {
        EXPECT_NE(event.text.find(" 0 -1 25 = true"), std::string::npos) << event.text;
        steps.push_back({event.frame, atoi(event.text.c_str() + sizeof kMeterPrefix - 1)});
    }
    return steps;
}

// The values the variable took, in order.
std::vector<float> Values(const std::vector<TraceEvent>& events, const std::string& variable) {
    std::vector<float> values;
    for (const TraceEvent& event : Matching(events, "var " + variable + " = "))
        values.push_back(static_cast<float>(atof(event.text.c_str() + variable.size() + 7)));
    return values;
}

std::vector<int> Rgb(const Image& frame, int x, int y) {
    const uint8_t* p = frame.pixels.get() + y * frame.stride + x * frame.bytesPerPixel;
    return {p[2], p[1], p[0]};
}

std::vector<int> Rgb(uint32_t colour) {
    return {int(colour >> 16), int((colour >> 8) & 0xFF), int(colour & 0xFF)};
}

class GaugeRun : public LevelScriptRun {};

const char kFillScript[] =
    "// The gauge fills FILL in 2 s after its capsule; block 1000 ends the game a second later.\n"
    "[VAR] FILL = 0\n"
    "[WARP] T_Start level1.tga FLAT\n"
    "[ENTRY]\n"
    "GAUGE_SHOW FILL 2\n"
    "[END]\n"
    "[ZONE] 1000\n"
    "[CLIC]\n"
    "WAIT 1\n"
    "EXIT_GAME\n"
    "[END]\n";

TEST_F(GaugeRun, CapsuleForThreeSecondsThenTheFillThenBlock1000) {
    std::vector<TraceEvent> events = RunLevel(kFillScript);
    const int shown = FrameOf(events, "game GAUGE_SHOW FILL 2 = 0");
    ASSERT_GE(shown, 0);
    EXPECT_EQ(Matching(events, "call LoadSprite \"gauge\" ").size(), 11u);
    EXPECT_EQ(Matching(events, "call LoadSprite \"gaugeappear\" ").size(), 11u);
    EXPECT_EQ(FrameOf(events, "call SetScreenSprite 100 \"gaugeappear\" 626 160 0 0 10 10 = true"), shown);

    // One still frame of the meter every frame from the end of the capsule on, rising to 10.
    std::vector<MeterStep> steps = MeterSteps(events);
    ASSERT_FALSE(steps.empty());
    EXPECT_GE(steps.front().frame - shown, 75);
    EXPECT_LE(steps.front().frame - shown, 76);
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].frame, steps[i - 1].frame + 1);
        EXPECT_GE(steps[i].meterFrame, steps[i - 1].meterFrame);
    }
    EXPECT_EQ(steps.front().meterFrame, 0);
    EXPECT_EQ(steps.back().meterFrame, 10);

    // 0.02 a frame up to exactly 1, then block 1000 in that frame.
    std::vector<float> fill = Values(events, "FILL");
    ASSERT_GE(fill.size(), 49u);
    EXPECT_LE(fill.size(), 51u);
    EXPECT_NEAR(fill.front(), 0.02f, 1e-4f);
    EXPECT_EQ(fill.back(), 1.0f);
    const int ended = FrameOf(events, "block CLIC 1000");
    EXPECT_EQ(ended, steps.back().frame);
    EXPECT_EQ(Matching(events, "block CLIC 1000").size(), 1u);

    // Full, the gauge stays as it is: nothing more is drawn or cleared in its channel.
    const int exited = FrameOf(events, "game EXIT_GAME");
    EXPECT_GT(exited, ended + 20);
    for (const TraceEvent& event : Matching(events, "call SetScreenSprite 100 "))
        if (event.frame < exited)
            EXPECT_LE(event.frame, ended) << event.text;

    // On screen at (626, 160): the capsule first, the full meter at the end.
    const std::string capsule = (demo / "capsule.tga").string();
    const std::string full = (demo / "full.tga").string();
    WriteInput("at " + std::to_string(shown + 10) + " snapshot " + capsule + "\nat " +
               std::to_string(ended + 10) + " snapshot " + full + "\n");
    RunLevel(kFillScript);
    Image frame;
    ASSERT_TRUE(frame.LoadTga(capsule.c_str()));
    EXPECT_EQ(Rgb(frame, 626, 160), Rgb(kCapsuleColour));
    ASSERT_TRUE(frame.LoadTga(full.c_str()));
    EXPECT_EQ(Rgb(frame, 626, 160), Rgb(MeterColour(10)));
    EXPECT_EQ(Rgb(frame, 626 - kSide / 2, 160 - kSide / 2), Rgb(MeterColour(10)));
}

TEST_F(GaugeRun, AnEndWarpReplacesBlock1000) {
    std::vector<TraceEvent> events = RunLevel("[VAR] FILL = 0\n"
                                              "[WARP] T_Start level1.tga FLAT\n"
                                              "[ENTRY]\n"
                                              "GAUGE_SHOW FILL 1 T_End\n"
                                              "[END]\n"
                                              "[WARP] T_End level1.tga FLAT\n"
                                              "[ENTRY]\n"
                                              "EXIT_GAME\n"
                                              "[END]\n"
                                              "[ZONE] 1000\n"
                                              "[CLIC]\n"
                                              "EXIT_GAME\n"
                                              "[END]\n");
    const int shown = FrameOf(events, "game GAUGE_SHOW FILL 1 T_End = 0");
    ASSERT_GE(shown, 0);
    const int warped = FrameOf(events, "call GotoWarp \"T_End\" = true");
    EXPECT_GE(warped - shown, 75 + 24);
    EXPECT_LE(warped - shown, 75 + 26);
    EXPECT_EQ(FrameOf(events, "var FILL = 1"), warped);
    EXPECT_EQ(FrameOf(events, "block CLIC 1000"), -1);
}

// The menu opens 3.6 s after the show, inside the fill, for a second; block
// 1000 opens it again for a second, and its warp's entry block then ends the game.
TEST_F(GaugeRun, TheGeneralMenuHidesAndStopsTheGaugeAndClosingItResumes) {
    std::vector<TraceEvent> events = RunLevel("[VAR] FILL = 0\n"
                                              "[VAR] MENUS = 0\n"
                                              "[WARP] T_Start level1.tga FLAT\n"
                                              "[ENTRY]\n"
                                              "GAUGE_SHOW FILL 2\n"
                                              "WAIT 3.6\n"
                                              "DISPLAY 1 3\n"
                                              "[END]\n"
                                              "[WARP] General_Menu.vr level1.tga FLAT\n"
                                              "[ENTRY]\n"
                                              "ADD MENUS 1\n"
                                              "WAIT 1\n"
                                              "DISPLAY 0\n"
                                              "IF MENUS == 2\n"
                                              "  WAIT 1\n"
                                              "  EXIT_GAME\n"
                                              "ENDIF\n"
                                              "[END]\n"
                                              "[ZONE] 1000\n"
                                              "[CLIC]\n"
                                              "DISPLAY 1 3\n"
                                              "[END]\n");
    const int shown = FrameOf(events, "game GAUGE_SHOW FILL 2 = 0");
    std::vector<TraceEvent> opens = Matching(events, "game DISPLAY 1 3 = 0");
    std::vector<TraceEvent> closes = Matching(events, "game DISPLAY 0 = 0");
    ASSERT_EQ(opens.size(), 2u);
    ASSERT_EQ(closes.size(), 2u);
    const int opened = opens[0].frame, closed = closes[0].frame;
    ASSERT_GT(closed - opened, 20);

    // Open: the channel is cleared every frame and the variable stands still.
    for (int frame = opened + 1; frame <= closed; ++frame) {
        bool cleared = false;
        for (const TraceEvent& event : events)
            if (event.frame == frame) {
                cleared = cleared || event.text.compare(0, sizeof kClearGauge - 1, kClearGauge) == 0;
                EXPECT_EQ(event.text.find(kMeterPrefix), std::string::npos) << frame;
                EXPECT_NE(event.text.compare(0, 9, "var FILL "), 0) << frame << ": " << event.text;
            }
        EXPECT_TRUE(cleared) << "channel 100 not cleared in frame " << frame;
    }

    // Closed: the fill goes on from where it stood, and the paused time never counted.
    // (The last step may be shorter: the value stops at 1.)
    std::vector<float> fill = Values(events, "FILL");
    for (size_t i = 1; i + 1 < fill.size(); ++i)
        EXPECT_NEAR(fill[i] - fill[i - 1], 0.02f, 1e-3f) << i;
    EXPECT_GE(fill.size(), 49u);
    EXPECT_LE(fill.size(), 51u);
    const int ended = FrameOf(events, "block CLIC 1000");
    EXPECT_GE(ended - shown, 75 + 49 + (closed - opened));
    EXPECT_LE(ended - shown, 75 + 51 + (closed - opened));

    // A full gauge hidden by the menu stays hidden after it.
    EXPECT_EQ(opens[1].frame, ended);
    for (const TraceEvent& event : Matching(events, kMeterPrefix))
        EXPECT_LE(event.frame, ended);
    for (const TraceEvent& event : Matching(events, "call SetScreenSprite 100 \""))
        EXPECT_LE(event.frame, ended) << event.text;
}

} // namespace
