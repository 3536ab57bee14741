"""The French demo project, derived from the German one line by line so that
both describe the same house with the same results."""

# Whole lines of Demo.dq and their French counterparts.
LINES = {
    "Muster-Katalog": "Catalogue exemple",
    '1,"Platte 22 H600",1500,1.3,30,28,6,1,0,60,10,40,""': '1,"Panneau 22 H600",1500,1.3,30,28,6,1,0,60,10,40,""',
    "Muster-Ventil DN15": "Valve exemple DN15",
    "Einfamilienhaus Muster": "Maison individuelle exemple",
    "Musterweg 1, 1234 Musterdorf": "Chemin de l'Exemple 1, 1234 Exempleville",
    "Erdgeschoss": "Rez",
    "Wohnen": "Séjour",
    "Küche": "Cuisine",
    "Bad": "Bains",
    "Zimmer": "Chambre",
}
LANGUAGE_LINE = 1  # the second line holds the language: 0 German, 1 French


def write(german, french):
    with open(german, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    assert lines[LANGUAGE_LINE] == "0", "the German demo is expected in German"
    lines[LANGUAGE_LINE] = "1"
    found = set()
    for i, line in enumerate(lines):
        if line in LINES:
            lines[i] = LINES[line]
            found.add(line)
    missing = set(LINES) - found
    assert not missing, "not in %s: %s" % (german, sorted(missing))
    with open(french, "wb") as f:
        f.write("\r\n".join(lines).encode("cp1252"))
