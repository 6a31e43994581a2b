"""The declarations of the menu warps that a level can go to, appended to
every test level's script as the demo's menus module writes them: a warp that
the running script does not declare is a fatal error of the engine."""
import os

import _levels


def declare_menu_warps(out, levels):
    """Gives the level folders levels of out the menu warps the demo's levels have."""
    menus = _levels.demo_module("menus")
    if hasattr(menus, "declare_menu_warps"):
        # Menus that write their warps' files into each level folder as well.
        menus.declare_menu_warps(out, levels)
        return
    part = menus.declarations([warp for warp in menus.WARPS if warp.levels], "..")
    for level in levels:
        menus.append(os.path.join(out, level, "Script.lst"), part)


def make(out):
    declare_menu_warps(out, _levels.names())
