"""The declarations of the menu warps that a level can go to, appended to
every test level's script as the demo's menus module writes them: a warp that
the running script does not declare is a fatal error of the engine."""
import _levels


def declare_menu_warps(out, levels):
    """Gives the level folders levels of out the menu warps the demo's levels have."""
    _levels.demo_module("menus").declare_menu_warps(out, levels)


def make(out):
    declare_menu_warps(out, _levels.names())
