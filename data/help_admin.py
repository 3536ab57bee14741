"""Help for the settings, the catalogue and valve editors and printing (German, French)."""

DE = """\
KONFIGURIEREN, KATALOGE, DRUCKEN
================================

Diese Hilfe gehört zu vier Fenstern:
  Konfigurieren / Programmbenutzung   Sprache, Druckschriften, Ränder, Pfade
  Konfigurieren / Heizkörper          Heizkörper-Katalog A bearbeiten
  Konfigurieren / Voreinstellorgan    Ventiltabelle bearbeiten
  Datei / Drucken...                  Berichte drucken oder als PDF


PROGRAMMBENUTZUNG
-----------------
Einstellungen dieser Installation. Sie wirken sofort; Speichern schreibt sie
in Userf.txt, damit sie auch beim nächsten Start gelten.
  Sprache          deutsch oder français; gilt für Fenster, Meldungen und
                   Druck. Ein geöffnetes Projekt bringt seine Sprache mit.
  Normalschrift    Druckschrift mit fester Zeichenbreite, 7 bis 12 Punkt,
                   z.B. Courier New 10. F2 wählt die Schrift.
  Titelschrift     Schrift der Titel, 8 bis 14 Punkt, z.B. Arial fett 12.
  Rand oben        leere Zeilen am Seitenanfang, z.B. 2
  Rand links       Zeichen Einzug links, z.B. 5
  Seitenhöhe       bedruckbare Höhe in Zoll, z.B. 10.9 (A4); ein Wert
                   unter 1 gilt als 10.9
  Pfad QEM-Daten   Ordner, in dem Oeffnen und Speichern unter beginnen;
                   F2 sucht ihn über eine Datei darin
  Pfad Kilno-Daten Ordner der Heizlast-Resultate *.dk; F2 wie oben
  Architekt, Verfasser  Vorgaben für die Objekttexte (Name, Sachbearbeitung,
                   Adresse, Tel, E-mail; Tel und E-mail je 38 Zeichen)
Prüfung: Ränder nehmen nur ganze Zahlen unter 32000 an, ein grösserer Wert
lässt den bisherigen stehen. Passt zwischen den Rändern keine Zeile mehr auf
die Seite, verweigert das Drucken mit einer Meldung.
Tasten: F1 Hilfe, F2 Schrift oder Pfad wählen, Esc schliesst.

Beispiel: Sprache français wählen, Fenster schliessen: das Programm spricht
französisch bis zum Ende. Mit Speichern gilt es auch nach dem Neustart.


HEIZKÖRPER-KATALOG
------------------
Katalog A gehört zum Projekt: die Räume wählen ihre Heizkörper mit der
Nummer Ra. Katalog B (Datei / Oeffnen HK-Katalog B...) dient nur als Quelle,
aus der Typen nach A kopiert werden.
Felder eines Typs (Editierzeile unter der Liste):
  Ra    Nummer 1 bis 600
  Typ   Bezeichnung, höchstens 17 Zeichen
  Øs    Normleistung je Einheit E in W, z.B. 1700 W je m bei Platte 22
  n     Heizkörperexponent, 1 bis 1.8, meist 1.3
  s     Anteil für die Höhenkorrektur in %, 0 bis 99, z.B. 30
  Me    Masse je Einheit in kg, Ve Wasserinhalt je Einheit in Liter
  Le    Länge einer Einheit in m (1 bei Typen pro Meter, 0.05 je Glied)
  dL    Längenzuschlag in Einheiten, -9.9 bis 99
  H, T  Höhe und Tiefe in cm
  min   kleinster Leistungsanteil bei wenig Massenstrom in %, 1 bis 99
  Bemerkung  höchstens 22 Zeichen
Prüfung bei OK (nur wenn Øs > 0): n 1...1.8, s 0...99, dL -9.9...99,
min 1...99; sonst Meldung "n ??", "s ??", "dL ??" oder "min ??". Ra ausser
1...600 meldet "Ra im Bereich 1 - 600". Ein belegter Typ wird erst nach
Rückfrage überschrieben.
Doppelklick auf eine Zeile lädt den Typ in die Editierzeile.
Kopieren aus B: Ra(B) von ... bis ... und Einfügen ab Ra(A); F2 in den
Feldern von B öffnet die Liste von Katalog B. Belegte Nummern in A werden
gemeldet, nichts wird kopiert.
Tasten in der Liste (nur ohne offenes Projekt): 0 leert den markierten Typ,
Entf löscht ihn und rückt die folgenden nach, Einfg fügt davor einen leeren
ein. Die Räume behalten ihre Nummern.
Speichern... schreibt Katalog A als H-Name.txt.
Tasten: F1 Hilfe, F2 Katalog B, Esc schliesst (A bleibt im Projekt).

Beispiel: Ra 9, Typ Platte 22 H500, Øs 1480, n 1.3, s 30, Me 24, Ve 4.8,
Le 1, dL 0, H 50, T 10, min 40, OK: Zeile 9 erscheint in der Liste.


VOREINSTELLORGAN
----------------
Die Tabelle des Ventils, mit dem jeder Heizkreis einreguliert wird.
  Fabrikat        Name von Hersteller und Modell (Pflicht)
  kvs [m3/h]      kvs des offenen Ventils, z.B. 1.2; zugleich kvs1 der
                  Grundlagen
  bis ...         Art der Grenzen: kv [m3/h] oder m' [kg/h]
  20 Zeilen       je Grenze "bis" und Voreinstellung (Text, 8 Zeichen):
                  bis zu dieser Grenze gilt diese Voreinstellung
> fügt vor der Zeile eine leere ein, x löscht die Zeile.
Prüfung bei OK, in dieser Reihenfolge: "kein Fabrikat", "unzulässiger
kvs-Wert" (kvs <= 0), "kv bzw. m' ansteigend ordnen!" (jede Grenze grösser
als die vorige), "Lücke in Liste" (leere Zeile zwischen zwei Grenzen),
"kv > kvs unmöglich" (nur bei kv-Grenzen). Erst OK übernimmt die Tabelle;
danach werden alle Räume neu berechnet. Speichern... schreibt V-Name.txt.
Tasten: F1 Hilfe, Esc schliesst ohne Übernahme.

Beispiel: Fabrikat Ventil DN15, kvs 1.2, bis kv: 0.05 / 1, 0.1 / 2,
0.2 / 3, 0.5 / 4, 1.2 / 5, OK: "ok" erscheint. Ein Kreis mit kv1 = 0.15
erhält die Voreinstellung 3.


DRUCKEN
-------
  Drucken alle Teile  Zusammenfassung, Details und Planbeschriftung für die
                      Räume von R bis R
  1 Zus.fassung       Objekt, Grundlagen, Zonen, Verteiler, Heizkörper,
                      Dämmklassen
  2 Details           Berechnung jedes Raums mit allen Kreisen
  Planbeschriftung    kurze Etiketten je Raum für den Grundriss
  HK-Katalog          Liste des Heizkörper-Katalogs A
  von R, bis R        Bereich der Raumnummern, 1 bis 5000
Jeder Bericht hat eine Vorschau und kann als PDF gespeichert werden; ohne
Drucker bietet das Programm das PDF an. " ok" unter einer Taste zählt die
vollständigen Ausdrucke.
Prüfung: Gedruckt wird nur, wenn die Grundlagen stimmen, das Gebäude
geprüft ist und kein Raum einen Fehler hat. Sonst steht rot da:
" Kontrollieren Sie Menü Grundlagen!", " Kontrollieren Sie Menü Gebäude!"
oder " Inkorrekter Raum" mit der Nummer.
Schriften, Ränder und Seitenhöhe kommen aus Programmbenutzung.
Tasten: F1 Hilfe, Esc schliesst, Alt+1/2/P/H/A die Tasten.

Beispiel: Gebäude öffnen (prüft alle Räume), dann Datei / Drucken..., von
R 1 bis R 5000, 1 Zus.fassung: zwei bis drei Seiten mit Kopf- und Fusszeile.
"""

