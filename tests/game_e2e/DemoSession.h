// A player's session on the demo as timed input, and checks of what the
// session's snapshots show.
#pragma once

#include "DemoRun.h"
#include "SpritePicture.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "gfx/Image.h"

// A point of the screen: a control's centre, a zone's or a cell's.
struct Point {
    int x, y;
};

// Over no control of any screen, away from the pictures that the tests check.
const Point kAside = {630, 470};

// Places that several sessions click: the game bar's notebook and inventory
// buttons, the notebook menu's quit button, the popups' OK, the inventory's
// "Back" plate, and the workshop's axe.
const Point kNotebook = {155, 429};
const Point kInventoryButton = {65, 425};
const Point kGeneralQuit = {317, 396};
const Point kPopupOk = {286, 267};
const Point kInventoryBack = {79, 429};
const Point kAxe = {112, 222};

// The timed input of a player's session, built step by step; each step
// remembers the frame at which it took effect.
class Session {
public:
    explicit Session(int firstFrame) : frame_(firstFrame) {}

    // A click at p; returns the frame of the release, when the button acts.
    int Click(Point p) {
        input_ += DemoRun::ClickAt(frame_, p.x, p.y);
        const int release = frame_ + 2;
        frame_ += 6;
        return release;
    }

    // Moves the mouse aside, then snapshots the next frame into path.
    void Snapshot(const std::string& path) {
        input_ += "at " + std::to_string(frame_) + " move " + std::to_string(kAside.x) + " " +
                  std::to_string(kAside.y) + "\n";
        input_ += "at " + std::to_string(frame_ + 1) + " snapshot " + path + "\n";
        frame_ += 3;
    }

    // Lets frames pass without input.
    void Wait(int frames) { frame_ += frames; }

    // The frame the next step begins at.
    int Frame() const { return frame_; }

    const std::string& Input() const { return input_; }

private:
    int frame_;
    std::string input_;
};

inline std::vector<int> Bgr(const Image& image, int x, int y) {
    const uint8_t* p = image.pixels.get() + y * image.stride + x * image.bytesPerPixel;
    return {p[0], p[1], p[2]};
}

// Every opaque pixel of the rows first to last of the picture in file is in
// the frame, the picture's centre at p: the engine draws a sprite by its centre.
inline ::testing::AssertionResult ShowsRowsAt(const Image& frame, const std::string& file, Point p, int first,
                                              int last) {
    Image picture;
    if (!LoadSpritePicture(file, picture))
        return ::testing::AssertionFailure() << "cannot read " << file;
    if (first < 0)
        first = last = picture.height / 2;
    int compared = 0;
    for (int row = first; row <= last && row < picture.height; ++row)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* q = picture.pixels.get() + row * picture.stride + x * picture.bytesPerPixel;
            if (picture.hasAlpha && q[3] != 255)
                continue;
            const int fx = p.x - picture.width / 2 + x;
            const int fy = p.y - picture.height / 2 + row;
            if (Bgr(frame, fx, fy) != std::vector<int>{q[0], q[1], q[2]})
                return ::testing::AssertionFailure()
                       << file << " is not at (" << p.x << ", " << p.y << "): its pixel " << x << " of row "
                       << row << " differs";
            ++compared;
        }
    if (compared < picture.width / 2)
        return ::testing::AssertionFailure() << file << ": too few opaque pixels to compare";
    return ::testing::AssertionSuccess();
}

// One row of the picture, its middle row unless row is given, is in the frame centred at p.
inline ::testing::AssertionResult ShowsRowAt(const Image& frame, const std::string& file, Point p,
                                             int row = -1) {
    return ShowsRowsAt(frame, file, p, row, row);
}

// The whole picture is in the frame centred at p.
inline ::testing::AssertionResult ShowsPictureAt(const Image& frame, const std::string& file, Point p) {
    return ShowsRowsAt(frame, file, p, 0, INT_MAX);
}

// Pixels of a rectangle that are light grey to white: text in the game's
// white, which nothing else on the dark screens comes near.
inline int InkPixels(const Image& frame, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::vector<int> p = Bgr(frame, x, y);
            ink += p[0] > 150 && p[1] > 150 && p[2] > 150;
        }
    return ink;
}

// A snapshot of a session read into frame, which must be a whole frame.
inline ::testing::AssertionResult LoadSnapshot(const std::string& path, Image& frame) {
    if (!frame.LoadTga(path.c_str()) || frame.width != 640)
        return ::testing::AssertionFailure() << "no snapshot " << path;
    return ::testing::AssertionSuccess();
}

// "<frame> <text>", as the expectations on trace lines are written.
inline std::string At(int frame, const std::string& text) {
    return std::to_string(frame) + " " + text;
}

// The trace's warp changes, each "<frame> <name>".
inline std::vector<std::string> Warps(const std::vector<std::string>& trace) {
    std::vector<std::string> warps;
    for (const std::string& line : testprog::Grep(trace, " warp \"")) {
        const size_t name = line.find(" warp \"") + 7;
        warps.push_back(line.substr(0, line.find(' ')) + " " + line.substr(name, line.rfind('"') - name));
    }
    return warps;
}

// The frame number that begins a trace line.
inline int FrameOf(const std::string& line) {
    return atoi(line.c_str());
}

// The frames of the trace lines that hold text.
inline std::vector<int> FramesOf(const std::vector<std::string>& trace, const std::string& text) {
    std::vector<int> frames;
    for (const std::string& line : testprog::Grep(trace, text))
        frames.push_back(FrameOf(line));
    return frames;
}
