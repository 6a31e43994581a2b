// The demo's generated font sheets and pictures load as the game loads them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "gfx/Font.h"
#include "MediaFixtures.h"

namespace {

std::string DemoData(const std::string& file)
{
    return std::string("Z:") + getenv("TEST_BINARY_DIR") + "/demo/data/" + file;
}

// True when some pixel of the cell has ink in the blue byte.
bool CellHasInk(const Font& font, int cell)
{
    const GlyphRect& g = font.glyphs[cell];
    for (int y = g.y0; y < g.y1; ++y)
        for (int x = g.x0; x < g.x1; ++x)
            if (PixelAt(font.sheet, x, y)[0])
                return true;
    return false;
}

TEST(DemoSheets, EveryCharacterFrom33To255HasItsCell)
{
    struct Case {
        const char* file;
        int cellWidth, cellHeight;
    } cases[] = {{"Courier8_14.tga", 8, 14}, {"Arial12_14.tga", 12, 14}, {"Courier9_15.tga", 9, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Font font(DemoData(c.file).c_str(), c.cellWidth, c.cellHeight);
        ASSERT_NE(nullptr, font.sheet.pixels.get());
        EXPECT_EQ(0, font.sheet.width % c.cellWidth);
        EXPECT_EQ(0, font.sheet.height % c.cellHeight);
        ASSERT_GE(font.glyphs.size(), 223u);
        for (int ch : {int('!'), int('A'), int('g'), int('~'), 0xE9 /* e acute */, 0xFF /* y diaeresis */})
            EXPECT_TRUE(CellHasInk(font, ch - 33)) << ch;
        for (int blank : {0x7F, 0x85, 0xA0})  // DEL, a control code and the no-break space
            EXPECT_FALSE(CellHasInk(font, blank - 33)) << blank;
    }
}

TEST(DemoSheets, NotepadAndBannersLoad)
{
    Image notes;
    ASSERT_TRUE(notes.LoadTga(DemoData("AnimFrame/Frame0010TranspSmall.tga").c_str()));
    EXPECT_EQ(300, notes.width);
    EXPECT_EQ(120, notes.height);
    EXPECT_EQ(1, notes.hasAlpha);
    for (const char* code : {"EN", "FR", "DE", "IT", "SP"})
        for (const char* name : {"GameFailedTransp.tga", "Loading.tga"}) {
            Image banner;
            EXPECT_TRUE(banner.LoadTga(DemoData(std::string(code) + "/Sprites/" + name).c_str())) << code << name;
        }
}

} // namespace
