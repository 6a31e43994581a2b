// Fixture: game.exe headless on a copy of the demo data whose first level
// runs a script of the test's own. The logo and the menu end their runs at
// once (the menu after its first frame), and the gauge's pictures are solid
// squares, one colour a frame.
#pragma once

#include "DemoRun.h"

#include <stdint.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

// One trace line: its frame number and the rest of the line.
struct TraceEvent {
    int frame;
    std::string text;
};

// The events whose text begins with prefix, in order.
inline std::vector<TraceEvent> Matching(const std::vector<TraceEvent>& events, const std::string& prefix) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& event : events)
        if (event.text.compare(0, prefix.size(), prefix) == 0)
            found.push_back(event);
    return found;
}

// The frame of the first event beginning with prefix; -1 when there is none.
inline int FrameOf(const std::vector<TraceEvent>& events, const std::string& prefix) {
    std::vector<TraceEvent> found = Matching(events, prefix);
    return found.empty() ? -1 : found.front().frame;
}

class LevelScriptRun : public DemoRun {
public:
    static const int kSide = 16; ///< the gauge pictures' width and height

    // The colour (0xRRGGBB) of frame of the meter; the capsule is kCapsuleColour.
    static uint32_t MeterColour(int frame) { return 0x0000FF + 0x160000 * static_cast<uint32_t>(frame); }
    static const uint32_t kCapsuleColour = 0x00FF00;

protected:
    void SetUp() override {
        DemoRun::SetUp();
        // The copy's own folder, so that its scripts run rather than the prepared demo's.
        const std::string folder = demo.string() + "\\";
        Write("qv.ini", "sourcepath=" + folder + "\ncommonpath=" + folder + "\n");
        Write("Logos.lst", "[WARP] Logo logo.tga FLAT\n[ENTRY]\nEND_SCRIPT\n[END]\n");
        // One frame of menu: it opens the main menu, which the level's game bar then replaces.
        Write("Script.lst", "[WARP] Menu.vr menu.tga FLAT\n[ENTRY]\nWAIT 0.04\nEND_SCRIPT\n[END]\n");
        for (int frame = 0; frame <= 10; ++frame) {
            char name[64];
            snprintf(name, sizeof name, "data\\timer\\timerdown\\gauge%.2d.tga", frame);
            WriteSquare(name, MeterColour(frame));
            snprintf(name, sizeof name, "data\\timer\\timerappear\\CapsuleRotateCrop%.4d.tga", frame);
            WriteSquare(name, kCapsuleColour);
        }
    }

    // Runs game.exe with script as level 1; the script ends the game (EXIT_GAME)
    // well before the frame limit. The trace, or nothing when the game failed.
    std::vector<TraceEvent> RunLevel(const std::string& script, std::map<std::string, std::string> env = {}) {
        Write("Level1\\Script.lst", script);
        if (!env.count("PANORAMA_MAX_FRAMES"))
            env["PANORAMA_MAX_FRAMES"] = "2000";
        testprog::Result result = RunGame("", env);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, 0u);
        std::vector<TraceEvent> events;
        for (const std::string& line : testprog::ReadLines(trace)) {
            const size_t space = line.find(' ');
            if (space != std::string::npos)
                events.push_back({atoi(line.c_str()), line.substr(space + 1)});
        }
        EXPECT_FALSE(Matching(events, "game EXIT_GAME").empty()) << "the script did not end the game";
        return events;
    }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream((demo / relative).string(), std::ios::binary) << text;
    }

private:
    // A solid 32-bit top-down square of colour, opaque.
    void WriteSquare(const std::string& relative, uint32_t colour) {
        std::string file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, char(kSide), 0, char(kSide), 0, 32, 0x28};
        for (int i = 0; i < kSide * kSide; ++i)
            file +=
                {char(colour & 0xFF), char((colour >> 8) & 0xFF), char((colour >> 16) & 0xFF), char(0xFF)};
        std::filesystem::create_directories((demo / relative).parent_path());
        Write(relative, file);
    }
};
