"""The item icons: 48 x 48 pictures with a clear background, one painter per
kind of item. Each painter takes an ImageDraw on a fresh clear picture and the
painter's own arguments; outlines are dark, as the cursors' are.

The inventory draws an icon centred in its cell (about 56 x 53 pixels) and
the cursor carries it while the item is held.
"""
import math

from PIL import Image, ImageDraw

SIZE = 48
OUTLINE = (20, 16, 12, 255)

WOOD = (150, 98, 52, 255)
WOOD_LIGHT = (196, 150, 96, 255)
IRON = (150, 156, 166, 255)
STEEL = (196, 202, 212, 255)
BRASS = (204, 168, 72, 255)
COPPER = (190, 110, 70, 255)
ROPE = (196, 164, 104, 255)
CLOTH = (202, 196, 180, 255)
SACKING = (160, 132, 88, 255)
AMBER = (214, 140, 40, 255)
WAX = (170, 30, 36, 255)
PAPER = (232, 226, 206, 255)
LEATHER = (120, 80, 46, 255)


def picture(paint, *args):
    """A 48 x 48 icon drawn by paint(draw, *args)."""
    icon = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    paint(ImageDraw.Draw(icon), *args)
    return icon


def _darker(colour, by=40):
    return tuple(max(0, c - by) for c in colour[:3]) + (255,)


def _lighter(colour, by=40):
    return tuple(min(255, c + by) for c in colour[:3]) + (255,)


def _stick(draw, colour=WOOD, x0=8, y0=42, x1=38, y1=10, width=6):
    """A wooden stick from (x0, y0) to (x1, y1), with a knot."""
    draw.line((x0, y0, x1, y1), fill=OUTLINE, width=width + 2)
    draw.line((x0, y0, x1, y1), fill=colour, width=width)
    kx, ky = x0 + (x1 - x0) * 0.45, y0 + (y1 - y0) * 0.45
    draw.ellipse((kx - 2, ky - 2, kx + 2, ky + 2), fill=_darker(colour, 50))


def axe(draw, lashed=False):
    _stick(draw, WOOD, 10, 44, 34, 10, 6)
    # The head, a wedge across the top of the handle.
    head = [(22, 6), (44, 4), (46, 20), (36, 22), (30, 16), (26, 18)]
    draw.polygon(head, fill=IRON, outline=OUTLINE)
    draw.line((44, 5, 46, 19), fill=STEEL, width=2)
    if lashed:
        # Turns of rope round head and handle, and a loose end.
        for x in (26, 30, 34):
            draw.line((x - 4, 12, x + 2, 26), fill=OUTLINE, width=5)
            draw.line((x - 4, 12, x + 2, 26), fill=ROPE, width=3)
        draw.line((24, 26, 18, 36), fill=OUTLINE, width=4)
        draw.line((24, 26, 18, 36), fill=ROPE, width=2)


def rope(draw):
    for r in (18, 14, 10, 6):
        draw.ellipse((24 - r, 26 - r * 0.7, 24 + r, 26 + r * 0.7), outline=OUTLINE, width=4)
        draw.ellipse((24 - r, 26 - r * 0.7, 24 + r, 26 + r * 0.7), outline=ROPE, width=2)
    draw.line((40, 28, 46, 44), fill=OUTLINE, width=4)
    draw.line((40, 28, 46, 44), fill=ROPE, width=2)


def oil_lamp(draw, metal=BRASS, flame=False, oil=False):
    """An oil lamp: a round body, a spout to the right, a ring handle to the left."""
    draw.ellipse((4, 22, 14, 36), outline=OUTLINE, width=3)
    draw.ellipse((4, 22, 14, 36), outline=metal, width=1)
    draw.polygon([(30, 26), (46, 22), (46, 28), (34, 36)], fill=metal, outline=OUTLINE)
    draw.ellipse((8, 20, 38, 42), fill=metal, outline=OUTLINE, width=2)
    draw.ellipse((14, 24, 26, 30), fill=_lighter(metal, 50))
    draw.rectangle((20, 16, 26, 21), fill=_darker(metal), outline=OUTLINE)
    if oil:
        draw.chord((10, 26, 36, 40), 20, 160, fill=(110, 80, 20, 255))
    if flame:
        _flame(draw, 44, 21, 1.0)


