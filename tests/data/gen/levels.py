"""The test levels' flat warp pictures, one plain colour each, level 4's lamp
sprite, and the letters that LOAD_LETTERS loads: the demo's own letters stay
(with its cursors); only those it does not have are added, by names compared
ignoring case as Windows compares them.
"""
import os

from _media import write_tga

# The colour of each warp picture by level; a level's second picture is "<level>b.tga".
SCENES = {1: [(90, 60, 30, 255), (60, 90, 30, 255)], 2: [(30, 60, 90, 255)], 3: [(50, 50, 50, 255)],
          4: [(80, 40, 40, 255)], 5: [(20, 80, 80, 255)]}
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
    folder = os.path.join(out, *LETTER_FOLDER)
    for name in LETTERS:
        if missing(folder, name + ".tga"):
            solid(os.path.join(folder, name + ".tga"), 8, 8, (240, 230, 200, 255))
