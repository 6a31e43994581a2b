"""Level 1's two close-ups, flat 640 x 480 warps with their zone files: the
safe behind the study's portrait ("warp_a_safe"), with the dials' digit
sprites "enigma_0.tga" .. "enigma_9.tga", and the stand in the cellar
("warp_c_stand") with the pin's hole and the three axles that take the
gears. Level1/Script.lst places the sprites at the angles of these centres
(the view of a flat warp: 90 degrees across 640 pixels).
"""
import os

from PIL import Image, ImageDraw

import _safe
from _draw import INK, NORMAL, SANS_BOLD, SERIF_BOLD, button_face, font, lettering, mix
from _flat import SCREEN_H, SCREEN_W
from _media import write_picture, write_sprite, write_zones

LEVEL = "Level1"
SAFE = "warp_a_safe"
STAND = "warp_c_stand"

# The safe: a zone on each dial's window, then the Back plate.
FIRST_DIAL_ZONE = 601
SAFE_BACK_ZONE = 604

# The stand: the pin's hole, the small, middle and large axles, the Back plate.
STAND_PLACES = [(200, 240), (300, 200), (400, 240), (500, 200)]
PLACE_HALF = 30
FIRST_PLACE_ZONE = 621
STAND_BACK_ZONE = 625
# The gears' sizes drawn round each axle, as the gear icons grow.
AXLE_RADII = [0, 22, 28, 34]
BACK = _safe.BACK

IRON, IRON_DARK, IRON_LIGHT = (70, 74, 82), (36, 38, 44), (120, 126, 138)
OAK, OAK_DARK = (120, 84, 50), (72, 48, 28)


def box(centre, half):
    x, y = centre
    return (x - half, y - half, x + half, y + half)


def back_plate(picture):
    x0, y0, x1, y1 = BACK
    plate = button_face(x1 - x0 + 1, y1 - y0 + 1, NORMAL, "Back")
    picture.paste(plate, (x0, y0), plate)


def stand_picture():
    """The stand: an oak frame round an iron plate, a hole for the pin and
    three axles, each with the outline of the gear it wants scratched round it."""
    picture = Image.new("RGB", (SCREEN_W, SCREEN_H), (26, 24, 22))
    draw = ImageDraw.Draw(picture)
    draw.rectangle((120, 120, 580, 360), fill=OAK, outline=OAK_DARK, width=6)
    draw.rectangle((150, 140, 550, 330), fill=IRON, outline=IRON_LIGHT, width=3)
    for (x, y), radius in zip(STAND_PLACES, AXLE_RADII):
        if radius:
            draw.ellipse((x - radius, y - radius, x + radius, y + radius), outline=IRON_LIGHT, width=2)
            draw.ellipse((x - 6, y - 6, x + 6, y + 6), fill=(200, 204, 210), outline=IRON_DARK)
        else:
            draw.ellipse((x - 9, y - 9, x + 9, y + 9), fill=(12, 12, 14), outline=IRON_LIGHT, width=2)
    for n, ((x, _y), word) in enumerate(zip(STAND_PLACES, ("pin", "I", "II", "III"))):
        lettering(draw, (x, 300), word, font(SANS_BOLD, 14), mix(INK, IRON, 0.3))
    # The rods that run from the plate down into the floor.
    for x in (180, 520):
        draw.rectangle((x - 6, 360, x + 6, 470), fill=IRON_DARK)
    lettering(draw, (350, 90), "Small, middle, large", font(SERIF_BOLD, 18), mix(INK, OAK, 0.3))
    back_plate(picture)
    return picture


def make(out):
    folder = os.path.join(out, LEVEL)
    write_picture(os.path.join(folder, SAFE + ".vr"), _safe.close_up(), compressed=True)
    for n in range(_safe.DIGITS):
        write_sprite(os.path.join(folder, _safe.DIGIT_FILE % n), _safe.digit(n))
    zones = [(FIRST_DIAL_ZONE + n,) + _safe.window_box(centre) for n, centre in enumerate(_safe.DIAL_CENTRES)]
    zones.append((SAFE_BACK_ZONE,) + BACK)
    write_zones(os.path.join(folder, SAFE + ".tst"), zones,
                "The safe's dials and its Back plate: frame pixels x1 y1 x2 y2 (demo/gen/closeups.py).")
    write_picture(os.path.join(folder, STAND + ".vr"), stand_picture(), compressed=True)
    zones = [(FIRST_PLACE_ZONE + n,) + box(place, PLACE_HALF) for n, place in enumerate(STAND_PLACES)]
    zones.append((STAND_BACK_ZONE,) + BACK)
    write_zones(os.path.join(folder, STAND + ".tst"), zones,
                "The stand's pin hole, its three axles and its Back plate: frame pixels (demo/gen/closeups.py).")
