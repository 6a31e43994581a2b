"""The pictures of the game's 2D interface, in the common data folder "data/":
every button with its "_over" and "_down" forms, the slider's track and knob,
the check box, the inventory's two arrows, the popup window "window1", and the
game bar "inter.tga". The "2" load and save buttons are the small style of
"b_back2".

Each button picture is the size of the button's hit rectangle (twice its half
sizes), since the game draws it centred on the button's centre. The menus'
buttons carry their words.
"""
import os

from PIL import Image, ImageDraw

from _draw import CLEAR, DOWN, FACES, INK, NORMAL, OVER, SANS, SANS_BOLD, SCREEN, SERIF_BOLD, button_face, mix
from _media import write_picture, write_sprite

STATES = {"": NORMAL, "_over": OVER, "_down": DOWN}

# Worded buttons: picture name, half width, half height, word(s), font, largest size.
WORDED = [
    ("b_newgame", 47, 40, "New\nGame", SERIF_BOLD, 20),
    ("b_options", 47, 40, "Options", SERIF_BOLD, 18),
    ("b_load", 48, 39, "Load", SERIF_BOLD, 20),
    ("b_save", 48, 39, "Save", SERIF_BOLD, 20),
    ("b_quit2", 48, 39, "Quit", SERIF_BOLD, 20),
    ("b_credits", 48, 39, "Credits", SERIF_BOLD, 18),
    ("b_letters", 47, 40, "Letters", SERIF_BOLD, 18),
    ("b_notes", 47, 40, "Notes", SERIF_BOLD, 20),
    ("b_back", 48, 39, "Back", SERIF_BOLD, 20),
    ("b_quit", 26, 23, "Quit", SERIF_BOLD, 16),
    ("b_back2", 32, 26, "Back", SERIF_BOLD, 16),
    ("b_load2", 32, 26, "Load", SERIF_BOLD, 16),
    ("b_save2", 32, 26, "Save", SERIF_BOLD, 16),
    ("b_back3", 19, 17, "Back", SERIF_BOLD, 12),
    ("b_active", 17, 13, "OK", SANS_BOLD, 11),
    ("b_cancel", 17, 13, "Cancel", SANS, 9),
    ("plus", 12, 12, "+", SANS_BOLD, 16),
    ("minus", 12, 12, "-", SANS_BOLD, 16),
]

# The bar: a panel at the bottom left behind the inventory button (centre
# (65, 425), half 31 x 34) and the notebook button ((155, 429), half 22 x 24).
BAR_BOX = (22, 384, 190, 470)
# A level loads its sprite pictures before it enters its own folder, so from
# the folder of the one before, the first from the common folder. The bar is
# there, for the demo's level, and in the level's folder, for a level after it.
BAR_FOLDERS = ["", "Level1"]


def worded_buttons(folder):
    for name, half_w, half_h, word, file, largest in WORDED:
        for suffix, state in STATES.items():
            face = button_face(2 * half_w, 2 * half_h, state, word, file, largest)
            write_sprite(os.path.join(folder, name + suffix + ".tga"), face)


def notebook(state):
    """The bar's notebook button, 44 x 48: a bound book with a ribbon."""
    _face, rim, _ink = FACES[state]
    cover = {NORMAL: (112, 70, 40, 255), OVER: (150, 96, 52, 255), DOWN: (84, 52, 30, 255)}[state]
    picture = Image.new("RGBA", (44, 48), CLEAR)
    draw = ImageDraw.Draw(picture)
    shift = 1 if state == DOWN else 0
    draw.rectangle((10, 5 + shift, 40, 43 + shift), fill=(226, 218, 196, 255))          # pages
    draw.rounded_rectangle((6, 3 + shift, 36, 44 + shift), 3, fill=cover, outline=rim, width=2)
    for y in range(9, 42, 7):                                                            # rings
        draw.ellipse((3, y + shift, 9, y + 4 + shift), outline=(210, 210, 200, 255), width=1)
    draw.rectangle((26, 3 + shift, 30, 30 + shift), fill=(168, 30, 40, 255))             # ribbon
    draw.polygon(((26, 30 + shift), (28, 27 + shift), (30, 30 + shift)), fill=cover)
    return picture


def satchel(state):
    """The bar's inventory button, 62 x 68: a leather bag with a flap and a buckle."""
    _face, rim, _ink = FACES[state]
    leather = {NORMAL: (120, 84, 50, 255), OVER: (156, 112, 66, 255), DOWN: (92, 64, 38, 255)}[state]
    picture = Image.new("RGBA", (62, 68), CLEAR)
    draw = ImageDraw.Draw(picture)
    s = 1 if state == DOWN else 0
    draw.arc((14, 2 + s, 48, 34 + s), 180, 360, fill=rim, width=3)                       # strap
    draw.rounded_rectangle((5, 18 + s, 57, 64 + s), 8, fill=leather, outline=rim, width=2)
    draw.rounded_rectangle((5, 18 + s, 57, 40 + s), 8, fill=tuple(max(0, c - 24) for c in leather[:3]) + (255,),
                           outline=rim, width=2)                                         # flap
    draw.rectangle((26, 36 + s, 36, 46 + s), outline=(228, 200, 110, 255), width=2)      # buckle
    return picture


