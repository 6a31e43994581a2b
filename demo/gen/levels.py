"""Pictures the level scripts load from the common data: the five cursors,
and Orlaine's two letters, "Sprites/Letters/text_orlaine1.tga" and
"text_orlaine2.tga" in each language's folder, which LOAD_LETTERS reads.

A letter is a sheet of notepaper written by hand: a slanted, uneven line of
ink under a faint rule. Level 1 holds each up before the player's eyes as a
warp sprite; the first gives the safe's code, the second the stand's order.
"""
import os

from PIL import Image, ImageDraw

from _draw import font
from _media import write_sprite

LANGUAGES = ["EN", "FR", "DE", "IT", "SP"]
LETTER_SIZE = (216, 288)
PAPER = (236, 226, 196)
RULE = (196, 200, 214)
INK = (34, 40, 86)
# Serif italics are not among the fonts; the upright serif leans as a hand would.
HAND = "DejaVuSerif.ttf"
LEAN = 0.1
LINE_HEIGHT = 20

# Each letter's lines in each language, Latin-1 only.
LETTERS = {
    "text_orlaine1": {
        "EN": ["My dear,", "", "if you read this, I am", "gone, and the house is", "yours. The safe behind",
               "my portrait keeps the key", "of the garden door.", "Its code:", "", "      5 - 2 - 8", "",
               "Burn this.", "              Orlaine"],
        "FR": ["Mon cher,", "", "si tu lis ceci, je suis", "partie et la maison est", "à toi. Le coffre derrière",
               "mon portrait garde la clé", "de la porte du jardin.", "Son code :", "", "      5 - 2 - 8", "",
               "Brûle ceci.", "              Orlaine"],
        "DE": ["Mein Lieber,", "", "liest du dies, bin ich", "fort, und das Haus ist", "deins. Der Tresor hinter",
               "meinem Bild birgt den", "Schlüssel der Gartentür.", "Die Zahlen:", "", "      5 - 2 - 8", "",
               "Verbrenne dies.", "              Orlaine"],
        "IT": ["Mio caro,", "", "se leggi questo, sono", "partita e la casa è tua.", "La cassaforte dietro",
               "il mio ritratto tiene la", "chiave della porta del", "giardino. Il codice:", "",
               "      5 - 2 - 8", "", "Brucia questa.", "              Orlaine"],
        "SP": ["Querido mío:", "", "si lees esto, me he ido", "y la casa es tuya. La", "caja fuerte tras mi",
               "retrato guarda la llave", "de la puerta del jardín.", "Su clave:", "", "      5 - 2 - 8", "",
               "Quema esto.", "              Orlaine"],
    },
    "text_orlaine2": {
        "EN": ["The way out lies", "beneath the dead.", "", "Set the stand in the", "cellar right: the pin",
               "first, then the gears,", "the small, the middle,", "the large. The stone", "will move.", "",
               "Take my seals with you.", "              O."],
        "FR": ["La sortie est sous", "les morts.", "", "Règle le support de la", "cave : la goupille",
               "d'abord, puis les", "rouages, le petit, le", "moyen, le grand. La", "pierre bougera.", "",
               "Emporte mes sceaux.", "              O."],
        "DE": ["Der Weg hinaus liegt", "unter den Toten.", "", "Richte das Gestell im", "Keller: erst den Stift,",
               "dann die Zahnräder,", "das kleine, das mittlere,", "das große. Der Stein", "wird weichen.", "",
               "Nimm meine Siegel mit.", "              O."],
        "IT": ["L'uscita è sotto", "i morti.", "", "Sistema il supporto in", "cantina: prima il perno,",
               "poi gli ingranaggi, il", "piccolo, il medio, il", "grande. La pietra si", "muoverà.", "",
               "Porta con te i sigilli.", "              O."],
        "SP": ["La salida está bajo", "los muertos.", "", "Ajusta el soporte del", "sótano: primero el",
               "perno, luego los", "engranajes, el pequeño,", "el mediano, el grande.", "La piedra se moverá.", "",
               "Llévate mis sellos.", "              O."],
    },
}

