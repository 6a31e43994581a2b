"""Writers for the generated media: TGA pictures (plain or run-length), movies of
embedded frames, zone files and PCM WAV sounds."""
import math
import os
import struct

from PIL import Image

TGA_UNCOMPRESSED = 2
TGA_RLE = 10
RLE_MAX_PACKET = 128  # a packet's pixel count is stored minus one in 7 bits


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


def _write_wav_data(path, rate, bits, data):
    """A mono PCM WAV file around already encoded samples."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    block = bits // 8
    with open(path, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE")
        f.write(b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate * block, block, bits))
        f.write(b"data" + struct.pack("<I", len(data)) + data)


def write_wav(path, seconds, freq, rate=22050, volume=0.3):
    """A mono 16-bit sine tone."""
    n = int(seconds * rate)
    frames = b"".join(
        struct.pack("<h", int(32767 * volume * math.sin(2 * math.pi * freq * i / rate))) for i in range(n))
    _write_wav_data(path, rate, 16, frames)


def write_pcm(path, samples, rate, bits=8):
    """Mono samples (floats -1..1, clipped) as a WAV file: 8-bit unsigned or 16-bit signed."""
    if bits == 8:
        data = bytes(min(255, max(0, int(round(128 + 127.5 * s)))) for s in samples)
    elif bits == 16:
        data = b"".join(struct.pack("<h", min(32767, max(-32768, int(round(32767 * s))))) for s in samples)
    else:
        raise ValueError("bits must be 8 or 16, not %r" % (bits,))
    _write_wav_data(path, rate, bits, data)


def _rle_row(row, size):
    """One row of pixels (bytes, `size` bytes a pixel) as TGA run and raw packets."""
    pixels = [row[i:i + size] for i in range(0, len(row), size)]
    out = bytearray()
    raw = []
    i, n = 0, len(pixels)

    def flush_raw():
        for start in range(0, len(raw), RLE_MAX_PACKET):
            chunk = raw[start:start + RLE_MAX_PACKET]
            out.append(len(chunk) - 1)
            out.extend(b"".join(chunk))
        raw.clear()

    while i < n:
        run = 1
        while i + run < n and run < RLE_MAX_PACKET and pixels[i + run] == pixels[i]:
            run += 1
        if run >= 2:
            flush_raw()
            out.append(0x80 | (run - 1))
            out.extend(pixels[i])
        else:
            raw.append(pixels[i])
        i += run
    flush_raw()
    return out


def tga_bytes(picture, compressed=False):
    """A Pillow picture as the bytes of a top-down TGA file: 32 bits when it has an
    alpha channel (RGBA), else 24; type 10 (run-length) when compressed, else type 2."""
    alpha = picture.mode == "RGBA"
    if not alpha:
        picture = picture.convert("RGB")
    width, height = picture.size
    header = struct.pack("<BBBHHBHHHHBB", 0, 0, TGA_RLE if compressed else TGA_UNCOMPRESSED,
                         0, 0, 0, 0, 0, width, height, 32 if alpha else 24, 0x28 if alpha else 0x20)
    # TGA pixels are blue, green, red (, alpha): swap the first and third channels.
    bands = picture.split()
    swapped = Image.merge(picture.mode, (bands[2], bands[1], bands[0]) + tuple(bands[3:])).tobytes()
    if not compressed:
        return header + swapped
    size = 4 if alpha else 3
    stride = width * size
    body = bytearray()
    for y in range(height):
        body += _rle_row(swapped[y * stride:(y + 1) * stride], size)
    return header + bytes(body)


def write_picture(path, picture, compressed=False):
    """A Pillow picture as a TGA file (see tga_bytes). Only what the engine alone reads
    may be compressed (warps, movie frames, write_sprite): the game's own reader takes
    type 2 only."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(tga_bytes(picture, compressed))


def write_movie(path, fps, frames):
    """A movie file: `MOVIE fps`, then each Pillow picture embedded run-length
    after a `FRAME <bytes>` line."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"MOVIE %s\r\n" % ("%g" % fps).encode("ascii"))
        for frame in frames:
            data = tga_bytes(frame, compressed=True)
            f.write(b"FRAME %d\r\n" % len(data))
            f.write(data)


def _number(value):
    """A zone corner as a script writes it: whole numbers without a point, others exactly."""
    return "%d" % value if float(value).is_integer() else repr(float(value))


def write_zones(path, zones, comment):
    """A zone file: `//` comment lines (one per line of `comment`), then a
    `[ZONE] number a1 b1 a2 b2` line for each (number, a1, b1, a2, b2)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["// " + line if line else "//" for line in comment.splitlines()] if comment else []
    lines += ["[ZONE] %d %s" % (number, " ".join(_number(v) for v in area)) for number, *area in zones]
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("latin-1"))


def write_sprite(path, picture):
    """A picture that only the engine reads (a sprite, cursor or button face), run-length
    coded to keep the disc small. The game's own reader takes uncompressed TGA only, so
    the font sheets and the pictures the game draws on stay with write_picture."""
    write_picture(path, picture, compressed=True)
