"""The pictures of the items on the demo disc, in the first level's folder,
and the inventory's description table "items.txt" in the common data folder
of every language.

The game reads only the first cell of each row, and row r (counting the rows
that hold text, from 1) describes the items whose description row is r. Rows
that describe no item of the demo hold a dash, so that the rows after them
keep their numbers.
"""
import os

from _items import DESCRIPTIONS, DISC_ITEMS, LANGUAGES
from _media import write_sprite

ITEM_FOLDER = "Level1"
UNUSED_ROW = "-"
HEADER = ("// The inventory's item descriptions, one row per description row: the\n"
          "// first cell of row r describes the items given row r. Written by\n"
          "// demo/gen/items.py.\n")


def description_table(language):
    column = LANGUAGES.index(language)
    rows = [DESCRIPTIONS[r][column] if r in DESCRIPTIONS else UNUSED_ROW for r in range(1, max(DESCRIPTIONS) + 1)]
    return HEADER + "".join(row + "\n" for row in rows)


def make(out):
    for item in DISC_ITEMS:
        for frame, file in item.files():
            write_sprite(os.path.join(out, ITEM_FOLDER, file), item.picture(frame))
    for language in LANGUAGES:
        path = os.path.join(out, "data", language, "items.txt")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="latin-1", newline="\r\n") as f:
            f.write(description_table(language))
