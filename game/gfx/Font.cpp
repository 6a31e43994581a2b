/*
 * Cuts a picture sheet into equal cells and sets text with them on a pixel canvas. Load builds the
 * cell table, BeginCanvas makes the canvas, and DrawText walks the text, asking LineIsFull where
 * to break and DrawCell to paint. TakeCanvas then moves the result into an Image for saving. The
 * cell height must be set before BeginCanvas, which derives the line count from it, and a font
 * holds one canvas at a time.
 */
#include "gfx/Font.h"

#include <string.h>

#include <new>

// The cell size is set here too, because Load returns before setting it when sheetPath is null.
Font::Font(const char* sheetPath, int32_t cw, int32_t ch) : cellWidth(cw), cellHeight(ch)
{
    Load(sheetPath, cw, ch);
}

void Font::Load(const char* sheetPath, int32_t cw, int32_t ch)
{
    if (!sheetPath || strcmp(sheetPath, sheetName) == 0)
        return;
    cellWidth = cw;
    cellHeight = ch;
    sheet.LoadTga(sheetPath);
    // Only whole cells count: a sheet 100 pixels wide with 16 pixel cells has 6 columns, and the
    // last 4 pixels go unused. A cell size of 0 gives no cells instead of a division by zero.
    columns = cw > 0 ? static_cast<int32_t>(static_cast<uint32_t>(sheet.width) / static_cast<uint32_t>(cw)) : 0;
    rows = ch > 0 ? static_cast<int32_t>(static_cast<uint32_t>(sheet.height) / static_cast<uint32_t>(ch)) : 0;
    glyphs.resize(static_cast<size_t>(columns) * rows);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c)
            glyphs[r * columns + c] = GlyphRect{c * cw, r * ch, c * cw + cw, r * ch + ch};
    strncpy(sheetName, sheetPath, sizeof sheetName - 1);
    // strncpy writes no terminator when the path fills the space it is given.
    sheetName[sizeof sheetName - 1] = '\0';
}

int32_t Font::BeginCanvas(int32_t width, int32_t height, const Image* background)
{
    canvas.reset();
    // With the sizes zeroed along with the old canvas, DrawText after a failed start draws
    // nothing.
    canvasWidth = canvasHeight = canvasLines = 0;
    if (width < 0 || height < 0)
        return -1;
    size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    canvas.reset(new (std::nothrow) uint8_t[bytes + 1]);
    if (!canvas)
        return -1;
    memset(canvas.get(), 0, bytes);
    hasBackground = background ? 1 : 0;
    if (background && background->pixels && background->bytesPerPixel == 4) {
        // Callers' sizes can come from script arguments: copy only what the
        // background holds, the rest stays transparent.
        int32_t copyWidth = width < background->width ? width : background->width;
        int32_t copyHeight = height < background->height ? height : background->height;
        background->CopyRectOut(0, 0, copyWidth, copyHeight, canvas.get(), static_cast<ptrdiff_t>(width) * 4);
    }
    canvasWidth = width;
    canvasHeight = height;
    // Rounded down, so a height of 100 with 16 pixel cells gives 6 lines.
    canvasLines = cellHeight > 0 ? height / cellHeight : 0;
    return 0;
}

// Measures the run from text[at] to the next space or the end of the text. Within a word the pen
// gains a cell as the run loses one, so the sum does not grow and a word that fits at its first
// character stays whole.
bool Font::LineIsFull(const char* text, size_t at, int32_t pen, int32_t x) const
{
    const char* space = strchr(text + at, ' ');
    size_t rest = space ? static_cast<size_t>(space - (text + at)) : strlen(text + at);
    // x is kept free on the right as well. With canvasWidth 200 and x 10 the limit is 190, so 5
    // characters of 10 pixels from pen 150 reach 200 and wrap.
    int64_t limit = static_cast<int64_t>(canvasWidth) - x;
    if (pen + static_cast<int64_t>(rest) * cellWidth > limit)
        return true;
    return !space && pen + cellWidth > limit;
}

