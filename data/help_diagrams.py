"""Help for the design views: characteristic diagram, spacing assistant,
building diagram and hydraulic view (German, French)."""

DE = """\
KENNLINIEN, VERLEGEABSTAND, GEBÄUDEDIAGRAMM, HYDRAULIK
======================================================

Die vier Ansichten zeigen die Zahlen der Raumberechnung als Bild. Jeder
Wert stammt aus derselben Berechnung wie im Fenster Raum; die gedruckten
Berichte bleiben, wie sie sind. Jede Ansicht: F1 Hilfe, Esc schliesst,
Exportieren... (PNG, SVG oder PDF nach der Endung des Dateinamens),
Drucken... (eine Seite quer).


KENNLINIEN (F4 oder Knopf "F4" im Fenster Raum)
-----------------------------------------------
Wärmestromdichte q [W/m²] über der mittleren Übertemperatur dT_H [K] je
Verlegeabstand 50, 75, 100, 150, 200, 250 und 300 mm, dazu Wiz und Wrz des
Raums (dicker gezeichnet), für den Belag RB + dRa des Raums und Estrich,
Rohr und Leitfähigkeiten der Grundlagen.
Rot gestrichelt: Grenze der Oberflächentemperatur, bei der die
Raumberechnung " Hohe Oberflächentemp. " meldet (TF > 26 °C und > Ti + 6).
Punkte: Betriebspunkte der Gruppen, rund die Innenzone, eckig die
Randzone, rot jenseits der Grenze; die Maus auf einem Punkt zeigt seine
Werte. Das Fenster folgt dem Raum und jeder Neuberechnung im Fenster Raum.


VERLEGEABSTAND (F5 oder Knopf "F5" im Fenster Raum)
---------------------------------------------------
Jeder Abstand der Liste für die Innenzone und, wenn der Raum eine hat, die
Randzone am Raum berechnet: Øsup, Reserve, längster Kreis Lt, grösster
Massenstrom m' und Druckverlust dpo, heisseste Innenzone TFiz, die
Voreinstellung und die Meldungen des Raums. Rote Zeile: Fehler, orange:
Hinweis; * markiert den Abstand des Raums. Doppelklick, Enter oder
Übernehmen trägt den Abstand in Wiz bzw. Wrz ein, genau wie Eintippen und
Verlassen des Feldes.


GEBÄUDEDIAGRAMM (Knopf "Diagramm" im Fenster Gebäude)
-----------------------------------------------------
Der Betriebspunkt der Innenzone jedes berechneten Raums, gefärbt nach
Verteiler: die Räume, die die Vorlauftemperatur bestimmen, fallen auf.
Rot umrandet: über der Grenze. Daneben die Räume über der Grenze oder mit
ungenügender Leistung. Doppelklick auf einen Punkt oder einen Raum der
Liste öffnet ihn im Fenster Raum.


HYDRAULIK (Knopf "Hydraulik" im Fenster Gebäude)
------------------------------------------------
Je Verteiler ein Balken je Kreis mit seinem Druckverlust bei offenem
Ventil dpo, die Voreinstellung daneben; orange der Kreis mit dem grössten
Verlust, gestrichelt der Druck dp am Verteiler. Doppelklick auf einen
Balken öffnet seinen Raum.
"""

FR = """\
COURBES, PAS DE POSE, DIAGRAMME DU BÂTIMENT, HYDRAULIQUE
========================================================

Les quatre vues montrent les chiffres du calcul des locaux en image.
Chaque valeur vient du même calcul que la fenêtre Local; les rapports
imprimés restent tels quels. Chaque vue: F1 aide, Esc ferme, Exporter...
(PNG, SVG ou PDF selon l'extension du nom), Imprimer... (une page en
paysage).


COURBES CARACTÉRISTIQUES (F4 ou bouton "F4" de la fenêtre Local)
----------------------------------------------------------------
Densité de flux q [W/m²] en fonction de l'écart moyen dT_H [K] pour les
pas 50, 75, 100, 150, 200, 250 et 300 mm, plus Wiz et Wrz du local (en
trait épais), pour le revêtement RB + dRa du local et la dalle, le tube et
les conductibilités des bases.
Rouge en tirets: limite de la température de surface à laquelle le calcul
signale une température de surface élevée (TF > 26 °C et > Ti + 6).
Points: points de fonctionnement des groupes, ronds pour la zone
intérieure, carrés pour la zone de bord, rouges au-delà de la limite; la
souris sur un point montre ses valeurs. La fenêtre suit le local et chaque
recalcul de la fenêtre Local.


PAS DE POSE (F5 ou bouton "F5" de la fenêtre Local)
---------------------------------------------------
Chaque pas de la liste calculé sur le local pour la zone intérieure et, si
le local en a une, la zone de bord: Øsup, réserve, plus long circuit Lt,
plus grand débit m' et perte dpo, zone intérieure la plus chaude TFiz, le
préréglage et les messages du local. Ligne rouge: erreur, orange:
remarque; * marque le pas du local. Double-clic, Entrée ou Appliquer
reporte le pas dans Wiz ou Wrz, exactement comme le taper et quitter le
champ.


DIAGRAMME DU BÂTIMENT (bouton "Diagramme" de la fenêtre Bâtiment)
-----------------------------------------------------------------
Le point de fonctionnement de la zone intérieure de chaque local calculé,
coloré par distributeur: les locaux qui fixent la température de départ
se voient. Cerclé de rouge: au-delà de la limite. À côté, les locaux
au-delà de la limite ou de puissance insuffisante. Double-clic sur un
point ou un local de la liste l'ouvre dans la fenêtre Local.


HYDRAULIQUE (bouton "Hydraulique" de la fenêtre Bâtiment)
---------------------------------------------------------
Par distributeur une barre par circuit avec sa perte de pression vanne
ouverte dpo, le préréglage à côté; en orange le circuit de plus grande
perte, en tirets la pression dp du distributeur. Double-clic sur une barre
ouvre son local.
"""
