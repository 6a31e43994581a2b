"""Level 1's workshop, where the player picks items up, its safe, and the warp
a burnt out torch leads to: their pictures, and their part of Level1/Script.lst.

The workshop is a flat picture of a shelf, a bench with a safe under it, and
a door. The items lie on shelf and bench as warp sprites; a click on one
gives it with the pick-up sound and takes its sprite away. In the inventory
the axe takes the rope, the two oil lamps pool their oil, the lantern takes
the spirit, and the stick becomes a torch with the rag, the whisky and a
match, which runs the gauge. The safe opens to its combination (_safe.py).
The door ends the level; nothing else does, so the level waits for the player.

The items' variables are declared so that the scripts, and the trace, follow
them: 1 carried, 2 on the cursor, 3 used.
"""
import os

from PIL import Image, ImageDraw

import _safe
from _draw import INK, SERIF_BOLD, font, lettering, mix
from _flat import FOV, SCREEN_H, SCREEN_W, at, zone
from _items import BY_NAME, sprite_loads
from _media import write_picture

LEVEL = "Level1"
WORKSHOP = "L1_Workshop.vr"
DEATH = "warp_c_dead.vr"
WORKSHOP_PICTURE = "level1c.tga"
DEATH_PICTURE = "level1d.tga"
# The workshop's message on the notepad: row 3 of Level1's Msgs.txt.
WORKSHOP_MESSAGE = 3
# Seconds the death warp shows before the game returns to the main menu.
DEATH_SECONDS = 4

# Where each item lies: its sprite's centre.
SHELF_Y, BENCH_Y = 112, 222
SPOTS = [
    ("I_AXE", 112, BENCH_Y),
    ("I_ROPE", 182, BENCH_Y),
    ("WINE_STICK", 252, BENCH_Y),
    ("WINE_RAG", 322, BENCH_Y),
    ("W_MATCHES", 392, BENCH_Y),
    ("I_LAMP", 112, SHELF_Y),
    ("I_LAMP1", 182, SHELF_Y),
    ("ST_LAMP", 252, SHELF_Y),
    ("ST_BOTTLE", 322, SHELF_Y),
    ("WINE_BOTTLWISK", 392, SHELF_Y),
]
# What the rules and the torch's steps make of them in this level.
PRODUCTS = ["I_AXE1", "I_LAMP2", "ST_HOT_LAMP", "WINE_TORCH1", "WINE_TORCH3", "WINE_TORCH5"]
# Variables of the torch puzzle that the game sets.
TORCH_VARIABLES = ["BOMB_TORCH", "TORCH_LIGHTED"]

# Zones: one per spot from here (their warp sprite channels from 1), and the door.
FIRST_SPOT_ZONE = 11
DOOR_ZONE = 30
DOOR = (490, 130, 590, 400)
# A spot's zone reaches this far around its centre.
SPOT_HALF = 26