void Font::DrawCell(uint8_t code, uint32_t colour, int32_t left, int32_t top)
{
    // With firstChar 33, 'A' (65) is cell 32. A code below firstChar turns into a huge index and
    // fails the same bound test as one past the last cell.
    size_t cell = static_cast<size_t>(code - firstChar);
    if (!canvas || !sheet.pixels || cell >= glyphs.size())
        return;
    const GlyphRect& glyph = glyphs[cell];
    const uint8_t blue = colour & 0xFF, green = (colour >> 8) & 0xFF, red = (colour >> 16) & 0xFF;
    for (int32_t sy = glyph.y0; sy < glyph.y1; ++sy) {
        int32_t cy = top + (sy - glyph.y0);
        if (cy < 0 || cy >= canvasHeight)
            continue;
        for (int32_t sx = glyph.x0; sx < glyph.x1; ++sx) {
            int32_t cx = left + (sx - glyph.x0);
            if (cx < 0 || cx >= canvasWidth)
                continue;
            // The first byte of the sheet pixel serves as the ink strength and ends up as the
            // canvas alpha.
            uint8_t ink = sheet.pixels[static_cast<size_t>(sy) * sheet.stride + static_cast<size_t>(sx) * sheet.bytesPerPixel];
            uint8_t* p = canvas.get() + (static_cast<size_t>(cy) * canvasWidth + cx) * 4;
            if (!hasBackground) {
                p[0] = blue;
                p[1] = green;
                p[2] = red;
                p[3] = ink;
            } else if (ink > 0) {
                const uint8_t add[3] = {blue, green, red};
                for (int c = 0; c < 3; ++c) {
                    // The old colour is weighted by its old alpha before the text colour is added:
                    // 200 at alpha 255 plus 100 makes 300, held at 255, while at alpha 0 just the
                    // text colour remains.
                    int value = p[c] * p[3] / 255 + add[c];
                    p[c] = static_cast<uint8_t>(value > 255 ? 255 : value);
                }
                // Set after the loop, which needs the old alpha for all three colours.
                p[3] = ink;
            }
        }
    }
}

int32_t Font::DrawText(const char* text, uint32_t colour, int32_t startLine, int32_t x, int32_t y)
{
    int32_t line = startLine != 0 ? startLine : (cellHeight > 0 ? y / cellHeight : 0);
    int32_t pen = x;
    if (!text)
        return line - startLine;
    for (size_t i = 0; text[i]; ++i) {
        uint8_t code = static_cast<uint8_t>(text[i]);
        if (code == ' ') {
            // A space only moves the pen, even past the right limit; the wrap waits for the next
            // drawn character.
            pen += cellWidth;
        } else if (code == '\n') {
            ++line;
            pen = x;
        } else if (code >= firstChar && code <= lastChar) {
            if (LineIsFull(text, i, pen, x)) {
                ++line;
                pen = x;
            }
            // The line that did not fit is already counted in the result.
            if (line >= canvasLines)
                break;
            DrawCell(code, colour, pen, line * cellHeight);
            pen += cellWidth;
        }
    }
    return line - startLine;
}

bool Font::TakeCanvas(Image& picture)
{
    if (!canvas)
        return false;
    bool made = picture.FromPixels(canvasWidth, canvasHeight, true, canvas.get(), false);
    // Freed even when the copy failed, so a canvas can be taken only once.
    canvas.reset();
    return made;
}

void Font::SaveCanvasToImageEntry(int index)
{
    Image picture;
    if (TakeCanvas(picture))
        picture.SaveRegistered(index);
}

void Font::SaveCanvasToFile(const char* path)
{
    Image picture;
    if (TakeCanvas(picture))
        picture.SaveTga(path);
}

bool Font::DrawOnNewCanvas(const char* text, int32_t width, int32_t height, uint32_t colour,
                           int32_t startLine, const Image* background, int32_t x, int32_t y)
{
    if (BeginCanvas(width, height, background) != 0)
        return false;
    DrawText(text, colour, startLine, x, y);
    return true;
}

bool Font::RenderToImageEntry(const char* text, int index, int32_t width, int32_t height, uint32_t colour,
                              int32_t startLine, const Image* background, int32_t x, int32_t y)
{
    if (!DrawOnNewCanvas(text, width, height, colour, startLine, background, x, y))
        return false;
    SaveCanvasToImageEntry(index);
    return true;
}

bool Font::RenderToFile(const char* text, const char* path, int32_t width, int32_t height, uint32_t colour,
                        int32_t startLine, const Image* background, int32_t x, int32_t y)
{
    if (!DrawOnNewCanvas(text, width, height, colour, startLine, background, x, y))
        return false;
    SaveCanvasToFile(path);
    return true;
}
