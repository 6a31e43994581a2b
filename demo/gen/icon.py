"""The game's icon "qvicon.ico" in the data root, which the setup gives the
game's shortcuts: the setup's own icon, drawn by its art script."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "setup", "res"))
import make_art  # noqa: E402  (the setup's art script)


def make(out):
    with open(os.path.join(out, "qvicon.ico"), "wb") as f:
        f.write(make_art.ico_bytes())
