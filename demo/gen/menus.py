"""The warps behind the game's menus and screens: a flat picture for each, a
".vr" file named as the warp, with its title, and their declarations,
appended to the scripts that can be running when a screen goes to them.

The engine ends with a fatal error on a warp that the running script does not
declare, so every warp a screen can go to is declared in each script from
which that screen can be opened: the menu script for the main menu's screens
(options, load) and the new game's pass through "LoadBack.vr", and every level
script for the general menu and all it opens. The stand-in's scripts have no
include, so the shared declarations are written here once and appended; each
level folder holds its own copies of the pictures, as the setup installs them.

A screen without a control to close it has a zone on its warp whose click
closes it: the whole picture, or, on the inventory, whose grid takes the
clicks, a "Back" plate beside the description. A level's menu warps keep
their zones in ".tst" zone files; a zone file of a warp without zones says why.

The letters screen draws nothing itself: its warp's entry fires a block
without an area that the level's script gives, which shows the letters read
in that level; a level script without one gets an empty one.
"""
import os
import re

from PIL import ImageDraw

import _slots
from _draw import FACES, INK, NORMAL, SANS, SCREEN, SERIF_BOLD, button_face, dusk, font, lettering, mix, title
from _media import write_picture, write_zones

MENU_SCRIPT = "Script.lst"
LEVEL_SCRIPT = "Script.lst"
# The demo's level folders.
LEVELS = ["Level1"]
# Zones of these warps are numbered from here, clear of the levels' own zones:
# those that close the letters and the inventory, and the block without an
# area that a level script gives to show the letters read in it.
FIRST_ZONE = 900
LETTERS_ZONE, INVENTORY_ZONE, LETTERS_BLOCK = FIRST_ZONE + 4, FIRST_ZONE + 5, FIRST_ZONE + 6
# What a level without that block gets: its letters screen stays empty.
NO_LETTERS = "\n".join([
    "// This level has no letters to show.",
    "[ZONE] %d" % LETTERS_BLOCK, "[CLIC]", "[END]", ""])
BACK_HINT = "Click anywhere to go back"
WHOLE_SCREEN = (0, 0, SCREEN[0] - 1, SCREEN[1] - 1)

# The inventory screen as the game lays it out: its cells (x0, y0, x1, y1,
# edges included), the arrows' centres and the description's box; and the
# plate that closes it, clear of all three.
INVENTORY_CELLS = [
    (134, 122, 190, 175), (209, 121, 268, 174), (288, 119, 348, 174), (370, 118, 427, 175), (449, 117, 505, 176),
    (141, 198, 198, 248), (214, 196, 273, 248), (290, 195, 350, 250), (365, 196, 421, 250), (441, 195, 496, 252),
    (147, 268, 205, 322), (220, 270, 276, 322), (290, 270, 347, 321), (360, 270, 437, 322), (434, 269, 490, 322),
]
INVENTORY_ARROWS = ((90, 80), (90, 340))
INVENTORY_DESCRIPTION = (180, 400, 579, 459)
# The plate behind the description reaches this far around its box.
DESCRIPTION_MARGIN = 8
INVENTORY_BACK = (30, 408, 129, 451)


