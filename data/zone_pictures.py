"""The three pictures of the zones, one series per language: a circuit's pipe
field with inner and edge zone, the connection and transit lines of a floor,
and the floor in section. Drawn with Pillow (Debian: python3-pil) and the
DejaVu fonts, saved as 8-bit BMP at the picture viewer's page size."""

from PIL import Image, ImageDraw, ImageFont

W, H = 760, 533
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

BLACK = (0, 0, 0)
GREY = (150, 150, 150)
LIGHT = (232, 232, 232)
BLUE = (30, 80, 200)      # inner zone
RED = (200, 50, 40)       # edge zone
GREEN = (20, 130, 60)     # connection lines
ORANGE = (220, 120, 0)    # transit lines
WINDOW = (170, 210, 240)

TEXT = {
    "de": {
        "title1": "1-3  Innenzone und Randzone eines Kreises (Grundriss)",
        "title2": "2-3  Verteiler, Anbinde- und Durchgangsleitungen (Grundriss)",
        "title3": "3-3  Bodenaufbau im Schnitt",
        "outer": "Aussenwand mit Fenster",
        "inner": "Innenzone",
        "edge": "Randzone",
        "dis": "Verteiler",
        "lal": "Anbindeleitung Lal [m] je Kreis",
        "ltl": "Durchgangsleitung Ltl [m], Abstand Wal,tl",
        "neighbour": "zum Nachbarraum",
        "area_inner": "Innenzone = a x b - arz x brz",
        "area_edge": "Randzone  = arz x brz",
        "flow": "Vorlauf Tv / Rücklauf Tr",
        "room": "Raum",
        "corridor": "Korridor",
        "zone_data": "Zone: Dis, Wal,tl, RBal, Ru,al, Fal  ->  q al [W/mK]",
        "fal": "Fal = wärmeabgebender Anteil",
        "covering": "Belag  RB [m2K/W]",
        "screed": "Estrich  la u [W/mK]",
        "pipe": "Rohr  Di / De [mm]",
        "insulation": "Dämmung  Ru [m2K/W]",
        "slab": "Decke (Beton)",
        "above": "Raum  Ti [°C]",
        "below": "darunter  Tu [°C]",
        "up": "Leistung nach oben",
        "down": "Øu nach unten",
        "dra": "dRa: zusätzlicher Oberflächenwiderstand (Grundlagen)",
    },
    "fr": {
        "title1": "1-3  Zone intérieure et zone de bord d'un circuit (plan)",
        "title2": "2-3  Distributeur, conduites de raccordement et de transit (plan)",
        "title3": "3-3  Construction du sol en coupe",
        "outer": "Paroi extérieure avec fenêtre",
        "inner": "Zone intérieure",
        "edge": "Zone de bord",
        "dis": "Distributeur",
        "lal": "Raccordement Lal [m] par circuit",
        "ltl": "Conduite de transit Ltl [m], pas Wal,tl",
        "neighbour": "vers le local voisin",
        "area_inner": "Zone intérieure = a x b - arz x brz",
        "area_edge": "Zone de bord    = arz x brz",
        "flow": "Départ Tv / retour Tr",
        "room": "Local",
        "corridor": "Corridor",
        "zone_data": "Zone: Dis, Wal,tl, RBal, Ru,al, Fal  ->  q al [W/mK]",
        "fal": "Fal = part qui émet",
        "covering": "Revêtement  RB [m2K/W]",
        "screed": "Dalle  la u [W/mK]",
        "pipe": "Tube  Di / De [mm]",
        "insulation": "Isolation  Ru [m2K/W]",
        "slab": "Plancher (béton)",
        "above": "Local  Ti [°C]",
        "below": "Au-dessous  Tu [°C]",
        "up": "Puissance vers le haut",
        "down": "Øu vers le bas",
        "dra": "dRa: résistance superficielle supplémentaire (bases)",
    },
}


