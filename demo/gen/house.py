"""Level 1's panoramas: Orlaine's house (area a), its garden (b) and its
cellar (c), the dark of the unlit cellar and the night outside at the end.
Each warp's picture "<warp>.vr" is a run-length cylinder panorama, and its
zones go to "<warp>.tst" under the same name, as the disc's file list has
them. Level1/Script.lst gives the zones their click blocks and places the
things to pick up at the angles that ROOMS' spots give (checked here).

Zone numbers: 100 + 20 k for the k-th warp of WARPS, so each warp's own
zones stand together; see Script.lst for what each does.
"""
import math
import os
import re

from _media import write_picture, write_zones
from _rooms import EAST, NORTH, SOUTH, WEST, Room

LEVEL = "Level1"
# A letter read is held up before the eyes: its sprite shows at this yaw in
# the view that its click sets, and a click on it (this far around) puts it down.
LETTER_YAW = 0
LETTER_HALF = (15, 20)
SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", LEVEL, "Script.lst")

# Colours.
WOOD, WOOD_DARK = (110, 74, 44), (70, 46, 28)
FLOORBOARDS = (104, 72, 46)
PLASTER = (206, 196, 176)
STONE, STONE_DARK = (92, 88, 80), (58, 54, 50)
HEDGE, GRASS = (52, 96, 50), (84, 128, 62)
DAY_SKY, NIGHT_SKY = (150, 190, 226), (14, 18, 44)
BRASS = (204, 168, 72)
IRON = (60, 62, 70)
PAPER = (232, 226, 206)
RUG = (120, 40, 36)
TRIM = (84, 56, 34)
BOOKS = [(120, 40, 40), (50, 70, 110), (60, 90, 50), (130, 100, 50)]
GLASS_NIGHT = (40, 52, 90)


def hall():
    room = Room(6, 6, 3.2, (168, 142, 108), FLOORBOARDS, PLASTER, eye=(3, 2.4), trim=TRIM)
    room.floor_patch(1.8, 3.0, 4.2, 5.0, RUG)
    room.door(NORTH, 3.0, zone=101)                              # to the corridor
    room.door(EAST, 3.0, zone=102)                               # to the study
    room.door(SOUTH, 3.0, zone=103, width=1.8, height=2.5, colour=(80, 50, 30))   # the front door, locked
    room.panel(WEST, 2.2, 3.8, 1.0, 2.3, (170, 190, 200), border=(150, 120, 60))  # a mirror
    room.box(3.9, 5.4, 0, 4.9, 5.9, 0.8, WOOD)                   # the side table
    room.box(0.2, 0.4, 0, 0.5, 0.7, 1.9, WOOD_DARK)              # the coat stand
    room.spot(104, (4.4, 5.65, 0.86))                            # I_NEWSPAPER
    return room


def corridor():
    room = Room(2.4, 8, 3.0, (150, 128, 100), FLOORBOARDS, PLASTER, eye=(1.2, 1.4), trim=TRIM)
    room.floor_patch(0.6, 2.2, 1.8, 7.5, (90, 60, 50))
    room.door(WEST, 3.5, zone=121)                               # to the drawing room
    room.door(EAST, 4.5, zone=122)                               # to the kitchen
    room.door(NORTH, 1.2, zone=123)                              # to the cellar landing
    room.door(SOUTH, 1.2, zone=124)                              # back to the hall
    room.panel(WEST, 6.0, 7.0, 1.3, 2.1, (70, 100, 80), border=(150, 120, 60))
    return room


def study():
    room = Room(5, 5, 3.0, (86, 108, 88), FLOORBOARDS, PLASTER, eye=(2.5, 1.8), trim=TRIM)
    room.door(WEST, 1.8, zone=141)                               # back to the hall
    room.box(1.4, 3.9, 0, 3.6, 4.7, 0.78, WOOD)                  # the desk
    room.box(1.6, 4.75, 0, 3.4, 4.95, 1.6, WOOD_DARK)            # its top shelf
    # Orlaine's portrait on the east wall, hanging crooked over the safe.
    room.panel(EAST, 1.6, 2.8, 1.2, 2.6, (150, 110, 90), zone=143, border=BRASS,
               inner=[(0.35, 0.85, 0.55, 1.05, (230, 200, 170)), (0.25, 0.95, 0.1, 0.55, (60, 40, 70))])
    room.box(1.2, 0.1, 0, 3.8, 0.5, 2.2, (96, 60, 40))           # the bookcase, and its rows of books
    for n, z in enumerate((0.25, 0.75, 1.25, 1.75)):
        for m, (x0, x1) in enumerate(((1.3, 2.1), (2.15, 2.85), (2.9, 3.7))):
            room.box(x0, 0.5, z, x1, 0.52, z + 0.36, BOOKS[(n + m) % len(BOOKS)], on=True)
    room.window(NORTH, 0.8, outside=DAY_SKY)
    room.box(1.9, 4.1, 0.78, 2.5, 4.5, 0.8, PAPER, top=PAPER)        # the letter on the desk
    room.spot(142, (2.2, 4.3, 0.8), sprite=False)
    room.spot(144, (3.1, 4.2, 0.8))                              # I_TIEPIN
    room.area(145, LETTER_YAW - LETTER_HALF[0], LETTER_HALF[1], LETTER_YAW + LETTER_HALF[0], -LETTER_HALF[1])
    return room


