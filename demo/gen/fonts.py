"""The font sheets: one cell for every Latin-1 code from 33 to 255, row-major.

Each cell holds the character drawn in white with its coverage as alpha; the
game reads the coverage from the blue byte. Drawn from Debian's DejaVu fonts.
"""
import os

from PIL import Image, ImageDraw, ImageFont

from _media import write_tga

DEJAVU = "/usr/share/fonts/truetype/dejavu"
FIRST, LAST = 33, 255
COLUMNS = 16

# (sheet, font file, cell width, cell height, point size in pixels)
SHEETS = [
    ("Courier8_14.tga", "DejaVuSansMono.ttf", 8, 14, 12),
    ("Arial12_14.tga", "DejaVuSans.ttf", 12, 14, 12),
    ("Courier9_15.tga", "DejaVuSansMono.ttf", 9, 15, 13),
    # The save thumbnails' caption.
    ("Courier9_17.tga", "DejaVuSansMono.ttf", 9, 17, 14),
]


def draw_sheet(font_file, cell_w, cell_h, size):
    font = ImageFont.truetype(os.path.join(DEJAVU, font_file), size)
    count = LAST - FIRST + 1
    rows = (count + COLUMNS - 1) // COLUMNS
    sheet = Image.new("L", (COLUMNS * cell_w, rows * cell_h), 0)
    # Three rows below the baseline hold the descenders; accented capitals reach the top row.
    baseline = cell_h - 3
    for code in range(FIRST, LAST + 1):
        ch = bytes([code]).decode("latin-1")
        if not ch.isprintable():
            continue
        k = code - FIRST
        left, top = (k % COLUMNS) * cell_w, (k // COLUMNS) * cell_h
        cell = Image.new("L", (cell_w, cell_h), 0)
        advance = font.getlength(ch)
        x = max(0.0, (cell_w - advance) / 2)
        ImageDraw.Draw(cell).text((x, baseline), ch, fill=255, font=font, anchor="ls")
        sheet.paste(cell, (left, top))
    return sheet


def make(out):
    for name, font_file, cell_w, cell_h, size in SHEETS:
        sheet = draw_sheet(font_file, cell_w, cell_h, size)
        w, h = sheet.size
        data = sheet.tobytes()
        pixels = [[(v, v, v, v) for v in data[y * w:(y + 1) * w]] for y in range(h)]
        write_tga(os.path.join(out, "data", name), w, h, pixels)
