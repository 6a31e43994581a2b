"""The demo's items: their descriptions, by row of "items.txt", in every
language, and for each item its sprite's picture files and how it is drawn.

An item's sprite has the item's name; a level script loads the pictures
under that name (SPRITE_LOAD) before the item can show. The pictures lie in
the first level's folder, as on the disc, whose file list names the ones that
begin "i_". An item keeps its description row when a rule renames it (the axe
lashed with the rope shows the axe's row), so a row speaks of the item in
every state it can take under that row.
"""
import _icons

LANGUAGES = ["EN", "FR", "DE", "IT", "SP"]

# The rows that the game itself gives items: the package's parts (29, 30),
# the torch's stages (54) and the note in the bag (65).
MOSAIC_ROW = 29
RIBBON_ROW = 30
TORCH_ROW = 54
NOTE_BAG_ROW = 65

# Description row -> the text in EN, FR, DE, IT, SP (Latin-1 only; no "&",
# which separates cells, and no "//", which starts a comment).
DESCRIPTIONS = {
    1: ("A roll of clean linen bandage.", "Un rouleau de bande de lin propre.",
        "Eine Rolle sauberer Leinenverband.", "Un rotolo di benda di lino pulita.",
        "Un rollo de venda de lino limpia."),
    2: ("A small brass gear wheel.", "Un petit engrenage en laiton.", "Ein kleines Messingzahnrad.",
        "Un piccolo ingranaggio d'ottone.", "Un pequeño engranaje de latón."),
    3: ("A middle-sized brass gear wheel.", "Un engrenage en laiton de taille moyenne.",
        "Ein mittelgroßes Messingzahnrad.", "Un ingranaggio d'ottone di media grandezza.",
        "Un engranaje de latón mediano."),
    4: ("A large brass gear wheel.", "Un grand engrenage en laiton.", "Ein großes Messingzahnrad.",
        "Un grande ingranaggio d'ottone.", "Un gran engranaje de latón."),
    5: ("A heavy hammer with a worn handle.", "Un lourd marteau au manche usé.",
        "Ein schwerer Hammer mit abgegriffenem Stiel.", "Un martello pesante dal manico consumato.",
        "Un martillo pesado de mango gastado."),
    6: ('An iron key with a tag marked "AC".', "Une clé de fer avec une étiquette « AC ».",
        'Ein eiserner Schlüssel mit dem Anhänger "AC".', 'Una chiave di ferro con un cartellino "AC".',
        'Una llave de hierro con una etiqueta "AC".'),
    7: ('An iron key with a tag marked "CE".', "Une clé de fer avec une étiquette « CE ».",
        'Ein eiserner Schlüssel mit dem Anhänger "CE".', 'Una chiave di ferro con un cartellino "CE".',
        'Una llave de hierro con una etiqueta "CE".'),
    8: ("An oil lamp, nearly dry. Another lamp's oil would fill it.",
        "Une lampe à huile, presque sèche. L'huile d'une autre lampe la remplirait.",
        "Eine Öllampe, fast leer. Das Öl einer anderen Lampe würde sie füllen.",
        "Una lampada a olio, quasi secca. L'olio di un'altra lampada la riempirebbe.",
        "Una lámpara de aceite, casi seca. El aceite de otra lámpara la llenaría."),
    9: ("A box of matches, enough for three lights.", "Une boîte d'allumettes, de quoi en craquer trois.",
        "Eine Schachtel Streichhölzer, genug für dreimal.", "Una scatola di fiammiferi, bastano per tre volte.",
        "Una caja de cerillas; alcanza para tres veces."),
    10: ("Yesterday's newspaper, folded in four.", "Le journal d'hier, plié en quatre.",
         "Die Zeitung von gestern, zweimal gefaltet.", "Il giornale di ieri, piegato in quattro.",
         "El periódico de ayer, doblado en cuatro."),
    11: ("A long rusty screw.", "Une longue vis rouillée.", "Eine lange, rostige Schraube.",
         "Una lunga vite arrugginita.", "Un tornillo largo y oxidado."),
    17: ("A silver tiepin shaped like a raven's head.", "Une épingle de cravate en argent à tête de corbeau.",
         "Eine silberne Krawattennadel mit Rabenkopf.", "Una spilla da cravatta d'argento a testa di corvo.",
         "Un alfiler de corbata de plata con cabeza de cuervo."),
    18: ("A bottle of whisky, half full. It would burn well.",
         "Une bouteille de whisky à moitié pleine. Elle brûlerait bien.",
         "Eine halbvolle Flasche Whisky. Der würde gut brennen.",
         "Una bottiglia di whisky mezza piena. Brucerebbe bene.", "Una botella de whisky medio llena. Ardería bien."),
    19: ("A stout stick of dry wood.", "Un solide bâton de bois sec.", "Ein kräftiger Stock aus trockenem Holz.",
         "Un robusto bastone di legno secco.", "Un palo robusto de madera seca."),
    20: ("A short axe. A rope would keep its loose head on.",
         "Une petite hache. Une corde tiendrait son fer qui branle.",
         "Eine kurze Axt. Ein Seil hielte ihren losen Kopf fest.",
         "Una piccola ascia. Una corda terrebbe ferma la lama.",
         "Un hacha corta. Una cuerda sujetaría su cabeza suelta."),
    21: ("A coil of tarred rope.", "Un rouleau de corde goudronnée.", "Eine Rolle geteertes Seil.",
         "Un rotolo di corda catramata.", "Un rollo de cuerda alquitranada."),
    22: ("The axe, its head lashed tight with the rope.", "La hache, le fer solidement lié avec la corde.",
         "Die Axt, der Kopf mit dem Seil fest verschnürt.", "L'ascia, con la lama legata stretta dalla corda.",
         "El hacha, con la cabeza bien atada con la cuerda."),
    23: ("A second oil lamp, half full. The other lamp could take its oil.",
         "Une autre lampe à huile, à moitié pleine. L'autre lampe pourrait prendre son huile.",
         "Eine zweite Öllampe, halb voll. Die andere Lampe könnte ihr Öl nehmen.",
         "Un'altra lampada a olio, mezza piena. L'altra lampada potrebbe prenderne l'olio.",
         "Otra lámpara de aceite, medio llena. La otra lámpara podría tomar su aceite."),
    24: ("One lamp filled from the other: it burns.", "Une lampe remplie avec l'autre : elle brûle.",
         "Eine Lampe, aus der anderen gefüllt: sie brennt.", "Una lampada riempita con l'altra: ora brucia.",
         "Una lámpara llenada con la otra: ya arde."),
    25: ("An old rag, dry and greasy.", "Un vieux chiffon, sec et graisseux.", "Ein alter Lappen, trocken und fettig.",
         "Un vecchio straccio, secco e unto.", "Un trapo viejo, seco y grasiento."),
    26: ("A strip of sacking.", "Une bande de toile de jute.", "Ein Streifen Sackleinen.",
         "Una striscia di tela di sacco.", "Una tira de arpillera."),
    27: ("Another stick of dry wood.", "Un autre bâton de bois sec.", "Noch ein Stock aus trockenem Holz.",
         "Un altro bastone di legno secco.", "Otro palo de madera seca."),
    28: ("A small package tied with a ribbon.", "Un petit paquet noué d'un ruban.",
         "Ein kleines Päckchen, mit einem Band verschnürt.", "Un pacchetto legato con un nastro.",
         "Un paquete pequeño atado con una cinta."),
    MOSAIC_ROW: ("A piece of a round mosaic.", "Un morceau d'une mosaïque ronde.", "Ein Stück eines runden Mosaiks.",
                 "Un pezzo di un mosaico rotondo.", "Un trozo de un mosaico redondo."),
    RIBBON_ROW: ("A faded red ribbon.", "Un ruban rouge délavé.", "Ein verblichenes rotes Band.",
                 "Un nastro rosso sbiadito.", "Una cinta roja descolorida."),
    31: ("A storm lantern. Filled with spirit it would burn hot and long.",
         "Une lampe-tempête. Remplie d'alcool, elle brûlerait fort et longtemps.",
         "Eine Sturmlaterne. Mit Spiritus gefüllt würde sie heiß und lange brennen.",
         "Una lanterna da tempesta. Piena di alcol brucerebbe forte e a lungo.",
         "Un farol de tormenta. Lleno de alcohol ardería fuerte y mucho tiempo."),
    32: ("A flask of lamp spirit.", "Une fiole d'alcool à brûler.", "Ein Fläschchen Brennspiritus.",
         "Una fiaschetta di alcol da ardere.", "Un frasco de alcohol de quemar."),
    33: ("The storm lantern, filled and burning hot. It will last.",
         "La lampe-tempête, remplie, brûle fort. Elle tiendra.", "Die Sturmlaterne, gefüllt, brennt heiß. Sie hält.",
         "La lanterna, piena, arde forte. Durerà.", "El farol, lleno, arde con fuerza. Durará."),
    34: ("A leather bag. Something rustles inside.", "Un sac de cuir. Quelque chose froisse à l'intérieur.",
         "Eine Ledertasche. Drinnen raschelt etwas.", "Una borsa di cuoio. Dentro qualcosa fruscia.",
         "Una bolsa de cuero. Algo cruje dentro."),
    35: ("A cloth from the corridor, embroidered with a sign.", "Une étoffe du couloir, brodée d'un signe.",
         "Ein Tuch aus dem Gang, mit einem Zeichen bestickt.", "Un drappo del corridoio, ricamato con un segno.",
         "Un paño del pasillo, bordado con un signo."),
    36: ("A baton wrapped in cloth.", "Un bâton enveloppé de tissu.", "Ein in Stoff gewickelter Stab.",
         "Un bastone avvolto nella stoffa.", "Un bastón envuelto en tela."),
    TORCH_ROW: ("A torch of stick and rag. Soaked in whisky and lit, it burns about twenty minutes.",
                "Une torche de bâton et de chiffon. Imbibée de whisky et allumée, elle brûle vingt minutes.",
                "Eine Fackel aus Stock und Lappen. In Whisky getränkt und entzündet brennt sie zwanzig Minuten.",
                "Una torcia di bastone e straccio. Imbevuta di whisky e accesa, brucia venti minuti.",
                "Una antorcha de palo y trapo. Empapada en whisky y encendida, arde veinte minutos."),
    NOTE_BAG_ROW: ("A note found in the bag.", "Un billet trouvé dans le sac.", "Ein Zettel aus der Tasche.",
                   "Un biglietto trovato nella borsa.", "Una nota encontrada en la bolsa."),
}

