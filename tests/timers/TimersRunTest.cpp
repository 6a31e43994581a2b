// The value timers in game.exe, on the engine's headless clock of 40 ms a
// frame: at 0.3 s per unit a variable moves by 0.1333 a frame.
#include "LevelScriptRun.h"

#include <math.h>

namespace {

class TimersRun : public LevelScriptRun {
protected:
    // The index of the first event in frame that begins with prefix; -1 when none does.
    static int IndexIn(const std::vector<TraceEvent>& events, int frame, const std::string& prefix) {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].frame == frame && events[i].text.compare(0, prefix.size(), prefix) == 0)
                return static_cast<int>(i);
        return -1;
    }
    static std::vector<int> Frames(const std::vector<TraceEvent>& events, const std::string& prefix) {
        std::vector<int> frames;
        for (const TraceEvent& event : Matching(events, prefix))
            frames.push_back(event.frame);
        return frames;
    }
    static std::vector<std::string> Values(const std::vector<TraceEvent>& events,
                                           const std::string& variable) {
        std::vector<std::string> values;
        for (const TraceEvent& event : Matching(events, "var " + variable + " = "))
            values.push_back(event.text.substr(variable.size() + 7));
        return values;
    }
};

// A rises from 0 to 0.5, B the same with its rate written negative, C falls
// from 1 to 0.5; ticks are zones 11 to 13, ends 21 to 23.
TEST_F(TimersRun, EachVariableMovesToItsTargetTickingEveryFrameThenEnds) {
    std::vector<TraceEvent> events = RunLevel("[VAR] A = 0\n"
                                              "[VAR] B = 0\n"
                                              "[VAR] C = 1\n"
                                              "[VAR] DONE = 0\n"
                                              "[WARP] T_Start level1.tga FLAT\n"
                                              "[ENTRY]\n"
                                              "TIMER_START A 0.3 0.5 21 11\n"
                                              "TIMER_START B -0.3 0.5 22 12\n"
                                              "TIMER_START C 0.3 0.5 23 13\n"
                                              "[END]\n"
                                              "[ZONE] 11\n[CLIC]\n[END]\n"
                                              "[ZONE] 12\n[CLIC]\n[END]\n"
                                              "[ZONE] 13\n[CLIC]\n[END]\n"
                                              "[ZONE] 21\n[CLIC]\nADD DONE 1\n[END]\n"
                                              "[ZONE] 22\n[CLIC]\nADD DONE 1\n[END]\n"
                                              "[ZONE] 23\n[CLIC]\nADD DONE 1\nWAIT 0.5\nEXIT_GAME\n[END]\n");
    const int started = FrameOf(events, "game TIMER_START A ");
    ASSERT_GE(started, 0);
    EXPECT_EQ(Values(events, "A"),
              (std::vector<std::string>{"0.133333", "0.266667", "0.4", "0.533333", "0.5"}));
    EXPECT_EQ(Values(events, "B"), Values(events, "A"));
    EXPECT_EQ(Values(events, "C"),
              (std::vector<std::string>{"0.866667", "0.733333", "0.6", "0.466667", "0.5"}));

    const struct {
        const char* variable;
        const char* tick;
        const char* end;
    } timers[] = {{"A", "block CLIC 11", "block CLIC 21"},
                  {"B", "block CLIC 12", "block CLIC 22"},
                  {"C", "block CLIC 13", "block CLIC 23"}};
    for (const auto& timer : timers) {
        SCOPED_TRACE(timer.variable);
        // Arrived in the fourth frame: set to the target, then its tick and its end block, in that order.
        const int arrived = started + 4;
        EXPECT_EQ(Frames(events, timer.tick),
                  (std::vector<int>{started + 1, started + 2, started + 3, arrived}));
        EXPECT_EQ(Frames(events, timer.end), (std::vector<int>{arrived}));
        const int set = IndexIn(events, arrived, std::string("var ") + timer.variable + " = 0.5");
        const int tick = IndexIn(events, arrived, timer.tick);
        const int end = IndexIn(events, arrived, timer.end);
        ASSERT_GE(set, 0);
        EXPECT_LT(set, tick);
        EXPECT_LT(tick, end);
    }
}

// With the variable set to the target by the script, the next frame fires the end block alone.
TEST_F(TimersRun, AScriptThatSetsTheTargetGetsOnlyTheEndBlockNextFrame) {
    std::vector<TraceEvent> events = RunLevel("[VAR] V = 0\n"
                                              "[WARP] T_Start level1.tga FLAT\n"
                                              "[ENTRY]\n"
                                              "TIMER_START V 100 3 21 11\n"
                                              "WAIT 0.2\n"
                                              "SET V 3\n"
                                              "[END]\n"
                                              "[ZONE] 11\n[CLIC]\n[END]\n"
                                              "[ZONE] 21\n[CLIC]\nWAIT 0.2\nEXIT_GAME\n[END]\n");
    std::vector<TraceEvent> set = Matching(events, "var V = 3");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(Frames(events, "block CLIC 21"), (std::vector<int>{set[0].frame + 1}));
    std::vector<int> ticks = Frames(events, "block CLIC 11");
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.back(), set[0].frame);
    // Nothing moves V after the script's own value.
    EXPECT_EQ(Values(events, "V").back(), "3");
}

} // namespace