FR = """\
CONFIGURER, CATALOGUES, IMPRIMER
================================

Cette aide concerne quatre fenêtres:
  Configurer / Utilisation logiciel  langue, caractères, marges, chemins
  Configurer / Corps de chauffe      éditer le catalogue A
  Configurer / Valve de préréglage   éditer la table de la valve
  Fichier / Imprimer...              imprimer les rapports ou en PDF


UTILISATION LOGICIEL
--------------------
Réglages de cette installation. Ils agissent aussitôt; Enregistrer les
écrit dans Userf.txt pour qu'ils valent aussi au prochain démarrage.
  Langue              deutsch ou français; vaut pour fenêtres, messages et
                      impression. Un projet ouvert apporte sa langue.
  Caractères normaux  police à chasse fixe, 7 à 12 points, p.ex. Courier
                      New 10. F2 choisit la police.
  Caractères titres   police des titres, 8 à 14 points, p.ex. Arial gras 12
  Marge en haut       lignes vides en haut de page, p.ex. 2
  Marge à gauche      caractères de retrait à gauche, p.ex. 5
  Hauteur de la page  hauteur imprimable en pouces, p.ex. 10.9 (A4); une
                      valeur sous 1 compte comme 10.9
  Chemin d'accès QEM  dossier où commencent Ouvrir et Enregistrer sous;
                      F2 le cherche par un fichier qu'il contient
  Chemin d'accès Kilno  dossier des résultats *.dk; F2 comme ci-dessus
  Architecte, Auteur  valeurs pour les textes d'objet (nom, personne en
                      charge, adresse, Tel, E-mail; Tel et E-mail 38
                      caractères chacun)
Contrôle: les marges n'acceptent que des entiers sous 32000, une valeur plus
grande laisse l'ancienne. Si aucune ligne ne tient plus entre les marges,
l'impression est refusée avec un message.
Touches: F1 aide, F2 choisir police ou chemin, Esc ferme.

Exemple: choisir la langue deutsch, fermer la fenêtre: le logiciel parle
allemand jusqu'à la fin. Avec Enregistrer, aussi après le redémarrage.


CATALOGUE DES CORPS DE CHAUFFE
------------------------------
Le catalogue A appartient au projet: les locaux choisissent leurs corps de
chauffe par le numéro Ra. Le catalogue B (Fichier / Ouvrir catalogue CC B)
sert seulement de source pour copier des types dans A.
Champs d'un type (ligne d'édition sous la liste):
  Ra    numéro 1 à 600
  Type  désignation, 17 caractères au plus
  Øs    puissance normale par unité E en W, p.ex. 1700 W par m (type 22)
  n     exposant, 1 à 1.8, le plus souvent 1.3
  s     part pour la correction d'altitude en %, 0 à 99, p.ex. 30
  Me    masse par unité en kg, Ve contenu d'eau par unité en litres
  Le    longueur d'une unité en m (1 pour un type par mètre, 0.05 par
        élément)
  dL    supplément de longueur en unités, -9.9 à 99
  H, T  hauteur et profondeur en cm
  min   part minimale de puissance à faible débit en %, 1 à 99
  Remarque  22 caractères au plus
Contrôle à OK (seulement si Øs > 0): n 1...1.8, s 0...99, dL -9.9...99,
min 1...99; sinon message "n ??", "s ??", "dL ??" ou "min ??". Ra hors de
1...600 donne "Ra de 1 à 600". Un type occupé n'est remplacé qu'après
question.
Double-clic sur une ligne: le type passe dans la ligne d'édition.
Copier de B: Ra(B) de ... à ... et insérer dès Ra(A); F2 dans les champs de
B ouvre la liste du catalogue B. Des numéros occupés dans A sont signalés,
rien n'est copié.
Touches dans la liste (seulement sans projet ouvert): 0 vide le type marqué,
Suppr le supprime et avance les suivants, Inser insère un type vide devant.
Les locaux gardent leurs numéros.
Enregistrer... écrit le catalogue A comme H-Nom.txt.
Touches: F1 aide, F2 catalogue B, Esc ferme (A reste dans le projet).

Exemple: Ra 9, Type Panneau 22 H500, Øs 1480, n 1.3, s 30, Me 24, Ve 4.8,
Le 1, dL 0, H 50, T 10, min 40, OK: la ligne 9 apparaît dans la liste.


VALVE DE PRÉRÉGLAGE
-------------------
La table de la valve qui équilibre chaque circuit.
  Produit         nom du fabricant et du modèle (obligatoire)
  kvs [m3/h]      kvs de la valve ouverte, p.ex. 1.2; c'est aussi le kvs1
                  des bases
  jusqu'à...      genre des limites: kv [m3/h] ou m' [kg/h]
  20 lignes       par ligne une limite et un préréglage (texte, 8
                  caractères): jusqu'à cette limite vaut ce préréglage
> insère une ligne vide devant, x supprime la ligne.
Contrôle à OK, dans cet ordre: "Produit inexistant", "Valeur kvs
inadmissible" (kvs <= 0), "kv resp. m' en ordre successif croissant!"
(chaque limite plus grande que la précédente), "Liste avec des vides"
(ligne vide entre deux limites), "kv > kvs impossible" (limites kv
seulement). Seul OK reprend la table; ensuite tous les locaux sont
recalculés. Enregistrer... écrit V-Nom.txt.
Touches: F1 aide, Esc ferme sans reprendre.

Exemple: produit Valve DN15, kvs 1.2, jusqu'à kv: 0.05 / 1, 0.1 / 2,
0.2 / 3, 0.5 / 4, 1.2 / 5, OK: "ok" apparaît. Un circuit avec kv1 = 0.15
reçoit le préréglage 3.


IMPRIMER
--------
  Imprimer toutes les parties  résumé, détails et étiquettes de plan pour
                               les locaux de R à R
  1 Résumé          objet, bases, zones, distributeurs, corps de chauffe,
                    classes d'isolation
  2 Détails         calcul de chaque local avec tous ses circuits
  Etiquettes plan   étiquettes courtes par local pour le plan
  Catalogue CC      liste du catalogue des corps de chauffe A
  de R, à R         domaine des numéros de local, 1 à 5000
Chaque rapport a un aperçu et peut être enregistré en PDF; sans imprimante
le logiciel propose le PDF. " ok" sous un bouton compte les impressions
complètes.
Contrôle: on n'imprime que si les bases sont correctes, le bâtiment est
contrôlé et aucun local n'a d'erreur. Sinon on lit en rouge:
" Contrôlez le menu bases!", " Contrôlez le menu bâtiment!" ou
" Local incorrect" avec le numéro.
Polices, marges et hauteur de page viennent de l'utilisation logiciel.
Touches: F1 aide, Esc ferme, Alt+1/2/E/C/T les boutons.

Exemple: ouvrir Bâtiment (contrôle tous les locaux), puis Fichier /
Imprimer..., de R 1 à R 5000, 1 Résumé: deux à trois pages avec en-tête et
pied de page.
"""
