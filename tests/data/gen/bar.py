"""The game bar's picture "inter.tga" in the test levels' folders.

A level loads its sprite pictures before it enters its own folder, so from
the folder of the level before it: every level but the last needs the bar's
picture. It is the demo's own, from the common folder.
"""
import os
import shutil

import _levels

BAR = "inter.tga"


def make(out):
    for level in _levels.names()[:-1]:
        shutil.copyfile(os.path.join(out, BAR), os.path.join(out, level, BAR))