def drawing_room():
    room = Room(7, 5, 3.2, (140, 92, 80), FLOORBOARDS, PLASTER, eye=(3.5, 2.2), trim=TRIM)
    room.floor_patch(1.5, 2.8, 5.5, 4.2, (60, 70, 110))
    room.door(EAST, 2.8, zone=161)                               # back to the corridor
    room.door(NORTH, 5.9, zone=162)                              # to the library
    room.box(2.4, 4.5, 0, 4.6, 5.0, 1.3, (150, 140, 130))        # the fireplace
    room.box(2.9, 4.49, 0.1, 4.1, 4.5, 0.9, (24, 18, 16), top=(24, 18, 16))  # its hearth
    room.box(0.1, 1.2, 0, 0.6, 3.0, 1.1, WOOD)                   # the cabinet
    room.window(SOUTH, 3.5, outside=DAY_SKY, width=1.6)
    room.box(4.8, 1.6, 0, 5.6, 2.4, 0.5, (90, 110, 60))          # an armchair
    room.spot(163, (0.35, 2.1, 1.16))                            # WINE_BOTTLWISK
    room.spot(164, (1.2, 4.5, 1.35))                             # I_SEAL5 on the mantel's end
    return room


def kitchen():
    room = Room(5, 5, 3.0, (178, 168, 136), (150, 140, 120), PLASTER, eye=(2.5, 2.2), trim=TRIM)
    room.door(WEST, 2.5, zone=181)                               # back to the corridor
    room.door(EAST, 2.5, zone=182, colour=(80, 96, 70))          # to the garden, locked
    room.door(SOUTH, 1.2, zone=183)                              # to the pantry
    room.box(1.7, 4.2, 0, 3.3, 4.9, 0.9, IRON, zone=184)         # the stove
    room.box(2.3, 4.6, 0.9, 2.6, 4.9, 3.0, (50, 50, 56))         # its pipe
    room.box(0.8, 3.4, 0, 1.8, 4.2, 0.8, WOOD)                   # the table
    room.window(NORTH, 4.2, outside=DAY_SKY, width=0.9)
    room.spot(185, (1.3, 3.8, 0.86))                             # I_LAMP on the table
    room.spot(186, (3.0, 4.5, 0.96))                             # W_MATCHES on the stove
    return room


def landing():
    room = Room(3, 4, 3.0, (116, 104, 92), STONE_DARK, PLASTER, eye=(1.5, 1.5), trim=TRIM)
    room.door(NORTH, 1.5, zone=201, width=1.3, height=2.2, colour=(60, 46, 36))   # the cellar door
    room.door(SOUTH, 1.5, zone=202)                              # back to the corridor
    room.door(EAST, 2.5, zone=203)                               # to the washroom
    room.box(0.1, 2.4, 0, 0.5, 3.4, 1.0, WOOD_DARK)              # a chest
    return room


def library():
    room = Room(5, 6, 3.4, (100, 80, 60), FLOORBOARDS, PLASTER, eye=(2.5, 1.8), trim=TRIM)
    room.door(SOUTH, 2.5, zone=221)                              # back to the drawing room
    for x0 in (0.3, 1.9, 3.5):
        room.box(x0, 5.6, 0, x0 + 1.3, 5.95, 2.6, (120, 80, 50))  # the bookshelves
        for shelf in (0.6, 1.2, 1.8, 2.4):
            room.box(x0 + 0.05, 5.58, shelf - 0.4, x0 + 1.25, 5.6, shelf - 0.05,
                     (60 + int(x0 * 30), 50, 70), top=(60 + int(x0 * 30), 50, 70))
    room.box(1.8, 3.6, 0, 3.2, 4.4, 0.75, WOOD)                  # the reading table
    room.box(1.9, 3.8, 0.75, 2.5, 4.2, 0.77, PAPER, top=PAPER)       # the second letter
    room.spot(222, (2.2, 4.0, 0.8), sprite=False)
    room.spot(223, (2.9, 4.0, 0.8))                              # I_GEAR1
    room.area(225, LETTER_YAW - LETTER_HALF[0], LETTER_HALF[1], LETTER_YAW + LETTER_HALF[0], -LETTER_HALF[1])
    return room


