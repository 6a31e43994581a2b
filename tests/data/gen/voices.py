"""The voices of the test levels' messages: <level>/data/<language>/voice/NNNN.wav.

One short tone for every message row of each level's Msgs.txt, in every
language that has one; message n speaks voice/000n.wav. The pitch rises with
the message number, so each voice can be told apart by ear.
"""
import os

import _levels
from _media import write_wav


def message_rows(path):
    """Rows of a message table: lines that are neither blank nor comments."""
    with open(path, encoding="latin-1") as f:
        return [line for line in f if line.strip() and not line.lstrip().startswith("//")]


def make(out):
    for level in _levels.names():
        lang_root = os.path.join(_levels.SOURCES, level, "data")
        if not os.path.isdir(lang_root):
            continue
        for language in sorted(os.listdir(lang_root)):
            table = os.path.join(lang_root, language, "Msgs.txt")
            if not os.path.isfile(table):
                continue
            for n in range(1, len(message_rows(table)) + 1):
                path = os.path.join(out, level, "data", language, "voice", "%04d.wav" % n)
                write_wav(path, 0.4, 330 + 55 * n)
