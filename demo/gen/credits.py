"""The credits that the main menu's credits button plays: the movie
"credits.4xm", its cards held within it, a card a second."""
import os

from PIL import Image, ImageDraw

from _draw import INK, SANS, SERIF_BOLD, font, lettering
from _media import write_movie

FPS = 1
SIZE = (480, 240)
# Each card: its heading, then its lines.
CARDS = [
    ("Ombrelith", ["A point-and-click adventure", "Demo"]),
    ("Pictures and sounds", ["Drawn by the demo generator", "Lettering in the DejaVu fonts"]),
    ("Thank you for playing", []),
]


def card(heading, lines):
    picture = Image.new("RGB", SIZE, (0, 0, 0))
    draw = ImageDraw.Draw(picture)
    top = SIZE[1] // 2 - 14 * len(lines)
    lettering(draw, (SIZE[0] // 2, top), heading, font(SERIF_BOLD, 30), INK)
    for n, line in enumerate(lines):
        lettering(draw, (SIZE[0] // 2, top + 44 + 28 * n), line, font(SANS, 17), INK)
    return picture


def make(out):
    write_movie(os.path.join(out, "credits.4xm"), FPS, [card(heading, lines) for heading, lines in CARDS])
