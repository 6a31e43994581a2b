"""The workshop's safe, a combination puzzle of the game's puzzle list: its
warp's pictures and its part of the first test level's script.

The safe stands under the workshop's bench; a click on it shows its door
close up, with three dials in windows. A click on a window turns that dial
on by one, 9 back to 0, and sets the dial's element of the puzzle "SAFE"
(type 0: any order) to the digit it shows. When the three show the
combination, the game raises "SAFE": the door swings open on a key, which a
click takes. The message on entering the safe gives the combination.

The dials' digits are the ten frames of one sprite, each dial showing the
frame of its variable's value, so that the script needs no line per digit.
"""
import os

from PIL import Image, ImageDraw

from _draw import INK, NORMAL, SANS_BOLD, SERIF_BOLD, button_face, font, lettering, mix
from _flat import FOV, SCREEN_H, SCREEN_W, at, zone
from _items import BY_NAME, sprite_loads
from _media import write_picture

WARP = "warp_a_safe.vr"
PICTURE = "level1e.tga"
OPEN_PICTURE = "safe_open.tga"
DIGIT_FILE = "enigma_%d.tga"
DIGIT_SPRITE = "SAFE_DIGIT"
OPEN_SPRITE = "SAFE_OPEN"
DIGITS = 10

PUZZLE = "SAFE"
DIALS = ["SAFE_DIAL1", "SAFE_DIAL2", "SAFE_DIAL3"]
COMBINATION = [4, 1, 7]
KEY = "I_KEY_AC"
# Messages of Level1's Msgs.txt: on entering the safe, and when it opens.
SAFE_MESSAGE = 4
OPEN_MESSAGE = 5
DIAL_SOUND = "click0.wav"
OPEN_SOUND = "mech1.wav"

# Where the safe stands in the workshop, under the bench.
IN_WORKSHOP = (236, 276, 336, 372)

# The close-up: the door, the dials' windows' centres and size, the key's
# place in the open safe, and the plate that leads back to the workshop.
DOOR = (110, 30, 530, 370)
DIAL_CENTRES = [(220, 170), (320, 170), (420, 170)]
WINDOW = (60, 84)
DIGIT = (44, 64)
KEY_AT = (320, 262)
KEY_HALF = 28
# The plate stands at the top: the notepad of the game's messages covers the bottom right.
BACK = (548, 22, 627, 63)

# Zones of the workshop and of the close-up.
WORKSHOP_ZONE = 31
FIRST_DIAL_ZONE = 41
OPEN_ZONE = 45
KEY_ZONE = 46
BACK_ZONE = 47
# Warp sprite channels of the close-up: the lower on top.
KEY_CHANNEL = 1
FIRST_DIAL_CHANNEL = 2
OPEN_CHANNEL = 5

IRON, IRON_DARK, IRON_LIGHT = (70, 74, 82), (36, 38, 44), (120, 126, 138)
BRASS = (196, 160, 80)


def window_box(centre):
    x, y = centre
    return x - WINDOW[0] // 2, y - WINDOW[1] // 2, x + WINDOW[0] // 2, y + WINDOW[1] // 2


def door_centre():
    x0, y0, x1, y1 = DOOR
    return (x0 + x1) // 2, (y0 + y1) // 2


def wheel(draw, centre, radius):
    """The door's handle: a wheel of four spokes."""
    x, y = centre
    draw.ellipse((x - radius, y - radius, x + radius, y + radius), outline=BRASS, width=5)
    for dx, dy in ((1, 0), (0, 1)):
        draw.line((x - dx * radius, y - dy * radius, x + dx * radius, y + dy * radius), fill=BRASS, width=5)
    draw.ellipse((x - 9, y - 9, x + 9, y + 9), fill=mix(BRASS, (0, 0, 0), 0.3))


