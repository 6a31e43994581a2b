"""The notepad frame behind on-screen messages: data/AnimFrame/Frame0001..0010.

A dark translucent page, 300 x 120, that the messages are drawn onto from row
42 with 24-pixel margins. The ten frames fade the page in; the game shows
frame 10.
"""
import os

from _media import fill, write_tga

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


def make(out):
    page = fill(WIDTH, HEIGHT, page_pixel)
    folder = os.path.join(out, "data", "AnimFrame")
    for n in range(1, FRAMES + 1):
        pixels = [[(r, g, b, a * n // FRAMES) for r, g, b, a in row] for row in page]
        write_tga(os.path.join(folder, "Frame%04dTranspSmall.tga" % n), WIDTH, HEIGHT, pixels)