def workshop_picture():
    picture = Image.new("RGB", (SCREEN_W, SCREEN_H))
    draw = ImageDraw.Draw(picture)
    wall, floor = (58, 46, 40), (36, 30, 28)
    for y in range(0, 300, 20):
        draw.rectangle((0, y, SCREEN_W - 1, y + 19), fill=mix(wall, (0, 0, 0), 0.08 * ((y // 20) % 2)))
        draw.line((0, y + 19, SCREEN_W - 1, y + 19), fill=mix(wall, (0, 0, 0), 0.35))
    draw.rectangle((0, 300, SCREEN_W - 1, SCREEN_H - 1), fill=floor)
    wood, dark = (120, 82, 48), (70, 46, 26)
    # The shelf under the shelf row, on two brackets.
    draw.rectangle((70, SHELF_Y + 24, 440, SHELF_Y + 34), fill=wood, outline=dark)
    for x in (100, 400):
        draw.polygon(((x, SHELF_Y + 34), (x + 16, SHELF_Y + 34), (x, SHELF_Y + 56)), fill=dark)
    # The bench under the bench row.
    top = BENCH_Y + 24
    draw.rectangle((60, top, 450, top + 16), fill=wood, outline=dark)
    for x in (76, 420):
        draw.rectangle((x, top + 16, x + 14, 380), fill=dark)
    draw.line((90, 340, 420, 340), fill=dark, width=6)
    # The door, with its frame and handle, and the word on its lintel.
    x0, y0, x1, y1 = DOOR
    draw.rectangle((x0 - 8, y0 - 8, x1 + 8, y1), fill=dark)
    draw.rectangle(DOOR, fill=(96, 64, 38), outline=(40, 26, 14), width=2)
    for x in range(x0 + 20, x1, 20):
        draw.line((x, y0 + 4, x, y1 - 4), fill=(80, 52, 30), width=2)
    draw.ellipse((x1 - 22, 262, x1 - 12, 272), fill=(214, 180, 90), outline=(40, 26, 14))
    lettering(draw, ((x0 + x1) // 2, y0 - 24), "Onward", font(SERIF_BOLD, 16), INK)
    _safe.in_workshop(draw)
    return picture


def death_picture():
    picture = Image.new("RGB", (SCREEN_W, SCREEN_H), (6, 4, 4))
    draw = ImageDraw.Draw(picture)
    draw.ellipse((300, 300, 340, 316), fill=(60, 20, 8))
    lettering(draw, (SCREEN_W // 2, 200), "The torch has burnt out.", font(SERIF_BOLD, 28), INK)
    return picture


def script_part():
    lines = ["", "// The workshop and the burnt-out torch's warp, appended by tests/data/gen/workshop.py."]
    names = [name for name, _x, _y in SPOTS] + PRODUCTS
    lines += ["[VAR] %s = 0" % name for name in names + TORCH_VARIABLES + _safe.variables()]
    # A game loaded from another level or from the main menu is applied once the level has started.
    lines += ["[INIT]", "LOAD_CURSORS"] + sprite_loads(names) + _safe.init_lines() + ["LOAD_CONTEXT", "[END]"]
    lines += ["[WARP] %s %s FLAT" % (WORKSHOP, WORKSHOP_PICTURE), "[ENTRY]", "VIEW 0 0 %d" % FOV]
    for channel, (name, x, y) in enumerate(SPOTS, 1):
        lines += ["IF %s == 0" % name, "SPRITE_WARP %d %s %s" % (channel, name, at(x, y)), "ENDIF"]
    lines += ["DISPLAY_MESSAGE %d" % WORKSHOP_MESSAGE, "[END]"]
    for channel, (name, x, y) in enumerate(SPOTS, 1):
        number = FIRST_SPOT_ZONE + channel - 1
        lines += [zone(number, (x - SPOT_HALF, y - SPOT_HALF, x + SPOT_HALF, y + SPOT_HALF)), "[CLIC]",
                  "ADD_ITEM %s %d 1" % (name, BY_NAME[name].row), "SPRITE_WARP %d - 0 0" % channel, "[END]"]
    lines += [zone(DOOR_ZONE, DOOR), "[CLIC]", "END_SCRIPT", "[END]"]
    lines += _safe.workshop_zone() + _safe.script_part(WORKSHOP)
    lines += ["[WARP] %s %s FLAT" % (DEATH, DEATH_PICTURE), "[ENTRY]", "WAIT %d" % DEATH_SECONDS, "MAIN_MENU",
              "[END]"]
    return "\n".join(lines) + "\n"


def make(out):
    folder = os.path.join(out, LEVEL)
    write_picture(os.path.join(folder, WORKSHOP_PICTURE), workshop_picture())
    write_picture(os.path.join(folder, DEATH_PICTURE), death_picture())
    _safe.write_pictures(folder)
    with open(os.path.join(folder, "Script.lst"), "a", encoding="latin-1", newline="\n") as f:
        f.write(script_part())
