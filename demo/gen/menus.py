"""The warps behind the game's menus and screens: a flat picture for each, with
its title, in "menus/", and their declarations, appended to the scripts that
can be running when a screen goes to them.

The engine ends with a fatal error on a warp that the running script does not
declare, so every warp a screen can go to is declared in each script from
which that screen can be opened: the menu script for the main menu's screens
(options, load) and the new game's pass through "LoadBack.vr", and every level
script for the general menu and all it opens. The stand-in's scripts have no
include, so the shared declarations are written here once and appended.
"""
import os

from PIL import ImageDraw

from _draw import INK, SANS, SCREEN, SERIF_BOLD, dusk, font, lettering, title
from _media import write_picture

MENU_SCRIPT = "Script.lst"
LEVELS = ["Level%d" % n for n in range(1, 6)]
# Zones of these warps are numbered from here, clear of the levels' own zones.
FIRST_ZONE = 900
BACK_HINT = "Click anywhere to go back"


class Warp:
    """A menu warp: its name, its picture's title, the scripts that declare it
    (menu script, level scripts), the command its entry runs, whether a click
    anywhere on it closes its screen (for screens without a control to close
    them), the words its picture carries beside controls, and whether the moon
    is up in it."""

    def __init__(self, name, heading, menu=False, levels=False, entry=None, leave_by_click=False, labels=(),
                 moon=False):
        self.name = name
        self.heading = heading
        self.menu = menu
        self.levels = levels
        self.entry = entry
        self.leave_by_click = leave_by_click
        self.labels = labels
        self.moon = moon

    def picture(self):
        return "menus/%s.tga" % self.name[:-len(".vr")]


# In declaration order: the main menu's warp first, since a script enters its first warp.
WARPS = [
    Warp("Main_Menu.vr", "Ombrelith", menu=True, moon=True),
    Warp("Options_Menu.vr", "Options", menu=True, levels=True,
         # The words beside the filtering slider and the check box, under the options' label zones.
         labels=(("Filtering", (236, 156)), ("Show Notes", (236, 249)))),
    Warp("Load_Menu.vr", "Saved Games", menu=True, levels=True, leave_by_click=True),
    # A new game and a loaded one pass through here: its entry ends the run, so the levels go on.
    Warp("LoadBack.vr", "Loading", menu=True, levels=True, entry="END_SCRIPT"),
    Warp("General_Menu.vr", "Notebook", levels=True),
    Warp("letter_inventory.vr", "Letters", levels=True, leave_by_click=True),
    Warp("Inventory.vr", "Inventory", levels=True, leave_by_click=True),
    Warp("Notes_Menu.vr", "Notes", levels=True, leave_by_click=True),
]


def draw_picture(warp):
    picture = dusk(*SCREEN)
    draw = ImageDraw.Draw(picture)
    if warp.moon:
        draw.ellipse((530, 60, 590, 120), fill=(214, 208, 184))
    title(draw, (SCREEN[0] // 2, 38), warp.heading)
    draw.line((200, 66, 440, 66), fill=(176, 140, 72), width=1)
    for text, centre in warp.labels:
        lettering(draw, centre, text, font(SERIF_BOLD, 15), INK)
    if warp.leave_by_click:
        lettering(draw, (SCREEN[0] // 2, 440), BACK_HINT, font(SANS, 14), INK)
    return picture


def declarations(warps, picture_folder):
    """The script lines declaring warps, their pictures named from the script's folder."""
    lines = ["", "// The menu warps, appended by demo/gen/menus.py."]
    for number, warp in enumerate(warps, FIRST_ZONE):
        lines.append("[WARP] %s %s FLAT" % (warp.name, os.path.join(picture_folder, warp.picture())
                                            .replace("/", "\\")))
        if warp.entry:
            lines += ["[ENTRY]", warp.entry, "[END]"]
        if warp.leave_by_click:
            lines += ["[ZONE] %d 0 0 %d %d" % (number, SCREEN[0] - 1, SCREEN[1] - 1), "[CLIC]", "DISPLAY 0", "[END]"]
    return "\n".join(lines) + "\n"


def append(script, text):
    with open(script, "a", encoding="latin-1", newline="\n") as f:
        f.write(text)


def make(out):
    for warp in WARPS:
        write_picture(os.path.join(out, *warp.picture().split("/")), draw_picture(warp))
    append(os.path.join(out, MENU_SCRIPT), declarations([w for w in WARPS if w.menu], ""))
    level_part = declarations([w for w in WARPS if w.levels], "..")
    for level in LEVELS:
        append(os.path.join(out, level, "Script.lst"), level_part)
