"""Where the test levels' sources are, which levels there are, and the demo's
recipe modules, loaded by path from demo/gen."""
import importlib.util
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = os.path.normpath(os.path.join(HERE, "..", "levels"))
DEMO_GEN = os.path.normpath(os.path.join(HERE, "..", "..", "..", "demo", "gen"))


def is_level_folder(parent, name):
    """True for a level's folder below parent; Windows compares names ignoring case."""
    return name.lower().startswith("level") and os.path.isdir(os.path.join(parent, name))


def names():
    """The test levels' folder names, in order."""
    return sorted(name for name in os.listdir(SOURCES) if is_level_folder(SOURCES, name))


def load(folder, name):
    """The module name.py of folder, run afresh."""
    found = importlib.util.spec_from_file_location(name, os.path.join(folder, name + ".py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def demo_module(name):
    """A recipe module of the demo's generator."""
    return load(DEMO_GEN, name)
