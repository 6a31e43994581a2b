"""The level sounds, synthesised: noise, envelopes and filters, each from its
own seed, so the same source gives the same bytes.

Level 1's sounds are 8-bit mono at 11025 Hz: something breaking, the safe's
dial click, a door opening, a heavy door closing, two ambient loops (wind in
an old house, a dripping cellar), the demo's music (a short tune that loops),
a mechanism of gears and bolts, the pick-up sound that ADD_ITEM plays and a
stone lid grinding. A loop ends where it began: its filters run over it twice
and keep the second pass, and sounds that ring past its end go on at its start.
"""
import math
import os
import random

from _media import write_pcm

RATE = 11025
TAU = 2 * math.pi


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def noise(count, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def add(dest, src, at=0.0, gain=1.0, wrap=False):
    """Mixes src into dest from at seconds; with wrap, what passes the end goes on at the start."""
    start = samples(at)
    size = len(dest)
    for i, v in enumerate(src):
        j = start + i
        if j >= size:
            if not wrap:
                break
            j %= size
        dest[j] += gain * v


def scaled(signal, peak):
    """The signal scaled so that its largest swing is peak."""
    top = max(abs(v) for v in signal) or 1.0
    return [v * peak / top for v in signal]


def decay(count, seconds, attack=0.0):
    """An envelope rising over attack seconds, then falling to 1/e every seconds."""
    rise = max(1, samples(attack))
    return [min(1.0, (i + 1) / rise) * math.exp(-max(0, i - rise) / (seconds * RATE)) for i in range(count)]


def shaped(signal, envelope):
    return [v * e for v, e in zip(signal, envelope)]


def tone(seconds, freq, partials=((1, 1.0),), glide=0.0):
    """Sine partials (multiple, gain) of freq; glide moves freq by that part over the sound."""
    count = samples(seconds)
    out = []
    phase = 0.0
    for i in range(count):
        f = freq * (1 + glide * i / count)
        phase += TAU * f / RATE
        out.append(sum(g * math.sin(m * phase) for m, g in partials))
    return out


class Biquad:
    """A two-pole filter whose band can move while it runs."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set_band(1000, 1)

    def set_band(self, freq, q, kind="band"):
        w = TAU * min(freq, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * q)
        cos_w = math.cos(w)
        if kind == "band":
            b0, b1, b2 = alpha, 0.0, -alpha
        elif kind == "low":
            b0, b1, b2 = (1 - cos_w) / 2, 1 - cos_w, (1 - cos_w) / 2
        else:
            b0, b1, b2 = (1 + cos_w) / 2, -(1 + cos_w), (1 + cos_w) / 2
        a0 = 1 + alpha
        self.b = (b0 / a0, b1 / a0, b2 / a0)
        self.a = (-2 * cos_w / a0, (1 - alpha) / a0)

    def step(self, x):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        y = b0 * x + b1 * self.x1 + b2 * self.x2 - a1 * self.y1 - a2 * self.y2
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


# How often a moving band is recomputed, in samples.
BAND_STEP = 32


def filtered(signal, band, kind="band", loop=False):
    """signal through a Biquad whose (freq, q) is band(t) at t seconds; a loop
    runs through twice and keeps the second pass, so its end leads into its start."""
    f = Biquad()
    passes = 2 if loop else 1
    out = []
    for _ in range(passes):
        out = []
        for i, x in enumerate(signal):
            if i % BAND_STEP == 0:
                freq, q = band(i / RATE)
                f.set_band(freq, q, kind)
            out.append(f.step(x))
    return out


def fixed(freq, q=0.707):
    return lambda t: (freq, q)


def ping(seconds, freq, ring, partials=((1, 1.0), (2.76, 0.4))):
    """A struck metal or glass piece: inharmonic partials ringing down over ring seconds."""
    return shaped(tone(seconds, freq, partials), decay(samples(seconds), ring, attack=0.001))


def burst(seconds, rng, ring, band, kind="band"):
    """A filtered noise hit ringing down over ring seconds."""
    count = samples(seconds)
    return shaped(filtered(noise(count, rng), band, kind), decay(count, ring, attack=0.002))


def thump(seconds, start, end, ring):
    """A low body blow: a sine falling from start to end Hz."""
    return shaped(tone(seconds, start, ((1, 1.0), (2, 0.25)), glide=end / start - 1), decay(samples(seconds), ring,
                                                                                           attack=0.004))


def echoes(signal, taps, wrap=False):
    """The signal with delayed quieter copies (delay seconds, gain), as in a stone room."""
    out = list(signal)
    for delay, gain in taps:
        add(out, signal, delay, gain, wrap)
    return out


def creak(seconds, rng, low, high):
    """Wood rubbing on wood: stick-slip pulses whose rate glides from low to high
    and back, through the resonances of a door's boards."""
    count = samples(seconds)
    pulses = [0.0] * count
    t = 0.0
    while True:
        i = samples(t)
        if i >= count:
            break
        k = i / count
        pulses[i] = math.sin(math.pi * k) ** 0.5 * rng.uniform(0.6, 1.0)
        rate = low + (high - low) * math.sin(math.pi * k)
        t += 1.0 / (rate * rng.uniform(0.9, 1.1))
    return [a + b for a, b in zip(filtered(pulses, fixed(620, 9)), filtered(pulses, fixed(1450, 7)))]


def smash(rng):
    """A pot breaking: the crack, shards ringing as they scatter, a few dull pieces."""
    out = silence(1.3)
    add(out, burst(0.25, rng, 0.03, fixed(2500, 0.6)), 0.0, 1.6)
    add(out, thump(0.3, 240, 150, 0.05), 0.0, 0.8)
    at = 0.01
    for _ in range(22):
        freq = rng.uniform(2200, 5200)
        add(out, ping(0.18, freq, rng.uniform(0.015, 0.05), ((1, 1.0), (1.6, 0.5), (2.3, 0.3))), at,
            rng.uniform(0.25, 0.7) * math.exp(-at * 2.5))
        at += rng.uniform(0.005, 0.06) * (1 + 2 * at)
    for _ in range(4):
        add(out, burst(0.12, rng, 0.02, fixed(rng.uniform(400, 900), 2)), rng.uniform(0.1, 0.7), 0.6)
    return out


def click(rng):
    """The safe's dial clicking over one number."""
    out = silence(0.06)
    add(out, burst(0.04, rng, 0.003, fixed(3500, 0.8)), 0.0, 1.0)
    add(out, ping(0.05, 2600, 0.008), 0.0, 0.6)
    return out


def door_opens(rng):
    """The latch lifts, then the hinges creak as the door swings open."""
    out = silence(1.5)
    add(out, ping(0.1, 2900, 0.02), 0.0, 0.3)
    add(out, burst(0.05, rng, 0.006, fixed(3000, 1)), 0.0, 0.4)
    add(out, scaled(creak(1.2, rng, 35, 95), 1.0), 0.18, 0.9)
    return out


def door_closes(rng):
    """A heavy door swung shut: the swish of air, the slam, the latch, the hall's echo."""
    out = silence(1.8)
    swish = filtered(noise(samples(0.2), rng), fixed(400, 0.7), "low")
    add(out, [v * (i / len(swish)) ** 2 for i, v in enumerate(swish)], 0.0, 0.5)
    add(out, thump(0.7, 85, 42, 0.18), 0.2, 1.0)
    add(out, burst(0.3, rng, 0.05, fixed(700, 0.7), "low"), 0.2, 1.2)
    add(out, ping(0.25, 1150, 0.05, ((1, 1.0), (2.5, 0.5))), 0.24, 0.35)
    return echoes(out, ((0.11, 0.35), (0.23, 0.2), (0.37, 0.1)))


def wind(rng):
    """Wind in an old house: a moving band of noise, a whistle through a gap and
    one board creaking; every movement makes whole turns over the loop."""
    seconds = 8.0
    count = samples(seconds)
    base = noise(count, rng)
    loop = lambda t, turns: math.sin(TAU * turns * t / seconds)
    gust = filtered(base, lambda t: (380 + 220 * loop(t, 1) + 90 * loop(t + 1.3, 3), 1.2), loop=True)
    whistle = filtered(base, lambda t: (880 + 60 * loop(t, 2), 30), loop=True)
    out = []
    for i in range(count):
        t = i / RATE
        swell = 0.6 + 0.3 * loop(t, 1) + 0.1 * loop(t + 0.7, 4)
        sing = max(0.0, loop(t - 1.5, 1)) ** 2
        out.append(swell * gust[i] + 1.5 * sing * whistle[i])
    add(out, scaled(creak(0.8, rng, 25, 50), 0.3 * max(abs(v) for v in out)), 5.0, 1.0, wrap=True)
    return out


def drips(rng):
    """A dripping cellar: a low murmur and drops falling into puddles, each with its echo."""
    seconds = 6.0
    count = samples(seconds)
    out = [0.4 * v for v in filtered(noise(count, rng), fixed(180), "low", loop=True)]
    at = rng.uniform(0.1, 0.4)
    while at < seconds:
        drop = shaped(tone(0.09, rng.uniform(700, 1100), glide=rng.uniform(0.6, 1.0)),
                      decay(samples(0.09), 0.018, attack=0.002))
        add(out, echoes(drop, ((0.085, 0.4), (0.17, 0.22), (0.29, 0.1))), at, rng.uniform(2, 4), wrap=True)
        at += rng.uniform(0.35, 1.0)
    return out


def mechanism(rng):
    """Gears turning under a ratchet, then two bolts shooting back."""
    out = silence(1.7)
    whirr = filtered([math.copysign(1.0, math.sin(TAU * 115 * i / RATE)) for i in range(samples(0.9))],
                     fixed(500), "low")
    add(out, shaped(whirr, [math.sin(math.pi * i / len(whirr)) for i in range(len(whirr))]), 0.02, 0.25)
    at = 0.02
    for n in range(11):
        add(out, ping(0.05, rng.uniform(2200, 2800), 0.01), at, 0.6)
        add(out, burst(0.02, rng, 0.002, fixed(4000, 1)), at, 0.5)
        at += 0.06 + 0.04 * abs(n - 5) / 5
    for at in (1.05, 1.3):
        add(out, thump(0.3, 160, 110, 0.05), at, 1.0)
        add(out, ping(0.25, 930, 0.06, ((1, 1.0), (2.4, 0.6), (4.1, 0.2))), at, 0.5)
    return out


def pick_up(rng):
    """Something taken: a short rustle and a soft rising chime."""
    out = silence(0.45)
    add(out, burst(0.08, rng, 0.02, fixed(2000, 1)), 0.0, 0.4)
    add(out, ping(0.3, 1319, 0.08, ((1, 1.0), (2, 0.2))), 0.03, 0.7)
    add(out, ping(0.35, 1760, 0.1, ((1, 1.0), (2, 0.2))), 0.11, 0.8)
    return out


def grinding(rng):
    """A stone lid dragged over stone: rough low noise that catches and slips, ending in a knock."""
    seconds = 2.6
    count = samples(seconds)
    rough = filtered(noise(count, rng), fixed(520, 0.9), "low")
    catches = [0.0] * count
    at = 0.0
    while at < seconds:
        add(catches, decay(samples(0.06), 0.02, attack=0.01), at, rng.uniform(0.5, 1.0))
        at += rng.uniform(0.03, 0.07)
    out = []
    for i in range(count):
        t = i / RATE
        travel = min(1.0, t / 0.3, max(0.0, (2.25 - t) / 0.2))
        out.append(rough[i] * travel * (0.35 + catches[i]))
    hum = tone(seconds, 48, ((1, 1.0), (2, 0.3)))
    add(out, [h * min(1.0, (i / RATE) / 0.3, max(0.0, (2.25 - i / RATE) / 0.2)) for i, h in enumerate(hum)], 0.0, 0.15)
    add(out, thump(0.35, 120, 70, 0.07), 2.25, 1.2)
    return out


# The tune: (beat, beats, MIDI note) for the melody and the bass, four beats a
# bar over eight bars in D minor; the last bar leads back into the first.
BEAT = 0.5
BARS = 8
MELODY = [
    (0, 1, 69), (1, 1, 72), (2, 2, 74), (4, 1, 77), (5, 1, 76), (6, 2, 74),
    (8, 1, 72), (9, 1, 70), (10, 2, 69), (12, 3, 67), (15, 1, 69),
    (16, 1, 70), (17, 1, 69), (18, 2, 67), (20, 1, 65), (21, 1, 67), (22, 2, 69),
    (24, 1.5, 74), (25.5, 0.5, 72), (26, 2, 73), (28, 3, 74), (31, 1, 72),
]
BASS = [(0, 4, 50), (4, 4, 46), (8, 4, 53), (12, 4, 48), (16, 4, 46), (20, 4, 43), (24, 4, 45), (28, 4, 50)]


def pitch(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def pluck(seconds, freq, rng):
    """A plucked string (a noise burst circling a delay line that softens it)."""
    period = RATE / freq
    size = int(period)
    line = noise(size, rng)
    out = []
    for i in range(samples(seconds)):
        j = i % size
        v = line[j]
        line[j] = 0.497 * (v + line[(j + 1) % size])
        out.append(v)
    return out


def music(rng):
    """The demo's tune: a plucked melody over a soft bass, looping after eight bars."""
    seconds = BARS * 4 * BEAT
    out = [0.0] * samples(seconds)
    for beat, beats, note in MELODY:
        add(out, pluck(beats * BEAT + 0.8, pitch(note), rng), beat * BEAT, 0.9, wrap=True)
    for beat, beats, note in BASS:
        length = beats * BEAT
        body = tone(length + 0.3, pitch(note), ((1, 1.0), (2, 0.35), (3, 0.1)))
        add(out, shaped(body, decay(len(body), 0.9, attack=0.03)), beat * BEAT, 0.3, wrap=True)
    return filtered(out, fixed(3000), "low", loop=True)


# Level 1's sounds: file, what makes it, its seed, its peak (the loops stay
# under the rest), whether it loops.
LEVEL1 = [
    ("8smash3.wav", smash, 1, 0.95, False),
    ("click0.wav", click, 2, 0.8, False),
    ("door0.wav", door_opens, 3, 0.9, False),
    ("door2.wav", door_closes, 4, 0.95, False),
    ("L1.wav", wind, 5, 0.6, True),
    ("L8.wav", drips, 6, 0.6, True),
    ("M11.wav", music, 7, 0.8, True),
    ("mech1.wav", mechanism, 8, 0.9, False),
    ("noise1.wav", pick_up, 9, 0.8, False),
    ("sarco.wav", grinding, 10, 0.9, False),
]
# A sound that does not loop fades out over its last samples, so it ends without a click.
FADE = 0.02


def faded(signal):
    count = min(len(signal), samples(FADE))
    return signal[:len(signal) - count] + [v * (count - i) / count for i, v in enumerate(signal[-count:])]


def make(out):
    level = os.path.join(out, "Level1")
    for name, recipe, seed, peak, loops in LEVEL1:
        sound = scaled(recipe(random.Random(seed)), peak)
        write_pcm(os.path.join(level, name), sound if loops else faded(sound), RATE)
