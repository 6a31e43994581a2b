#!/usr/bin/env python3
"""Lays out the test data folder: the demo's common data with the test levels.

Runs the demo's generator into the output folder for everything common (the
menu script and the menus, the interface, fonts, item descriptions, cursors,
gauge, notes, qv.ini), removes the demo's own level folders, then copies the
test levels' sources from levels/ and runs every recipe module in gen/ (each
has make(out)) to draw their pictures and sounds. The recipes import the
shared drawing modules from demo/gen; a module in gen/ takes precedence over
one of the same name there. The tests play these levels, so the demo's levels
can change without changing them.

usage: generate.py OUT_FOLDER
"""
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.normpath(os.path.join(HERE, "..", "..", "demo"))
DEMO_GEN = os.path.join(DEMO, "gen")
GEN = os.path.join(HERE, "gen")

# Bytecode caches would land in the source tree, whose files the build watches.
sys.dont_write_bytecode = True
sys.path[:0] = [GEN, DEMO_GEN]

import _levels  # noqa: E402  (found through the path above)


def lay_out_common(out):
    """The demo's data without its levels."""
    subprocess.run([sys.executable, "-B", os.path.join(DEMO, "generate.py"), out], check=True)
    for name in os.listdir(out):
        if _levels.is_level_folder(out, name):
            shutil.rmtree(os.path.join(out, name))


def copy_level_sources(out):
    for level in _levels.names():
        shutil.copytree(os.path.join(_levels.SOURCES, level), os.path.join(out, level))


def run_recipes(out):
    _levels.load(DEMO, "generate").run_recipes(out, GEN)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = os.path.abspath(sys.argv[1])
    # Laid out afresh, so no file of an earlier layout lingers.
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    lay_out_common(out)
    copy_level_sources(out)
    run_recipes(out)


if __name__ == "__main__":
    main()
