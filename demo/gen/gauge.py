"""The gauge's pictures in the common data folder: the capsule turning into
view, "timer/timerappear/CapsuleRotateCrop0000.tga" to "...0010.tga" (the last
is the capsule face on), and the meter, "timer/timerdown/gauge00.tga" (empty)
to "gauge10.tga" (full).

Both are drawn centred on (626, 160), against the screen's right edge, so
they are narrow: a glass tube between two brass caps, filling with embers.
"""
import math
import os

from PIL import Image, ImageDraw

from _media import write_picture

WIDTH, HEIGHT = 24, 150
FRAMES = 11
OUTLINE = (20, 16, 12, 255)
BRASS = (204, 168, 72, 255)
GLASS = (150, 190, 210, 90)
EMBERS_TOP = (255, 214, 90, 255)
EMBERS_BOTTOM = (200, 60, 20, 255)
# The tube between the caps.
TUBE_TOP, TUBE_BOTTOM = 14, HEIGHT - 15


def capsule(fill, squeeze=1.0, glint=0.5):
    """The capsule with its tube filled to fill (0..1), drawn squeeze of its
    full width (turning), with the glass's glint at glint (0..1) across it."""
    picture = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    half = max(1.0, (WIDTH / 2 - 1) * squeeze)
    left, right = WIDTH / 2 - half, WIDTH / 2 + half - 1
    inner = max(0.5, half - 4)
    draw.rectangle((WIDTH / 2 - inner, TUBE_TOP, WIDTH / 2 + inner - 1, TUBE_BOTTOM), fill=GLASS, outline=OUTLINE)
    if fill > 0:
        top = TUBE_BOTTOM - (TUBE_BOTTOM - TUBE_TOP) * fill
        for y in range(int(top), TUBE_BOTTOM):
            t = (y - top) / max(1, TUBE_BOTTOM - top)
            colour = tuple(int(a + (b - a) * t) for a, b in zip(EMBERS_TOP[:3], EMBERS_BOTTOM[:3])) + (255,)
            draw.line((WIDTH / 2 - inner + 1, y, WIDTH / 2 + inner - 2, y), fill=colour)
    gx = WIDTH / 2 - inner + 2 + (2 * inner - 5) * glint
    draw.line((gx, TUBE_TOP + 4, gx, TUBE_BOTTOM - 4), fill=(255, 255, 255, 150), width=1)
    for y0, y1 in ((0, TUBE_TOP), (TUBE_BOTTOM, HEIGHT - 1)):
        draw.rounded_rectangle((left, y0, right, y1), 4, fill=BRASS, outline=OUTLINE, width=2)
    return picture


def make(out):
    folder = os.path.join(out, "data", "timer")
    for i in range(FRAMES):
        turn = i / (FRAMES - 1)
        write_picture(os.path.join(folder, "timerappear", "CapsuleRotateCrop%04d.tga" % i),
                      capsule(0, math.sin(math.pi / 2 * turn), 1 - turn / 2))
        write_picture(os.path.join(folder, "timerdown", "gauge%02d.tga" % i), capsule(i / (FRAMES - 1)))