def in_workshop(draw):
    """The small safe under the workshop's bench."""
    x0, y0, x1, y1 = IN_WORKSHOP
    draw.rectangle(IN_WORKSHOP, fill=IRON, outline=IRON_DARK, width=3)
    draw.rectangle((x0 + 10, y0 + 10, x1 - 10, y1 - 10), outline=IRON_LIGHT, width=2)
    for n in range(len(DIALS)):
        cx = x0 + 32 + 18 * n
        draw.rectangle((cx - 6, y0 + 24, cx + 6, y0 + 40), fill=(20, 20, 24), outline=BRASS)
    wheel(draw, ((x0 + x1) // 2, y1 - 30), 12)


def close_up():
    picture = Image.new("RGB", (SCREEN_W, SCREEN_H), (28, 24, 22))
    draw = ImageDraw.Draw(picture)
    x0, y0, x1, y1 = DOOR
    draw.rectangle((x0 - 14, y0 - 14, x1 + 14, y1 + 14), fill=IRON_DARK)
    draw.rectangle(DOOR, fill=IRON, outline=IRON_LIGHT, width=3)
    draw.rectangle((x0 + 16, y0 + 16, x1 - 16, y1 - 16), outline=mix(IRON, IRON_LIGHT, 0.5), width=2)
    for x, y in ((x0 + 8, y0 + 8), (x1 - 8, y0 + 8), (x0 + 8, y1 - 8), (x1 - 8, y1 - 8)):
        draw.ellipse((x - 4, y - 4, x + 4, y + 4), fill=IRON_LIGHT)
    for centre in DIAL_CENTRES:
        bx0, by0, bx1, by1 = window_box(centre)
        draw.rectangle((bx0, by0, bx1, by1), fill=(14, 14, 16), outline=BRASS, width=3)
        lettering(draw, (centre[0], by1 + 16), "turn", font(SANS_BOLD, 11), mix(INK, IRON, 0.4))
    wheel(draw, (door_centre()[0], 290), 40)
    bx0, by0, bx1, by1 = BACK
    plate = button_face(bx1 - bx0 + 1, by1 - by0 + 1, NORMAL, "Back")
    picture.paste(plate, (bx0, by0), plate)
    return picture


def digit(n):
    """A dial's drum showing digit n, filling its window but for the brass rim."""
    picture = Image.new("RGBA", DIGIT, (228, 220, 196, 255))
    draw = ImageDraw.Draw(picture)
    for y in (0, DIGIT[1] - 8):
        draw.rectangle((0, y, DIGIT[0] - 1, y + 7), fill=(168, 160, 140, 255))
    lettering(draw, (DIGIT[0] // 2, DIGIT[1] // 2), str(n), font(SERIF_BOLD, 40), (30, 24, 20, 255), shadow=False)
    return picture


def open_safe():
    """The door swung open: the dark inside with its shelf, the door's edge at the left."""
    x0, y0, x1, y1 = DOOR
    width, height = x1 - x0 + 1, y1 - y0 + 1
    picture = Image.new("RGBA", (width, height), (16, 14, 14, 255))
    draw = ImageDraw.Draw(picture)
    shelf = KEY_AT[1] - y0 + KEY_HALF
    draw.rectangle((20, shelf, width - 21, shelf + 10), fill=(60, 52, 46, 255))
    draw.rectangle((0, 0, 24, height - 1), fill=IRON + (255,), outline=IRON_LIGHT + (255,), width=2)
    for y in (60, height - 80):
        draw.rectangle((4, y, 20, y + 20), fill=IRON_LIGHT + (255,))
    return picture


def write_pictures(folder):
    write_picture(os.path.join(folder, PICTURE), close_up())
    write_picture(os.path.join(folder, OPEN_PICTURE), open_safe())
    for n in range(DIGITS):
        write_picture(os.path.join(folder, DIGIT_FILE % n), digit(n))


def variables():
    return [PUZZLE] + DIALS + [KEY]


def init_lines():
    """The [INIT] lines: the sprites, and the puzzle with its combination."""
    lines = ["SPRITE_LOAD %s %s %d" % (DIGIT_SPRITE, DIGIT_FILE % n, n) for n in range(DIGITS)]
    lines += ["SPRITE_LOAD %s %s" % (OPEN_SPRITE, OPEN_PICTURE)] + sprite_loads([KEY])
    lines += ["CREATE_PUZZLE %s 0 %s" % (PUZZLE, " ".join(DIALS)),
              "PUZZLE_SOLUTION %s %s" % (PUZZLE, " ".join(str(d) for d in COMBINATION))]
    return lines


def workshop_zone():
    return [zone(WORKSHOP_ZONE, IN_WORKSHOP), "[CLIC]", "QV_GOTO_WARP %s" % WARP, "[END]"]


def show_dial(channel, dial, centre):
    """The dial's digit: the frame of its variable's value, standing still."""
    return "SPRITE_WARP %d %s %s %s %s %s 25" % (channel, DIGIT_SPRITE, at(*centre), dial, dial, dial)


def script_part(back_to):
    """The close-up's warp and zones; its Back plate returns to the warp back_to."""
    dials = list(enumerate(zip(DIALS, DIAL_CENTRES), FIRST_DIAL_CHANNEL))
    lines = ["[WARP] %s %s FLAT" % (WARP, PICTURE), "[ENTRY]", "VIEW 0 0 %d" % FOV, "IF %s == 0" % PUZZLE]
    lines += [show_dial(channel, dial, centre) for channel, (dial, centre) in dials]
    lines += ["ELSE", "FIRE %d" % OPEN_ZONE, "ENDIF", "DISPLAY_MESSAGE %d" % SAFE_MESSAGE, "[END]"]
    for n, (channel, (dial, centre)) in enumerate(dials):
        lines += [zone(FIRST_DIAL_ZONE + n, window_box(centre)), "[CLIC]", "IF %s == 0" % PUZZLE,
                  "ADD %s 1" % dial, "IF %s > 9" % dial, "SET %s 0" % dial, "ENDIF", show_dial(channel, dial, centre),
                  "QV_PLAY_SOUND %s" % DIAL_SOUND, "SET_PUZZLE %s %s" % (dial, dial),
                  "IF %s >= 1" % PUZZLE, "QV_PLAY_SOUND %s" % OPEN_SOUND, "DISPLAY_MESSAGE %d" % OPEN_MESSAGE,
                  "FIRE %d" % OPEN_ZONE, "ENDIF", "ENDIF", "[END]"]
    # The open safe, shown when it opens and whenever the close-up is entered open.
    lines += ["[ZONE] %d" % OPEN_ZONE, "[CLIC]"]
    lines += ["SPRITE_WARP %d - 0 0" % channel for channel, _dial in dials]
    lines += ["SPRITE_WARP %d %s %s" % (OPEN_CHANNEL, OPEN_SPRITE, at(*door_centre())), "IF %s == 0" % KEY,
              "SPRITE_WARP %d %s %s" % (KEY_CHANNEL, KEY, at(*KEY_AT)), "ENDIF", "[END]"]
    x, y = KEY_AT
    lines += [zone(KEY_ZONE, (x - KEY_HALF, y - KEY_HALF, x + KEY_HALF, y + KEY_HALF)), "[CLIC]",
              "IF %s >= 1" % PUZZLE, "IF %s == 0" % KEY, "ADD_ITEM %s %d 1" % (KEY, BY_NAME[KEY].row),
              "SPRITE_WARP %d - 0 0" % KEY_CHANNEL, "ENDIF", "ENDIF", "[END]"]
    lines += [zone(BACK_ZONE, BACK), "[CLIC]", "QV_GOTO_WARP %s" % back_to, "[END]"]
    return lines