# The cursors by slot, 24 x 24, each pointing at the hot spot that LOAD_CURSORS gives it.
OUTLINE = (0, 0, 0, 255)
CURSORS = [
    ("cursor_none", "pin", (250, 250, 250, 255)),      # hot spot (12, 19)
    ("cursor_action", "arrow", (255, 210, 60, 255)),   # (4, 6)
    ("cursor_take", "pin", (120, 230, 110, 255)),      # (10, 16)
    ("cursor_look", "lens", (110, 200, 255, 255)),     # (10, 11)
    ("cursor_tool", "left", (255, 150, 70, 255)),      # (1, 7)
]


def cursor(name, shape, colour):
    picture = Image.new("RGBA", (24, 24), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    if shape == "pin":
        # A map pin whose point is the hot spot.
        x, y = (12, 19) if name == "cursor_none" else (10, 16)
        draw.polygon(((x, y), (x - 5, y - 9), (x + 5, y - 9)), fill=colour, outline=OUTLINE)
        draw.ellipse((x - 6, y - 18, x + 6, y - 6), fill=colour, outline=OUTLINE)
    elif shape == "arrow":
        tip = (4, 6)
        points = [(0, 0), (0, 16), (4, 12), (8, 20), (11, 19), (7, 11), (12, 11)]
        draw.polygon([(tip[0] + px, tip[1] + py) for px, py in points], fill=colour, outline=OUTLINE)
    elif shape == "lens":
        draw.line((15, 16, 22, 23), fill=OUTLINE, width=4)
        draw.ellipse((3, 4, 17, 18), outline=OUTLINE, width=4)
        draw.ellipse((4, 5, 16, 17), outline=colour, width=2)
    else:
        # An arrow pointing left at the hot spot (1, 7).
        draw.polygon(((1, 7), (10, 1), (10, 5), (22, 5), (22, 9), (10, 9), (10, 13)), fill=colour, outline=OUTLINE)
    return picture


def letter(lines):
    """The sheet with its lines in a leaning hand, each a little off the rule:
    opaque (24 bits), since the sheet fills its picture."""
    width, height = LETTER_SIZE
    sheet = Image.new("RGB", LETTER_SIZE, PAPER)
    draw = ImageDraw.Draw(sheet)
    draw.rectangle((0, 0, width - 1, height - 1), outline=(190, 176, 140), width=2)
    top = 26
    for n in range(len(lines) + 1):
        y = top + n * LINE_HEIGHT + 3
        draw.line((12, y, width - 12, y), fill=RULE, width=1)
    # The writing on a wider layer, sheared to lean, then laid on the sheet.
    ink = Image.new("L", LETTER_SIZE, 0)
    pen = ImageDraw.Draw(ink)
    face = font(HAND, 14)
    for n, line in enumerate(lines):
        pen.text((18 + (n * 7) % 5, top + n * LINE_HEIGHT - 15 + (n * 3) % 3), line, font=face, fill=255)
    ink = ink.transform(LETTER_SIZE, Image.AFFINE, (1, LEAN, -LEAN * height / 2, 0, 1, 0), Image.BILINEAR)
    # Two tones of ink: the hand pressed harder in places.
    ink = ink.point(lambda v: 0 if v < 70 else (170 if v < 170 else 255))
    sheet.paste(Image.new("RGB", LETTER_SIZE, INK), (0, 0), ink)
    return sheet


def make(out):
    for name, shape, colour in CURSORS:
        write_sprite(os.path.join(out, "data", "Sprites", name + ".tga"), cursor(name, shape, colour))
    for stem, texts in LETTERS.items():
        for language in LANGUAGES:
            write_sprite(os.path.join(out, "data", language, "Sprites", "Letters", stem + ".tga"),
                          letter(texts[language]))