# Where a menu's title stands: centred at the top, or beside what covers the middle.
TOP_TITLE = (SCREEN[0] // 2, 38)
# The notes' paper covers the middle from top to bottom; its arrows stand at x 165.
SIDE_TITLE = (80, 240)


class Warp:
    """A menu warp: its name, its picture's file (the name unless the file list
    spells it otherwise), its title and where that stands, the scripts that
    declare it (menu script, level scripts), a level's zone file for it and
    why that file lists no zone when it lists none, the command its entry
    runs, the zone whose click closes its screen (its number and rectangle,
    for screens without a control to close them), the words its picture
    carries beside controls, whether the moon is up in it, and what draws its
    picture when the title's backdrop is not enough. The entry's commands
    are lines."""

    def __init__(self, name, heading, file=None, menu=False, levels=False, zones=None, why=None, entry=None,
                 leave=None, labels=(), moon=False, painter=None, heading_at=TOP_TITLE):
        self.name = name
        self.file = file or name
        self.heading = heading
        self.heading_at = heading_at
        self.menu = menu
        self.levels = levels
        self.zones = zones
        self.why = why
        self.entry = entry
        self.leave = leave
        self.labels = labels
        self.moon = moon
        self.painter = painter


def inventory_picture(warp):
    """The inventory's backdrop: a recessed tile under each cell, the rail of
    the arrows, the dark plate under the description and the "Back" plate."""
    picture = draw_picture(warp)
    draw = ImageDraw.Draw(picture)
    rim = FACES[NORMAL][1]
    tile = (24, 26, 40)
    for x0, y0, x1, y1 in INVENTORY_CELLS:
        draw.rounded_rectangle((x0, y0, x1, y1), 6, fill=tile, outline=mix(tile, rim, 0.6), width=2)
        draw.line((x0 + 4, y1 - 2, x1 - 4, y1 - 2), fill=mix(tile, rim, 0.25), width=1)
    (ux, uy), (dx, dy) = INVENTORY_ARROWS
    draw.line((ux, uy + 24, dx, dy - 24), fill=mix(tile, rim, 0.4), width=3)
    x0, y0, x1, y1 = INVENTORY_DESCRIPTION
    m = DESCRIPTION_MARGIN
    draw.rounded_rectangle((x0 - m, y0 - m, x1 + m, y1 + m), 8, fill=(14, 14, 22), outline=rim, width=2)
    x0, y0, x1, y1 = INVENTORY_BACK
    plate = button_face(x1 - x0 + 1, y1 - y0 + 1, NORMAL, "Back")
    picture.paste(plate, (x0, y0), plate)
    return picture


# In declaration order: the main menu's warp first, since a script enters its first warp.
WARPS = [
    Warp("Main_Menu.vr", "Ombrelith", menu=True, moon=True),
    Warp("Options_Menu.vr", "Options", menu=True, levels=True,
         # The words beside the filtering slider and the check box, under the options' label zones.
         labels=(("Filtering", (236, 156)), ("Show Notes", (236, 249)))),
    # The save menu shows its slots over this warp too; its picture is the menus' background.
    Warp("Load_Menu.vr", _slots.HEADING, menu=True, levels=True, zones="load_menu.tst",
         why="The load and save menus close with their Back button: no zone.",
         painter=lambda warp: _slots.background(warp.heading)),
    # A new game and a loaded one pass through here: its entry ends the run, so the levels go on.
    Warp("LoadBack.vr", "Loading", menu=True, levels=True, entry=["END_SCRIPT"]),
    Warp("General_Menu.vr", "Notebook", levels=True, zones="general_menu.tst",
         why="The notebook's menu closes with its Back button: no zone."),
    # The level's own block lays out its letters read, at the view the entry sets.
    Warp("letter_inventory.vr", "Letters", levels=True, zones="letter_inventory.tst",
         entry=["VIEW 0 0 90", "FIRE %d" % LETTERS_BLOCK], leave=(LETTERS_ZONE, WHOLE_SCREEN)),
    Warp("Inventory.vr", "Inventory", file="inventory.vr", levels=True, zones="inventory.tst",
         leave=(INVENTORY_ZONE, INVENTORY_BACK), painter=inventory_picture),
    Warp("Notes_Menu.vr", "Notes", levels=True, zones="notes_menu.tst", heading_at=SIDE_TITLE,
         why="The notes close with their Back button: no zone."),
    # The game shows its save menu over "Load_Menu.vr"; this warp of the same
    # picture is declared for the level's file of it, and no screen goes to it.
    Warp("save_menu.vr", _slots.HEADING, levels=True, zones="save_menu.tst",
         why="No screen goes to this warp: the save menu shows over Load_Menu.vr.",
         painter=lambda warp: _slots.background(warp.heading)),
]
# What a zone file of a warp with a zone says about it.
LEAVE_COMMENT = "The zone whose click closes %s; the script gives it its click block."


def draw_picture(warp):
    picture = dusk(*SCREEN)
    draw = ImageDraw.Draw(picture)
    if warp.moon:
        draw.ellipse((530, 60, 590, 120), fill=(214, 208, 184))
    x, y = warp.heading_at
    title(draw, (x, y), warp.heading)
    rule = min(120, x - 20)
    draw.line((x - rule, y + 28, x + rule, y + 28), fill=(176, 140, 72), width=1)
    for text, centre in warp.labels:
        lettering(draw, centre, text, font(SERIF_BOLD, 15), INK)
    if warp.leave and warp.leave[1] == WHOLE_SCREEN:
        lettering(draw, (SCREEN[0] // 2, 440), BACK_HINT, font(SANS, 14), INK)
    return picture


def declarations(warps, with_zones):
    """The script lines declaring warps, their pictures (and, with_zones, their
    zone files) in the script's folder."""
    lines = ["", "// The menu warps, appended by demo/gen/menus.py."]
    for warp in warps:
        lines.append("[WARP] %s %s FLAT" % (warp.name, warp.file))
        if with_zones and warp.zones:
            lines.append("[ZONES] %s" % warp.zones)
        if warp.entry:
            lines += ["[ENTRY]"] + warp.entry + ["[END]"]
        if with_zones and warp.leave:
            lines += ["[ZONE] %d" % warp.leave[0], "[CLIC]", "DISPLAY 0", "[END]"]
    return "\n".join(lines) + "\n"


def append(script, text):
    with open(script, "a", encoding="latin-1", newline="\n") as f:
        f.write(text)


def write_warps(folder, warps, with_zones):
    """The warps' pictures into folder, and with_zones their zone files."""
    for warp in warps:
        picture = (warp.painter or draw_picture)(warp).convert("RGB")
        write_picture(os.path.join(folder, warp.file), picture, compressed=True)
        if with_zones and warp.zones:
            if warp.leave:
                number, (x0, y0, x1, y1) = warp.leave
                write_zones(os.path.join(folder, warp.zones), [(number, x0, y0, x1, y1)],
                            LEAVE_COMMENT % warp.name)
            else:
                write_zones(os.path.join(folder, warp.zones), [], warp.why)


def shows_letters(script):
    """Whether the script gives the block that shows its letters."""
    with open(script, encoding="latin-1") as f:
        text = f.read()
    return re.search(r"^\s*\[ZONE\]\s+%d\s*(//.*)?$" % LETTERS_BLOCK, text, re.MULTILINE | re.IGNORECASE) is not None


def declare_menu_warps(out, levels=LEVELS):
    """Writes the level menu warps' pictures and zone files into each level
    folder of out named in levels and appends their declarations to its
    script, with an empty letters block where the script gives none."""
    warps = [w for w in WARPS if w.levels]
    text = declarations(warps, True)
    for level in levels:
        folder = os.path.join(out, level)
        script = os.path.join(folder, LEVEL_SCRIPT)
        write_warps(folder, warps, True)
        append(script, text if shows_letters(script) else text + NO_LETTERS)


def make(out):
    warps = [w for w in WARPS if w.menu]
    write_warps(out, warps, False)
    append(os.path.join(out, MENU_SCRIPT), declarations(warps, False))
    declare_menu_warps(out)
