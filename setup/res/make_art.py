#!/usr/bin/env python3
"""Draws the setup program's picture (bitmap 113) and icon (117).

usage: make_art.py OUT_FOLDER   writes qvsetup.bmp and qvsetup.ico there
"""
import os
import struct
import sys


def _colour(x, y, width, height):
    """A dusk gradient with a pale moon: (r, g, b)."""
    t = y / max(1, height - 1)
    r, g, b = int(40 + 90 * t), int(30 + 40 * t), int(90 - 40 * t)
    dx, dy = x - width * 0.6, y - height * 0.25
    if dx * dx + dy * dy < (width * 0.18) ** 2:
        r, g, b = 230, 225, 200
    return r, g, b


def bmp_bytes(width, height):
    """A 24-bit bottom-up Windows bitmap."""
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = _colour(x, y, width, height)
            row += bytes((b, g, r))
        body += row + bytes(stride - len(row))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0, 14 + len(info))
    return header + info + bytes(body)


def ico_bytes(size=32):
    """An icon file with one 32-bit image."""
    pixels = bytearray()
    for y in range(size - 1, -1, -1):
        for x in range(size):
            r, g, b = _colour(x, y, size, size)
            pixels += bytes((b, g, r, 255))
    mask = bytes(((size + 31) // 32 * 4) * size)
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = info + bytes(pixels) + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 22)
    return directory + image


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "qvsetup.bmp"), "wb") as f:
        f.write(bmp_bytes(138, 291))
    with open(os.path.join(out, "qvsetup.ico"), "wb") as f:
        f.write(ico_bytes())


if __name__ == "__main__":
    main()
