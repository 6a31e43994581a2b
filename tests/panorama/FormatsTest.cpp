// The engine's file formats: TGA pictures, WAV sounds, movie files and timed input.
#include "MovieFile.h"
#include "Picture.h"
#include "Placement.h"
#include "TimedInput.h"
#include "Wave.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

std::vector<uint8_t> Tga(int width, int height, int bits, bool topDown, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> b(18, 0);
    b[0] = 2; // an id field of two bytes, skipped
    b[2] = 2;
    b[12] = static_cast<uint8_t>(width);
    b[14] = static_cast<uint8_t>(height);
    b[16] = static_cast<uint8_t>(bits);
    b[17] = topDown ? 0x20 : 0;
    b.push_back('i');
    b.push_back('d');
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

} // namespace

TEST(Tga, ReadsBothRowOrdersAndDepths) {
    Picture p;
    std::string error;
    // 24-bit, bottom-up: the first row in the file is the bottom row.
    ASSERT_TRUE(ParseTga(Tga(1, 2, 24, false, {1, 2, 3, 4, 5, 6}), p, error)) << error;
    EXPECT_EQ(p.At(0, 0), 0xFF060504u);
    EXPECT_EQ(p.At(0, 1), 0xFF030201u);
    // 32-bit, top-down, alpha kept.
    ASSERT_TRUE(ParseTga(Tga(2, 1, 32, true, {1, 2, 3, 0x80, 4, 5, 6, 0}), p, error)) << error;
    EXPECT_EQ(p.At(0, 0), 0x80030201u);
    EXPECT_EQ(p.At(1, 0), 0x00060504u);
}

TEST(Tga, RefusesWhatItCannotRead) {
    Picture p;
    p.Create(3, 3, 7);
    std::string error;
    EXPECT_FALSE(ParseTga(Tga(2, 2, 24, true, {1, 2, 3}), p, error)); // cut short
    EXPECT_EQ(error, "pixel data cut short");
    std::vector<uint8_t> rle = Tga(1, 1, 24, true, {1, 2, 3});
    rle[2] = 10;
    EXPECT_FALSE(ParseTga(rle, p, error));
    EXPECT_FALSE(ParseTga(Tga(1, 1, 16, true, {1, 2}), p, error));
    EXPECT_FALSE(ParseTga(Tga(0, 1, 24, true, {}), p, error));
    EXPECT_FALSE(ParseTga({0, 0, 2}, p, error));
    EXPECT_EQ(p.width, 3); // untouched
}

TEST(Tga, SavedPictureReadsBack) {
    Picture p;
    p.Create(3, 2, 0);
    for (size_t i = 0; i < p.pixels.size(); ++i)
        p.pixels[i] = 0x01020304u * static_cast<uint32_t>(i + 1);
    ASSERT_TRUE(SaveTga("roundtrip.tga", p));
    Picture q;
    std::string error;
    ASSERT_TRUE(LoadTga("roundtrip.tga", q, error)) << error;
    EXPECT_EQ(q.width, 3);
    EXPECT_EQ(q.pixels, p.pixels);
    EXPECT_FALSE(LoadTga("no such file.tga", q, error));
}

