"""The notes screen's paper, "data/Notes_Paper.tga": a ruled sheet under the
page that the game renders.

The game centres page and paper on (320, 240) and writes the page in black on
a clear 200 x 400 canvas, one 14-pixel line of its font under another from the
canvas's top; the sheet reaches a margin beyond the canvas on every side, and
its rules lie under the lines' feet. The notes' arrows and their Back button
sit outside the sheet, and the back arrow above it.
"""
import os

from PIL import Image, ImageDraw

from _draw import CLEAR, FACES, NORMAL, mix
from _media import write_picture

CANVAS = (200, 400)
LINE_HEIGHT = 14
MARGIN = 14
SIZE = (CANVAS[0] + 2 * MARGIN, CANVAS[1] + 2 * MARGIN)

PAPER = (238, 230, 204, 255)
RULE = (168, 186, 206, 255)
MARGIN_LINE = (206, 120, 112, 255)
HOLE = (60, 50, 44, 255)


def paper():
    picture = Image.new("RGBA", SIZE, CLEAR)
    draw = ImageDraw.Draw(picture)
    width, height = SIZE
    rim = FACES[NORMAL][1]
    draw.rounded_rectangle((0, 0, width - 1, height - 1), 6, fill=PAPER, outline=mix(PAPER, rim, 0.7), width=2)
    # A rule under each line of text; the text starts at the canvas's left edge.
    for line in range(CANVAS[1] // LINE_HEIGHT):
        y = MARGIN + (line + 1) * LINE_HEIGHT - 1
        draw.line((MARGIN - 4, y, width - MARGIN, y), fill=RULE, width=1)
    draw.line((MARGIN - 6, 4, MARGIN - 6, height - 5), fill=MARGIN_LINE, width=1)
    for y in range(40, height - 20, 60):
        draw.ellipse((2, y, 7, y + 5), fill=HOLE)
    return picture


def make(out):
    write_picture(os.path.join(out, "data", "Notes_Paper.tga"), paper())
