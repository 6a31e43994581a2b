// A bitmap font: a TGA sheet of equal character cells, drawn with word
// wrapping onto an RGBA canvas that is then saved as a TGA picture.
#pragma once

#include <windows.h>
#include <stdint.h>

#include <memory>
#include <vector>

#include "gfx/Image.h"

// windows.h maps DrawText to DrawTextA; the font's own DrawText is meant here.
#undef DrawText

struct GlyphRect {
    int32_t x0, y0, x1, y1; ///< the cell in the sheet; x1, y1 exclusive
};

class Font {
public:
    uint8_t hasBackground = 0;   ///< 1 when the canvas was started over a picture
    char sheetName[263] = "";    ///< path of the loaded sheet, "" before the first load
    int32_t firstChar = 33;      ///< first character code with a cell
    int32_t lastChar = 255;      ///< last character code with a cell
    std::unique_ptr<uint8_t[]> canvas; ///< canvasWidth x canvasHeight BGRA pixels, top-down; null when no canvas
    int32_t cellWidth = 0;       ///< cell width, also the pen advance
    int32_t cellHeight = 0;      ///< cell height, also the line height
    int32_t columns = 0;         ///< whole cells across the sheet
    int32_t rows = 0;            ///< whole cells down the sheet
    int32_t canvasWidth = 0;
    int32_t canvasHeight = 0;
    int32_t canvasLines = 0;     ///< whole lines that fit the canvas
    std::vector<GlyphRect> glyphs; ///< columns x rows cells, row-major
    Image sheet;                 ///< the font sheet

    /// A font with the given cell size, loading sheetPath unless it is null.
    Font(const char* sheetPath, int32_t cellWidth, int32_t cellHeight);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Loads a sheet with that cell size; nothing for null or for the sheet already loaded (same path, case included). A sheet that cannot be read still records its path.
    void Load(const char* sheetPath, int32_t cellWidth, int32_t cellHeight);
    /// Starts a canvas of width x height: a copy of the background's top-left rectangle, or transparent black without one. 0, or -1 when no memory could be had.
    int32_t BeginCanvas(int32_t width, int32_t height, const Image* background);
    /// Lays text out on the canvas in colour (0xRRGGBB) from line startLine (or the line of y when 0) at left margin x; returns the line reached minus startLine.
    int32_t DrawText(const char* text, uint32_t colour, int32_t startLine, int32_t x, int32_t y);
    /// Saves the canvas as a 32-bit picture to the file of registry entry index and frees it.
    void SaveCanvasToImageEntry(int index);
    /// Saves the canvas as a 32-bit picture to path and frees it.
    void SaveCanvasToFile(const char* path);
    /// BeginCanvas, DrawText, SaveCanvasToImageEntry. False, with nothing drawn or saved, when no canvas could be had.
    bool RenderToImageEntry(const char* text, int index, int32_t width, int32_t height, uint32_t colour,
                            int32_t startLine, const Image* background, int32_t x, int32_t y);
    /// BeginCanvas, DrawText, SaveCanvasToFile. False, with nothing drawn or saved, when no canvas could be had.
    bool RenderToFile(const char* text, const char* path, int32_t width, int32_t height, uint32_t colour,
                      int32_t startLine, const Image* background, int32_t x, int32_t y);

private:
    // True when the character at text[at] does not fit on the line from pen.
    bool LineIsFull(const char* text, size_t at, int32_t pen, int32_t x) const;
    // Draws the cell of code with its top-left at (left, top).
    void DrawCell(uint8_t code, uint32_t colour, int32_t left, int32_t top);
    // BeginCanvas and DrawText; false when no canvas could be had.
    bool DrawOnNewCanvas(const char* text, int32_t width, int32_t height, uint32_t colour,
                         int32_t startLine, const Image* background, int32_t x, int32_t y);
    // The canvas as a 32-bit picture, freeing the canvas; false when there was none.
    bool TakeCanvas(Image& picture);
};
