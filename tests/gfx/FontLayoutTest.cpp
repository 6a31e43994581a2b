// Loading a font sheet and laying text out on the canvas.
#include <gtest/gtest.h>

#include "gfx/Font.h"
#include "MediaFixtures.h"

namespace {

// Checks how Font cuts a sheet into cells and how it draws text onto a 32-bit canvas. A sheet
// whose ink value differs from cell to cell is written once, and each test then loads it into a
// Font of its own. BeginCanvas comes first and sets up the pixels, DrawText adds to them, and the
// tests read single pixels back, the alpha byte telling which character landed there. RenderToFile
// goes through the whole path in one call and is checked through the saved picture.
const char* kSheet = "sheet8x14.tga";

class FontTest : public testing::Test {
protected:
    // Static, so the sheet is on disk before the first fixture object is built; the font member
    // loads it during construction, earlier than a per-test SetUp would run.
    static void SetUpTestSuite() { WriteFixtureSheet(kSheet, 8, 14); }
    Font font{kSheet, 8, 14};

    // Canvas rows are packed without padding, four bytes a pixel in the order blue, green, red,
    // alpha. The pointer goes stale once the canvas is freed or begun again.
    const uint8_t* CanvasAt(int x, int y) const { return font.canvas.get() + (y * font.canvasWidth + x) * 4; }
};

TEST_F(FontTest, LoadBuildsTheCellTable)
{
    EXPECT_STREQ(kSheet, font.sheetName);
    EXPECT_EQ(16, font.columns);
    EXPECT_EQ(14, font.rows);
    ASSERT_EQ(224u, font.glyphs.size());
    // 1 * 16 + 1 = 17; x1 and y1 lie one past the cell's last pixel.
    const GlyphRect& g = font.glyphs[17];  // column 1, row 1
    EXPECT_EQ(8, g.x0);
    EXPECT_EQ(14, g.y0);
    EXPECT_EQ(16, g.x1);
    EXPECT_EQ(28, g.y1);

    font.Load(kSheet, 4, 7);  // the same sheet: nothing changes
    EXPECT_EQ(8, font.cellWidth);
    font.Load("missing.tga", 4, 7);  // recorded; the old sheet stays, cut into the new cells
    EXPECT_STREQ("missing.tga", font.sheetName);
    // The 128 x 196 pixels still held give 128 / 4 = 32 columns and 196 / 7 = 28 rows.
    EXPECT_EQ(32, font.columns);
    EXPECT_EQ(28, font.rows);

    Font blank(nullptr, 12, 14);
    EXPECT_STREQ("", blank.sheetName);
    EXPECT_EQ(12, blank.cellWidth);
    EXPECT_EQ(0u, blank.glyphs.size());
}

// x is in pixels, while line counts text lines of 14 pixels from the canvas top.
struct Placed {
    unsigned char c;
    int x, line;
};

struct LayoutCase {
    const char* what;
    int width, height;
    std::string text;
    // A startLine of 0 leaves the choice to y, which gives line y / 14.
    int startLine, x, y;
    std::vector<Placed> placed;  // characters expected, at pen x and line
    std::vector<Placed> empty;   // cells expected blank (c unused)
    int result;
};

TEST_F(FontTest, LayoutRules)
{
    const std::string a29(29, 'A'), a30(30, 'A'), a31(31, 'A');
    const LayoutCase cases[] = {
        {"31 characters fill a notepad line", 300, 120, a31, 0, 24, 42, {{'A', 24, 3}, {'A', 264, 3}}, {{0, 24, 4}}, 3},
        {"a 31st cell after a space still fits", 300, 120, a29 + " B", 0, 24, 42, {{'B', 264, 3}}, {}, 3},
        {"a 32nd cell wraps", 300, 120, a30 + " B", 0, 24, 42, {{'A', 256, 3}, {'B', 24, 4}}, {}, 4},
        {"y 45 rounds down to line 3", 300, 120, "A", 0, 24, 45, {{'A', 24, 3}}, {}, 3},
        {"A, gap, B on three cells", 24, 14, "A B", 0, 0, 0, {{'A', 0, 0}, {'B', 16, 0}}, {{0, 8, 0}}, 0},
        {"a word one cell too long moves whole", 40, 28, "AB CDE", 0, 0, 0,
         {{'A', 0, 0}, {'B', 8, 0}, {'C', 0, 1}, {'D', 8, 1}, {'E', 16, 1}}, {{0, 24, 0}}, 1},
        {"a word longer than the line: one character a line until the rest fits", 24, 14 * 8, "ABCDEF", 0, 0, 0,
         {{'A', 0, 1}, {'B', 0, 2}, {'C', 0, 3}, {'D', 0, 4}, {'E', 8, 4}, {'F', 16, 4}}, {{0, 0, 0}}, 4},
        {"carriage return and tab ignored, line feed returns to x", 80, 28, "A\rB\tC\nD", 0, 8, 0,
         {{'A', 8, 0}, {'B', 16, 0}, {'C', 24, 0}, {'D', 8, 1}}, {}, 1},
        {"Latin-1 codes use cells 95 to 222", 80, 14, "\x80\xE9\xFF", 0, 0, 0,
         {{0x80, 0, 0}, {0xE9, 8, 0}, {0xFF, 16, 0}}, {}, 0},
        {"drawing stops at the last whole line", 80, 20, "A\nB", 0, 0, 0, {{'A', 0, 0}}, {{0, 0, 1}}, 1},
        {"a start line wins over y", 80, 14 * 4, "A\nB", 2, 0, 99, {{'A', 0, 2}, {'B', 0, 3}}, {{0, 0, 0}}, 1},
        {"an empty text draws nothing", 80, 14, "", 0, 8, 30, {}, {{0, 8, 0}}, 2},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(0, font.BeginCanvas(c.width, c.height, nullptr));
        EXPECT_EQ(c.result, font.DrawText(c.text.c_str(), 0x112233, c.startLine, c.x, c.y));
        for (const Placed& p : c.placed) {
            // One pixel into the cell, clear of its bottom row, which has no ink even where a
            // character was drawn.
            const uint8_t* px = CanvasAt(p.x + 1, p.line * 14 + 1);
            EXPECT_EQ(FixtureInk(p.c), px[3]) << "'" << p.c << "' at " << p.x << ", line " << p.line;
        }
        for (const Placed& p : c.empty)
            EXPECT_EQ(0, CanvasAt(p.x + 1, p.line * 14 + 1)[3]) << "blank at " << p.x << ", line " << p.line;
        font.canvas.reset();
    }
}

TEST_F(FontTest, InkWithoutBackgroundSetsTheWholeCell)
{
    ASSERT_EQ(0, font.BeginCanvas(16, 14, nullptr));
    EXPECT_EQ(0, font.hasBackground);
    font.DrawText("A", 0x102030, 0, 0, 0);
    EXPECT_EQ((std::vector<uint8_t>{0x30, 0x20, 0x10, uint8_t(FixtureInk('A'))}),
              std::vector<uint8_t>(CanvasAt(3, 3), CanvasAt(3, 3) + 4));
    // The cell's bottom row has no ink, yet takes the colour with alpha 0.
    EXPECT_EQ((std::vector<uint8_t>{0x30, 0x20, 0x10, 0}), std::vector<uint8_t>(CanvasAt(3, 13), CanvasAt(3, 13) + 4));
    // The neighbouring cell was not drawn, so it shows that the canvas starts out zeroed.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0}), std::vector<uint8_t>(CanvasAt(9, 3), CanvasAt(9, 3) + 4));
}

TEST_F(FontTest, InkOverBackgroundAddsTheColour)
{
    Image background;
    FillImage(background, 20, 16, 100, 200, 50, 128);
    ASSERT_EQ(0, font.BeginCanvas(16, 14, &background));
    EXPECT_EQ(1, font.hasBackground);
    font.DrawText("A", 0x102030, 0, 0, 0);
    font.DrawText("\nB", 0xFFFFFF, 0, 8, 0);  // lies below the canvas: dropped
    // The space moves the pen one cell without touching A's pixels, which are checked after this
    // call.
    font.DrawText(" B", 0xFFFFFF, 0, 0, 0);
    // 100 * 128 / 255 + 0x30, 200 * 128 / 255 + 0x20, 50 * 128 / 255 + 0x10
    EXPECT_EQ((std::vector<uint8_t>{98, 132, 41, uint8_t(FixtureInk('A'))}),
              std::vector<uint8_t>(CanvasAt(3, 3), CanvasAt(3, 3) + 4));
    // Over a background, a pixel without ink keeps the background's colour and alpha.
    EXPECT_EQ((std::vector<uint8_t>{100, 200, 50, 128}), std::vector<uint8_t>(CanvasAt(3, 13), CanvasAt(3, 13) + 4));
    // The sums pass 255, for instance 50 + 255 for blue, and are held at 255 instead of wrapping.
    EXPECT_EQ((std::vector<uint8_t>{255, 255, 255, uint8_t(FixtureInk('B'))}),
              std::vector<uint8_t>(CanvasAt(11, 3), CanvasAt(11, 3) + 4));
}

TEST_F(FontTest, BackgroundSmallerThanTheCanvasIsCopiedWhereItReaches)
{
    Image background;
    FillImage(background, 4, 2, 9, 9, 9, 9);
    ASSERT_EQ(0, font.BeginCanvas(6, 3, &background));
    EXPECT_EQ(9, CanvasAt(3, 1)[0]);
    EXPECT_EQ(0, CanvasAt(4, 1)[0]);
    EXPECT_EQ(0, CanvasAt(0, 2)[3]);

    Image none;
    // A picture without pixels counts as no background, and beginning again replaces the canvas
    // that still held the 9s.
    ASSERT_EQ(0, font.BeginCanvas(6, 3, &none));
    EXPECT_EQ(0, CanvasAt(0, 0)[3]);
}

TEST_F(FontTest, RenderToFileSavesTheCanvasAndFreesIt)
{
    ASSERT_TRUE(font.RenderToFile("AB", "render.tga", 40, 28, 0xFF0000, 0, nullptr, 8, 14));
    EXPECT_EQ(nullptr, font.canvas.get());
    Image saved;
    ASSERT_TRUE(saved.LoadTga("render.tga"));
    EXPECT_EQ(40, saved.width);
    EXPECT_EQ(28, saved.height);
    EXPECT_EQ(1, saved.hasAlpha);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 255, uint8_t(FixtureInk('B'))}),
              std::vector<uint8_t>(PixelAt(saved, 17, 15), PixelAt(saved, 17, 15) + 4));

    // A canvas of this size cannot be made; the call reports failure before a file appears.
    EXPECT_FALSE(font.RenderToFile("AB", "huge.tga", 0x7FFFFFFF, 0x7FFFFFFF, 0, 0, nullptr, 0, 0));
    EXPECT_FALSE(FileExists("huge.tga"));
}

} // namespace
