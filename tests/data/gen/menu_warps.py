"""The declarations of the menu warps that a level can go to, appended to
every test level's script as the demo's menus module writes them: a warp that
the running script does not declare is a fatal error of the engine."""
import os

import _levels


def declare_menu_warps(out, levels):
    """Appends the menu warps' declarations to the scripts of the level folders levels."""
    menus = _levels.demo_module("menus")
    part = menus.declarations([warp for warp in menus.WARPS if warp.levels], "..")
    for level in levels:
        menus.append(os.path.join(out, level, "Script.lst"), part)


def make(out):
    declare_menu_warps(out, _levels.names())
