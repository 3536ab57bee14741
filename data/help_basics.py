"""Help for the design basics and the zone table (German, French)."""

DE = """\
GRUNDLAGEN
==========

Die Werte, die jede Raumberechnung des Projekts verwendet: Temperaturen,
Estrich, Rohr, Wasser, Ventile und Verteilerdruck (obere Hälfte), und die
Zonen mit ihren Verteilern und Anbindeleitungen (untere Hälfte).
Jedes verlassene Feld prüft alle Grundlagen und berechnet alle Räume neu.
Ein leeres Feld zeigt seine Vorgabe und übernimmt sie damit.
Dezimalzahlen: Punkt oder das Dezimalzeichen der Region (z.B. 1,5 in
Deutschland und Frankreich, in der Schweiz nur 1.5).


FELDER
------
Feld          Bedeutung, Einheit                 üblich    Prüfung
Tv [°C]       Nenn-Vorlauftemperatur, °C         35...45   Tv > Tr
Tr [°C]       Nenn-Rücklauftemperatur, °C        28...35   Tr < Tv
              (leer: Vorschlag Tv - 0.4 x (Tv - 20), z.B. 35 -> 29)
 h [m]        Standorthöhe über Meer, m          0...2000  keine
 Su [mm]      Estrichüberdeckung über dem Rohr   45        10...300
la u [W/mK]   Wärmeleitfähigkeit des Estrichs    1.2       0.1...100
dRa[m2K/W]    zusätzlicher Oberflächenwiderst.   0         0...0.08
              (Fussboden 0, Wand 0.03, Decke 0.06)
Fa0           Flächenausnutzung bei Abstand 0    0.88      0.72...1
Fa300         Flächenausnutzung bei 300 mm       1         >= 0.93, >= Fa0
Faq           Leistungsminderung durch Fa        0         0...1
 Di [mm]      Innendurchmesser des Rohrs         16        Di <= De
 De [mm]      Aussendurchmesser des Rohrs        20        0 oder 8...30
la r [W/mK]   Wärmeleitfähigkeit der Rohrwand    0.4       0.1...1000
k [mm]        Rauigkeit des Rohrs                0.007     0 < k <= 1
rho [kg/m3]   Dichte des Wassers                 996       100...2000
 c [J/kgK]    spezifische Wärmekapazität         4180      1000...5000
 eta [Pa s]   dynamische Viskosität              0.0008    0 < eta <= 0.2
kvs1 [m3/h]   Voreinstellorgan bzw. Verteiler    1.2       > 0
kvs2 [m3/h]   Absperrorgan                       1.4       > 0
kvs3 [m3/h]   drittes Stellorgan (Vorgabe Raum)  99        > 0
dp [Pa]       verfügbare Druckdifferenz am       10000     0...40000
              Verteiler; leer = 0                          (nur mit Di)
   Opti       manu: Räume rechnen wie eingegeben; auto: jede Eingabe im
              Raum senkt die Rücklauftemperaturen selbsttätig
dpo max [Pa]  grösster Druckverlust eines Kreises mit offenem Ventil
              (nur Anzeige); <--- übernimmt ihn + 1 Pa als dp.

Ist eine Ventiltabelle geladen, ist kvs1 deren kvs und nicht veränderbar;
enthält ihr Name "kvs2", gilt kvs2 = 99 (kein Absperrorgan).
Di = De = 0 heisst: keine Hydraulik, nur Wärmeleistung.

Meldungen (rot; es bleibt die letzte zutreffende stehen):
 Temperatur unzulässig                       Tr >= Tv
 Wärmeleitfähigkeit Estrich unzulässig       la u
 Es muss  Su = 10...300 mm                   Su
 Zusätzl. Wärmeübergangswiderstand dRa unzulässig
 Fa0, Fa300, Faq ??
 Es muss  De = 8...30 mm
 Durchmesser inkorrekt                       Di > De oder Di fehlt
 Wärmeleitfähigkeit Rohr unzulässig, Rauigkeit unzulässig, Dichte
 unzulässig, Spezif. Wärmekapazität c unzulässig, Dynamische Viskosität
 unzulässig, kvs-Wert unzulässig
 0 < dp < 40'000 Pa !
 Di <-> dp ??                                dp ohne Rohrdurchmesser
Solange eine Meldung steht, rechnet jeder Raum mit "Grundlagen inkorrekt"
und das Drucken ist gesperrt.


ZONEN
-----
Die Zonen teilen die Raumnummern 1 bis 5000 in Bereiche, meist je Geschoss
oder Verteiler. Jeder Raum findet seine Zone über seine Nummer.
Spalte         Bedeutung                              üblich    Prüfung
Zone           Bezeichnung, 7 Zeichen                 EG, OG1   Pflicht
R1 ....... R2  erste und letzte Raumnummer            1...99    R1 <= R2
Dis            Verteiler, 6 Zeichen; Vorgabe im Raum  V1        nur mit Di
Wal,tl[mm]     Verlegeabstand der Anbinde- und        50...100  50...1000
               Durchgangsleitungen
RBal[m2K/W]    Belagswiderstand über den Leitungen;   0.02-0.13 RBal+dRa
               Vorgabe RB im Raum                               <= 0.16
Ru,al[m2K/W]   Widerstand nach unten an den           0.75      0.1...30
               Leitungen (Trittschalldämmung)
  Fal          wärmeabgebender Anteil der Leitungen   0.8       0...1
 q al [W/mK]   Verlust der Leitungen je m und K (berechnet)
Belagswiderstände: 10 mm Fliesen 0.02, 6 mm Kunststoff 0.04, 10 mm Parkett
0.06, 10 mm Teppich 0.13. Ru: Trittschalldämmung auf Beton 1 cm 0.5,
2 cm 0.75, 3 cm 1.0, 4 cm 1.25, 5 cm 1.5.

Meldungen: " Unvollständige Eingabe  Z= n", " Keine Zonenbezeichnung  Z= n",
" Raum-Nr unzulässig  Z= n", " Raum in mehr als einer Zone  R= r",
" Lücke in Liste Z= n" (leere Zeile zwischen Zonen), " VAal,tl ??",
" RBal ??", " Ru,al ??", " Fal ??", " Di <-> Dis ??", " Di <-> RBal ??".
Überschneiden sich zwei Zonen, gehören die gemeinsamen Räume der unteren.

Bedienung der Zonentabelle: Die Editierzeile zeigt eine Zone; Tab nach Fal
geht zur nächsten Zone. Im Feld Zone: F5 löscht die Zeile, F6 fügt eine
leere ein (auch mit den Tasten x und >), Pfeil auf/ab wechselt die Zone.
Die Pfeiltasten rechts springen an den Anfang, 10 hoch, 1 hoch, 1 ab,
10 ab und ans Ende.
Bilder: Handbuch / 5_Zonen 1-3.bmp bis 3-3.bmp.


TASTEN
------
F1 diese Hilfe, Esc schliesst, Tab nächstes Feld, Pfeil auf voriges Feld,
Pfeil ab in kvs3 zur Zonentabelle, Pfeil auf in Zone 1 zurück nach dp.


BEISPIEL
--------
Neues Projekt, Grundlagen öffnen: die Vorgaben erscheinen (Su 45, la u 1.2,
Fa0 0.88, Fa300 1, rho 996 ...) und eine Zone "..." für alle Räume.
1. Tv 40, Tab: Tr schlägt 32 vor (40 - 0.4 x 20), Tab übernimmt.
2. Di 16, De 20, dp 10000.
3. Zone 1: Zone EG, R1 1, R2 99, Dis V1, Wal,tl 100, RBal 0.1, Ru,al 1,
   Fal 0.5, Tab: q al wird berechnet, die Editierzeile geht zu Zone 2.
4. Zone 2: OG, R1 100, R2 199, Dis V2, ... Die Meldungszeile bleibt leer:
   die Grundlagen sind korrekt, alle Räume werden neu berechnet.
Tippt man Tr 45 bei Tv 40, steht " Temperatur unzulässig" rot da.
"""

