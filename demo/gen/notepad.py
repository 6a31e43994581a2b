"""The notepad frame behind on-screen messages: data/AnimFrame/Frame0001..0010.

A dark translucent page, 300 x 120, that the messages are drawn onto from row
42 with 24-pixel margins. The ten frames unfold the page: frame n is the page
at n tenths of its size and of its opacity; the game shows frame 10, the
whole page.
"""
import os

from PIL import Image

from _media import fill, write_sprite, write_tga

WIDTH, HEIGHT = 300, 120
FRAMES = 10
PAPER = (46, 36, 28, 215)
EDGE = (150, 118, 76, 255)
RULE = (70, 58, 46, 215)
RING = (200, 200, 190, 255)


def page_pixel(x, y):
    if x < 2 or y < 2 or x >= WIDTH - 2 or y >= HEIGHT - 2:
        return EDGE
    if 6 <= y <= 11 and (x - 18) % 30 < 5:
        return RING
    if y >= 55 and (y - 55) % 14 == 0 and 20 <= x < WIDTH - 20:
        return RULE
    return PAPER


def unfolding(page, n):
    """Frame n of the unfolding: the page at n tenths of its size and opacity."""
    picture = Image.new("RGBA", (WIDTH, HEIGHT))
    picture.putdata([p for row in page for p in row])
    small = picture.resize((WIDTH * n // FRAMES, HEIGHT * n // FRAMES), Image.BILINEAR)
    small.putalpha(small.getchannel("A").point(lambda a: a * n // FRAMES))
    return small


def make(out):
    page = fill(WIDTH, HEIGHT, page_pixel)
    folder = os.path.join(out, "data", "AnimFrame")
    for n in range(1, FRAMES):
        write_sprite(os.path.join(folder, "Frame%04dTranspSmall.tga" % n), unfolding(page, n))
    write_tga(os.path.join(folder, "Frame%04dTranspSmall.tga" % FRAMES), WIDTH, HEIGHT, page)
