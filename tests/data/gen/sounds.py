"""The level sounds that scripts play by name: Level2's music and its ambience,
Level1's pick-up sound, which ADD_ITEM plays from the current level's folder,
and the click of the safe's dials and the thud of its bolts.

The music is a steady middle-C tone, the ambience a quieter low hum meant to
loop, the pick-up sound a short high blip, the click a shorter one and the
bolts a low knock.
"""
import os

import _safe
from _media import write_wav


def make(out):
    level = os.path.join(out, "Level2")
    write_wav(os.path.join(level, "music.wav"), 1.5, 262)
    write_wav(os.path.join(level, "ambience.wav"), 1.0, 110, volume=0.15)
    level = os.path.join(out, "Level1")
    write_wav(os.path.join(level, "noise1.wav"), 0.12, 880)
    write_wav(os.path.join(level, _safe.DIAL_SOUND), 0.04, 1400)
    write_wav(os.path.join(level, _safe.OPEN_SOUND), 0.3, 90)