FR = """\
BASES
=====

Les valeurs que chaque calcul de local du projet utilise: températures,
dalle, tube, fluide, valves et pression du distributeur (moitié
supérieure), et les zones avec leurs distributeurs et conduites de
raccordement (moitié inférieure).
Chaque champ quitté contrôle toutes les bases et recalcule tous les locaux.
Un champ vide montre sa valeur par défaut et la reprend ainsi.
Nombres décimaux: point ou le séparateur de la région (p.ex. 1,5 en France
et en Allemagne, en Suisse seulement 1.5).


CHAMPS
------
Champ         Signification, unité               usuel     Contrôle
Tv [°C]       température de départ nominale     35...45   Tv > Tr
Tr [°C]       température de retour nominale     28...35   Tr < Tv
              (vide: proposition Tv - 0.4 x (Tv - 20), p.ex. 35 -> 29)
 h [m]        altitude du lieu, m                0...2000  aucun
 Su [mm]      enrobage au-dessus du tube         45        10...300
la u [W/mK]   conductibilité de la dalle         1.2       0.1...100
dRa[m2K/W]    résistance superficielle suppl.    0         0...0.08
              (sol 0, paroi 0.03, plafond 0.06)
Fa0           utilisation de surface au pas 0    0.88      0.72...1
Fa300         utilisation de surface à 300 mm    1         >= 0.93, >= Fa0
Faq           réduction de puissance par Fa      0         0...1
 Di [mm]      diamètre intérieur du tube         16        Di <= De
 De [mm]      diamètre extérieur du tube         20        0 ou 8...30
la r [W/mK]   conductibilité de la paroi du tube 0.4       0.1...1000
k [mm]        rugosité du tube                   0.007     0 < k <= 1
rho [kg/m3]   masse volumique du fluide          996       100...2000
 c [J/kgK]    capacité thermique spécifique      4180      1000...5000
 eta [Pa s]   viscosité dynamique                0.0008    0 < eta <= 0.2
kvs1 [m3/h]   valve de préréglage/distributeur   1.2       > 0
kvs2 [m3/h]   valve d'arrêt                      1.4       > 0
kvs3 [m3/h]   troisième valve (défaut du local)  99        > 0
dp [Pa]       différence de pression disponible  10000     0...40000
              au distributeur; vide = 0                    (avec Di)
   Opti       manu: les locaux calculent comme saisis; auto: chaque
              saisie dans le local abaisse les températures de retour
dpo max [Pa]  plus grande perte de charge d'un circuit, valve ouverte
              (affichage); <--- la reprend + 1 Pa comme dp.

Si une table de valve est chargée, kvs1 est son kvs et ne peut être
modifié; si son nom contient "kvs2", kvs2 vaut 99 (pas de valve d'arrêt).
Di = De = 0 signifie: pas d'hydraulique, seulement la puissance.

Messages (rouges; le dernier qui s'applique reste visible):
 Température inadmissible                    Tr >= Tv
 Conductiblité dalle inadmissible            la u
 Il faut que  Su = 10...300 mm               Su
 Résistance superficielle supplémentaire dRa inadmissible
 Fa0, Fa300, Faq ??
 Il faut que  De = 8...30 mm
 Diamètre incorrekt                          Di > De ou Di manque
 Conductiblité tube inadmissible, Rugosité inadmissible, Masse
 volumique inadmissible, Capacité thermique spécifique c inadmissible,
 Viscosité dynamique inadmissible, Valeur kvs inadmissible
 0 < dp < 40'000 Pa !
 Di <-> dp ??                                dp sans diamètre du tube
Tant qu'un message reste, chaque local calcule avec "Bases incorrectes" et
l'impression est bloquée.


ZONES
-----
Les zones partagent les numéros de local 1 à 5000 en domaines, le plus
souvent par étage ou par distributeur. Chaque local trouve sa zone par son
numéro.
Colonne        Signification                          usuel     Contrôle
Zone           désignation, 7 caractères              RZ, 1E    obligatoire
R1 ....... R2  premier et dernier numéro de local     1...99    R1 <= R2
Dis            distributeur, 6 caractères; défaut     V1        avec Di
               du local
Wal,tl[mm]     pas des conduites de raccordement et   50...100  50...1000
               de transit
RBal[m2K/W]    résistance du revêtement sur les       0.02-0.13 RBal+dRa
               conduites; défaut RB du local                    <= 0.16
Ru,al[m2K/W]   résistance vers le bas aux conduites   0.75      0.1...30
               (panneau insonorisant)
  Fal          part des conduites qui émet            0.8       0...1
 q al [W/mK]   perte des conduites par m et K (calculée)
Revêtements: 10 mm carrelage 0.02, 6 mm synthétique 0.04, 10 mm parquet
0.06, 10 mm tapis 0.13. Ru: panneau insonorisant sur béton 1 cm 0.5,
2 cm 0.75, 3 cm 1.0, 4 cm 1.25, 5 cm 1.5.

Messages: " Entrée incomplète  Z= n", " Désignation manque de la zone  Z= n",
" Numéro du local inadmissible  Z= n", " Local fait partie de >1 zone
R= r", " Liste interrompue Z= n" (ligne vide entre zones), " VAal,tl ??",
" RBal ??", " Ru,al ??", " Fal ??", " Di <-> Dis ??", " Di <-> RBal ??".
Si deux zones se chevauchent, les locaux communs vont à la zone du bas.

Table des zones: la ligne d'édition montre une zone; Tab après Fal passe à
la zone suivante. Dans le champ Zone: F5 supprime la ligne, F6 insère une
ligne vide (aussi avec les boutons x et >), flèche haut/bas change de
zone. Les boutons flèches à droite vont au début, 10 en haut, 1 en haut,
1 en bas, 10 en bas et à la fin.
Images: Manuel / 5 Zones 1-3.bmp à 3-3.bmp.


TOUCHES
-------
F1 cette aide, Esc ferme, Tab champ suivant, flèche haut champ précédent,
flèche bas dans kvs3 vers la table des zones, flèche haut dans la zone 1
retour à dp.


EXEMPLE
-------
Nouveau projet, ouvrir Bases: les valeurs par défaut apparaissent (Su 45,
la u 1.2, Fa0 0.88, Fa300 1, rho 996 ...) et une zone "..." pour tous les
locaux.
1. Tv 40, Tab: Tr propose 32 (40 - 0.4 x 20), Tab le reprend.
2. Di 16, De 20, dp 10000.
3. Zone 1: Zone RZ, R1 1, R2 99, Dis V1, Wal,tl 100, RBal 0.1, Ru,al 1,
   Fal 0.5, Tab: q al est calculé, la ligne d'édition passe à la zone 2.
4. Zone 2: 1E, R1 100, R2 199, Dis V2, ... La ligne de message reste vide:
   les bases sont correctes, tous les locaux sont recalculés.
Avec Tr 45 pour Tv 40, " Température inadmissible" s'affiche en rouge.
"""
