"""Drawing shared by the interface, menu and credits pictures: the DejaVu fonts,
the interface's palette, button faces, titles and the dusk backdrop."""
import os

from PIL import Image, ImageDraw, ImageFont

DEJAVU = "/usr/share/fonts/truetype/dejavu"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"
SANS = "DejaVuSans.ttf"
SANS_BOLD = "DejaVuSans-Bold.ttf"

SCREEN = (640, 480)              # the game's screen, which the menus' pictures fill
CLEAR = (0, 0, 0, 0)
INK = (236, 226, 196, 255)       # cream lettering
SHADOW = (8, 8, 14, 255)

# A button's look in each of its three states: face, rim, lettering.
NORMAL, OVER, DOWN = "normal", "over", "down"
FACES = {
    NORMAL: ((38, 42, 60, 255), (176, 140, 72, 255), INK),
    OVER: ((60, 66, 94, 255), (232, 196, 104, 255), (255, 244, 206, 255)),
    DOWN: ((22, 24, 36, 255), (150, 118, 60, 255), (214, 200, 160, 255)),
}


def mix(a, b, t):
    """The opaque colour a part t of the way from colour a to colour b."""
    return tuple(int(x + (y - x) * t) for x, y in zip(a[:3], b[:3])) + (255,)


def font(file, size):
    return ImageFont.truetype(os.path.join(DEJAVU, file), size)


def fitted_font(text, file, width, height, largest):
    """The largest size up to largest at which text (lines split at \\n) fits width x height."""
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    for size in range(largest, 5, -1):
        face = font(file, size)
        left, top, right, bottom = probe.multiline_textbbox((0, 0), text, font=face, spacing=2, align="center")
        if right - left <= width and bottom - top <= height:
            return face
    return font(file, 6)


def lettering(draw, centre, text, face, fill, shadow=True):
    """text centred on centre, with a one-pixel shadow below right."""
    x, y = centre
    if shadow:
        draw.multiline_text((x + 1, y + 1), text, font=face, fill=SHADOW, anchor="mm", spacing=2, align="center")
    draw.multiline_text((x, y), text, font=face, fill=fill, anchor="mm", spacing=2, align="center")


def button_face(width, height, state, word=None, file=SERIF_BOLD, largest=18):
    """A rounded tablet of width x height in one of the three states, with word
    centred on it at the largest size that fits; pressed, the word sits a pixel lower."""
    face, rim, ink = FACES[state]
    picture = Image.new("RGBA", (width, height), CLEAR)
    draw = ImageDraw.Draw(picture)
    radius = max(3, min(width, height) // 6)
    draw.rounded_rectangle((0, 0, width - 1, height - 1), radius, fill=face, outline=rim, width=2)
    if min(width, height) >= 40:
        draw.rounded_rectangle((4, 4, width - 5, height - 5), max(2, radius - 3), outline=mix(face, rim, 0.45), width=1)
    if word:
        pad = max(3, width // 10)
        text_font = fitted_font(word, file, width - 2 * pad, height - 2 * pad, largest)
        shift = 1 if state == DOWN else 0
        lettering(draw, (width / 2, height / 2 + shift), word, text_font, ink)
    return picture


def dusk(width, height):
    """The menus' backdrop: deep blue at the top darkening to a dusky violet below."""
    top, bottom = (18, 22, 48), (52, 30, 58)
    picture = Image.new("RGB", (width, height))
    draw = ImageDraw.Draw(picture)
    for y in range(height):
        t = y / (height - 1)
        draw.line((0, y, width - 1, y), fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    return picture


def title(draw, centre, text, size=40):
    lettering(draw, centre, text, font(SERIF_BOLD, size), INK)
