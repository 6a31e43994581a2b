"""The level sounds that scripts play by name: Level2's music and its ambience,
and Level1's pick-up sound, which ADD_ITEM plays from the current level's folder.

The music is a steady middle-C tone, the ambience a quieter low hum meant to
loop, the pick-up sound a short high blip.
"""
import os

from _media import write_wav


def make(out):
    level = os.path.join(out, "Level2")
    write_wav(os.path.join(level, "music.wav"), 1.5, 262)
    write_wav(os.path.join(level, "ambience.wav"), 1.0, 110, volume=0.15)
    write_wav(os.path.join(out, "Level1", "noise1.wav"), 0.12, 880)
