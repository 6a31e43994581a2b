"""Level 1's two movies, each one self-contained file of embedded frames:
"safe.4xm", the safe's door swinging open on the key and the seal, and
"key.4xm", the key from the safe turning in the garden door's lock."""
import math
import os

from PIL import Image, ImageDraw

import _icons
from _media import write_movie

LEVEL = "Level1"
FPS = 10
SIZE = (480, 360)
FRAMES = 12

DARK = (16, 14, 14)
IRON, IRON_LIGHT = (70, 74, 82), (120, 126, 138)
BRASS, BRASS_DARK = (204, 168, 72), (130, 100, 40)
WOOD = (80, 96, 70)


def safe_frame(t):
    """The safe's door a part t of the way open, hinged at its left edge."""
    picture = Image.new("RGB", SIZE, (28, 24, 22))
    draw = ImageDraw.Draw(picture)
    x0, y0, x1, y1 = 80, 40, 400, 320
    draw.rectangle((x0 - 12, y0 - 12, x1 + 12, y1 + 12), fill=(36, 38, 44))
    draw.rectangle((x0, y0, x1, y1), fill=DARK)
    draw.rectangle((x0 + 20, 230, x1 - 20, 240), fill=(60, 52, 46))
    for icon, x in ((_icons.key, 190), (_icons.seal, 290)):
        sprite = _icons.picture(icon, "AC") if icon is _icons.key else _icons.picture(icon, "I")
        picture.paste(sprite, (x - 24, 182), sprite)
    # The door turns about its hinge: its free edge comes nearer (taller) as it swings.
    angle = t * math.radians(100)
    width = (x1 - x0) * math.cos(angle)
    grow = 40 * math.sin(angle)
    edge = x0 + width
    door = [(x0, y0), (edge, y0 - grow), (edge, y1 + grow), (x0, y1)]
    face = IRON if width >= 0 else (48, 50, 56)
    draw.polygon(door, fill=face, outline=IRON_LIGHT)
    if width > 20:
        cx = x0 + width / 2
        r = 30 * width / (x1 - x0)
        draw.ellipse((cx - r, 180 - r, cx + r, 180 + r), outline=BRASS, width=4)
    return picture


def key_frame(t):
    """The lock plate with the key in it, turned a part t of a half turn; the
    bolt slides back over the last third."""
    picture = Image.new("RGB", SIZE, WOOD)
    draw = ImageDraw.Draw(picture)
    draw.rectangle((150, 60, 330, 300), fill=BRASS, outline=BRASS_DARK, width=4)
    for x, y in ((170, 80), (310, 80), (170, 280), (310, 280)):
        draw.ellipse((x - 5, y - 5, x + 5, y + 5), fill=BRASS_DARK)
    draw.ellipse((226, 150, 254, 178), fill=(20, 16, 12))
    draw.polygon(((232, 170), (248, 170), (252, 214), (228, 214)), fill=(20, 16, 12))
    # The key's bow, seen turning about its shaft: an ellipse narrowing and widening.
    angle = t * math.pi
    half = max(3, abs(math.cos(angle)) * 34)
    draw.rectangle((236, 130, 244, 170), fill=(150, 156, 166))
    draw.ellipse((240 - half, 70, 240 + half, 134), fill=(150, 156, 166), outline=(40, 40, 44), width=3)
    if half > 12:
        draw.ellipse((240 - half / 2, 88, 240 + half / 2, 116), fill=WOOD)
    # The bolt at the plate's edge.
    slide = max(0.0, (t - 2 / 3) * 3)
    draw.rectangle((330 - 60 * slide, 220, 420 - 60 * slide, 250), fill=IRON, outline=IRON_LIGHT)
    return picture


def make(out):
    folder = os.path.join(out, LEVEL)
    steps = [n / (FRAMES - 1) for n in range(FRAMES)]
    write_movie(os.path.join(folder, "safe.4xm"), FPS, [safe_frame(t) for t in steps])
    write_movie(os.path.join(folder, "key.4xm"), FPS, [key_frame(t) for t in steps])
