"""The test levels' flat warp pictures, one plain colour each, and level 4's
lamp sprite."""
import os

from _media import write_tga

# The colour of each warp picture by level; a level's second picture is "<level>b.tga".
SCENES = {1: [(90, 60, 30, 255), (60, 90, 30, 255)], 2: [(30, 60, 90, 255)], 3: [(50, 50, 50, 255)],
          4: [(80, 40, 40, 255)], 5: [(20, 80, 80, 255)]}


def solid(path, width, height, colour, alpha=False):
    write_tga(path, width, height, [[colour] * width] * height, alpha=alpha)


def make(out):
    for level, colours in SCENES.items():
        folder = os.path.join(out, "Level%d" % level)
        for i, colour in enumerate(colours):
            name = "level%d%s.tga" % (level, "b" if i else "")
            solid(os.path.join(folder, name), 640, 480, colour)
    solid(os.path.join(out, "Level4", "lamp.tga"), 16, 16, (250, 220, 120, 255), alpha=True)