def pantry():
    room = Room(3, 3, 2.8, (170, 160, 130), (130, 120, 100), PLASTER, eye=(1.5, 0.9), trim=TRIM)
    room.door(SOUTH, 1.5, zone=241)                              # back to the kitchen
    room.box(0.2, 2.4, 0, 2.8, 2.9, 1.8, WOOD, top=WOOD)         # the shelves
    room.box(0.2, 2.35, 0.9, 2.8, 2.9, 0.95, WOOD_DARK)
    room.box(0.4, 2.5, 0, 0.9, 2.9, 0.5, (140, 110, 70))         # a sack
    room.spot(242, (0.9, 2.6, 0.98))                             # WINE_STICK
    room.spot(243, (2.1, 2.6, 0.98))                             # I_HAMMER
    room.spot(244, (1.5, 2.6, 0.98))                             # I_LINEN
    return room


def washroom():
    room = Room(3, 3, 2.8, (150, 184, 190), (200, 200, 196), PLASTER, eye=(1.4, 1.5), trim=(236, 236, 230))
    room.door(WEST, 1.5, zone=261)                               # back to the landing
    room.box(1.0, 2.4, 0, 2.0, 2.95, 0.85, (230, 230, 226))      # the basin
    room.panel(NORTH, 1.1, 1.9, 1.2, 1.9, (180, 200, 210), border=(150, 120, 60))
    room.box(2.3, 2.5, 1.2, 2.95, 2.95, 1.25, WOOD_DARK)         # a shelf
    room.spot(262, (2.6, 2.7, 1.3))                              # I_LAMP1
    return room


def garden(eye):
    """The walled garden behind the house: the house's back along the south,
    hedges round the rest; the well, the shed and the pavilion stand in it."""
    room = Room(16, 14, 2.0, HEDGE, GRASS, sky=DAY_SKY, eye=eye)
    room.floor_patch(7.4, 11.0, 8.6, 12.2, (170, 160, 140))       # the pavilion's step
    room.box(0, 0.01, 0, 16, 0.3, 6.0, (176, 150, 120))          # the house's back
    room.box(7.4, 0.3, 0, 8.6, 0.34, 2.2, (80, 96, 70), zone="door", on=True)   # the kitchen door
    for x in (3, 5, 11, 13):
        room.box(x - 0.5, 0.3, 3.2, x + 0.5, 0.33, 4.6, (60, 80, 110), on=True)
    room.box(3.4, 7.2, 0, 4.6, 8.4, 0.9, STONE, zone="well")     # the well
    room.box(3.9, 7.7, 0.9, 4.1, 7.9, 2.0, WOOD_DARK)            # its post
    room.box(11, 10.5, 0, 15, 13.5, 2.4, (130, 96, 60), zone="shed")   # the shed
    room.box(12.4, 10.46, 1.0, 13.6, 10.5, 1.8, (150, 190, 210), zone="window", on=True)  # its window
    room.box(6, 12.2, 0, 10, 13.6, 0.5, STONE, zone="pavilion")  # the pavilion's floor
    for x in (6.2, 9.6):
        room.box(x, 12.4, 0.5, x + 0.2, 12.6, 2.6, (220, 220, 210))
    room.box(5.8, 12.2, 2.6, 10.2, 13.6, 2.9, (160, 60, 50))     # its roof
    room.box(7.0, 12.6, 0.5, 9.0, 13.0, 0.95, (150, 140, 130), zone="bench")   # its stone bench
    for centre in ((1.5, 12, 3.2), (14.5, 3, 3.0), (1.5, 3.5, 2.8)):
        room.box(centre[0] - 0.15, centre[1] - 0.15, 0, centre[0] + 0.15, centre[1] + 0.15, centre[2] - 0.8, WOOD_DARK)
        room.disc(centre, 1.1, (40, 110, 50))
    return room


GARDEN_ZONES = {
    # warp: {thing: zone}
    "warpba.vr": {"door": 301, "well": 302, "shed": 303, "pavilion": 304},
    "warpbb.vr": {"door": 321, "well": 322, "shed": 323},
    "warpbc.vr": {"window": 341, "door": 342},
    "warpbd.vr": {"bench": 361, "door": 362},
}


