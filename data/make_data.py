#!/usr/bin/env python3
"""Writes the help texts, pictures and sample files of the program folder.

Text files are Windows-1252 with CR LF line ends, as the program reads them.
Run from this folder: python3 make_data.py (the zone pictures need Pillow,
Debian package python3-pil, e.g. /usr/bin/python3 make_data.py)
"""
import sys

sys.dont_write_bytecode = True  # the modules beside this script leave no cache

import help_admin
import help_basics
import help_info
import help_rooms
import french_demo

def write_text(name, lines):
    with open(name, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))

# The help viewer shows 380 lines of a fixed-pitch font in a window about 80
# characters wide; five empty lines in a row mark the end of a text for printing.
HELP_WIDTH = 78
HELP_LINES = 375

HELP = {
    ("1_Info.hlp", "1 Info.hlp"): help_info,
    ("2_Administration.hlp", "2 Administration.hlp"): help_admin,
    ("3_Grundlagen.hlp", "3 Bases.hlp"): help_basics,
    ("4_Raeume.hlp", "4 Locaux.hlp"): help_rooms,
}

def help_lines(name, text):
    lines = text.split("\n")
    while lines and lines[-1] == "":
        lines.pop()
    assert len(lines) <= HELP_LINES, "%s: %d lines" % (name, len(lines))
    for i, l in enumerate(lines, 1):
        assert len(l) <= HELP_WIDTH, "%s:%d is %d wide" % (name, i, len(l))
        l.encode("cp1252")
    return lines

def main():
    for (de, fr), texts in HELP.items():
        write_text(de, help_lines(de, texts.DE))
        write_text(fr, help_lines(fr, texts.FR))
    try:
        import zone_pictures
    except ImportError as e:  # Pillow (python3-pil) draws them; the others need only Python
        print("zone pictures left as they are:", e)
    else:
        zone_pictures.write_series("5_Zonen", "de")
        zone_pictures.write_series("5 Zones", "fr")
    french_demo.write("Demo.dq", "Démo.dq")

    write_text("H-Muster.txt", [
        "Muster-Katalog", "",
        '"Ra","Typ","Qs ","n","s","Me  ","Ve ","Le ","dL","H ","T ","min"',
        '"  ","   ","W/E"," ","%","kg/E","L/E","m/E","E ","cm","cm","%"',
        '1,"Platte 11 H600",1030,1.3,40,17.5,3.4,1,0,60,6,40,"Flachheizkörper pro m"',
        '2,"Platte 21 H600",1400,1.3,35,24,4.4,1,0,60,8,40,"Flachheizkörper pro m"',
        '3,"Platte 22 H600",1700,1.32,30,28,5.7,1,0,60,10,40,"Flachheizkörper pro m"',
        '4,"Platte 33 H600",2450,1.33,25,42,8.4,1,0,60,16,40,"Flachheizkörper pro m"',
        '5,"Platte 22 H900",2400,1.33,30,41,8.2,1,0,90,10,40,"Flachheizkörper pro m"',
        '6,"Konvektor K20",1250,1.4,10,12,1.5,1,.1,20,20,50,"Unterflurkonvektor pro m"',
        '7,"Glieder 600/160",95,1.3,50,1.6,.55,.05,.02,60,16,4,"Gliederheizkörper pro Glied"',
        '8,"Badheizk. H1200",620,1.25,40,14,7,.6,0,120,3,100,"Handtuchheizkörper pro Stück"',
    ])
    write_text("V-Muster.txt", ["Muster-Ventil DN15", "1000,100000", "1.2,0",
                                '"bis kv[m3/h] bzw. m\'[kg/h]","Voreinstellung"']
               + ['%s,"%s"' % (kv, s) for kv, s in (
                   (".05", "1"), (".09", "2"), (".14", "3"), (".2", "4"), (".28", "5"), (".37", "6"),
                   (".48", "7"), (".62", "8"), (".8", "9"), ("1", "10"))]
               + ['0,""'] * 10)
    write_text("Userf.txt", ["0,0", '"Courier New",#FALSE#,10', '"Arial",#TRUE#,12', "2,5", "10.9",
                             '""', '""', "", ""] + [""] * 12)

if __name__ == "__main__":
    main()
