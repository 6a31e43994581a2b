// Reading and writing TGA files.
#include <windows.h>

#include <gtest/gtest.h>

#include "gfx/Image.h"
#include "MediaFixtures.h"

namespace {

// Two rows of one 32-bit pixel each: the first stored row is blue, the second red.
std::vector<uint8_t> TwoRowBody32() { return {255, 0, 0, 10, 0, 0, 255, 20}; }

TEST(Tga, DescriptorGivesRowOrderAndAlpha)
{
    // In the descriptor, bit 0x20 means that the top row is stored first, and the low four bits
    // count the alpha bits. Only the first decides the row order; alpha follows from the pixel
    // size.
    struct Case {
        int bits, descriptor;
        std::vector<uint8_t> body;
        bool alpha;
        uint8_t topBlue;  // blue of the top row after reading
    } cases[] = {
        {32, 0x28, TwoRowBody32(), true, 255},   // top-down with 8 alpha bits
        {32, 0x08, TwoRowBody32(), true, 0},     // bottom-up: rows reversed
        {32, 0x00, TwoRowBody32(), true, 0},     // 32 bits carry alpha even without alpha bits
        {24, 0x20, {255, 0, 0, 0, 0, 255}, false, 255},
        {24, 0x00, {255, 0, 0, 0, 0, 255}, false, 0},
        {24, 0x08, {255, 0, 0, 0, 0, 255}, false, 0},  // alpha bits claimed, but 24 bits hold none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, descriptor " << c.descriptor);
        std::vector<uint8_t> file = TgaBytes(1, 2, c.bits, c.descriptor, c.body);
        Image image;
        ASSERT_TRUE(image.DecodeTga(file.data(), file.size()));
        EXPECT_EQ(1, image.width);
        EXPECT_EQ(2, image.height);
        EXPECT_EQ(c.alpha, image.hasAlpha != 0);
        EXPECT_EQ(c.bits / 8, image.bytesPerPixel);
        // With a width of 1 the stride equals the pixel size, so even rows of 3 bytes are not
        // padded to a multiple of 4.
        EXPECT_EQ(c.bits / 8, image.stride);
        EXPECT_EQ(c.topBlue, PixelAt(image, 0, 0)[0]);
        // The two rows have blue 255 and 0, so the other row must hold the complement; a row
        // copied twice would fail here.
        EXPECT_EQ(255 - c.topBlue, PixelAt(image, 0, 1)[0]);
    }
}

TEST(Tga, RejectedFilesLeaveTheImageEmpty)
{
    // The good file has 18 header bytes and 2 * 4 body bytes, 26 in all. Each case spoils one
    // thing; 17 and 25 are one byte short of the header and of the whole.
    std::vector<uint8_t> good = TgaBytes(1, 2, 32, 0x28, TwoRowBody32());
    struct Case {
        const char* what;
        size_t offset;  // byte changed, or the length kept when value < 0
        int value;
    } cases[] = {
        {"identifier field", 0, 1},    {"colour map", 1, 1},        {"run-length type 10", 2, 10},
        {"colour-map start", 3, 1},    {"colour-map length", 6, 1}, {"16 bits a pixel", 16, 16},
        {"short header", 17, -1},      {"body one byte short", 25, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> file = good;
        if (c.value < 0)
            file.resize(c.offset);
        else
            file[c.offset] = uint8_t(c.value);
        Image image;
        // The image starts with a picture, so the checks below prove that a failed decode clears
        // it, not just that it never filled it.
        image.Create(3, 3, true);
        EXPECT_FALSE(image.DecodeTga(file.data(), file.size()));
        EXPECT_EQ(0, image.width);
        EXPECT_EQ(0, image.height);
        EXPECT_EQ(nullptr, image.pixels.get());
    }
}

// The file is laid against an inaccessible page: any read past its end faults.
TEST(Tga, TruncatedFileIsNotReadPastItsEnd)
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize;
    // Protection works on whole pages, so two neighbouring pages are taken and the second is
    // closed off.
    uint8_t* area = static_cast<uint8_t*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(nullptr, area);
    DWORD old;
    ASSERT_TRUE(VirtualProtect(area + page, page, PAGE_NOACCESS, &old));
    // The first case needs 4 * 4 * 4 = 64 bytes. In the last, a size wrapped to 0 would make the
    // empty body look complete, and reading the pixels would hit the closed page.
    struct Case {
        int width, height, bits;
        size_t bodyBytes;
    } cases[] = {
        {4, 4, 32, 63},           // one byte short
        {65535, 65535, 32, 100},  // a size whose byte count does not fit 32 bits
        {32768, 32768, 32, 0},    // 4 GiB exactly: wraps to 0 in 32 bits
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = TgaBytes(c.width, c.height, c.bits, 0x28, std::vector<uint8_t>(c.bodyBytes, 7));
        // Places the file's last byte directly before the closed page. The file must fit in one
        // page; the longest here has 18 + 100 bytes.
        uint8_t* at = area + page - file.size();
        memcpy(at, file.data(), file.size());
        Image image;
        EXPECT_FALSE(image.DecodeTga(at, file.size())) << c.width << " x " << c.height;
    }
    // MEM_RELEASE requires a size of 0 and the address that VirtualAlloc returned; it frees both
    // pages.
    VirtualFree(area, 0, MEM_RELEASE);
}

TEST(Tga, ThumbnailSizedFileRoundTrips)
{
    Image image;
    image.Create(135, 120, true);
    // The factor is odd, so 256 neighbouring bytes all differ and swapped channels or shifted rows
    // would show in the comparison.
    for (int i = 0; i < 135 * 120 * 4; ++i)
        image.pixels[i] = uint8_t(i * 31 + 7);
    image.SaveTga("thumb.tga");

    FILE* f = fopen("thumb.tga", "rb");
    ASSERT_NE(nullptr, f);
    // The buffer is larger than the expected file, so surplus bytes would show in the count.
    std::vector<uint8_t> bytes(70000);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), f));
    fclose(f);
    // 135 * 120 * 4 = 64800 pixel bytes plus the 18-byte header; nothing may follow the pixels.
    ASSERT_EQ(64818u, bytes.size());
    std::vector<uint8_t> header(bytes.begin(), bytes.begin() + 18);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 135, 0, 120, 0, 32, 0x28}), header);

    Image back;
    ASSERT_TRUE(back.LoadTga("thumb.tga"));
    EXPECT_EQ(135, back.width);
    EXPECT_EQ(120, back.height);
    EXPECT_EQ(1, back.hasAlpha);
    EXPECT_EQ(0, memcmp(image.pixels.get(), back.pixels.get(), 135 * 120 * 4));
}