def numbered(room, zones):
    """The room, each thing that carries a zone's name given the number that the
    warp's table has for it (a name the table lacks: no zone)."""
    for thing in room.standing + room.fronts + room.on_walls:
        thing.zone = zones.get(thing.zone) if isinstance(thing.zone, str) else thing.zone
    return room


def garden_warp(name, eye):
    return numbered(garden(eye), GARDEN_ZONES[name])


def terrace():
    return garden_warp("warpba.vr", (8, 2.5))


def well():
    room = garden_warp("warpbb.vr", (4, 6.0))
    room.spot(324, (4.0, 7.25, 1.0))                             # I_KEY_CE on the well's rim
    return room


def shed():
    room = garden_warp("warpbc.vr", (12.2, 8.6))
    room.spot(343, (12.7, 10.45, 1.35))                          # I_HAMMER in the broken window
    room.spot(344, (13.3, 10.45, 1.35))                          # I_GEAR2 beside it
    return room


def pavilion():
    room = garden_warp("warpbd.vr", (8, 10.2))
    room.spot(363, (7.5, 12.8, 1.0))                             # I_GEAR3 on the bench
    room.spot(364, (8.5, 12.8, 1.0))                             # I_SEAL2 on the bench
    return room


def cellar(eye):
    """The vaulted cellar under the house: the stair down at its south-west
    corner, wine racks and barrels east, the stand north and the crypt."""
    room = Room(10, 8, 2.6, STONE, STONE_DARK, (70, 66, 60), eye=eye)
    room.box(0.1, 0.1, 0, 1.2, 1.0, 2.4, (80, 70, 60), zone="stair")     # the stair up
    # Two racks and two barrels, each pair one zone: the first of each takes it.
    for n, y in enumerate((1.5, 3.0)):
        room.box(9.0, y, 0, 9.9, y + 1.2, 2.0, (90, 60, 40), zone=None if n else "racks")
    for n, x in enumerate((6.2, 7.2)):
        room.box(x, 0.3, 0, x + 0.8, 1.1, 1.0, (120, 80, 44), zone=None if n else "barrels")
    room.box(1.5, 6.8, 0, 3.5, 7.6, 1.1, IRON, zone="stand")             # the stand
    room.box(6.5, 6.4, 0, 8.5, 7.6, 0.9, (150, 146, 136), zone="sarcophagus")
    room.panel(EAST, 1.0, 2.2, 0, 2.2, (30, 26, 24), zone="arch", border=STONE_DARK)  # the arch to the crypt
    return room


CELLAR_ZONES = {
    "warpca.vr": {"stair": 401, "racks": 402, "stand": 403, "sarcophagus": 404},
    "warpcb.vr": {"barrels": 421, "arch": 422, "stair": 423},
    "warpcc.vr": {"stand": 441, "stair": 442},
    "warpcd.vr": {"sarcophagus": 461, "racks": 462},
}


def cellar_warp(name, eye):
    return numbered(cellar(eye), CELLAR_ZONES[name])


def cellar_foot():
    return cellar_warp("warpca.vr", (1.8, 1.8))


def wine_cellar():
    room = cellar_warp("warpcb.vr", (7.6, 2.6))
    room.spot(424, (6.6, 0.7, 1.05))                             # I_SEAL3 on a barrel
    return room


def stand_corner():
    return cellar_warp("warpcc.vr", (2.5, 5.2))


def crypt():
    room = cellar_warp("warpcd.vr", (7.5, 4.6))
    room.spot(463, (7.1, 7.0, 0.95))                             # I_SEAL4 in the open sarcophagus
    return room


def tunnel():
    room = Room(2, 10, 2.2, (76, 70, 62), (50, 46, 40), (60, 56, 50), eye=(1, 1.2))
    room.box(0.6, 9.5, 0, 1.4, 9.9, 2.2, WOOD, zone=482)         # the ladder up
    for z in (0.4, 0.8, 1.2, 1.6, 2.0):
        room.box(0.6, 9.45, z, 1.4, 9.5, z + 0.06, WOOD_DARK)
    room.panel(SOUTH, 0.5, 1.5, 0, 1.8, (24, 20, 18), zone=481)  # the steps back up into the crypt
    return room