TEST(Wave, ReadsPcmAndScalesVolume) {
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const uint8_t fmt[] = {'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0,
                           0x44, 0xAC, 0, 0, 2, 0, 16, 0};
    b.insert(b.end(), fmt, fmt + sizeof fmt);
    const uint8_t odd[] = {'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0}; // odd chunk, padded
    b.insert(b.end(), odd, odd + sizeof odd);
    const uint8_t data[] = {'d', 'a', 't', 'a', 4, 0, 0, 0, 0x00, 0x40, 0x00, 0xC0};
    b.insert(b.end(), data, data + sizeof data);
    Wave w;
    std::string error;
    ASSERT_TRUE(ParseWave(b, w, error)) << error;
    EXPECT_EQ(w.format.nSamplesPerSec, 22050u);
    EXPECT_EQ(w.samples.size(), 4u);
    const std::vector<uint8_t> half = w.Scaled(0.5f);
    int16_t s0, s1;
    memcpy(&s0, &half[0], 2);
    memcpy(&s1, &half[2], 2);
    EXPECT_EQ(s0, 0x2000);
    EXPECT_EQ(s1, -0x2000);
    b[20] = 3; // float samples
    EXPECT_FALSE(ParseWave(b, w, error));
    b[20] = 1;
    b[b.size() - 8] = 0x40; // data runs past the end
    EXPECT_FALSE(ParseWave(b, w, error));
}

TEST(MovieFileFormat, FramesAreTakenFromTheMovieFolder) {
    MovieFile m;
    std::string error;
    ASSERT_TRUE(ParseMovie("// intro\r\nMOVIE 12.5\r\nf0.tga\r\n\r\nC:\\x\\f1.tga\r\n", "C:\\movies", m, error))
        << error;
    EXPECT_EQ(m.fps, 12.5f);
    EXPECT_EQ(m.frames, (std::vector<std::string>{"C:\\movies\\f0.tga", "C:\\x\\f1.tga"}));
    EXPECT_FALSE(ParseMovie("f0.tga\n", "", m, error));
    EXPECT_FALSE(ParseMovie("", "", m, error));
}

TEST(MovieFileFormat, RefusesARateThatIsNoFinitePositiveNumber) {
    for (const char* rate : {"nan", "NAN", "inf", "-inf", "1e40", "0", "-0", "-12"}) {
        MovieFile m;
        std::string error;
        EXPECT_FALSE(ParseMovie(std::string("MOVIE ") + rate + "\nf0.tga\n", "", m, error)) << rate;
        EXPECT_EQ(error, std::string("the rate ") + rate + " is not a finite positive number");
    }
}

TEST(TimedInputFormat, ReadsEventsAndNamesBadLines) {
    std::vector<std::string> problems;
    const std::vector<InputEvent> events = ParseInput("at 1 move 10 20\n"
                                                      "// comment\n"
                                                      "at 2 down\n"
                                                      "AT 3 key esc\n"
                                                      "at 3 key F1\n"
                                                      "at 4 snapshot out dir\\shot 1.tga\n"
                                                      "at x up\n"
                                                      "at 5 close\n",
                                                      problems);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEvent::Move);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[0].y, 20);
    EXPECT_EQ(events[1].kind, InputEvent::Down);
    EXPECT_EQ(events[2].key, VK_ESCAPE);
    EXPECT_EQ(events[3].path, "out dir\\shot 1.tga");
    EXPECT_EQ(events[4].kind, InputEvent::Close);
    EXPECT_EQ(events[4].frame, 5u);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("input line 5 ", 0), 0u);
    EXPECT_EQ(problems[1].rfind("input line 7 ", 0), 0u);
}

struct FrameCase {
    int first, last, loop;
    float fps;
    double seconds;
    int frame;
};

class ChooseFrameCases : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ChooseFrameCases, Frame) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(ChooseFrame(c.first, c.last, c.loop, c.fps, c.seconds), c.frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChooseFrameCases,
                         ::testing::Values(FrameCase{2, 5, 0, 10, 0.0, 2},   // starts on first
                                           FrameCase{2, 5, 0, 10, 0.25, 4},  // runs at fps
                                           FrameCase{2, 5, 3, 10, 0.4, 3},   // after last: from loop
                                           FrameCase{2, 5, 3, 10, 0.6, 5},   // and around loop..last
                                           FrameCase{2, 5, 3, 10, 0.7, 3},
                                           FrameCase{0, 0, 10, 10, 0.5, 10}, // loop beyond last stays there
                                           FrameCase{7, 0, -1, 25, 3.0, 7},  // negative loop: still
                                           FrameCase{0, 10, 0, 0, 3.0, 0},   // no fps: still
                                           FrameCase{0, 0, 0, 25, 9.0, 0})); // one frame
