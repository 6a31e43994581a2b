"""The opening logo, the movie "logos.4xm" that Logos.lst plays: a dusk sky
with a moon over a standing stone fades in from black, then the demo's name
rises into it and stays. The engine shows it centred on black.

Two seconds long, as the game's start-up waits for it.
"""
import os

from PIL import Image, ImageDraw

from _draw import INK, SANS, SERIF_BOLD, font, lettering
from _media import write_movie

FPS = 8
# Frames: the scene fades in, then the name, then both stay.
SCENE_FADE, NAME_FADE, HOLD = 6, 5, 5
NAME = "Ombrelith"
SUBTITLE = "Demo"
SIZE = (480, 360)
NAME_AT = (SIZE[0] // 2, 318)


def scene():
    width, height = SIZE
    horizon = 300
    picture = Image.new("RGB", SIZE)
    draw = ImageDraw.Draw(picture)
    # Sky: deep blue at the top to dusky rose at the horizon; the ground below it.
    for y in range(horizon):
        t = y / horizon
        draw.line((0, y, width - 1, y), fill=(int(20 + 150 * t), int(24 + 60 * t), int(70 + 40 * t)))
    for y in range(horizon, height):
        draw.line((0, y, width - 1, y), fill=(20, 30 + (y - horizon) // 8, 22))
    draw.ellipse((310, 60, 400, 150), fill=(235, 228, 200))
    # The standing stone: a dark slab narrowing towards its top.
    draw.polygon(((170, 128), (190, 128), (211, horizon), (149, horizon)), fill=(28, 26, 34))
    return picture


def titled(picture, strength):
    """picture with the name and subtitle over it, strength 0..1 of their full light."""
    words = Image.new("RGBA", SIZE, (0, 0, 0, 0))
    draw = ImageDraw.Draw(words)
    x, y = NAME_AT
    lettering(draw, (x, y + int(10 * (1 - strength)) - 15), NAME, font(SERIF_BOLD, 36), INK)
    lettering(draw, (x, y + int(10 * (1 - strength)) + 18), SUBTITLE, font(SANS, 15), INK)
    alpha = words.getchannel("A").point(lambda a: int(a * strength))
    words.putalpha(alpha)
    out = picture.convert("RGBA")
    out.alpha_composite(words)
    return out.convert("RGB")


def frames():
    full = scene()
    black = Image.new("RGB", SIZE)
    shown = [Image.blend(black, full, (n + 1) / SCENE_FADE) for n in range(SCENE_FADE)]
    shown += [titled(full, (n + 1) / NAME_FADE) for n in range(NAME_FADE)]
    return shown + [shown[-1]] * HOLD


def make(out):
    write_movie(os.path.join(out, "logos.4xm"), FPS, frames())