def night():
    """Outside at night, on the road in front of the house."""
    room = Room(30, 30, 1.2, (30, 40, 36), (40, 50, 40), sky=NIGHT_SKY, eye=(15, 10))
    room.disc((28, 14, 9), 1.4, (226, 220, 190))                 # the moon
    room.box(9, 16, 0, 21, 22, 8, (50, 44, 52))                  # the house
    for x in (11, 14, 17, 20):
        room.box(x - 0.5, 15.96, 4.5, x + 0.3, 16, 5.8, (220, 190, 90), on=True)
    room.floor_patch(14, 11, 16, 16, (90, 84, 70))                # the road to the house
    # The carriage waiting: its body on two wheels, its roof, its lamp.
    room.box(15.6, 5.0, 0.4, 17.2, 7.0, 1.7, (96, 40, 30), zone=701)
    room.box(15.5, 4.9, 1.7, 17.3, 7.1, 1.85, (40, 26, 22))
    for y in (5.3, 6.7):
        room.disc((15.55, y, 0.45), 0.45, (30, 24, 20), sides=10)
    room.disc((15.5, 5.0, 1.5), 0.1, (250, 220, 120), sides=6)
    room.box(11.6, 6.0, 0, 15.0, 7.0, 0.5, (80, 80, 84))         # a low wall, where the seals are laid
    for n in range(14):
        # Stars: a few bright points over the southern sky.
        yaw = math.radians(120 + n * 9.7)
        height = 9 + (n * 7) % 6
        room.disc((15 + 28 * math.sin(yaw), 10 + 28 * math.cos(yaw), height), 0.12 + 0.04 * (n % 3), (230, 230, 200),
                  sides=6)
    room.box(19.0, 6.5, 0, 19.2, 6.7, 1.8, WOOD_DARK)            # the signpost to the village
    room.box(18.6, 6.45, 1.3, 19.8, 6.5, 1.6, (200, 190, 160), zone=703, on=True)
    return room


def darkness():
    """The cellar without light: black, but for the grey of the stair up."""
    room = Room(6, 6, 2.6, (6, 6, 8), (4, 4, 6), (5, 5, 7), eye=(3, 3))
    room.panel(SOUTH, 2.4, 3.6, 0, 2.2, (44, 44, 50))
    return room


# Each warp with a zone file: its painter, in zone-number order.
WARPS = [
    ("warpaa.vr", hall), ("warpAB.vr", corridor), ("warpac.vr", study), ("warpAD.vr", drawing_room),
    ("warpAE.vr", kitchen), ("warpAF.vr", landing), ("warpag.vr", library), ("warpah.vr", pantry),
    ("warpai.vr", washroom),
    ("warpba.vr", terrace), ("warpbb.vr", well), ("warpbc.vr", shed), ("warpbd.vr", pavilion),
    ("warpca.vr", cellar_foot), ("warpcb.vr", wine_cellar), ("warpcc.vr", stand_corner), ("warpcd.vr", crypt),
    ("warpce.vr", tunnel),
    ("final.vr", night),
]
DARK_WARP = "warp_black.vr"


def zone_stem(warp):
    """The zone file of a warp: the file list writes them in small letters."""
    return warp[:-len(".vr")].lower()


def check_spots(rooms):
    """Every spot's sprite in the script stands at the spot's angles."""
    with open(SCRIPT, encoding="latin-1") as f:
        script = f.read()
    placed = {}
    for name, yaw, pitch in re.findall(r"^SPRITE_WARP \d+ (\S+) (\S+) (\S+)", script, re.M):
        if re.match(r"-?[\d.]+$", yaw) and re.match(r"-?[\d.]+$", pitch):
            placed.setdefault(name, set()).add((float(yaw), float(pitch)))
    wanted = set((yaw, pitch) for room in rooms for _zone, yaw, pitch, sprite in room.spots if sprite)
    missing = [spot for spot in wanted if not any(tuple(spot) in at for at in placed.values())]
    assert not missing, "Script.lst places no sprite at the spots %s" % missing


def make(out):
    folder = os.path.join(out, LEVEL)
    rooms = []
    for warp, painter in WARPS:
        room = painter()
        rooms.append(room)
        write_picture(os.path.join(folder, warp), room.picture(), compressed=True)
        write_zones(os.path.join(folder, zone_stem(warp) + ".tst"), room.zone_areas(),
                    "Zones of %s: yaw and pitch in degrees, drawn by demo/gen/house.py." % warp)
    write_picture(os.path.join(folder, DARK_WARP), darkness().picture(), compressed=True)
    check_spots(rooms)


def describe():
    """Each warp's zones and spots, for writing the script and the walkthrough."""
    for warp, painter in WARPS:
        room = painter()
        print(warp)
        for zone in room.zone_areas():
            n, y1, p1, y2, p2 = zone
            span = (y2 - y1) % 360
            print("  zone %d yaw %.1f..%.1f (centre %.1f) pitch %.1f..%.1f (centre %.1f)" %
                  (n, y1, y2, (y1 + span / 2) % 360, p2, p1, (p1 + p2) / 2))


if __name__ == "__main__":
    describe()
