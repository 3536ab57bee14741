#!/usr/bin/env python3
"""Writes the help texts, pictures and sample files of the program folder.

Text files are Windows-1252 with CR LF line ends, as the program reads them.
Run from this folder: python3 make_data.py
"""
import struct

def write_text(name, lines):
    with open(name, "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("cp1252"))

def para(*lines):
    return list(lines) + [""]

HELP = {
 ("1_Info.hlp", "1 Info.hlp"): (
  para("QEM  -  FUSSBODENHEIZUNG UND HEIZKÖRPERHEIZUNG",
       "=============================================",
       "",
       "Das Programm legt Fussbodenheizungen mit Wasser aus, auch kombiniert mit",
       "Heizkörpern, die mit den Rohrschlangen in Serie geschaltet sind. Es berechnet",
       "je Raum die Leistung des Bodens und der Heizkörper, den Wärmestrom nach unten,",
       "Rohrlängen, Massenströme, Druckverluste und die Voreinstellung der Ventile.")
  + para("ARBEITSABLAUF",
         "1. Wärmebedarf importieren: Datei / Oeffnen Kilno... (oder Pfad einer .dk-Datei",
         "   in die Zwischenablage kopieren und das Programm starten).",
         "2. Grundlagen: Temperaturen, Rohr, Wasser, Ventile und Zonen festlegen.",
         "3. Räume: Raum für Raum Abstände, Kreise und Heizkörper wählen.",
         "4. Gebäude: Zusammenfassung prüfen, Heizkörper und Verteiler zählen.",
         "5. Datei / Speichern unter... und Drucken.")
  + para("HAUPTFENSTER",
         "Zusammenfassung: Vor- und Rücklauftemperatur, Rohrdurchmesser, Massenstrom,",
         "Druck, heizende Fläche, Anzahl Heizkörper und Katalog, Voreinstellorgan und",
         "Speicherdatum. Ein Punkt bedeutet: kein Wert.",
         "Datei-Info: die letzte Meldung zu einer Datei.",
         "Menü Datei: Neu (Strg+N), Oeffnen QEM (Strg+O), Heizkörper-Katalog A und B,",
         "Voreinstellorgan, Kilno-Import, Speichern (Strg+S), Speichern unter,",
         "Drucken (Strg+P), Beenden (Strg+B oder Esc).",
         "Nicht gespeicherte Änderungen werden beim Beenden in autosave.dq gesichert.")
  + para("OBJEKT",
         "Im Fenster Objekt stehen die Angaben zu Objekt, Bauherrschaft, Architekt,",
         "Verfasser und Bemerkungen. Leere Felder übernehmen die Vorgaben aus",
         "Konfigurieren / Programmbenutzung oder die Texte des Kilno-Imports.")
  + para("DATEIEN",
         "*.dq      Projektdateien          autosave.dq  automatische Sicherung",
         "*.dk      Kilno-Resultate         H*.txt       Heizkörper-Kataloge",
         "V*.txt    Voreinstellorgane       Userf.txt    Einstellungen",
         "*.hlp     Hilfetexte              *.bmp        Bilder (Handbuch...)"),
  para("QEM  -  CHAUFFAGE PAR LE SOL ET CORPS DE CHAUFFE",
       "===============================================",
       "",
       "Le logiciel dimensionne les chauffages par le sol à eau, aussi combinés avec",
       "des corps de chauffe montés en série avec les serpentins. Il calcule pour",
       "chaque local la puissance du sol et des corps de chauffe, le flux vers le bas,",
       "les longueurs de tubes, les débits, les pertes de charge et le préréglage.")
  + para("DÉROULEMENT",
         "1. Importer les besoins: Fichier / Ouvrir Kilno... (ou copier le chemin d'un",
         "   fichier .dk dans le presse-papiers et lancer le logiciel).",
         "2. Bases: températures, tube, fluide, valves et zones.",
         "3. Locaux: choisir local par local pas de pose, circuits et corps de chauffe.",
         "4. Bâtiment: contrôler le résumé, compter corps de chauffe et distributeurs.",
         "5. Fichier / Enregistrer sous... et Imprimer.")
  + para("FENÊTRE PRINCIPALE",
         "Résumé: températures départ et retour, diamètres, débit, pression, surface",
         "chauffante, corps de chauffe et catalogue, valve de préréglage et date.",
         "Un point signifie: pas de valeur.",
         "Info fichier: le dernier message concernant un fichier.",
         "Menu Fichier: Nouveau (Ctrl+N), Ouvrir QEM (Ctrl+O), catalogues A et B,",
         "valve de préréglage, import Kilno, Enregistrer (Ctrl+S), Enregistrer sous,",
         "Imprimer (Ctrl+P), Fermer (Ctrl+B ou Esc).",
         "Les données non enregistrées sont sauvées dans autosave.dq en fermant.")
  + para("OBJET",
         "La fenêtre Objet contient objet, maître de l'ouvrage, architecte, auteur et",
         "remarques. Les champs vides reprennent les valeurs de Configurer /",
         "Utilisation logiciel ou les textes de l'import Kilno.")
  + para("FICHIERS",
         "*.dq      projets                 autosave.dq  sauvegarde automatique",
         "*.dk      résultats Kilno         H*.txt       catalogues corps de chauffe",
         "V*.txt    valves de préréglage    Userf.txt    configuration",
         "*.hlp     textes d'aide           *.bmp        images (Manuel...)")),
 ("2_Administration.hlp", "2 Administration.hlp"): (
  para("KONFIGURIEREN",
       "=============",
       "",
       "Programmbenutzung: Sprache, Normalschrift (feste Breite, 7 bis 12 Punkt) und",
       "Titelschrift (8 bis 14 Punkt) für den Druck, Rand oben (Zeilen), Rand links",
       "(Zeichen), Seitenhöhe in Zoll (unter 1 gilt 10.9), Pfade für QEM- und",
       "Kilno-Dateien und die Vorgaben für Architekt und Verfasser.",
       "F2 im Schriftfeld wählt die Schrift, F2 im Pfadfeld sucht den Pfad.",
       "Speichern schreibt die Datei Userf.txt; ohne Speichern gelten die Änderungen",
       "nur bis zum Ende des Programms.")
  + para("HEIZKÖRPER-KATALOG",
         "Je Typ: Bezeichnung, Normleistung Qs je Einheit, Exponent n, Anteil s,",
         "Masse, Wasserinhalt, Länge je Einheit, Baulänge dL, Höhe, Tiefe und Minimum.",
         "Katalog B dient nur als Quelle zum Kopieren von Typen.")
  + para("VOREINSTELLORGAN",
         "kvs des Ventils und 20 Stufen: bis kv (oder bis Massenstrom) gilt die",
         "Voreinstellung der Stufe.")
  + para("DRUCKEN",
         "Zusammenfassung, Details, Planbeschriftung und Katalog werden mit den",
         "Schriften und Rändern aus der Konfiguration gedruckt."),
  para("CONFIGURER",
       "==========",
       "",
       "Utilisation logiciel: langue, caractères normaux (chasse fixe, 7 à 12 points)",
       "et caractères titres (8 à 14 points) pour l'impression, marge en haut (lignes),",
       "marge à gauche (caractères), hauteur de la page en pouces (sous 1: 10.9),",
       "chemins d'accès QEM et Kilno, et les valeurs pour architecte et auteur.",
       "F2 dans un champ de caractères choisit la police, F2 dans un chemin le cherche.",
       "Enregistrer écrit le fichier Userf.txt; sans cela les changements ne valent",
       "que jusqu'à la fin du programme.")
  + para("CATALOGUE CORPS DE CHAUFFE",
         "Par type: désignation, puissance Qs par unité, exposant n, part s, masse,",
         "contenu d'eau, longueur par unité, longueur dL, hauteur, profondeur, minimum.",
         "Le catalogue B sert seulement de source pour copier des types.")
  + para("VALVE DE PRÉRÉGLAGE",
         "kvs de la valve et 20 positions: jusqu'à kv (ou jusqu'au débit) vaut le",
         "préréglage de la position.")
  + para("IMPRIMER",
         "Résumé, détails, étiquettes de plan et catalogue sont imprimés avec les",
         "caractères et marges de la configuration.")),
 ("3_Grundlagen.hlp", "3 Bases.hlp"): (
  para("GRUNDLAGEN",
       "==========",
       "",
       "Tvn / Trn   Vor- und Rücklauftemperatur der Auslegung in °C",
       "Di / De     Innen- und Aussendurchmesser des Rohrs in mm",
       "LamR, k     Wärmeleitfähigkeit und Rauhigkeit des Rohrs",
       "Su, LamU    Überdeckung und Wärmeleitfähigkeit des Estrichs",
       "rho, c, eta Dichte, Wärmekapazität und Viskosität des Wassers",
       "kvs1..3     Voreinstellorgan, Verteiler, Thermostatventil",
       "dp          verfügbarer Druck am Verteiler in Pa",
       "Fa0, Fa300, Faq  Faktoren der Wärmeabgabe")
  + para("ZONEN",
         "Jede Zone umfasst die Räume R1 bis R2 und nennt ihren Verteiler und die",
         "Daten der Anbindeleitungen. Siehe Bilder 5_Zonen 1-3 bis 3-3.",
         "Jede Übernahme prüft die Grundlagen und berechnet alle Räume neu."),
  para("BASES",
       "=====",
       "",
       "Tvn / Trn   températures de départ et de retour en °C",
       "Di / De     diamètres intérieur et extérieur du tube en mm",
       "LamR, k     conductibilité et rugosité du tube",
       "Su, LamU    enrobage et conductibilité de la dalle",
       "rho, c, eta densité, chaleur spécifique et viscosité de l'eau",
       "kvs1..3     valve de préréglage, distributeur, vanne thermostatique",
       "dp          pression disponible au distributeur en Pa",
       "Fa0, Fa300, Faq  facteurs d'émission")
  + para("ZONES",
         "Chaque zone comprend les locaux R1 à R2 et désigne son distributeur et les",
         "données des conduites de raccordement.",
         "Chaque validation contrôle les bases et recalcule tous les locaux.")),
 ("4_Raeume.hlp", "4 Locaux.hlp"): (
  para("RÄUME",
       "=====",
       "",
       "Je Raum: Bezeichnung, Raumtemperatur Ti, Wärmebedarf Qhl, Belagswiderstand RB,",
       "Verlegeabstand Innenzone Wiz und Randzone Wrz (siehe Bild 5_Zonen),",
       "Widerstand Ru und Temperatur Tu unter dem Boden.",
       "Bis vier Gruppen J=1..4 gleicher Kreise mit Vor- und Rücklauf, Anbindelänge,",
       "Flächen a x b (Innenzone) und arz x brz (Randzone) und bis zwei Heizkörpern.",
       "Jede Eingabe berechnet den Raum neu; rot: Fehler, orange: Hinweise.")
  + para("RÄUME-VERZEICHNIS UND GEBÄUDE",
         "Das Verzeichnis listet alle Räume; Räume können kopiert und gelöscht werden.",
         "Gebäude prüft alle Räume und zählt Heizkörper, Verteiler und Dämmklassen."),
  para("LOCAUX",
       "======",
       "",
       "Par local: désignation, température Ti, besoin Qhl, résistance du revêtement",
       "RB, pas de pose zone intérieure Wiz et zone de bord Wrz (voir image 5_Zones),",
       "résistance Ru et température Tu sous le sol.",
       "Jusqu'à quatre groupes J=1..4 de circuits égaux avec départ, retour, longueur",
       "de raccordement, surfaces a x b et arz x brz et jusqu'à deux corps de chauffe.",
       "Chaque saisie recalcule le local; rouge: erreurs, orange: remarques.")
  + para("LISTE DES LOCAUX ET BÂTIMENT",
         "La liste montre tous les locaux; on peut les copier et les effacer.",
         "Bâtiment contrôle tous les locaux et compte corps de chauffe et distributeurs.")),
 ("6_Diagramme.hlp", "6 Diagrammes.hlp"): (
  para("KENNLINIEN, VERLEGEABSTAND, GEBÄUDE, HYDRAULIK",
       "===============================================",
       "",
       "Kennlinien (F4 im Raum): Wärmestromdichte q über der mittleren Übertemperatur",
       "dT_H je Verlegeabstand 50..300 mm für Belag RB + dRa des Raums. Rot gestrichelt:",
       "Grenze der Oberflächentemperatur (26 °C bzw. Ti + 6 K). Punkte: Betriebspunkte",
       "der Gruppen (Innen- und Randzone), rot jenseits der Grenze. Maus: Werte.")
  + para("Verlegeabstand (F5 im Raum): jeder Abstand für Innen- und Randzone berechnet;",
         "Doppelklick oder Enter übernimmt ihn in Wiz bzw. Wrz wie eine Eingabe.")
  + para("Gebäudediagramm und Hydraulik (Knöpfe im Gebäudefenster): Betriebspunkte",
         "aller Räume je Verteiler; Druckverlust dpo je Kreis mit dp des Verteilers,",
         "Kreis mit dpoMax orange, Voreinstellung neben dem Balken. Doppelklick öffnet",
         "den Raum. Exportieren: PNG, SVG oder PDF; Drucken: eine Seite quer."),
  para("COURBES, PAS DE POSE, BÂTIMENT, HYDRAULIQUE",
       "===========================================",
       "",
       "Courbes caractéristiques (F4 dans le local): densité de flux q en fonction de",
       "l'écart moyen dT_H pour chaque pas 50..300 mm, revêtement RB + dRa du local.",
       "Rouge en tirets: limite de la température de surface (26 °C ou Ti + 6 K).",
       "Points: points de fonctionnement des groupes, rouges au-delà de la limite.")
  + para("Pas de pose (F5 dans le local): chaque pas calculé pour les deux zones;",
         "double-clic ou Entrée le reporte dans Wiz ou Wrz comme une saisie.")
  + para("Diagramme du bâtiment et hydraulique (boutons de la fenêtre Bâtiment):",
         "points de tous les locaux par distributeur; perte dpo par circuit avec dp du",
         "distributeur, circuit dpoMax en orange, préréglage à côté. Double-clic ouvre",
         "le local. Exporter: PNG, SVG ou PDF; Imprimer: une page en paysage.")),
}

def write_bmp(name, width, height, draw):
    """8-bit BMP with a small palette; draw(x, y) gives the palette index."""
    palette = [(255, 255, 255), (0, 0, 0), (200, 60, 40), (40, 90, 200), (220, 220, 220)]
    row = (width + 3) & ~3
    pixels = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytes(draw(x, y) for x in range(width))
        pixels += line + bytes(row - width)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
    offset = 14 + 40 + len(pal)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    with open(name, "wb") as f:
        f.write(header + info + pal + pixels)

def pipe_field(edge):
    """A room seen from above: the pipe loops of the inner zone, and an edge zone
    with closer spacing along the outer wall when `edge` is set."""
    W, H = 400, 300
    def draw(x, y):
        if x < 10 or x >= W - 10 or y < 10 or y >= H - 10:
            return 1 if (x < 12 or x >= W - 12 or y < 12 or y >= H - 12) else 0
        if edge and x < 110:
            return 2 if (x - 20) % 12 < 3 and 30 < y < H - 30 else (4 if x > 104 else 0)
        if (x - 20) % 24 < 3 and 30 < y < H - 30:
            return 3
        return 0
    return W, H, draw

def section():
    """A floor in section: covering, screed with pipes, insulation, slab."""
    W, H = 400, 300
    def draw(x, y):
        if 60 <= y < 70: return 4
        if 70 <= y < 140:
            cx = (x % 50) - 25
            if cx * cx + (y - 110) ** 2 < 64: return 2
            return 0 if (x + y) % 9 else 4
        if 140 <= y < 190: return 3 if (x // 6 + y // 6) % 2 else 0
        if 190 <= y < 260: return 1 if (x + 2 * y) % 7 == 0 else 4
        return 0
    return W, H, draw

def main():
    for (de, fr), (text_de, text_fr) in HELP.items():
        write_text(de, text_de)
        write_text(fr, text_fr)
    for name, picture in (("5_Zonen 1-3.bmp", pipe_field(False)), ("5_Zonen 2-3.bmp", pipe_field(True)),
                          ("5_Zonen 3-3.bmp", section())):
        write_bmp(name, *picture)
        write_bmp(name.replace("5_Zonen", "5 Zones"), *picture)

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
        '8,"Badheizkörper 1200",620,1.25,40,14,7,.6,0,120,3,100,"Handtuchheizkörper pro Stück"',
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
