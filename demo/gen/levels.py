"""Pictures of the menu and level scripts: flat warp pictures, the five cursors,
the letter pictures and the level-4 lamp sprite."""
import os

from _media import write_tga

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

CURSORS = ["cursor_none", "cursor_action", "cursor_take", "cursor_look", "cursor_tool"]


def solid(path, width, height, colour, alpha=False):
    write_tga(path, width, height, [[colour] * width] * height, alpha=alpha)


def make(out):
    solid(os.path.join(out, "menu.tga"), 640, 480, (40, 30, 60, 255))
    scenes = {1: [(90, 60, 30, 255), (60, 90, 30, 255)], 2: [(30, 60, 90, 255)], 3: [(50, 50, 50, 255)],
              4: [(80, 40, 40, 255)], 5: [(20, 80, 80, 255)]}
    for level, colours in scenes.items():
        folder = os.path.join(out, "Level%d" % level)
        for i, colour in enumerate(colours):
            name = "level%d%s.tga" % (level, "b" if i else "")
            solid(os.path.join(folder, name), 640, 480, colour)
    solid(os.path.join(out, "Level4", "lamp.tga"), 16, 16, (250, 220, 120, 255), alpha=True)
    for i, name in enumerate(CURSORS):
        solid(os.path.join(out, "data", "Sprites", name + ".tga"), 24, 24, (255, 255, 40 * i, 255), alpha=True)
    for name in LETTERS:
        solid(os.path.join(out, "data", "EN", "Sprites", "Letters", name + ".tga"), 8, 8, (240, 230, 200, 255))
