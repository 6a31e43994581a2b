"""The level sounds that scripts play by name: Level2's music and its ambience.

The music is a steady middle-C tone, the ambience a quieter low hum meant to loop.
"""
import os

from _media import write_wav


def make(out):
    level = os.path.join(out, "Level2")
    write_wav(os.path.join(level, "music.wav"), 1.5, 262)
    write_wav(os.path.join(level, "ambience.wav"), 1.0, 110, volume=0.15)