# The arrows of the inventory and of the notes, 24 x 40: "arrow2" scrolls up
# or pages back, "arrow" down or forward.
ARROWS = {"arrow2": "up", "arrow": "down"}


def arrow(state, direction):
    """A narrow tablet with a triangle pointing up or down."""
    face, rim, ink = FACES[state]
    picture = Image.new("RGBA", (24, 40), CLEAR)
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((0, 0, 23, 39), 6, fill=face, outline=rim, width=2)
    s = 1 if state == DOWN else 0
    tip, base = (9, 30) if direction == "up" else (30, 9)
    draw.polygon(((12, tip + s), (5, base + s), (18, base + s)), fill=ink, outline=rim)
    return picture


def slider_pictures(folder):
    # The track, 154 x 12: a groove with a mark at each of the three filter positions.
    track = Image.new("RGBA", (154, 12), CLEAR)
    draw = ImageDraw.Draw(track)
    # The knob is drawn 3 pixels below the slider's centre: so is the groove.
    draw.rounded_rectangle((4, 6, 149, 11), 3, fill=(16, 16, 24, 255), outline=(176, 140, 72, 255))
    for x in (10, 77, 144):
        draw.line((x, 0, x, 11), fill=(176, 140, 72, 255), width=1)
    write_sprite(os.path.join(folder, "Slider.tga"), track)
    # The knob, 16 x 16, brighter while held.
    for suffix, colour in (("", (214, 186, 110, 255)), ("_down", (255, 232, 150, 255))):
        knob = Image.new("RGBA", (16, 16), CLEAR)
        kd = ImageDraw.Draw(knob)
        kd.ellipse((1, 1, 14, 14), fill=colour, outline=(60, 44, 20, 255), width=2)
        write_sprite(os.path.join(folder, "SliderBall%s.tga" % suffix), knob)


def check_box(state):
    """The check box, 36 x 36: its "_down" picture is the ticked box, shown while checked."""
    face, rim, _ink = FACES[OVER if state == OVER else NORMAL]
    ticked = state == DOWN
    picture = Image.new("RGBA", (36, 36), CLEAR)
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle((3, 3, 32, 32), 4, fill=face, outline=rim, width=2)
    if ticked:
        draw.line(((9, 18), (15, 25), (27, 10)), fill=INK, width=4, joint="curve")
    return picture


def fake_zone(state):
    """The options' label zones, 54 x 44: clear, lit faintly under the mouse."""
    picture = Image.new("RGBA", (54, 44), CLEAR)
    if state != NORMAL:
        ImageDraw.Draw(picture).rounded_rectangle((0, 0, 53, 43), 6, fill=(255, 240, 200, 28),
                                                  outline=(232, 196, 104, 90))
    return picture


def popup_window():
    """The popups' window, 320 x 160, centred on the screen (160..480 x 160..320).
    The game writes the question from row 40 with 50-pixel margins; the OK and
    Cancel buttons sit at (126, 107) and (194, 107) of it."""
    rim = FACES[NORMAL][1]
    picture = Image.new("RGBA", (320, 160), CLEAR)
    draw = ImageDraw.Draw(picture)
    paper = (28, 30, 44, 255)
    draw.rounded_rectangle((0, 0, 319, 159), 12, fill=paper, outline=rim, width=3)
    draw.rounded_rectangle((7, 7, 312, 152), 8, outline=mix(paper, rim, 0.5), width=1)
    draw.line((40, 88, 280, 88), fill=mix(paper, rim, 0.5), width=1)
    return picture


def game_bar():
    """The bar picture: clear but for the panel. The game shows it centred on the
    screen, so it reaches as far from the screen's middle as the panel does, and
    no farther."""
    face, rim, _ink = FACES[NORMAL]
    picture = Image.new("RGBA", SCREEN, CLEAR)
    draw = ImageDraw.Draw(picture)
    draw.rounded_rectangle(BAR_BOX, 14, fill=face[:3] + (200,), outline=rim, width=2)
    x0, y0, x1, y1 = BAR_BOX
    across = min(x0, SCREEN[0] - 1 - x1)
    down = min(y0, SCREEN[1] - 1 - y1)
    return picture.crop((across, down, SCREEN[0] - across, SCREEN[1] - down))


def make(out):
    folder = os.path.join(out, "data")
    worded_buttons(folder)
    for suffix, state in STATES.items():
        write_sprite(os.path.join(folder, "notebook%s.tga" % suffix), notebook(state))
        write_sprite(os.path.join(folder, "inventory%s.tga" % suffix), satchel(state))
        write_sprite(os.path.join(folder, "check%s.tga" % suffix), check_box(state))
        write_sprite(os.path.join(folder, "fake%s.tga" % suffix), fake_zone(state))
        for name, direction in ARROWS.items():
            write_sprite(os.path.join(folder, name + suffix + ".tga"), arrow(state, direction))
    slider_pictures(folder)
    write_picture(os.path.join(folder, "window1.tga"), popup_window())
    bar = game_bar()
    for folder in BAR_FOLDERS:
        write_sprite(os.path.join(out, folder, "inter.tga"), bar)
