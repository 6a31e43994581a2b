// Copies, box downscale, the brightness blend and the capture's row handling.
#include <gtest/gtest.h>

#include "gfx/Image.h"
#include "MediaFixtures.h"
#include "gfx/ScreenCapture.h"

namespace {

TEST(Image, CopyOperations)
{
    const uint8_t rows[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // 1 x 3, 4 bytes a pixel
    Image flipped;
    ASSERT_TRUE(flipped.FromPixels(1, 3, true, rows, true));
    EXPECT_EQ(9, PixelAt(flipped, 0, 0)[0]);
    EXPECT_EQ(1, PixelAt(flipped, 0, 2)[0]);

    Image copy;
    copy.CopyFrom(flipped);
    EXPECT_EQ(3, copy.height);
    EXPECT_EQ(0, memcmp(copy.pixels.get(), flipped.pixels.get(), 12));
    Image empty;
    copy.CopyFrom(empty);
    EXPECT_EQ(3, copy.height);

    Image wide;
    const uint8_t grid[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};  // 4 x 1, 3 bytes a pixel
    wide.FromPixels(4, 1, false, grid, false);
    uint8_t out[2 * 8] = {0};
    wide.CopyRectOut(1, 0, 2, 1, out, 8);
    EXPECT_EQ((std::vector<uint8_t>{3, 4, 5, 6, 7, 8, 0, 0}), std::vector<uint8_t>(out, out + 8));

    // A rectangle below the top row: rows are taken from y on, each at its stride.
    Image tall;
    const uint8_t sixPixels[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};  // 2 x 3
    tall.FromPixels(2, 3, false, sixPixels, false);
    uint8_t below[2 * 4] = {0};
    tall.CopyRectOut(1, 1, 1, 2, below, 4);
    EXPECT_EQ((std::vector<uint8_t>{9, 10, 11, 0, 15, 16, 17, 0}), std::vector<uint8_t>(below, below + 8));
}

// Source pixels name their box: blue = box column, green = box row, and red
// is 255 only in each box's top-left pixel. Columns and rows beyond the last
// whole box are white, so using them shows.
void FillBoxPattern(Image& source, int width, int height, int fx, int fy, bool alpha)
{
    source.Create(width, height, alpha);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = PixelAt(source, x, y);
            bool used = x < 135 * fx && y < 120 * fy;
            p[0] = used ? uint8_t(x / fx) : 255;
            p[1] = used ? uint8_t(y / fy) : 255;
            p[2] = used ? (x % fx == 0 && y % fy == 0 ? 255 : 0) : 255;
            if (alpha)
                p[3] = used ? 100 : 255;
        }
}

TEST(Image, DownscaleIntoTheThumbnail)
{
    struct Case {
        int width, height, fx, fy;
        bool alpha;
    } cases[] = {
        {640, 480, 4, 4, false},  // the rightmost 100 columns unused
        {800, 600, 5, 5, false},  // the rightmost 125 columns unused
        {800, 600, 5, 5, true},
        {1024, 768, 7, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Image source;
        FillBoxPattern(source, c.width, c.height, c.fx, c.fy, c.alpha);
        Image thumb;
        thumb.Create(135, 120, true);
        thumb.Downscale(source);
        for (int y : {0, 57, 119})
            for (int x : {0, 70, 134}) {
                const uint8_t* p = PixelAt(thumb, x, y);
                EXPECT_EQ(x, p[0]);
                EXPECT_EQ(y, p[1]);
                EXPECT_EQ(255 / (c.fx * c.fy), p[2]);
                EXPECT_EQ(c.alpha ? 100 : 255, p[3]);
            }
    }
}

TEST(Image, DownscaleFromASmallerSourceLeavesTheTarget)
{
    Image source;
    FillImage(source, 134, 480, 1, 1, 1, 1);
    Image thumb;
    FillImage(thumb, 135, 120, 9, 9, 9, 9);
    thumb.Downscale(source);
    EXPECT_EQ(9, PixelAt(thumb, 0, 0)[0]);
}

TEST(Image, BlendThresholds)
{
    struct Case {
        uint8_t brightness, expected;
    } cases[] = {{0, 200}, {70, 200}, {80, 170}, {90, 145}, {109, 111}, {110, 110}, {255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.brightness));
        // The 1 x 1 picture lands at (2, 1) of a background that is white elsewhere.
        Image background;
        FillImage(background, 4, 3, 255, 255, 255, 255);
        uint8_t* b = PixelAt(background, 2, 1);
        b[0] = b[1] = b[2] = b[3] = c.brightness;
        Image image;
        FillImage(image, 1, 1, 200, 200, 200, 200);
        ASSERT_EQ(0, BlendByBrightness(image, background, 2, 1));
        for (int ch = 0; ch < 4; ++ch)
            EXPECT_EQ(c.expected, image.pixels[ch]);
    }
}

TEST(Image, BlendBrightnessCountsAllFourChannels)
{
    Image background;
    FillImage(background, 1, 1, 80, 80, 80, 0);  // (80 + 80 + 80 + 0) / 4 = 60: dark
    Image image;
    FillImage(image, 1, 1, 40, 50, 60, 70);
    BlendByBrightness(image, background, 0, 0);
    EXPECT_EQ((std::vector<uint8_t>{40, 50, 60, 70}), std::vector<uint8_t>(image.pixels.get(), image.pixels.get() + 4));
}

TEST(ScreenRows, BitmapHeaderPadsRowsAndTakes16Bits)
{
    BITMAPINFO info = MakeBitmapInfo24(641, 480);
    EXPECT_EQ(40u, info.bmiHeader.biSize);
    EXPECT_EQ(641, info.bmiHeader.biWidth);
    EXPECT_EQ(480, info.bmiHeader.biHeight);
    EXPECT_EQ(1, info.bmiHeader.biPlanes);
    EXPECT_EQ(24, info.bmiHeader.biBitCount);
    EXPECT_EQ(DWORD(BI_RGB), info.bmiHeader.biCompression);
    EXPECT_EQ(1924u * 480u, info.bmiHeader.biSizeImage);
    EXPECT_EQ(0, info.bmiHeader.biXPelsPerMeter);
    EXPECT_EQ(0u, info.bmiHeader.biClrUsed);

    BITMAPINFO wrapped = MakeBitmapInfo24(65536 + 5, 2);
    EXPECT_EQ(5, wrapped.bmiHeader.biWidth);
    EXPECT_EQ(16u * 2u, wrapped.bmiHeader.biSizeImage);
}

TEST(ScreenRows, BottomUpPaddedRowsBecomeTopDown)
{
    // Width 5: 15 bytes of pixels and one byte of padding a row.
    std::vector<uint8_t> rows(16 * 2, 0xEE);
    for (int i = 0; i < 15; ++i) {
        rows[i] = uint8_t(i);          // bottom row
        rows[16 + i] = uint8_t(100 + i);  // top row
    }
    Image image;
    ASSERT_TRUE(ImageFromBottomUpRows(image, rows.data(), 5, 2, 16));
    EXPECT_EQ(0, image.hasAlpha);
    EXPECT_EQ(15, image.stride);
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(100 + i, image.pixels[i]);
        EXPECT_EQ(i, image.pixels[15 + i]);
    }
}

} // namespace
