"""The voices of the level messages, spoken by espeak-ng:
<level>/data/<language>/voice/NNNN.wav speaks message NNNN, the first cell of
the NNNNth row of that level's Msgs.txt in that language, as the game reads it.

The voiced messages are those that the setup's file list names. The disc is
English; a level's table in another language is voiced with that language's
espeak-ng voice. espeak-ng speaks 16-bit at 22050 Hz; each voice is halved to
8-bit mono at 11025 Hz to keep it small.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

from _media import write_pcm

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "disc"))
import make_disc  # noqa: E402  (the disc's reader of the setup's file list)

RATE = 11025
# The game's language codes and espeak-ng's voices for them.
VOICES = {"EN": "en-gb", "FR": "fr-fr", "DE": "de", "IT": "it", "SP": "es"}
# A voice row of the file list: its level folder and message id.
VOICE_ROW = re.compile(r"^(level\d+)/data/%s/voice/(\d{4})\.wav$" % make_disc.LANGUAGE, re.IGNORECASE)
# The game's text tables: cells cut at "&", "//" starting a comment.
SEPARATORS = "&"
COMMENT = "//"
LINE_LIMIT = 4095
# The half-band filter's taps beside its centre (0.5), at distances 1 and 3.
HALF_BAND = (9 / 32, -1 / 32)
# Speech quieter than this at either end is cut, but for a short margin.
QUIET = 0.02
MARGIN = 0.05


def voiced_messages():
    """{level folder (lower case): [message ids]} from the setup's file list."""
    voiced = {}
    for relative in make_disc.file_list():
        found = VOICE_ROW.match(relative)
        if found:
            voiced.setdefault(found.group(1).lower(), []).append(int(found.group(2)))
    return voiced


def table_rows(path):
    """The rows of a text table, each a list of cells, as the game's reader cuts them:
    a blank line is a row of one empty cell, a line of only a comment no row."""
    with open(path, "rb") as f:
        text = f.read().replace(b"\r\n", b"\n").decode("latin-1")
    rows = []
    pos = 0
    while pos < len(text):
        end = pos
        while end < len(text) and text[end] not in "\r\n":
            end += 1
        line = text[pos:end][:LINE_LIMIT]
        # A lone CR ends the line and takes the byte after it too.
        pos = end + (2 if end < len(text) and text[end] == "\r" else 1)
        if not line:
            rows.append([""])
            continue
        cells = []
        for cell in re.split("[%s]+" % re.escape(SEPARATORS), line):
            if not cell:
                continue
            if cell.startswith(COMMENT):
                break
            cells.append(cell)
        if cells:
            rows.append(cells)
    return rows


def find_folder(parent, name):
    """The folder below parent named name ignoring case, as Windows finds it; None when there is none."""
    if not os.path.isdir(parent):
        return None
    for entry in sorted(os.listdir(parent)):
        if entry.lower() == name.lower() and os.path.isdir(os.path.join(parent, entry)):
            return os.path.join(parent, entry)
    return None


def speak(text, voice):
    """espeak-ng's reading of text: floats -1..1 at 11025 Hz, the silence at both ends trimmed."""
    with tempfile.TemporaryDirectory() as scratch:
        spoken = os.path.join(scratch, "voice.wav")
        # The text goes in as UTF-8 on standard input, so no locale or leading "-" can change its reading.
        subprocess.run(["espeak-ng", "-b", "1", "-v", voice, "-w", spoken, "--stdin"], input=text.encode("utf-8"),
                       check=True, stdout=subprocess.DEVNULL)
        with wave.open(spoken) as w:
            if w.getsampwidth() != 2 or w.getnchannels() != 1 or w.getframerate() != 2 * RATE:
                sys.exit("voices: espeak-ng wrote %s, not 16-bit mono at %d Hz" % (w.getparams(), 2 * RATE))
            data = w.readframes(w.getnframes())
    values = [int.from_bytes(data[i:i + 2], "little", signed=True) / 32768 for i in range(0, len(data) - 1, 2)]
    # Every other sample, through a half-band filter so that what the lower rate cannot hold does not fold back.
    halved = [0.5 * values[i] + HALF_BAND[0] * (values[i - 1] + values[i + 1]) +
              HALF_BAND[1] * (values[i - 3] + values[i + 3]) for i in range(3, len(values) - 3, 2)]
    loud = [i for i, v in enumerate(halved) if abs(v) >= QUIET]
    if not loud:
        return halved
    margin = int(MARGIN * RATE)
    return halved[max(0, loud[0] - margin):loud[-1] + margin]


def voice_level(out, level, ids):
    """Voices message ids of level folder level (any letter case) in each language that has a table."""
    folder = find_folder(out, level)
    data = find_folder(folder, "data") if folder else None
    if not data:
        sys.exit("voices: the level folder %s has no data folder with a message table" % level)
    for language in sorted(os.listdir(data)):
        table = os.path.join(data, language, "Msgs.txt")
        if not os.path.isfile(table):
            continue
        if language not in VOICES:
            sys.exit("voices: no espeak-ng voice for the language %s of %s" % (language, table))
        rows = table_rows(table)
        for number in ids:
            if number < 1 or number > len(rows) or not rows[number - 1][0].strip():
                sys.exit("voices: message %d is voiced but %s has no text in row %d" % (number, table, number))
            path = os.path.join(data, language, "voice", "%04d.wav" % number)
            write_pcm(path, speak(rows[number - 1][0].strip(), VOICES[language]), RATE)


def make(out):
    if not shutil.which("espeak-ng"):
        sys.exit("voices: espeak-ng is missing (the Debian package espeak-ng; scripts/lib.sh installs it)")
    for level, ids in sorted(voiced_messages().items()):
        voice_level(out, level, ids)
