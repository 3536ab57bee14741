"""Help for the main window and the object texts (German, French)."""

DE = """\
QEM  -  FUSSBODENHEIZUNG UND HEIZKÖRPERHEIZUNG
==============================================

Das Programm legt Fussbodenheizungen mit Wasser aus, auch kombiniert mit
Heizkörpern, die mit den Rohrschlangen eines Kreises in Serie geschaltet sind.
Je Raum berechnet es die Leistung des Bodens und der Heizkörper, den
Wärmestrom nach unten, Rohrlängen, Massenströme, Druckverluste und die
Voreinstellung der Ventile. Für das ganze Gebäude zählt es Heizkörper,
Verteiler und Dämmklassen und druckt Zusammenfassung, Details,
Planbeschriftung und Heizkörper-Katalog.

Hilfe zu den Fenstern (F1 öffnet jeweils die passende Datei):
  1_Info.hlp            Hauptfenster, Objekt
  2_Administration.hlp  Konfigurieren, Heizkörper-Katalog, Voreinstellorgan,
                        Drucken
  3_Grundlagen.hlp      Grundlagen und Zonen
  4_Raeume.hlp          Raum, Räume-Verzeichnis, Vergleich HL, Gebäude
  5_Zonen 1-3.bmp ...   Bilder: Innen- und Randzone, Leitungen, Aufbau


ARBEITSABLAUF
-------------
1. Wärmebedarf übernehmen: Datei / Oeffnen Kilno... liest die Resultate des
   Heizlastprogramms (*.dk). Räume erhalten Bezeichnung, Raumtemperatur,
   Heizlast und Bodenaufbau. Ohne Import werden die Werte von Hand getippt.
2. Grundlagen: Vor- und Rücklauftemperatur, Rohr, Wasser, Ventile und die
   Zonen mit ihren Verteilern festlegen.
3. Räume: Raum für Raum Verlegeabstände, Kreise und Heizkörper wählen. Jede
   Eingabe berechnet den Raum sofort neu.
4. Gebäude: alle Räume prüfen lassen, Heizkörper, Verteiler und Dämmklassen
   zählen.
5. Datei / Speichern unter... und Datei / Drucken...


HAUPTFENSTER
------------
Die Zusammenfassung zeigt das offene Projekt; ein Punkt heisst: kein Wert.
  Tv / Tr          Vor- und Rücklauftemperatur der Auslegung in °C
  Di / De          Innen- und Aussendurchmesser des Rohrs in mm
  m'               Summe der Massenströme aller Kreise in kg/h
  dp               grösster Druckverlust eines Kreises in Pa
  Heizende Fläche  Summe der beheizten Bodenflächen in m2
  Heizkörper       Anzahl Heizkörper und Name des Katalogs A
  Voreinstellorgan Name der geladenen Ventiltabelle
  Speicherdatum    Datum der letzten Speicherung
Datei-Info: die letzte Meldung zu einer Datei (geöffnet, gespeichert,
importiert, geladen).

Menü Datei
  Neu (Strg+N)              leeres Projekt; fragt bei ungespeicherten
                            Änderungen, ob sie verloren gehen dürfen
  Oeffnen QEM... (Strg+O)   Projekt *.dq öffnen (fragt ebenso)
  Oeffnen HK-Katalog A/B... Heizkörper-Katalog H*.txt laden; A gehört zum
                            Projekt, B ist nur Quelle zum Kopieren
  Oeffnen Voreinstellorgan  Ventiltabelle V*.txt laden
  Oeffnen Kilno...          Heizlast-Resultate *.dk importieren
  Speichern (Strg+S)        unter dem bisherigen Namen speichern
  Speichern unter...        neuen Namen wählen (.dq wird angehängt)
  Drucken... (Strg+P)       Druckfenster (Hilfe: 2_Administration)
  1 ... 8                   die zuletzt geöffneten oder gespeicherten
                            Projekte, das jüngste zuoberst
  Beenden (Strg+B oder Esc) fragt vor dem Beenden
Weitere Menüs: Objekt, Grundlagen, Vergleich HL (nach einem Import), Räume,
Gebäude, Konfigurieren (Programmbenutzung, Heizkörper, Voreinstellorgan)
und Handbuch (alle Hilfetexte und Bilder).

Eine Datei *.dq oder *.dk, die auf das Hauptfenster gezogen wird, wird
geöffnet bzw. importiert, wie mit dem Menü.

Sicherung: Solange Änderungen nicht gespeichert sind, schreibt das Programm
höchstens alle zehn Minuten autosave.dq in seinen Datenordner, und beim
Beenden mit ungespeicherten Änderungen ebenfalls. Ist autosave.dq neuer als
die letzte Speicherung, bietet der nächste Start die Wiederherstellung an.
Ein wiederhergestelltes Projekt mit Speichern unter... neu benennen.

Tasten: F1 diese Hilfe, Esc beenden (mit Rückfrage), Alt+Buchstabe öffnet
das Menü mit dem unterstrichenen Buchstaben.


OBJEKT
------
Die Texte des Projekts; sie erscheinen auf der Zusammenfassung im Druck.
  Objekt, Adresse               Bauvorhaben und Standort (je 90 Zeichen)
  Bauherrschaft, Vertretung,    Auftraggeber
  Adresse, Tel, E-mail          (Tel und E-mail je 38 Zeichen)
  Architekt ... E-mail          Architekturbüro
  Verfasser ... E-mail          wer die Heizung auslegt
  Bemerkung                     sechs freie Zeilen
Leere Felder des Architekten und Verfassers zeigen die Vorgaben aus
Konfigurieren / Programmbenutzung. Nach einem Kilno-Import stehen dort die
Objekttexte der Heizlastberechnung. Eine geänderte Zeile gilt als Änderung
des Projekts (Rückfrage vor Neu, Oeffnen und Beenden).
Tasten: F1 diese Hilfe, Esc schliesst das Fenster.


BEISPIEL: DAS DEMO-PROJEKT
--------------------------
1. Datei / Oeffnen QEM..., im Datenordner Demo.dq wählen.
2. Das Hauptfenster zeigt z.B. Tv / Tr 42 / 32 °C und Di / De 16 / 20 mm.
3. Räume öffnet das Räume-Verzeichnis; ein Doppelklick auf einen Raum
   öffnet ihn im Raumfenster.
4. Gebäude prüft alle Räume. Meldet das Fenster keine Fehler, druckt
   Datei / Drucken... / 1 Zus.fassung die Zusammenfassung.
5. Datei / Speichern unter... und z.B. Haus-Muster eingeben: gespeichert
   wird Haus-Muster.dq, das nun auch unter 1 im Menü Datei steht.


DATEIEN
-------
  *.dq      Projekte                autosave.dq  automatische Sicherung
  *.dk      Kilno-Resultate         H*.txt       Heizkörper-Kataloge
  V*.txt    Voreinstellorgane       Userf.txt    Einstellungen
  *.hlp     Hilfetexte              *.bmp        Bilder (Handbuch...)
  Zuletzt.txt  die Liste der zuletzt benutzten Projekte
Alle Textdateien sind Windows-1252 mit CR LF; Zahlen in Dateien immer mit
Punkt als Dezimalzeichen.
"""

