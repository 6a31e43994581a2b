"""The credits that the main menu's credits button plays: "credits.4xm", the
stand-in's movie file, and its frames "credits/cardN.tga", a card a second."""
import os

from PIL import Image, ImageDraw

from _draw import INK, SANS, SERIF_BOLD, font, lettering
from _media import write_picture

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
    names = []
    for n, (heading, lines) in enumerate(CARDS, 1):
        name = "credits/card%d.tga" % n
        write_picture(os.path.join(out, *name.split("/")), card(heading, lines))
        names.append(name.replace("/", "\\"))
    with open(os.path.join(out, "credits.4xm"), "w", encoding="latin-1", newline="\n") as f:
        f.write("MOVIE %d\n" % FPS)
        f.write("".join(name + "\n" for name in names))
