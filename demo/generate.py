#!/usr/bin/env python3
"""Lays out the demo data folder.

Empties the output folder, copies the text sources under demo/data/
unchanged, then runs every recipe module in demo/gen/ (each has make(out)) to
draw the pictures and sounds that are generated rather than stored. Output is
reproducible: the same sources give the same bytes.

usage: generate.py OUT_FOLDER
"""
import importlib.util
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def copy_sources(out):
    src = os.path.join(HERE, "data")
    for folder, _dirs, files in os.walk(src):
        rel = os.path.relpath(folder, src)
        dest = os.path.normpath(os.path.join(out, rel))
        os.makedirs(dest, exist_ok=True)
        for name in files:
            shutil.copyfile(os.path.join(folder, name), os.path.join(dest, name))


def run_recipes(out, gen=os.path.join(HERE, "gen")):
    """Runs make(out) of every recipe module of the folder gen, in name order;
    modules whose name starts with "_" are shared helpers, imported by them."""
    sys.path.insert(0, gen)
    for name in sorted(os.listdir(gen)):
        if not name.endswith(".py") or name.startswith("_"):
            continue
        found = importlib.util.spec_from_file_location(name[:-3], os.path.join(gen, name))
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
        module.make(out)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = os.path.abspath(sys.argv[1])
    # Laid out afresh, so that no file of an older layout stays behind.
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    copy_sources(out)
    run_recipes(out)


if __name__ == "__main__":
    main()
