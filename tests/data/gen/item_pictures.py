"""The items' pictures in the first test level's folder, from which its
scripts load the items' sprites. The items and their icons are the demo's."""
import os

from _items import ITEMS
from _media import write_picture

ITEM_FOLDER = "Level1"


def make(out):
    for item in ITEMS:
        for frame, file in item.files():
            write_picture(os.path.join(out, ITEM_FOLDER, file), item.picture(frame))