TEST(Tga, PictureWithoutAlphaIsWritten24BitTopDown)
{
    uint8_t rows[] = {1, 2, 3, 4, 5, 6};
    Image image;
    image.FromPixels(1, 2, false, rows, false);
    image.SaveTga("plain.tga");
    Image back;
    ASSERT_TRUE(back.LoadTga("plain.tga"));
    EXPECT_EQ(0, back.hasAlpha);
    EXPECT_EQ(3, back.bytesPerPixel);
    // Three bytes a row, without padding, have to come back in the same order.
    EXPECT_EQ(0, memcmp(rows, back.pixels.get(), sizeof rows));
}

TEST(Tga, LoadKeepsTheImageOnlyWhenTheFileCannotBeRead)
{
    Image image;
    image.Create(2, 2, false);
    EXPECT_FALSE(image.LoadTga("no such file.tga"));
    EXPECT_EQ(2, image.width);
    EXPECT_NE(nullptr, image.pixels.get());

    // The text has 20 characters, more than the 18-byte header, so the file is not refused for a
    // short header. Once read, a rejected file clears the image, while a missing one leaves it
    // untouched.
    FILE* f = fopen("bad.tga", "wb");
    fputs("not a picture at all", f);
    fclose(f);
    EXPECT_FALSE(image.LoadTga("bad.tga"));
    EXPECT_EQ(0, image.width);
    EXPECT_EQ(nullptr, image.pixels.get());
}

} // namespace