def _flame(draw, x, y, height, lean=0.0):
    """A flame standing on (x, y), height 1.0 about 14 pixels."""
    h = 14 * height
    outer = [(x - 5, y), (x - 4 + lean, y - h * 0.6), (x + lean * 2, y - h), (x + 4 + lean, y - h * 0.6),
             (x + 5, y)]
    draw.polygon(outer, fill=(240, 120, 30, 255), outline=(150, 50, 10, 255))
    inner = [(x - 2.5, y), (x - 2 + lean, y - h * 0.45), (x + lean, y - h * 0.7), (x + 2 + lean, y - h * 0.45),
             (x + 2.5, y)]
    draw.polygon(inner, fill=(255, 226, 110, 255))


def stick(draw, colour=WOOD):
    _stick(draw, colour, 8, 42, 40, 8, 7)


def rag(draw, colour=CLOTH, weave=False):
    """A crumpled piece of cloth with a frayed edge."""
    outline = [(6, 18), (14, 10), (26, 14), (38, 8), (44, 20), (40, 32), (44, 42), (28, 40), (16, 44), (8, 34)]
    draw.polygon(outline, fill=colour, outline=OUTLINE)
    draw.line((14, 22, 34, 18), fill=_darker(colour, 50), width=2)
    draw.line((12, 32, 36, 30), fill=_darker(colour, 50), width=2)
    if weave:
        for x in range(12, 40, 5):
            draw.line((x, 14, x - 4, 40), fill=_darker(colour, 30), width=1)
    for x in (18, 24, 30):
        draw.line((x, 41, x - 1, 46), fill=colour, width=1)


def bottle(draw, glass=(120, 70, 20, 255), fill_to=0.5, label=PAPER):
    """A bottle with a neck, a cork, a label and liquid up to fill_to of its body."""
    draw.rectangle((20, 2, 28, 8), fill=(170, 120, 70, 255), outline=OUTLINE)
    draw.rectangle((19, 8, 29, 18), fill=glass, outline=OUTLINE)
    draw.rounded_rectangle((12, 16, 36, 46), 6, fill=glass, outline=OUTLINE, width=2)
    top = 44 - int(26 * fill_to)
    draw.rectangle((14, top, 34, 44), fill=AMBER)
    draw.rectangle((15, 26, 33, 36), fill=label, outline=OUTLINE)
    draw.line((18, 30, 30, 30), fill=OUTLINE, width=1)
    draw.line((30, 18, 30, 42), fill=_lighter(glass, 70), width=2)


def flask(draw):
    """A flat flask of lamp spirit, blue glass."""
    glass = (60, 100, 170, 255)
    draw.rectangle((20, 4, 28, 10), fill=(170, 120, 70, 255), outline=OUTLINE)
    draw.rectangle((19, 10, 29, 16), fill=glass, outline=OUTLINE)
    draw.ellipse((8, 14, 40, 46), fill=glass, outline=OUTLINE, width=2)
    draw.chord((10, 16, 38, 44), 10, 170, fill=(130, 170, 230, 255))
    draw.text((18, 24), "S", fill=PAPER)


def matches(draw):
    draw.rectangle((6, 22, 42, 42), fill=(180, 40, 40, 255), outline=OUTLINE, width=2)
    draw.rectangle((10, 26, 38, 38), fill=(230, 200, 90, 255))
    for x, lean in ((16, -4), (22, 0), (28, 3)):
        draw.line((x, 24, x + lean, 8), fill=OUTLINE, width=3)
        draw.line((x, 24, x + lean, 8), fill=WOOD_LIGHT, width=1)
        draw.ellipse((x + lean - 2, 5, x + lean + 2, 10), fill=(200, 50, 40, 255), outline=OUTLINE)


def torch(draw, stick_colour=WOOD, soaked=False, flame_step=None):
    """A stick with a rag wound round its top; soaked in whisky; lit when
    flame_step (0..11) is given, the flame flickering from step to step."""
    _stick(draw, stick_colour, 12, 46, 28, 20, 6)
    wrap = (120, 92, 52, 255) if soaked else CLOTH
    draw.ellipse((21, 11, 37, 27), fill=wrap, outline=OUTLINE, width=2)
    for a in (-1, 1):
        draw.line((25 + 3 * a, 13, 33 + 3 * a, 25), fill=_darker(wrap, 50), width=2)
    if soaked and flame_step is None:
        draw.ellipse((26, 28, 31, 34), fill=AMBER, outline=OUTLINE)
    if flame_step is not None:
        phase = 2 * math.pi * flame_step / 12
        _flame(draw, 29, 15, 1.0 + 0.18 * math.sin(phase), 2.0 * math.sin(phase * 2))


