"""The start-up logo: a 640x480 picture of a dusk gradient, a moon and a standing stone."""
import os

from _media import fill, write_tga

WIDTH, HEIGHT = 640, 480


def colour_at(x, y):
    # Moon: a pale disc upper right.
    if (x - 470) ** 2 + (y - 140) ** 2 < 60 ** 2:
        return (235, 228, 200, 255)
    # Standing stone: a dark slab narrowing towards its top.
    half = 22 + (y - 170) // 12
    if 170 <= y < 400 and abs(x - 240) < half:
        return (28, 26, 34, 255)
    # Ground below the horizon.
    if y >= 400:
        return (20, 30 + (y - 400) // 8, 22, 255)
    # Sky: deep blue at the top to dusky rose at the horizon.
    t = y / 400
    return (int(20 + 150 * t), int(24 + 60 * t), int(70 + 40 * t), 255)


def make(out):
    write_tga(os.path.join(out, "logo.tga"), WIDTH, HEIGHT, fill(WIDTH, HEIGHT, colour_at), alpha=False)