NUMERALS = ["I", "II", "III", "IV", "V"]
for _n, _numeral in enumerate(NUMERALS):
    DESCRIPTIONS[12 + _n] = ("A wax seal marked %s." % _numeral, "Un sceau de cire marqué %s." % _numeral,
                             "Ein Wachssiegel mit der Zahl %s." % _numeral,
                             "Un sigillo di cera segnato %s." % _numeral, "Un sello de cera marcado %s." % _numeral)

# Frames of a burning torch's sprite: the recipes give its last frame as 11.
TORCH_FRAMES = 12


class Item:
    """An item of the demo: its name (also its sprite's and its variable's),
    its description row, the stem of its picture files in the first level's
    folder, and the icon painter with its arguments. A painter that takes a
    frame number (frames > 1) draws one picture per frame, "<stem>_NN.tga"."""

    def __init__(self, name, row, stem, paint, *args, frames=1):
        self.name = name
        self.row = row
        self.stem = stem
        self.paint = paint
        self.args = args
        self.frames = frames

    def files(self):
        """(frame, file name) for each picture of the sprite; frame -1 for a still one."""
        if self.frames == 1:
            return [(-1, self.stem + ".tga")]
        return [(f, "%s_%02d.tga" % (self.stem, f)) for f in range(self.frames)]

    def picture(self, frame):
        args = self.args + ((frame,) if frame >= 0 else ())
        return _icons.picture(self.paint, *args)