def font(size, bold=False):
    return ImageFont.truetype(FONT_DIR + ("DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def arrow_head(d, tip, direction, colour):
    (x, y), (dx, dy) = tip, direction
    px, py = -dy, dx
    d.polygon([(x, y), (x - 9 * dx + 4 * px, y - 9 * dy + 4 * py), (x - 9 * dx - 4 * px, y - 9 * dy - 4 * py)],
              fill=colour)


def dimension(d, a, b, label, colour=BLACK, side=-1, size=15):
    """A dimension line from a to b with arrows at both ends and its label beside the middle."""
    d.line([a, b], fill=colour, width=1)
    length = max(abs(b[0] - a[0]), abs(b[1] - a[1]))
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    arrow_head(d, b, (ux, uy), colour)
    arrow_head(d, a, (-ux, -uy), colour)
    f = font(size, True)
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    w = d.textlength(label, font=f)
    if uy == 0:
        d.text((mx - w / 2, my + (6 if side > 0 else -size - 6)), label, font=f, fill=colour)
    else:
        d.text((mx + 6 if side > 0 else mx - w - 6, my - size / 2), label, font=f, fill=colour)


def meander(d, x0, x1, y0, y1, step, colour, from_top=True, width=3):
    """Pipe loops running up and down between x0 and x1, `step` pixels apart;
    returns the points, first and last being where the pipe enters and leaves."""
    points, x, down = [], x0, from_top
    while x <= x1:
        points += [(x, y0), (x, y1)] if down else [(x, y1), (x, y0)]
        x += step
        down = not down
    d.line(points, fill=colour, width=width, joint="curve")
    return points


def label(d, xy, text, colour, size=14, bold=True):
    """Text on a white ground, readable over pipes."""
    f = font(size, bold)
    x, y = xy
    d.rectangle([x - 2, y - 1, x + d.textlength(text, font=f) + 2, y + size + 3], fill="white")
    d.text((x, y), text, font=f, fill=colour)


def new_picture(title):
    img = Image.new("RGB", (W, H), "white")
    d = ImageDraw.Draw(img)
    d.text((20, 12), title, font=font(18, True), fill=BLACK)
    return img, d


def pipe_field(t):
    img, d = new_picture(t["title1"])
    # The room: outer wall with its window on the left.
    rx0, ry0, rx1, ry1 = 70, 95, 520, 468
    d.rectangle([rx0, ry0, rx1, ry1], outline=BLACK, width=6)
    d.rectangle([rx0 - 4, ry0 + 90, rx0 + 4, ry1 - 120], fill=WINDOW)
    d.text((rx0 - 58, ry1 + 8), t["outer"], font=font(13), fill=BLACK)
    # The circuit's field a x b; the edge zone arz x brz along the outer wall,
    # laid first, then the inner zone, both in one pipe.
    fx0, fy0, fx1, fy1 = 90, 140, 500, 425
    ex1 = 180
    d.rectangle([fx0 - 6, fy0 - 8, ex1 + 1, fy1 + 8], fill=(252, 232, 228))
    d.rectangle([ex1 + 1, fy0 - 8, fx1 + 6, fy1 + 8], fill=(228, 236, 252))
    edge = meander(d, fx0, ex1 - 8, fy0, fy1, 12, RED, from_top=False)
    inner = meander(d, ex1 + 14, fx1, fy0, fy1, 28, BLUE)
    d.line([edge[-1], inner[0]], fill=RED, width=3)
    # Flow and return between the distributor and the field (connection line).
    dis = (600, 405, 720, 461)
    d.rectangle(dis, outline=BLACK, width=2, fill=LIGHT)
    d.text((dis[0] + 10, dis[1] + 6), t["dis"], font=font(14, True), fill=BLACK)
    d.text((dis[0] + 10, dis[1] + 28), "Dis  kvs1", font=font(13), fill=BLACK)
    d.line([(dis[0], 452), (fx0, 452), edge[0]], fill=GREEN, width=3)
    d.line([inner[-1], (inner[-1][0], 440), (dis[0], 440)], fill=GREEN, width=3)
    d.text((534, 478), t["lal"], font=font(13), fill=GREEN)
    d.text((534, 496), t["flow"], font=font(13), fill=GREEN)
    # Transit lines: other rooms' circuits passing through this room.
    for y in (108, 122):
        d.line([(dis[0] + 12 + (y - 108), dis[1]), (dis[0] + 12 + (y - 108), y), (300 + (y - 108), y),
                (300 + (y - 108), 52)], fill=ORANGE, width=3)
    arrow_head(d, (300, 46), (0, -1), ORANGE)
    arrow_head(d, (314, 46), (0, -1), ORANGE)
    d.text((326, 44), t["neighbour"], font=font(12), fill=ORANGE)
    label(d, (340, 62), t["ltl"], ORANGE, 13, False)
    dimension(d, (420, 108), (420, 122), "", ORANGE)
    # Dimensions: a and b of the field, arz and brz of the edge zone, the spacings.
    dimension(d, (fx0, 500), (fx1, 500), "a", side=1)
    for x in (fx0, fx1):
        d.line([(x, fy1 + 10), (x, 508)], fill=GREY)
    dimension(d, (550, fy0), (550, fy1), "b", side=1)
    for y in (fy0, fy1):
        d.line([(fx1 + 10, y), (557, y)], fill=GREY)
    dimension(d, (fx0, fy0 - 16), (ex1, fy0 - 16), "", RED)
    label(d, (fx0 + 30, fy0 - 40), "arz", RED)
    dimension(d, (40, fy0), (40, fy1), "brz", RED, side=-1)
    dimension(d, (fx0 + 24, 300), (fx0 + 36, 300), "", RED)
    label(d, (fx0 + 8, 310), "Wrz", RED)
    dimension(d, (ex1 + 14 + 56, 260), (ex1 + 14 + 84, 260), "", BLUE)
    label(d, (ex1 + 14 + 52, 236), "Wiz", BLUE)
    label(d, (290, 190), t["inner"], BLUE, 16)
    label(d, (94, 400), t["edge"], RED, 13)
    # What the program makes of them.
    d.text((570, 250), t["area_inner"], font=font(12), fill=BLUE)
    d.text((570, 270), t["area_edge"], font=font(12), fill=RED)
    return img


def lines_plan(t):
    img, d = new_picture(t["title2"])
    # Three rooms along a corridor; the distributor sits in the corridor.
    rooms = [(40, 70, 280, 320, "1"), (280, 70, 500, 320, "2"), (500, 70, 720, 320, "3")]
    for x0, y0, x1, y1, n in rooms:
        d.rectangle([x0, y0, x1, y1], outline=BLACK, width=5)
        d.text((x0 + 12, y0 + 10), "%s %s" % (t["room"], n), font=font(15, True), fill=BLACK)
    d.rectangle([40, 320, 720, 420], outline=BLACK, width=5)
    d.text((300, 395), t["corridor"], font=font(14, True), fill=BLACK)
    dis = (60, 345, 190, 400)
    d.rectangle(dis, outline=BLACK, width=2, fill=LIGHT)
    d.text((80, 352), t["dis"], font=font(13, True), fill=BLACK)
    d.text((80, 372), "V1", font=font(13), fill=BLACK)
    # Room 1: its own field, connected straight to the distributor.
    one = meander(d, 70, 250, 110, 280, 20, BLUE, from_top=False)
    d.line([(100, 345), (100, 296), (one[0][0], 296), one[0]], fill=GREEN, width=3)
    d.line([(130, 345), (130, 306), (one[-1][0], 306), one[-1]], fill=GREEN, width=3)
    label(d, (200, 354), "Lal (%s 1)" % t["room"], GREEN, 13)
    # Room 3 is fed through the corridor and room 2: in room 2 its connection
    # line counts as transit line Ltl of room 2.
    three = meander(d, 530, 692, 110, 250, 18, BLUE, from_top=False)
    for k, (end, y) in enumerate(((three[0], 270), (three[-1], 290))):
        x = 150 + 14 * k
        d.line([(x, 345), (x, 334 + 8 * k), (300 + 20 * k, 334 + 8 * k), (300 + 20 * k, 320)], fill=GREEN, width=3)
        d.line([(300 + 20 * k, 320), (300 + 20 * k, y), (500, y)], fill=ORANGE, width=3)
        d.line([(500, y), (end[0], y), end], fill=GREEN, width=3)
    label(d, (340, 220), "Ltl (%s 2)" % t["room"], ORANGE)
    dimension(d, (440, 270), (440, 290), "", ORANGE)
    label(d, (448, 238), "Wal,tl", ORANGE, 13)
    label(d, (560, 297), "Lal (%s 3)" % t["room"], GREEN, 13)
    # The zone data that describe these lines.
    d.text((40, 440), t["zone_data"], font=font(14), fill=BLACK)
    d.text((40, 462), "RBal: %s   Ru,al: %s" % (t["covering"].split()[0], t["insulation"].split()[0]),
           font=font(13), fill=BLACK)
    d.text((40, 482), t["fal"], font=font(13), fill=BLACK)
    return img


def section(t):
    img, d = new_picture(t["title3"])
    x0, x1 = 40, 500
    layers = [(150, 162, (190, 150, 110), t["covering"]),
              (162, 240, (215, 215, 215), t["screed"]),
              (240, 300, (250, 240, 170), t["insulation"]),
              (300, 380, (170, 170, 170), t["slab"])]
    for y0, y1, colour, label in layers:
        d.rectangle([x0, y0, x1, y1], fill=colour, outline=BLACK)
        d.text((x1 + 20, (y0 + y1) / 2 - 8), label, font=font(14), fill=BLACK)
    # Pipes in the screed, Wiz apart, Su of screed above them.
    for cx in range(90, x1 - 20, 80):
        d.ellipse([cx - 12, 210, cx + 12, 234], fill=RED, outline=BLACK, width=2)
        d.ellipse([cx - 7, 215, cx + 7, 229], fill="white")
    d.text((x1 + 20, 212), t["pipe"], font=font(14), fill=RED)
    dimension(d, (90, 260), (170, 260), "Wiz", BLUE, side=1, size=14)
    dimension(d, (215, 162), (215, 210), "Su", BLACK, side=1, size=14)
    # Temperatures and heat flows.
    d.text((x0, 80), t["above"], font=font(16, True), fill=BLACK)
    d.text((x0, 400), t["below"], font=font(16, True), fill=BLACK)
    for x in (300, 360, 420):
        d.line([(x, 145), (x, 100)], fill=RED, width=3)
        arrow_head(d, (x, 96), (0, -1), RED)
    d.text((300, 70), t["up"], font=font(13), fill=RED)
    for x in (300, 360, 420):
        d.line([(x, 385), (x, 420)], fill=BLUE, width=3)
        arrow_head(d, (x, 424), (0, 1), BLUE)
    d.text((300, 430), t["down"], font=font(13), fill=BLUE)
    d.text((x0, 470), t["dra"], font=font(13), fill=BLACK)
    return img


def write_series(prefix, lang):
    """prefix "5_Zonen" or "5 Zones": files prefix 1-3.bmp ... 3-3.bmp."""
    t = TEXT[lang]
    for n, picture in enumerate((pipe_field, lines_plan, section), 1):
        img = picture(t).convert("P", palette=Image.ADAPTIVE, colors=64)
        img.save("%s %d-3.bmp" % (prefix, n))