def lantern(draw, hot=False):
    """A storm lantern: a ring on top, a glass between two caps, a base."""
    metal = (90, 96, 104, 255)
    draw.arc((16, 0, 32, 14), 180, 360, fill=OUTLINE, width=3)
    draw.rectangle((14, 8, 34, 14), fill=metal, outline=OUTLINE)
    glass = (255, 170, 60, 255) if hot else (176, 200, 206, 160)
    draw.rounded_rectangle((12, 14, 36, 36), 6, fill=glass, outline=OUTLINE, width=2)
    for x in (18, 30):
        draw.line((x, 14, x, 36), fill=metal, width=2)
    if hot:
        _flame(draw, 24, 32, 1.1)
        draw.ellipse((2, 4, 46, 44), outline=(255, 190, 80, 110), width=2)
    draw.rectangle((10, 36, 38, 44), fill=metal, outline=OUTLINE)


def gear(draw, teeth, radius):
    cx = cy = 24
    points = []
    for i in range(teeth * 2):
        angle = math.pi * i / teeth
        r = radius if i % 2 == 0 else radius - 4
        for da in (-0.5, 0.5):
            a = angle + da * math.pi / teeth * 0.8
            points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    draw.polygon(points, fill=BRASS, outline=OUTLINE)
    hole = max(3, radius // 4)
    draw.ellipse((cx - hole, cy - hole, cx + hole, cy + hole), fill=(0, 0, 0, 0), outline=OUTLINE, width=2)


def hammer(draw):
    _stick(draw, WOOD, 10, 44, 30, 14, 6)
    draw.polygon([(18, 4), (42, 16), (38, 24), (14, 12)], fill=IRON, outline=OUTLINE)


def key(draw, tag):
    draw.ellipse((4, 14, 20, 30), outline=OUTLINE, width=5)
    draw.ellipse((4, 14, 20, 30), outline=IRON, width=3)
    draw.rectangle((19, 20, 42, 24), fill=IRON, outline=OUTLINE)
    draw.rectangle((34, 24, 37, 30), fill=IRON, outline=OUTLINE)
    draw.rectangle((39, 24, 42, 32), fill=IRON, outline=OUTLINE)
    draw.rectangle((20, 30, 34, 42), fill=PAPER, outline=OUTLINE)
    draw.text((21, 31), tag, fill=OUTLINE)


def newspaper(draw):
    draw.polygon([(6, 10), (40, 6), (44, 38), (10, 42)], fill=PAPER, outline=OUTLINE)
    draw.rectangle((12, 12, 36, 18), fill=(60, 60, 60, 255))
    for y in range(22, 38, 4):
        draw.line((13, y, 38, y - 2), fill=(120, 120, 120, 255), width=1)


def screw(draw):
    draw.ellipse((14, 4, 34, 12), fill=STEEL, outline=OUTLINE)
    draw.line((18, 8, 30, 8), fill=OUTLINE, width=2)
    draw.polygon([(20, 10), (28, 10), (25, 44), (23, 44)], fill=IRON, outline=OUTLINE)
    for y in range(14, 40, 4):
        draw.line((20, y, 28, y + 2), fill=OUTLINE, width=1)


def seal(draw, numeral):
    draw.ellipse((4, 4, 44, 44), fill=WAX, outline=OUTLINE, width=2)
    draw.ellipse((10, 10, 38, 38), outline=_lighter(WAX, 60), width=2)
    draw.text((24, 24), numeral, fill=PAPER, anchor="mm")


def tiepin(draw):
    draw.line((8, 40, 36, 12), fill=OUTLINE, width=4)
    draw.line((8, 40, 36, 12), fill=STEEL, width=2)
    # A raven's head at the top.
    draw.ellipse((30, 4, 44, 18), fill=(50, 50, 60, 255), outline=OUTLINE)
    draw.polygon([(42, 10), (47, 12), (42, 14)], fill=BRASS, outline=OUTLINE)
    draw.ellipse((36, 8, 38, 10), fill=STEEL)


def bandage(draw):
    draw.ellipse((6, 10, 34, 40), fill=(244, 244, 236, 255), outline=OUTLINE, width=2)
    draw.ellipse((14, 18, 26, 32), fill=(210, 206, 196, 255), outline=OUTLINE)
    draw.polygon([(28, 30), (44, 36), (42, 44), (24, 38)], fill=(244, 244, 236, 255), outline=OUTLINE)


def package(draw):
    draw.rectangle((6, 14, 42, 42), fill=(176, 136, 86, 255), outline=OUTLINE, width=2)
    draw.rectangle((21, 14, 27, 42), fill=(190, 30, 40, 255))
    draw.rectangle((6, 25, 42, 31), fill=(190, 30, 40, 255))
    ribbon(draw, small=True)


def ribbon(draw, small=False):
    red = (190, 30, 40, 255)
    if small:
        draw.ellipse((14, 6, 24, 16), fill=red, outline=OUTLINE)
        draw.ellipse((24, 6, 34, 16), fill=red, outline=OUTLINE)
        return
    draw.ellipse((6, 10, 24, 26), fill=red, outline=OUTLINE, width=2)
    draw.ellipse((24, 10, 42, 26), fill=red, outline=OUTLINE, width=2)
    draw.polygon([(22, 20), (26, 20), (34, 44), (28, 44), (24, 30), (20, 44), (14, 44)], fill=red, outline=OUTLINE)
    draw.ellipse((20, 14, 28, 22), fill=_darker(red), outline=OUTLINE)


# The corner of the icon at which each quarter's disc has its centre.
MOSAIC_CENTRES = [(44, 44), (4, 44), (4, 4), (44, 4)]


def mosaic(draw, quarter):
    """A quarter of a round mosaic: quarter 0..3 from the top left, clockwise."""
    colours = [(60, 120, 170, 255), (190, 150, 60, 255), (170, 60, 60, 255), (70, 140, 90, 255)]
    cx, cy = MOSAIC_CENTRES[quarter]
    start = 180 + 90 * quarter
    draw.pieslice((cx - 40, cy - 40, cx + 40, cy + 40), start, start + 90, fill=colours[quarter], outline=OUTLINE,
                  width=2)
    for i in range(1, 4):
        a = math.radians(start + 22.5 * i)
        x, y = cx + 26 * math.cos(a), cy + 26 * math.sin(a)
        draw.rectangle((x - 2, y - 2, x + 2, y + 2), fill=PAPER)


def bag(draw):
    draw.arc((12, 2, 36, 26), 180, 360, fill=OUTLINE, width=3)
    draw.rounded_rectangle((6, 14, 42, 44), 7, fill=LEATHER, outline=OUTLINE, width=2)
    draw.rounded_rectangle((6, 14, 42, 28), 7, fill=_darker(LEATHER, 24), outline=OUTLINE, width=2)
    draw.rectangle((20, 24, 28, 32), outline=BRASS, width=2)


def note(draw):
    draw.polygon([(8, 8), (40, 8), (40, 40), (8, 40)], fill=PAPER, outline=OUTLINE)
    for y in range(14, 34, 5):
        draw.line((12, y, 36, y), fill=(90, 90, 110, 255), width=1)
    draw.ellipse((30, 32, 42, 44), fill=WAX, outline=OUTLINE)


def embroidered_cloth(draw):
    cloth = (110, 40, 60, 255)
    draw.polygon([(4, 8), (44, 6), (42, 42), (6, 44)], fill=cloth, outline=OUTLINE)
    draw.line((4, 8, 44, 6), fill=BRASS, width=2)
    draw.ellipse((16, 16, 32, 32), outline=BRASS, width=2)
    draw.line((24, 12, 24, 36), fill=BRASS, width=2)


def baton(draw):
    _stick(draw, WOOD_LIGHT, 8, 42, 40, 10, 6)
    for t in (0.25, 0.4, 0.55):
        x, y = 8 + 32 * t, 42 - 32 * t
        draw.line((x - 4, y - 4, x + 4, y + 4), fill=CLOTH, width=3)
