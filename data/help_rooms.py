"""Help for the room editor, the room overview, the comparison and the building (German, French)."""

DE = """\
RÄUME
=====

Im Fenster Raum wird ein Raum eingegeben und ausgelegt: Heizlast, Boden,
bis vier Gruppen J=1..4 gleicher Heizkreise mit je bis zwei Heizkörpern in
Serie, Innen- und Randzone. Jede Eingabe berechnet den Raum sofort neu;
rot: Fehlerzeile, orange: Hinweise. Bilder: Handbuch / 5_Zonen 1-3.bmp.
Zahlen mit Punkt als Dezimalzeichen (Felder ohne Ausdruck nehmen auch das
der Region); Felder mit "Ausdruck" rechnen, z.B. 4.2*3.5+2.


RAUM
----
Feld         Bedeutung, Einheit                  üblich     beim Verlassen
R-Bez        Bezeichnung, 22 Zeichen             Wohnen     leer: Import
 Ti [°C]     Raumtemperatur                      20...24    0 o. >100: Imp.
Øhl [W]      Norm-Heizlast (Ausdruck)            300...3000 0: Import
 RB[m2K/W]   Belagswiderstand                    0...0.15   <= 0: RBal Zone
Wiz[mm]      Verlegeabstand Innenzone; 0 = keine 100...300  50...1000
             Fussbodenheizung; + / - in Stufen
Wrz[mm]      Verlegeabstand Randzone; 0 = keine  50...150   50...300
Øar [W]      Norm-Wärmestrom durch den Boden     0...200    0: Import
Ød [W]       Wärmegewinn von der Decke darunter  0...300    F2: Liste
             liegenden Fussbodenheizung
Ltl [m]      Länge der Durchgangsleitungen       0...20     Ausdruck
Ru[m2K/W]    Widerstand nach unten               0.75...3   0: Vorschlag
Tu [°C]      Temperatur darunter                 -10...20   0: Vorschlag
Dis          Verteiler, 6 Zeichen                V1         leer: Zone
kvs3[m3/h]   drittes Ventil im Kreis; 99 = keins 99         <= 0: 99
 J max       Anzahl Gruppen                      1...4      1...4
Je Gruppe J:
Ci           Anzahl gleicher Kreise              1...4      1...99, + / -
Tv[°C]       Vorlauftemperatur                   Tv Grundl. 0/>130: Tvn
Tr[°C]       Rücklauftemperatur                  Tr Grundl. 0/>130: Trn
 Lal[m]      Anbindeleitung je Kreis (einfach)   2...15
Ra           Heizkörper-Nr. im Katalog A; F2     0...600    >600: leer
x            Anzahl Heizkörper in Serie          1          1...20
fv[%]        Leistungsfaktor, z.B. Verkleidung   100        10...100
L            Grösse in Katalog-Einheiten;        0          0 = wird
             Länge m = L x Le                               berechnet
 a[m] b[m]   Seiten des Rohrfelds eines Kreises  4 x 4      a >= 0
arz[m] brz[m] Seiten der Randzone darin          1 x 4      >= 0
Bemerkung    freier Text, 87 Zeichen
Die Innenzone ist a x b abzüglich arz x brz.

Anzeigen: Ønet Bedarf nach Abzug von Øar, Ød und Leitungen; Øu Wärmestrom
nach unten; Ar Fläche; AFtot heizende Fläche; Res Reserve; je Gruppe Lt
Rohrlänge, TF Oberflächentemperatur, m' Massenstrom kg/h, dpo Druckverlust
Pa, V Voreinstellung. Orange Felder: Werte aus dem Import.


MELDUNGEN
---------
Fehler (rot, Raum unkorrekt):
 Raum in keiner Zone gemäss Grundlagen   Nummer in keinem Bereich R1..R2
 RB ??                                   RB < 0 oder RB + dRa > 0.16
 Wiz > Wrz !                             Randzone nicht enger als Innenz.
 Keine Innenzone / Randzone inkorrekt    a x b bzw. arz x brz fehlt
 unzulässige Temperaturen                Tv <= Tr oder Tr <= Ti
 Fläche Innenzone < 0                    arz x brz > a x b
 Lal ??   Ru <= 0 ??   Ltl < 0 ??
 kein HK-Katalog oder unzulässige HK-Nr  Ra ohne Typ im Katalog A
 L<0: ungeeigneter Heizkörpertyp         Heizkörper zu klein für dL
 unzulässiger Druckverlust               dpo > 40000 Pa
 dpo muss < dp_Verteiler sein            dp der Grundlagen reicht nicht
 Leistung ungenügend                     Leistung < 94 % von Ønet
 kein Wärmeleistungsbedarf   keine heizende Fussbodenfläche
 KILNO-Berechnung inkorrekt   Grundlagen inkorrekt
Hinweise (orange): Hohe Oberflächentemp. (TF > 26 °C und > Ti + 6),
Sehr kleiner Massenstrom (< 14 kg/h), dpo >> (> 18000 Pa), Leistung knapp
(< 98.5 %), Leistung unnötig gross (> 106 % und > 100 W), Ød >>, Øar>Øu?,
AFtot > Ar-Atl ?, Lal ?, Ra: >100 kg.


TASTEN
------
F1 Hilfe, Esc schliesst, Pfeil auf/ab Zeile wechseln, F2 in Ød oder Ra
Auswahlliste (Deckengewinn bzw. Katalog), F3 Rechenweg (jeder Zwischenwert
der Berechnung), < und > voriger/nächster Raum, v Räume-Verzeichnis,
opti senkt/hebt die Rücklauftemperaturen in 0.2-K-Schritten, bis die
Leistung zum Bedarf passt.


BEISPIEL (Demo-Projekt, Raum 1)
-------------------------------
R-Bez Wohnen, Ti 20, Øhl 1200, RB 0.1, Wiz 150, Wrz 100, Ru 1.5, Tu 10,
J max 1; Gruppe 1: Ci 1, Tv 42, Tr 32, Lal 5, a 4.6, b 4.6, arz 1, brz 5.
Ergebnis: AFtot 21.16 m2, Leistung 1247 W (Reserve 47 W), m' 134 kg/h,
dpo 8899 Pa, Voreinstellung 10, TF 25 °C. Keine Meldung.
Wrz 150 statt 100 meldet " Wiz > Wrz !". Tr 45 meldet
" unzulässige Temperaturen".


RÄUME-VERZEICHNIS
-----------------
Alle Räume mit ihren Ergebnissen, eine Zeile je Gruppe und Heizkörper;
" - " nach der Nummer: der Raum hat einen Fehler. Die Summenzeile zählt
Räume, Kreise, Rohrlänge, Fläche, Massenstrom, grössten Druckverlust und
mittlere Temperaturen. Das Verzeichnis rechnet beim Aktivieren alle Räume.
  Doppelklick      öffnet den Raum
  R0 allein, OK    öffnet Raum R0
  R0, R1, OK       löscht die Räume R0 bis R1 (Rückfrage; mehrere Räume:
                   zweite Rückfrage)
  R0, R1, R0 neu   kopiert R0..R1 nach R0 neu ...; Ziel darf den Bereich
                   nicht überlappen und nicht über 5000 gehen, sonst
                   "Unmögliche Eingabe"; belegte Ziele erst nach Rückfrage
Beispiel: R0 3, R1 5, R0 neu 20, OK: Räume 3, 4, 5 werden 20, 21, 22.
Tasten: F1 Hilfe, Esc schliesst, Pfeil ab/auf zwischen R0, R1, R0 neu, OK.


VERGLEICH HL
------------
Nach einem Kilno-Import: je Raum Bezeichnung, Temperatur und Heizlast aus
dem Import neben den Werten des Projekts. So sieht man, was geändert wurde
und welche Räume noch nicht ausgelegt sind. Die Summenzeile vergleicht die
Gebäudeheizlasten. Doppelklick öffnet den Raum. Tasten: F1, Esc.


GEBÄUDE
-------
Rechnet alle Räume, prüft das Gebäude und zählt:
  Heizkörper    je Typ und Länge: Höhe, Tiefe, Masse, Stückzahl
  Verteiler     Anzahl Verteiler je Anzahl Kreise
  Verteiler-Details  je Verteiler Kreise, m', grösster dpo, Räume
  Dämmklassen   je Widerstand Ru die Fläche und die Räume
Orange Zeile: Warnungen, rote Zeile: Fehler (z.B. unkorrekte Räume).
Erst ein fehlerfreies Gebäude gibt den Druck frei. Doppelklick auf eine
Zeile öffnet den Raum. Tasten: F1, Esc.
Beispiel: Demo-Projekt, Gebäude: vier Räume, Verteiler V1 mit vier
Kreisen, keine Fehlerzeile; danach druckt Datei / Drucken... alle Teile.
"""

