"""Drawing of the save and load menus, which share one layout: six slots, each
a box over the thumbnail of the save it holds, a close button between the
lower slots and the Back button at the bottom right.

A save mixes the background's box area into its thumbnail by brightness: the
thumbnail stays where the background is near black and gives way to it where
it is bright. So each box area of the background is a black well whose rim
brightens into the mat that the box's frame then covers.
"""
from PIL import Image, ImageDraw

from _draw import CLEAR, DOWN, FACES, INK, NORMAL, SCREEN, SERIF_BOLD, dusk, font, lettering, mix

# The slots' centres as the game places them, and their size: the thumbnail's
# 135 x 120, the box's twice the slot's half size.
CENTRES = [(222, 85), (418, 85), (224, 237), (420, 238), (220, 395), (417, 398)]
THUMBNAIL = (135, 120)
BOX = (134, 120)
CLOSE_SIZE = (40, 40)
HEADING = "Saved Games"
# The title stands left of the slots, clear of them and of the Back button.
TITLE_CENTRE = (78, 90)

MAT = (226, 214, 180)
# Pixels from a box area's edge over which the well brightens into the mat.
RIM = 8
FRAME = 5


def box_area(centre):
    """The box area's corner, as a save takes it from the background."""
    x, y = centre
    return x - BOX[0] // 2, y - THUMBNAIL[1] // 2


def box_areas_extent():
    """The width and height from the picture's corner that hold every box area."""
    return (max(box_area(c)[0] + THUMBNAIL[0] for c in CENTRES), max(box_area(c)[1] + THUMBNAIL[1] for c in CENTRES))


def well(width, height):
    """Black in the middle, rising to the mat over the RIM pixels at the edges."""
    picture = Image.new("RGBA", (width, height), (0, 0, 0, 255))
    draw = ImageDraw.Draw(picture)
    for step in range(RIM):
        t = 1 - step / RIM
        draw.rectangle((step, step, width - 1 - step, height - 1 - step), outline=mix((0, 0, 0), MAT, t))
    return picture


def background(heading):
    """The menus' background, "LoadMenuClear", which is also their warp's picture."""
    picture = dusk(*SCREEN).convert("RGBA")
    for centre in CENTRES:
        picture.paste(well(*THUMBNAIL), box_area(centre))
    draw = ImageDraw.Draw(picture)
    lettering(draw, TITLE_CENTRE, heading.replace(" ", "\n"), font(SERIF_BOLD, 30), INK)
    return picture


def box_frame():
    """The box over a slot's thumbnail: a gilt frame with a clear middle."""
    face, rim, _ink = FACES[NORMAL]
    picture = Image.new("RGBA", BOX, CLEAR)
    draw = ImageDraw.Draw(picture)
    width, height = BOX
    draw.rounded_rectangle((0, 0, width - 1, height - 1), 2, outline=rim, width=FRAME)
    draw.rounded_rectangle((FRAME, FRAME, width - 1 - FRAME, height - 1 - FRAME), 3, outline=face, width=1)
    for x, y in ((2, 2), (width - 7, 2), (2, height - 7), (width - 7, height - 7)):
        draw.ellipse((x, y, x + 4, y + 4), fill=mix(rim, (255, 255, 255), 0.4))
    return picture


def empty_slot():
    """What an empty slot shows under its box: a dark panel saying so."""
    picture = Image.new("RGBA", THUMBNAIL, (20, 22, 34, 255))
    draw = ImageDraw.Draw(picture)
    for x in range(-THUMBNAIL[1], THUMBNAIL[0], 12):
        draw.line((x, THUMBNAIL[1], x + THUMBNAIL[1], 0), fill=(28, 30, 46, 255), width=1)
    lettering(draw, (THUMBNAIL[0] // 2, THUMBNAIL[1] // 2), "Empty", font(SERIF_BOLD, 16), mix(INK, (0, 0, 0), 0.3))
    return picture


def close_button(state):
    """The close button, a round tablet with a cross; pressed, the cross sits a pixel lower."""
    face, rim, ink = FACES[state]
    picture = Image.new("RGBA", CLOSE_SIZE, CLEAR)
    draw = ImageDraw.Draw(picture)
    width, height = CLOSE_SIZE
    draw.ellipse((0, 0, width - 1, height - 1), fill=face, outline=rim, width=2)
    s = 1 if state == DOWN else 0
    for a, b in (((12, 12), (27, 27)), ((27, 12), (12, 27))):
        draw.line((a[0], a[1] + s, b[0], b[1] + s), fill=ink, width=4)
    return picture