FR = """\
QEM  -  CHAUFFAGE PAR LE SOL ET CORPS DE CHAUFFE
================================================

Le logiciel dimensionne les chauffages par le sol à eau, aussi combinés avec
des corps de chauffe montés en série avec les serpentins d'un circuit. Pour
chaque local il calcule la puissance du sol et des corps de chauffe, le flux
vers le bas, les longueurs de tubes, les débits, les pertes de charge et le
préréglage des valves. Pour le bâtiment il compte corps de chauffe,
distributeurs et classes d'isolation, et imprime résumé, détails, étiquettes
de plan et catalogue des corps de chauffe.

Aide des fenêtres (F1 ouvre le fichier correspondant):
  1 Info.hlp            fenêtre principale, objet
  2 Administration.hlp  configurer, catalogue, valve de préréglage, imprimer
  3 Bases.hlp           bases et zones
  4 Locaux.hlp          local, liste des locaux, comparaison HL, bâtiment
  5 Zones 1-3.bmp ...   images: zones intérieure et de bord, conduites,
                        construction du sol


DÉROULEMENT
-----------
1. Reprendre les besoins: Fichier / Ouvrir Kilno... lit les résultats du
   calcul des déperditions (*.dk). Les locaux reçoivent désignation,
   température, déperditions et construction du sol. Sans import, les
   valeurs sont saisies à la main.
2. Bases: températures de départ et de retour, tube, fluide, valves et les
   zones avec leurs distributeurs.
3. Locaux: choisir local par local pas de pose, circuits et corps de chauffe.
   Chaque saisie recalcule le local aussitôt.
4. Bâtiment: contrôler tous les locaux, compter corps de chauffe,
   distributeurs et classes d'isolation.
5. Fichier / Enregistrer sous... et Fichier / Imprimer...


FENÊTRE PRINCIPALE
------------------
Le résumé montre le projet ouvert; un point signifie: pas de valeur.
  Tv / Tr            températures de départ et de retour nominales en °C
  Di / De            diamètres intérieur et extérieur du tube en mm
  m'                 somme des débits de tous les circuits en kg/h
  dp                 plus grande perte de charge d'un circuit en Pa
  Surface chauffante somme des surfaces chauffantes du sol en m2
  Corps de chauffe   nombre de corps de chauffe et nom du catalogue A
  Valve préréglage   nom de la table de valve chargée
  Enregistrement     date du dernier enregistrement
Info fichier: le dernier message concernant un fichier (ouvert, enregistré,
importé, chargé).

Menu Fichier
  Nouveau (Ctrl+N)          projet vide; demande si des modifications non
                            enregistrées peuvent être perdues
  Ouvrir QEM... (Ctrl+O)    ouvrir un projet *.dq (même question)
  Ouvrir catalogue CC A/B   charger un catalogue H*.txt; A appartient au
                            projet, B sert seulement de source à copier
  Ouvrir valve préréglage   charger une table de valve V*.txt
  Ouvrir Kilno...           importer des déperditions *.dk
  Enregistrer (Ctrl+S)      enregistrer sous le nom actuel
  Enregistrer sous...       choisir un nouveau nom (.dq est ajouté)
  Imprimer... (Ctrl+P)      fenêtre d'impression (aide: 2 Administration)
  1 ... 8                   les derniers projets ouverts ou enregistrés,
                            le plus récent en haut
  Fermer (Ctrl+B ou Esc)    demande avant de terminer
Autres menus: Objet, Bases, Comparaison HL (après un import), Locaux,
Bâtiment, Configurer (utilisation logiciel, corps de chauffe, valve de
préréglage) et Manuel (tous les textes d'aide et images).

Un fichier *.dq ou *.dk glissé sur la fenêtre principale est ouvert ou
importé, comme par le menu.

Sauvegarde: tant que des modifications ne sont pas enregistrées, le logiciel
écrit au plus toutes les dix minutes autosave.dq dans son dossier de
données, de même en fermant avec des modifications. Si autosave.dq est plus
récent que le dernier enregistrement, le prochain démarrage propose de le
récupérer. Renommer un projet récupéré avec Enregistrer sous...

Touches: F1 cette aide, Esc fermer (avec question), Alt+lettre ouvre le menu
de la lettre soulignée.


OBJET
-----
Les textes du projet; ils figurent sur le résumé imprimé.
  Objet, Emplacement            projet et lieu (90 caractères chacun)
  Maître de l'ouvrage,          le mandant
  Représentant, Adresse,
  Tel, E-mail                   (Tel et E-mail 38 caractères chacun)
  Architecte ... E-mail         bureau d'architecture
  Auteur ... E-mail             qui dimensionne le chauffage
  Remarque                      six lignes libres
Les champs vides de l'architecte et de l'auteur montrent les valeurs de
Configurer / Utilisation logiciel. Après un import Kilno on y trouve les
textes du calcul des déperditions. Une ligne modifiée compte comme
modification du projet (question avant Nouveau, Ouvrir et Fermer).
Touches: F1 cette aide, Esc ferme la fenêtre.


EXEMPLE: LE PROJET DE DÉMONSTRATION
-----------------------------------
1. Fichier / Ouvrir QEM..., choisir Démo.dq dans le dossier de données.
2. La fenêtre principale montre p.ex. Tv / Tr 42 / 32 °C et Di / De
   16 / 20 mm.
3. Locaux ouvre la liste des locaux; un double-clic sur un local l'ouvre
   dans la fenêtre du local.
4. Bâtiment contrôle tous les locaux. Sans erreur, Fichier / Imprimer... /
   1 Résumé imprime le résumé.
5. Fichier / Enregistrer sous... et taper p.ex. Maison-exemple: le fichier
   Maison-exemple.dq est écrit et figure sous 1 dans le menu Fichier.


FICHIERS
--------
  *.dq      projets                 autosave.dq  sauvegarde automatique
  *.dk      résultats Kilno         H*.txt       catalogues corps de chauffe
  V*.txt    valves de préréglage    Userf.txt    configuration
  *.hlp     textes d'aide           *.bmp        images (Manuel...)
  Zuletzt.txt  la liste des derniers projets utilisés
Tous les fichiers texte sont en Windows-1252 avec CR LF; les nombres y ont
toujours le point comme séparateur décimal.
"""
