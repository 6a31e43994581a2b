"""Writers for the generated media: uncompressed TGA pictures and PCM WAV sounds."""
import math
import os
import struct

from PIL import Image


def write_tga(path, width, height, pixels, alpha=True):
    """pixels: rows top to bottom of (r, g, b, a) tuples. Written top-down (descriptor 0x28)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpp = 32 if alpha else 24
    desc = 0x28 if alpha else 0x20
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height, bpp, desc)
    body = bytearray()
    for row in pixels:
        for r, g, b, a in row:
            body += bytes((b, g, r, a)) if alpha else bytes((b, g, r))
    with open(path, "wb") as f:
        f.write(header)
        f.write(body)


def fill(width, height, colour_at):
    """A picture from a function (x, y) -> (r, g, b, a)."""
    return [[colour_at(x, y) for x in range(width)] for y in range(height)]


def write_wav(path, seconds, freq, rate=22050, volume=0.3):
    """A mono 16-bit sine tone."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    n = int(seconds * rate)
    frames = b"".join(
        struct.pack("<h", int(32767 * volume * math.sin(2 * math.pi * freq * i / rate))) for i in range(n))
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * 2, 2, 16))
        f.write(b"data" + struct.pack("<I", len(frames)) + frames)


def write_picture(path, picture):
    """A Pillow picture as a TGA: 32 bits when it has an alpha channel (RGBA), else 24."""
    alpha = picture.mode == "RGBA"
    if not alpha:
        picture = picture.convert("RGB")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    width, height = picture.size
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, 2, 0, 0, 0, 0, 0, width, height,
                         32 if alpha else 24, 0x28 if alpha else 0x20)
    # TGA pixels are blue, green, red (, alpha): swap the first and third channels.
    bands = picture.split()
    swapped = Image.merge(picture.mode, (bands[2], bands[1], bands[0]) + tuple(bands[3:]))
    with open(path, "wb") as f:
        f.write(header)
        f.write(swapped.tobytes())