FR = """\
LOCAUX
======

La fenêtre Local sert à saisir et dimensionner un local: déperditions, sol,
jusqu'à quatre groupes J=1..4 de circuits égaux avec chacun jusqu'à deux
corps de chauffe en série, zone intérieure et zone de bord. Chaque saisie
recalcule le local aussitôt; rouge: ligne d'erreurs, orange: remarques.
Images: Manuel / 5 Zones 1-3.bmp. Nombres avec le point décimal (les
champs sans expression acceptent aussi celui de la région); les champs
"expression" calculent, p.ex. 4.2*3.5+2.


LOCAL
-----
Champ        Signification, unité                usuel      en quittant
Désig.       désignation, 22 caractères          Séjour     vide: import
 Ti [°C]     température du local                20...24    0 ou >100: imp.
Øhl [W]      déperditions normales (expression)  300...3000 0: import
 RB[m2K/W]   résistance du revêtement            0...0.15   <= 0: RBal zone
Wiz[mm]      pas de pose zone intérieure; 0 =    100...300  50...1000
             pas de chauffage par le sol; + / -
Wrz[mm]      pas de pose zone de bord; 0 = aucune 50...150  50...300
Øar [W]      flux normal à travers le sol        0...200    0: import
Ød [W]       gain du chauffage par le sol de     0...300    F2: liste
             l'étage au-dessous (plafond)
Ltl [m]      longueur des conduites de transit   0...20     expression
Ru[m2K/W]    résistance vers le bas              0.75...3   0: proposition
Tu [°C]      température au-dessous              -10...20   0: proposition
Dis          distributeur, 6 caractères          V1         vide: zone
kvs3[m3/h]   troisième valve; 99 = aucune        99         <= 0: 99
 J max       nombre de groupes                   1...4      1...4
Par groupe J:
Ci           nombre de circuits égaux            1...4      1...99, + / -
Tv[°C]       température de départ               Tv bases   0/>130: Tvn
Tr[°C]       température de retour               Tr bases   0/>130: Trn
 Lal[m]      conduite de raccordement par        2...15
             circuit (simple)
Ra           numéro du corps de chauffe dans     0...600    >600: vide
             le catalogue A; F2
x            nombre de corps de chauffe en série 1          1...20
fv[%]        facteur de puissance, p.ex. habillage 100      10...100
L            grandeur en unités du catalogue;    0          0 = calculée
             longueur m = L x Le
 a[m] b[m]   côtés du champ de tubes d'un        4 x 4      a >= 0
             circuit
arz[m] brz[m] côtés de la zone de bord dedans    1 x 4      >= 0
Remarque     texte libre, 87 caractères
La zone intérieure est a x b moins arz x brz.

Affichages: Ønet besoin après déduction de Øar, Ød et des conduites; Øu
flux vers le bas; Ar surface; AFtot surface chauffante; Res réserve; par
groupe Lt longueur de tube, TF température de surface, m' débit kg/h, dpo
perte de charge Pa, V préréglage. Champs orange: valeurs de l'import.


MESSAGES
--------
Erreurs (rouge, local incorrect):
 Local non attribué à une zone selon bases  numéro hors de tout R1..R2
 RB ??                                   RB < 0 ou RB + dRa > 0.16
 Wiz > Wrz !                             zone de bord pas plus serrée
 Zone intérieure manque / Zone périphérique incorrecte  a x b, arz x brz
 Températures inadmissibles              Tv <= Tr ou Tr <= Ti
 Surface zone intérieure < 0             arz x brz > a x b
 Lal ??   Ru <= 0 ??   Ltl < 0 ??
 Manque de données CC                    Ra sans type dans le catalogue A
 L<0: type corps de chauffe inconvenable corps de chauffe trop court (dL)
 Perte de pression inadmissible          dpo > 40000 Pa
 dpo < dp_distributeur !                 le dp des bases ne suffit pas
 Puissance insuffisante                  puissance < 94 % de Ønet
 Puissance thermique du local zéro   aucune surface du plancher chauffant
 Calcul KILNO incorrect   Bases incorrectes
Remarques (orange): Temp.surface haute (TF > 26 °C et > Ti + 6), Débit
très faible (< 14 kg/h), dpo >> (> 18000 Pa), Puissance faible
(< 98.5 %), Réserve inutile (> 106 % et > 100 W), Ød >>, Øar>Øu?,
AFtot > Ar-Atl ?, Lal ?, Ra: >100 kg.


TOUCHES
-------
F1 aide, Esc ferme, flèche haut/bas change de ligne, F2 dans Ød ou Ra
liste de choix (gain du plafond ou catalogue), F3 démarche de calcul
(chaque valeur intermédiaire), < et > local précédent/suivant, v liste des
locaux, opti abaisse/relève les températures de retour par pas de 0.2 K
jusqu'à ce que la puissance corresponde au besoin.


EXEMPLE (projet de démonstration, local 1)
------------------------------------------
Désig. Séjour, Ti 20, Øhl 1200, RB 0.1, Wiz 150, Wrz 100, Ru 1.5, Tu 10,
J max 1; groupe 1: Ci 1, Tv 42, Tr 32, Lal 5, a 4.6, b 4.6, arz 1, brz 5.
Résultat: AFtot 21.16 m2, puissance 1247 W (réserve 47 W), m' 134 kg/h,
dpo 8899 Pa, préréglage 10, TF 25 °C. Aucun message.
Wrz 150 au lieu de 100 donne " Wiz > Wrz !". Tr 45 donne
" Températures inadmissibles".


LISTE DES LOCAUX
----------------
Tous les locaux avec leurs résultats, une ligne par groupe et corps de
chauffe; " - " après le numéro: le local a une erreur. La ligne de total
compte locaux, circuits, longueur de tube, surface, débit, plus grande
perte de charge et températures moyennes. La liste recalcule tous les
locaux quand elle devient active.
  double-clic         ouvre le local
  R0 seul, OK         ouvre le local R0
  R0, R1, OK          supprime les locaux R0 à R1 (question; plusieurs
                      locaux: deuxième question)
  R0, R1, R0nouv      copie R0..R1 vers R0nouv ...; la cible ne doit ni
                      chevaucher le domaine ni dépasser 5000, sinon
                      "Entrée impossible"; cibles occupées après question
Exemple: R0 3, R1 5, R0nouv 20, OK: les locaux 3, 4, 5 deviennent 20, 21,
22.
Touches: F1 aide, Esc ferme, flèche bas/haut entre R0, R1, R0nouv, OK.


COMPARAISON HL
--------------
Après un import Kilno: par local désignation, température et déperditions
de l'import à côté des valeurs du projet. On voit ce qui a été modifié et
quels locaux ne sont pas encore dimensionnés. La ligne de total compare
les déperditions du bâtiment. Double-clic ouvre le local. Touches: F1, Esc.


BÂTIMENT
--------
Recalcule tous les locaux, contrôle le bâtiment et compte:
  Corps de chauffe   par type et longueur: hauteur, profondeur, masse,
                     nombre
  Distributeurs      nombre de distributeurs par nombre de circuits
  Détails des distributeurs  par distributeur circuits, m', plus grand
                     dpo, locaux
  Classes d'isolation  par résistance Ru la surface et les locaux
Ligne orange: avertissements, ligne rouge: erreurs (p.ex. locaux
incorrects). Seul un bâtiment sans erreur libère l'impression. Double-clic
sur une ligne ouvre le local. Touches: F1, Esc.
Exemple: projet de démonstration, Bâtiment: quatre locaux, distributeur V1
avec quatre circuits, pas de ligne d'erreur; ensuite Fichier / Imprimer...
imprime toutes les parties.
"""
