// The engine's file formats: TGA pictures, WAV sounds, movie files and timed input.
#include "MovieFile.h"
#include "Picture.h"
#include "Placement.h"
#include "TimedInput.h"
#include "Wave.h"

#include <gtest/gtest.h>

#include <string.h>

#include <fstream>

namespace {

// Feeds hand-made bytes and text to the parsers and compares the pixels, samples, frames and
// events that come out, or the error text when the input must be refused. Tga() builds the
// pictures for both the TGA and the movie tests: an 18-byte header, the two id bytes, then the
// body just as given, so a test can pass too few bytes or broken packets. EmbeddedMovie() packs
// such pictures into a movie. Several refusal tests fill the output object first and check that a
// failed parse left it alone. Tests that need real files write them to the current folder.
std::vector<uint8_t> Tga(int width, int height, int bits, bool topDown, const std::vector<uint8_t>& body,
                         uint8_t type = 2) {
    std::vector<uint8_t> b(18, 0);
    b[0] = 2; // an id field of two bytes, skipped
    b[2] = type;
    // Width and height are stored low byte first; a width of 257 gives 1 and 1, so the second byte
    // matters in the LongestPackets case.
    b[12] = static_cast<uint8_t>(width);
    b[13] = static_cast<uint8_t>(width >> 8);
    b[14] = static_cast<uint8_t>(height);
    b[15] = static_cast<uint8_t>(height >> 8);
    b[16] = static_cast<uint8_t>(bits);
    // Bit 0x20 says that the first row in the file is the top one; without it the rows run from
    // the bottom up.
    b[17] = topDown ? 0x20 : 0;
    b.push_back('i');
    b.push_back('d');
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Run-length coded true colour; the builder's default, 2, is the same without packets.
const uint8_t kRle = 10;

// Copies by range and not as a C string, so the zero bytes of a header do not cut the text short.
std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(Tga, ReadsBothRowOrdersAndDepths) {
    Picture p;
    std::string error;
    // 24-bit, bottom-up: the first row in the file is the bottom row.
    ASSERT_TRUE(ParseTga(Tga(1, 2, 24, false, {1, 2, 3, 4, 5, 6}), p, error)) << error;
    // Pixel bytes are stored blue, green, red, so 4, 5, 6 reads as 0x060504. A 24-bit file has no
    // alpha and the parser fills in 0xFF.
    EXPECT_EQ(p.At(0, 0), 0xFF060504u);
    EXPECT_EQ(p.At(0, 1), 0xFF030201u);
    // 32-bit, top-down, alpha kept.
    ASSERT_TRUE(ParseTga(Tga(2, 1, 32, true, {1, 2, 3, 0x80, 4, 5, 6, 0}), p, error)) << error;
    EXPECT_EQ(p.At(0, 0), 0x80030201u);
    // An alpha of 0 stays 0 and is not taken as missing.
    EXPECT_EQ(p.At(1, 0), 0x00060504u);
}

TEST(Tga, RefusesWhatItCannotRead) {
    Picture p;
    // A picture with known contents, to show that none of the refusals below resizes it.
    p.Create(3, 3, 7);
    std::string error;
    // 2 x 2 pixels of 3 bytes need 12 bytes, and only 3 are there.
    EXPECT_FALSE(ParseTga(Tga(2, 2, 24, true, {1, 2, 3}), p, error)); // cut short
    EXPECT_EQ(error, "pixel data cut short");
    EXPECT_FALSE(ParseTga(Tga(1, 1, 24, true, {1, 2, 3}, 9), p, error)); // run-length colour-mapped
    // The two bytes are all that one 16-bit pixel needs, so it is the depth that is refused and
    // not the length.
    EXPECT_FALSE(ParseTga(Tga(1, 1, 16, true, {1, 2}), p, error));
    EXPECT_FALSE(ParseTga(Tga(0, 1, 24, true, {}), p, error));
    // Three bytes end long before the 18-byte header does.
    EXPECT_FALSE(ParseTga({0, 0, 2}, p, error));
    EXPECT_EQ(p.width, 3); // untouched
}

// One run-length picture and what it must decode to. The body holds packets: a first byte with its
// top bit set is a run of one pixel, otherwise raw pixels follow, and its low seven bits plus 1
// give the number of pixels. So 0x83 is a run of 4 and 0x01 is 2 raw pixels.
struct RleCase {
    const char* name;
    int width, height, bits;
    bool topDown;
    std::vector<uint8_t> body;
    // Always listed from the top row down, also when topDown is false and the body starts with the
    // bottom row.
    std::vector<uint32_t> pixels; // rows top-down
};

class RleTga : public ::testing::TestWithParam<RleCase> {};

// Decodes each case and then runs CheckTga on the same bytes. The check yields no picture, so this
// is where it is held to the decoder's opinion.
TEST_P(RleTga, DecodesRunAndRawPackets) {
    const RleCase& c = GetParam();
    const std::vector<uint8_t> file = Tga(c.width, c.height, c.bits, c.topDown, c.body, kRle);
    Picture p;
    std::string error;
    ASSERT_TRUE(ParseTga(file, p, error)) << error;
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_EQ(p.pixels, c.pixels);
    EXPECT_TRUE(CheckTga(file.data(), file.size(), error)) << error;
}

// The pixels made by the bytes 1 2 3, 4 5 6 and 7 8 9 in a 24-bit picture.
const uint32_t kA = 0xFF030201u, kB = 0xFF060504u, kC = 0xFF090807u;

// Each body must fill its picture exactly. In the bottom-up case the raw packet's first two pixels
// are the bottom row, so the expected list starts with the packet's third pixel, 0x00090807,
// followed by the run of one, 0xFF090909.
INSTANTIATE_TEST_SUITE_P(
    Cases, RleTga,
    ::testing::Values(
        // A run of 4 crosses from the first row into the second, then a raw packet of 2.
        RleCase{"RunAcrossRows24TopDown", 3, 2, 24, true, {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9},
                {kA, kA, kA, kA, kB, kC}},
        // A raw packet of 3 crosses rows; the file's first row is the bottom one.
        RleCase{"RawAcrossRows32BottomUp", 2, 2, 32, false,
                {0x02, 1, 2, 3, 0x80, 4, 5, 6, 0x40, 7, 8, 9, 0x00, 0x80, 9, 9, 9, 0xFF},
                {0x00090807u, 0xFF090909u, 0x80030201u, 0x40060504u}},
        // The longest packets: 128 pixels a run, 128 a raw packet.
        RleCase{"LongestPackets", 257, 1, 24, true,
                [] {
                    // 0xFF is a run of 128 and 0x7F is 128 raw pixels, the most that seven bits
                    // plus 1 can say. One more raw pixel makes the 257 of the width.
                    std::vector<uint8_t> b = {0xFF, 1, 2, 3, 0x7F};
                    for (int i = 0; i < 128; ++i)
                        b.insert(b.end(), {4, 5, 6});
                    b.insert(b.end(), {0x00, 7, 8, 9});
                    return b;
                }(),
                [] {
                    std::vector<uint32_t> px(128, kA);
                    px.insert(px.end(), 128, kB);
                    px.push_back(kC);
                    return px;
                }()}),
    [](const ::testing::TestParamInfo<RleCase>& info) { return info.param.name; });

// A broken run-length body and the exact message it must give. The pixel number in the message
// counts from 0 and is where the failing packet starts.
struct BadRle {
    const char* name;
    std::vector<uint8_t> body; // of a 2x2 24-bit picture
    const char* error;
};

class BadRleTga : public ::testing::TestWithParam<BadRle> {};

// ParseTga and CheckTga must both refuse the body, and with the same words.
TEST_P(BadRleTga, IsRefusedWithItsReason) {
    // Exactly as long as the data: reading past it would be reading past the buffer.
    const std::vector<uint8_t> file = Tga(2, 2, 24, true, GetParam().body, kRle);
    Picture p;
    p.Create(5, 5, 7);
    std::string error;
    EXPECT_FALSE(ParseTga(file, p, error));
    EXPECT_EQ(error, GetParam().error);
    EXPECT_EQ(p.width, 5); // untouched
    EXPECT_FALSE(CheckTga(file.data(), file.size(), error));
    EXPECT_EQ(error, GetParam().error);
}

// The picture has 4 pixels. In RawPacketCutShort a run of 1 is followed by a raw packet of 3 that
// needs 9 bytes and has 5: the error names pixel 1, where the packet starts, though one of its
// pixels is whole. In RawPastTheEnd all the bytes are there, but 3 + 2 pixels are one more than
// the picture holds, so the count is refused even without a shortage of data.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRleTga,
    ::testing::Values(BadRle{"NoPixelData", {}, "pixel data cut short at pixel 0"},
                      BadRle{"EndsAfterThreePixels", {0x82, 1, 2, 3}, "pixel data cut short at pixel 3"},
                      BadRle{"RawPacketCutShort", {0x80, 1, 2, 3, 0x02, 4, 5, 6, 7, 8},
                             "pixel data cut short at pixel 1"},
                      BadRle{"RunWithoutItsPixel", {0x81, 1, 2, 3, 0x81, 4, 5}, "pixel data cut short at pixel 2"},
                      BadRle{"RunPastTheEnd", {0x84, 1, 2, 3}, "a packet at pixel 0 runs past the picture's end"},
                      BadRle{"RawPastTheEnd", {0x82, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9},
                             "a packet at pixel 3 runs past the picture's end"}),
    [](const ::testing::TestParamInfo<BadRle>& info) { return info.param.name; });

TEST(Tga, SavedPictureReadsBack) {
    Picture p;
    p.Create(3, 2, 0);
    // Gives all six pixels different values in every byte, alpha included, so a swapped channel, a
    // flipped row or a lost alpha would show.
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

// Builds a whole WAV file in memory, checks that it is read and scaled, and then spoils one byte
// at a time to have it refused. The size in the RIFF header is left at 0 and the file is still
// accepted.
TEST(Wave, ReadsPcmAndScalesVolume) {
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // PCM, one channel, 22050 samples a second (0x5622, low byte first), 44100 bytes a second, 2
    // bytes and 16 bits a sample.
    const uint8_t fmt[] = {'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x22, 0x56, 0, 0,
                           0x44, 0xAC, 0, 0, 2, 0, 16, 0};
    b.insert(b.end(), fmt, fmt + sizeof fmt);
    // Chunks start at even offsets, so a chunk of one byte is followed by a pad byte that its size
    // does not count. A parser that skipped only one byte would look for the data chunk one byte
    // too early.
    const uint8_t odd[] = {'L', 'I', 'S', 'T', 1, 0, 0, 0, 'x', 0}; // odd chunk, padded
    b.insert(b.end(), odd, odd + sizeof odd);
    // Two samples, 0x4000 and -0x4000, so halving the volume must give 0x2000 and -0x2000 and keep
    // the sign.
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
    // Offset 20 is the format tag: 12 bytes of RIFF header, then 8 of the fmt chunk's own header.
    b[20] = 3; // float samples
    EXPECT_FALSE(ParseWave(b, w, error));
    // Back to PCM, so that the next refusal can only come from the size.
    b[20] = 1;
    // The last 8 bytes are the data chunk's size and its 4 bytes of samples. The size now says 64
    // where 4 are left.
    b[b.size() - 8] = 0x40; // data runs past the end
    EXPECT_FALSE(ParseWave(b, w, error));
}

// The comment line before MOVIE and the blank line between the frames are skipped. A bare name
// gets the movie's folder in front, while a name with a drive is kept as it is.
TEST(MovieFileFormat, FramesAreTakenFromTheMovieFolder) {
    MovieFile m;
    std::string error;
    ASSERT_TRUE(ParseMovie("// intro\r\nMOVIE 12.5\r\nf0.tga\r\n\r\nC:\\x\\f1.tga\r\n", "C:\\movies", m, error))
        << error;
    EXPECT_EQ(m.fps, 12.5f);
    ASSERT_EQ(m.frames.size(), 2u);
    EXPECT_EQ(m.frames[0].file, "C:\\movies\\f0.tga");
    EXPECT_EQ(m.frames[1].file, "C:\\x\\f1.tga");
    // A frame name with no MOVIE line before it is refused.
    EXPECT_FALSE(ParseMovie("f0.tga\n", "", m, error));
    EXPECT_FALSE(ParseMovie("", "", m, error));
}

// 1e40 is a proper number but larger than a float can hold, so it has to be refused like inf. The
// message repeats the word as it was written, capitals included.
TEST(MovieFileFormat, RefusesARateThatIsNoFinitePositiveNumber) {
    for (const char* rate : {"nan", "NAN", "inf", "-inf", "1e40", "0", "-0", "-12"}) {
        MovieFile m;
        std::string error;
        EXPECT_FALSE(ParseMovie(std::string("MOVIE ") + rate + "\nf0.tga\n", "", m, error)) << rate;
        EXPECT_EQ(error, std::string("the rate ") + rate + " is not a finite positive number");
    }
}

// A movie of two embedded frames (an uncompressed one, then a run-length one
// whose bytes end in a line feed) around a frame named by its file.
std::string EmbeddedMovie() {
    const std::string plain = Text(Tga(1, 1, 24, true, {1, 2, 3}));
    // A run of two pixels whose last colour byte is 10, a line feed. Only the byte count may
    // decide where the frame ends; a reader that trimmed line ends would lose this byte.
    const std::string packed = Text(Tga(2, 1, 24, true, {0x81, 4, 5, 10}, kRle));
    // The name f1.tga follows the first picture's last byte with no line break between, so reading
    // has to go on exactly where the count ends. The second keyword is in small letters on
    // purpose, and both kinds of line ending occur.
    return "MOVIE 10\r\nFRAME " + std::to_string(plain.size()) + "\r\n" + plain + "f1.tga\n// note\nframe " +
           std::to_string(packed.size()) + "\n" + packed;
}

TEST(MovieFileFormat, EmbeddedFramesAreDecodedFromTheMovieAndNamedOnesFromTheirFiles) {
    Picture named;
    named.Create(3, 3, 0xFF112233u);
    ASSERT_TRUE(SaveTga("f1.tga", named));
    // Binary mode keeps Windows from writing the byte 10 as two bytes, which would make the FRAME
    // counts wrong. The unnamed stream closes at the end of the statement, before CheckMovie opens
    // the file.
    std::ofstream("embedded.4xm", std::ios::binary) << EmbeddedMovie();
    MovieFile m;
    std::string error;
    ASSERT_TRUE(CheckMovie("embedded.4xm", m, error)) << error;
    ASSERT_EQ(m.frames.size(), 3u);
    // An empty name marks a frame whose picture lies in the movie itself.
    EXPECT_EQ(m.frames[0].file, "");
    EXPECT_EQ(m.frames[1].file, "f1.tga");
    EXPECT_EQ(m.frames[2].file, "");
    Picture p;
    ASSERT_TRUE(DecodeMovieFrame(m, 0, p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFF030201u}));
    ASSERT_TRUE(DecodeMovieFrame(m, 1, p, error)) << error;
    EXPECT_EQ(p.width, 3);
    ASSERT_TRUE(DecodeMovieFrame(m, 2, p, error)) << error;
    // The byte 10 comes back as the red part, 0x0A, in both pixels of the run.
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFF0A0504u, 0xFF0A0504u}));
    // A named frame that cannot be read makes the movie fail the check, by its number and file.
    DeleteFileA("f1.tga");
    EXPECT_FALSE(CheckMovie("embedded.4xm", m, error));
    // Messages count frames from 1, so the frame at index 1 is called frame 2.
    EXPECT_EQ(error.rfind("frame 2 (f1.tga): cannot open", 0), 0u) << error;
}

