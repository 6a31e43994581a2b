"""The per-language banners "Sprites/GameFailedTransp.tga" and "Sprites/Loading.tga"."""
import os

from PIL import Image, ImageDraw, ImageFont

from _media import write_picture

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

FAILED = {"EN": "Game failed", "FR": "Partie perdue", "DE": "Spiel verloren",
          "IT": "Partita persa", "SP": "Partida perdida"}
LOADING = {"EN": "Loading...", "FR": "Chargement...", "DE": "Laden...",
           "IT": "Caricamento...", "SP": "Cargando..."}


def banner(text, size, colour, width, height):
    picture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    font = ImageFont.truetype(FONT, size)
    draw.text((width // 2, height // 2), text, fill=colour, font=font, anchor="mm",
              stroke_width=2, stroke_fill=(0, 0, 0, 255))
    return picture


def make(out):
    for code in FAILED:
        folder = os.path.join(out, "data", code, "Sprites")
        write_picture(os.path.join(folder, "GameFailedTransp.tga"),
                      banner(FAILED[code], 40, (220, 40, 30, 255), 400, 80))
        write_picture(os.path.join(folder, "Loading.tga"),
                      banner(LOADING[code], 26, (240, 240, 230, 255), 260, 48))