ITEMS = [
    # The disc's item pictures.
    Item("I_BANDAGE", 1, "i_bandage", _icons.bandage),
    Item("I_GEAR1", 2, "i_gear1", _icons.gear, 8, 12),
    Item("I_GEAR2", 3, "i_gear2", _icons.gear, 10, 17),
    Item("I_GEAR3", 4, "i_gear3", _icons.gear, 12, 22),
    Item("I_HAMMER", 5, "i_hammer", _icons.hammer),
    Item("I_KEY_AC", 6, "i_key_ac", _icons.key, "AC"),
    Item("I_KEY_CE", 7, "i_key_ce", _icons.key, "CE"),
    Item("I_LAMP", 8, "i_lamp", _icons.oil_lamp),
    Item("W_MATCHES", 9, "i_matches", _icons.matches),
    Item("I_NEWSPAPER", 10, "i_newspaper", _icons.newspaper),
    Item("I_SCREW", 11, "i_screw", _icons.screw),
] + [Item("I_SEAL%d" % (n + 1), 12 + n, "i_seal%d" % (n + 1), _icons.seal, numeral)
     for n, numeral in enumerate(NUMERALS)] + [
    Item("I_TIEPIN", 17, "i_tiepin", _icons.tiepin),
    Item("WINE_BOTTLWISK", 18, "i_whiskey", _icons.bottle),
    Item("WINE_STICK", 19, "i_wood", _icons.stick),
    # The items that the rules and the torch recipes name.
    Item("I_AXE", 20, "i_axe", _icons.axe),
    Item("I_ROPE", 21, "i_rope", _icons.rope),
    Item("I_AXE1", 22, "i_axe1", _icons.axe, True),
    Item("I_LAMP1", 23, "i_lamp1", _icons.oil_lamp, _icons.COPPER, False, True),
    Item("I_LAMP2", 24, "i_lamp2", _icons.oil_lamp, _icons.COPPER, True, True),
    Item("WINE_RAG", 25, "wine_rag", _icons.rag),
    Item("WINE_RAG2", 26, "wine_rag2", _icons.rag, _icons.SACKING, True),
    Item("WINE_STICK2", 27, "wine_stick2", _icons.stick, _icons.WOOD_LIGHT),
    Item("I_PACKAGE", 28, "i_package", _icons.package),
] + [Item("I_MOSAIC%d" % (q + 1), MOSAIC_ROW, "i_mosaic%d" % (q + 1), _icons.mosaic, q) for q in range(4)] + [
    Item("I_RIBBON", RIBBON_ROW, "i_ribbon", _icons.ribbon),
    Item("ST_LAMP", 31, "st_lamp", _icons.lantern),
    Item("ST_BOTTLE", 32, "st_bottle", _icons.flask),
    Item("ST_HOT_LAMP", 33, "st_hot_lamp", _icons.lantern, True),
    Item("I_BAG", 34, "i_bag", _icons.bag),
    Item("I_CORR_CLOTH", 35, "i_corr_cloth", _icons.embroidered_cloth),
    Item("WINE_BATON", 36, "wine_baton", _icons.baton),
    Item("I_NOTE_BAG", NOTE_BAG_ROW, "i_note_bag", _icons.note),
    # The torches' stages: odd numbers from the first stick, even from the second.
    Item("WINE_TORCH1", TORCH_ROW, "wine_torch1", _icons.torch, _icons.WOOD),
    Item("WINE_TORCH2", TORCH_ROW, "wine_torch2", _icons.torch, _icons.WOOD_LIGHT),
    Item("WINE_TORCH3", TORCH_ROW, "wine_torch3", _icons.torch, _icons.WOOD, True),
    Item("WINE_TORCH4", TORCH_ROW, "wine_torch4", _icons.torch, _icons.WOOD_LIGHT, True),
    Item("WINE_TORCH5", TORCH_ROW, "wine_torch5", _icons.torch, _icons.WOOD, True, frames=TORCH_FRAMES),
    Item("WINE_TORCH6", TORCH_ROW, "wine_torch6", _icons.torch, _icons.WOOD_LIGHT, True, frames=TORCH_FRAMES),
]

BY_NAME = {item.name: item for item in ITEMS}

# The items whose pictures the demo disc holds ("i_*.tga" of level 1), as
# the demo's level names them: the bandage is a roll of linen there.
DISC_ITEMS = [item for item in ITEMS if item.stem in (
    "i_bandage", "i_gear1", "i_gear2", "i_gear3", "i_hammer", "i_key_ac", "i_key_ce", "i_lamp", "i_matches",
    "i_newspaper", "i_screw", "i_seal1", "i_seal2", "i_seal3", "i_seal4", "i_seal5", "i_tiepin", "i_whiskey",
    "i_wood")]


def sprite_loads(names, folder=""):
    """The SPRITE_LOAD lines of a level script that give the named items their
    sprites, the files named from the script's folder through folder."""
    lines = []
    for name in names:
        for frame, file in BY_NAME[name].files():
            path = folder + file
            lines.append("SPRITE_LOAD %s %s" % (name, path) + ("" if frame < 0 else " %d" % frame))
    return lines