TEST(MovieFileFormat, RefusesAnEmbeddedFrameThatIsCutShortOrNoPicture) {
    const std::string movie = EmbeddedMovie();
    struct Case {
        std::string text, error;
    };
    const std::string header = "MOVIE 10\r\n";
    // The packet is whole but gives one pixel of the two that the header promises, so the byte
    // count is right and only decoding finds the fault.
    const std::string shortOfPixels = Text(Tga(2, 1, 24, true, {0x80, 1, 2, 3}, kRle));
    const Case cases[] = {
        {movie.substr(0, movie.size() - 1), "line 5, frame 3: the file ends 1 bytes before the frame's end"},
        {header + "FRAME 40\r\n", "line 2, frame 1: the file ends 40 bytes before the frame's end"},
        {header + "FRAME 0\r\n", "line 2, frame 1: FRAME needs a byte count from 1"},
        {header + "FRAME 5\r\nhello", "line 2, frame 1: no picture: too short for a TGA header"},
        // Whole as a file but its packets want more pixels than the frame holds.
        {header + "FRAME " + std::to_string(shortOfPixels.size()) + "\r\n" + shortOfPixels,
         "line 2, frame 1: no picture: pixel data cut short at pixel 1"},
    };
    for (const Case& c : cases) {
        MovieFile m;
        // A value that no case contains, to show that a refused movie leaves the caller's object
        // as it was.
        m.fps = 99;
        std::string error;
        EXPECT_FALSE(ParseMovie(c.text, "", m, error)) << c.error;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(m.fps, 99); // untouched
    }
}

// Eight lines give five events: the comment is passed over and the two bad lines, an unsupported
// key and a frame that is no number, are reported without stopping the rest. Keywords may be in
// capitals.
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
    // A snapshot's path is the whole rest of the line, so it may hold spaces without quotes.
    EXPECT_EQ(events[3].path, "out dir\\shot 1.tga");
    EXPECT_EQ(events[4].kind, InputEvent::Close);
    EXPECT_EQ(events[4].frame, 5u);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].rfind("input line 5 ", 0), 0u);
    EXPECT_EQ(problems[1].rfind("input line 7 ", 0), 0u);
}

// One call of ChooseFrame with the frame it must return. After last, playing goes on from loop; a
// negative loop means that the picture stays on first.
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

// At 10 frames a second, 0.25 s is 2.5 steps, which counts as 2, so first = 2 gives frame 4. With
// loop = 3 the frames 2 to 5 use up steps 0 to 3, and from then on 3, 4, 5 repeat: step 4 gives 3,
// step 6 gives 5 and step 7 gives 3 again. When loop lies beyond last there is no range to go
// around, so the picture stays on loop itself.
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
