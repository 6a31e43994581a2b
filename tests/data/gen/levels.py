"""The test levels' flat warp pictures, one plain colour each, level 4's lamp
sprite, and the common pictures that the test levels' commands load: the five
cursors (LOAD_CURSORS) and the letters (LOAD_LETTERS). The demo's own common
pictures stay; only those it does not have are added, by names compared
ignoring case as Windows compares them.
"""
import os

from PIL import Image, ImageDraw

from _media import write_picture, write_tga

# The colour of each warp picture by level; a level's second picture is "<level>b.tga".
SCENES = {1: [(90, 60, 30, 255), (60, 90, 30, 255)], 2: [(30, 60, 90, 255)], 3: [(50, 50, 50, 255)],
          4: [(80, 40, 40, 255)], 5: [(20, 80, 80, 255)]}
CURSOR_FOLDER = ("data", "Sprites")
LETTER_FOLDER = ("data", "EN", "Sprites", "Letters")

# The letter picture stems that LOAD_LETTERS reads.
LETTERS = [
    "TEXT_ORLAINE1", "TEXT_ORLAINE2", "TEXT_NEWS1", "TEXT_ORLAINE_PHOTO", "TEXT_NEWS2", "TEXT_ORLAINE3",
    "TEXT_PROFESSOR", "TEXT_DUNVERK1", "TEXT_CLUE_BEDROOM", "TEXT_WEMBICK", "TEXT_FENNARD",
    "TEXT_ARCHEOLOGICAL1", "TEXT_ARCHEOLOGICAL2", "TEXT_REGISTRY_FAKE", "TEXT_REGISTRY", "TEXT_BOOK_1",
    "TEXT_BOOK_2", "TEXT_DUNVERK", "TEXT_DUNVERK_NOTE1", "TEXT_DUNVERK_NOTE2", "TEXT_DUNVERK_NOTE3",
    "TEXT_DUNVERK_NOTE4", "TEXT_DUNVERK_NOTE5", "TEXT_DUNVERK_NOTE6", "TEXT_DUNVERK_NOTE7",
    "TEXT_DUNVERK_ENIGMA", "TEXT_ORLAINE_NOTE1", "TEXT_HALL_ENIGMA", "TEXT_CORR_EXPLANAT1",
    "TEXT_CORR_EXPLANAT2", "TEXT_CORR_EXPLANAT3", "TEXT_ANUBIS_EXPL", "TEXT_RECEIPT", "TEXT_CALDEN_BOOK",
    "TEXT_ANONYM", "TEXT_KD",
]

# The cursors by slot, 24 x 24, each pointing at the hot spot that LOAD_CURSORS gives it.
OUTLINE = (0, 0, 0, 255)
CURSORS = [
    ("cursor_none", "pin", (250, 250, 250, 255)),      # hot spot (12, 19)
    ("cursor_action", "arrow", (255, 210, 60, 255)),   # (4, 6)
    ("cursor_take", "pin", (120, 230, 110, 255)),      # (10, 16)
    ("cursor_look", "lens", (110, 200, 255, 255)),     # (10, 11)
    ("cursor_tool", "left", (255, 150, 70, 255)),      # (1, 7)
]


def cursor(name, shape, colour):
    picture = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    if shape == "pin":
        # A map pin whose point is the hot spot.
        x, y = (12, 19) if name == "cursor_none" else (10, 16)
        draw.polygon(((x, y), (x - 5, y - 9), (x + 5, y - 9)), fill=colour, outline=OUTLINE)
        draw.ellipse((x - 6, y - 18, x + 6, y - 6), fill=colour, outline=OUTLINE)
    elif shape == "arrow":
        tip = (4, 6)
        points = [(0, 0), (0, 16), (4, 12), (8, 20), (11, 19), (7, 11), (12, 11)]
        draw.polygon([(tip[0] + px, tip[1] + py) for px, py in points], fill=colour, outline=OUTLINE)
    elif shape == "lens":
        draw.line((15, 16, 22, 23), fill=OUTLINE, width=4)
        draw.ellipse((3, 4, 17, 18), outline=OUTLINE, width=4)
        draw.ellipse((4, 5, 16, 17), outline=colour, width=2)
    else:
        # An arrow pointing left at the hot spot (1, 7).
        draw.polygon(((1, 7), (10, 1), (10, 5), (22, 5), (22, 9), (10, 9), (10, 13)), fill=colour, outline=OUTLINE)
    return picture


def solid(path, width, height, colour, alpha=False):
    write_tga(path, width, height, [[colour] * width] * height, alpha=alpha)


def missing(folder, name):
    """True when folder holds no file name, in any letter case."""
    return not os.path.isdir(folder) or name.lower() not in (entry.lower() for entry in os.listdir(folder))


def make(out):
    for level, colours in SCENES.items():
        folder = os.path.join(out, "Level%d" % level)
        for i, colour in enumerate(colours):
            name = "level%d%s.tga" % (level, "b" if i else "")
            solid(os.path.join(folder, name), 640, 480, colour)
    solid(os.path.join(out, "Level4", "lamp.tga"), 16, 16, (250, 220, 120, 255), alpha=True)
    folder = os.path.join(out, *CURSOR_FOLDER)
    for name, shape, colour in CURSORS:
        if missing(folder, name + ".tga"):
            write_picture(os.path.join(folder, name + ".tga"), cursor(name, shape, colour))
    folder = os.path.join(out, *LETTER_FOLDER)
    for name in LETTERS:
        if missing(folder, name + ".tga"):
            solid(os.path.join(folder, name + ".tga"), 8, 8, (240, 230, 200, 255))
