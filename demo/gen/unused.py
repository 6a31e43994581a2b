"""Level 1's ".unused": four rows of the setup's file list, for the Full install
only, all name this one file. No program reads it; it is a one-row text table
that says so, readable like the level's other tables."""
import os

TEXT = ("// Copied by the Full installation only. No program reads this file.\r\n"
        "unused\r\n")


def make(out):
    path = os.path.join(out, "Level1", ".unused")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="latin-1", newline="") as f:
        f.write(TEXT)
