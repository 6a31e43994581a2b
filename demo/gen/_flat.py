"""Placing warp sprites on a flat warp: the engine places them by angles from
the view, FOV degrees across the 640 pixels of the screen."""

# The view that the flat warps are entered with.
FOV = 90
SCREEN_W, SCREEN_H = 640, 480


def angles(x, y):
    """The yaw and pitch that place a warp sprite's centre at pixel (x, y)."""
    per_pixel = FOV / SCREEN_W
    return (x - SCREEN_W / 2) * per_pixel, (SCREEN_H / 2 - y) * per_pixel


def number(value):
    """value as the script reads it, exactly and without trailing zeros."""
    return ("%.6f" % value).rstrip("0").rstrip(".")


def at(x, y):
    """The yaw and pitch words of a warp sprite centred at pixel (x, y)."""
    yaw, pitch = angles(x, y)
    return "%s %s" % (number(yaw), number(pitch))


def zone(number_, box):
    """The line declaring a zone of a flat warp over box (x0, y0, x1, y1)."""
    return "[ZONE] %d %d %d %d %d" % ((number_,) + tuple(box))
