/*
 * Fills a bordered box picture in memory, then passes it to the font as the background for drawing
 * the text and writing the file.
 */
#include "gfx/TextLabel.h"

#include <string.h>

Font g_widgetFont(nullptr, 12, 14);

void MakeTextLabel(const char* path, const char* text, Font& font)
{
    int32_t width = static_cast<int32_t>(strlen(text)) * font.cellWidth + 2;
    int32_t height = font.cellHeight + 2;
    Image box;
    if (!box.Create(width, height, true))
        return;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = box.pixels.get() + static_cast<size_t>(y) * box.stride + static_cast<size_t>(x) * 4;
            bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // Bytes run blue, green, red, alpha, so 255, 255, 0 gives cyan.
            p[0] = border ? 0 : 255;
            p[1] = border ? 0 : 255;
            p[2] = 0;
            p[3] = border ? 255 : 60;
        }
    }
    font.RenderToFile(text, path, width, height, 0xFF0000, 0, &box, 1, 1);
}
