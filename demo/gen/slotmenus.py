"""The pictures of the save and load menus in the common data folder "data/":
the background "LoadMenuClear", the box "BoxEmpty0" to "BoxEmpty5" (the six
frames of the box sprite, all alike: every slot shows frame 0), the empty
slot "SlotEmpty" and the close button with its "_over" and "_down" forms.
Their warp's picture is the background itself (demo/gen/menus.py); the game
reads only the box areas of "LoadMenuClear", so that file ends where they do."""
import os

import _slots
from _draw import DOWN, NORMAL, OVER
from _media import write_picture

BOX_FRAMES = 6
STATES = {"": NORMAL, "_over": OVER, "_down": DOWN}


def make(out):
    folder = os.path.join(out, "data")
    used = (0, 0) + _slots.box_areas_extent()
    write_picture(os.path.join(folder, "LoadMenuClear.tga"), _slots.background(_slots.HEADING).crop(used))
    box = _slots.box_frame()
    for frame in range(BOX_FRAMES):
        write_picture(os.path.join(folder, "BoxEmpty%d.tga" % frame), box)
    write_picture(os.path.join(folder, "SlotEmpty.tga"), _slots.empty_slot())
    for suffix, state in STATES.items():
        write_picture(os.path.join(folder, "close%s.tga" % suffix), _slots.close_button(state))
