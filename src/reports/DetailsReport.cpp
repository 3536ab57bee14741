// The details: legend, design basics, zones, distributors and insulation
// classes (only when the range starts at room 1), then one block per present
// room of the range with its heat balance, groups, radiators and zones.

#include <algorithm>

#include "core/Format.h"
#include "core/Text.h"
#include "reports/ReportPrinter.h"

namespace qem::report {
namespace {

// German and French text of each legend line, printed in this order in the small font;
// TextPair::in picks one by language.
constexpr TextPair kLegend[] = {
    {"    AF       heizende Fussbodenfläche                                          in m2",
     "    AF       Surface de plancher chauffant                                     en m2"},
    {"    dpo      Druckverlust Kreis bei offenem Voreinstellorgan                   in Pa",
     "    dpo      Perte de pression avec valve de préréglage ouverte                en Pa"},
    {"    dRa      zusätzlicher Wärmeübergangswiderstand (Qem:0, Wah:0.03, Deh:0.06) in m2K/W",
     "    dRa      Résistance superficielle supplémentaire (sol:0/par:0.03/pla:0.06) en m2K/W"},
    {"    Fa0,Fa300 Flächenausnutzungsfaktor bei W=0mm bzw. 300mm                    in -",
     "    Fa0,Fa300 Facteur d'utilisation de surface pour W=0mm resp. 300mm          en -"},
    {"    Faq      Leistungsreduktion infolge Fa0,Fa300 (keine:0, max:1)             in -",
     "    Faq      Réduction de puissance à cause de Fa0,Fa300 (aucune:0, max:1)     en -"},
    {"    Fal      Wärme abgebender Anteil der Anschlussleitungen                    in -",
     "    Fal      Fraction du raccordement avec pertes                              en -"},
    {"    fv       Reduktionsfaktor Heizkörperleistung                               in %",
     "    fv       Facteur de réduction de la puissance du corps de chauffe          en %"},
    {"    kvs3     kvs-Wert allfälliges 3. Stellorgan im Kreis                       in m3/h",
     "    kvs3     Valeur kvs d'une 3e valve éventuelle dans boucle                  en m3/h"},
    {"    Lal      Länge Anschlussleitungen pro Kreis                                in m",
     "    Lal      Longueur de raccordement par boucle                               en m"},
    {"    Lt       Länge Rohr total pro Kreis                                        in m",
     "    Lt       Longueur totale par boucle                                        en m"},
    {"    Ltl      Länge Transitleitungen im Raum                                    in m",
     "    Ltl      Longueur tubes de transit dans local                              en m"},
    {"    m'       Massenstrom pro Kreis                                             in kg/h",
     "    m'       Débit par boucle                                                  en kg/h"},
    {"    qal      Verlust Anschlussleitungen pro m und K                            in W/mK",
     "    qal      Perte du raccordement par m et K                                  en W/mK"},
    {"    Øar      Norm-Wärmestrom durch Nettobodenfläche                            in W",
     "    Øar      Flux thermique de base à travers surface plancher nette           en W"},
    {"    Ød       Deckengewinn durch obenliegende QEM                               in W",
     "    Ød       Apport dû au chauffage par le sol de l'étage supérieur            en W"},
    {"    Øhl      Norm-Heizlast des Raums                                           in W",
     "    Øhl      Charge thermique nominale du local                                en W"},
    {"    Øhl,z    Summe Heizlast der Räume mit Heizflächen                          in W",
     "    Øhl,z    Somme charge thermique des locaux avec surfaces chauffantes       en W"},
    {"    Ønet     durch Heizflächen zu erbringende Heizleistung                     in W",
     "    Ønet     Puissance à fournir par surfaces chauffantes                      en W"},
    {"    Øu       Wärmestrom nach unten                                             in W",
     "    Øu       Puissance thermique en bas                                        en W"},
    {"    RB       Widerstand Bodenbelag (Fliesen 0.02, 10mm Parkett 0.06)           in m2K/W",
     "    RB       Résistance du revêtement de sol(carrelage 0.02/10mm parquet 0.06) en m2K/W"},
    {"    RBal     Widerstand Bodenbelag über Anschlussleitungen                     in m2K/W",
     "    RBal     Résistance du revêtement sur raccordement                         en m2K/W"},
    {"    Res      Leistungsreserve                                                  in W",
     "    Res      Réserve de puissance                                              en W"},
    {"    Ru       Widerstand ab OK Rohr nach unten                                  in m2K/W",
     "    Ru       Résistance partielle basse                                        en m2K/W"},
    {"    Ru,al    Widerstand nach unten bei Anschlussleitungen                      in m2K/W",
     "    Ru,al    Résistance partielle basse sous raccordement                      en m2K/W"},
    {"    Su       Dicke des Estrichs über dem Rohr                                  in mm",
     "    Su       Epaisseur de la dalle au dessus du tube                           en mm"},
    {"    Wal,tl   Verlegeabstand der Anschluss- und Transitleitungen                in mm",
     "    Wal,tl   Ecartement des tubes de raccordement et de transit                en mm"},
};

// Starts a line at column 0 with the label in the report's language. The caller writes the values
// after it and ends the line.
void LabelLine(ReportPrinter& rp, std::string_view de, std::string_view fr) {
    rp.out.At(0);
    rp.out.Text(rp.T(de, fr));
}

void Legend(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    rp.BoldAt(0, rp.T("Symbole", "Symboles"));
    out.EndLine();
    out.SetFont(FontRole::Small);
    for (const TextPair& line : kLegend) {
        out.At(0);
        out.Text(line.in(rp.ctx.lang));
        out.EndLine();
    }
    out.SetFont(FontRole::Normal);
    rp.EmptyLines(2);
}

// Compares exactly against the stored float literals 0, 0.03f and 0.06f, which the legend lists
// for floor, wall and ceiling heating. Any other value, such as 0.05, prints "?".
std::string_view KindOfHeating(ReportPrinter& rp, float dRa) {
    if (dRa == 0.0f) return rp.T("Fussbodenheizung", "Chauffage par le sol");
    if (dRa == 0.03f) return rp.T("Wandheizung", "Chauffage par la paroi");
    if (dRa == 0.06f) return rp.T("Deckenheizung", "Chauffage par le plafond");
    return "?";
}

void BasicsPart(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const Basics& b = rp.p.basics;
    const PresettingValve& valve = rp.p.valve;
    rp.BoldAt(0, rp.T("Allgemeine Daten", "Données générales"));
    out.EndLine();

    LabelLine(rp, "  Standorthöhe         h   =", "  Altitude             h   =");
    out.Plain(b.h);
    out.Text("m");
    out.EndLine();

    LabelLine(rp, "  Estrich              Su  =", "  Dalle                Su  =");
    out.Fixed(b.Su, 3, 0);
    out.Text(" mm           la=");
    out.Fixed(b.LamU, 5, 2);
    out.Text(" W/mK");
    out.EndLine();

    LabelLine(rp, "  Zusätzl.Widerstand   dRa =", "  Résistance supplém.  dRa =");
    out.Fixed(b.dRa, 5, 2);
    out.Text(" m2K/W      ");
    out.Text(KindOfHeating(rp, b.dRa));
    out.EndLine();

    LabelLine(rp, "  Flächenausnutzung    Fa0 =", "  Utilisation surface  Fa0 =");
    out.Fixed(b.Fa0, 5, 2);
    out.Text("            Fa300=");
    out.Fixed(b.Fa300, 5, 2);
    out.Text("        Faq=");
    out.Fixed(b.Faq, 5, 2);
    out.EndLine();
    out.EndLine();

    LabelLine(rp, "  Rohr                 D   =", "  Tube                 D   =");
    out.Fixed(b.Di, 5, 1);
    out.Text("/");
    out.Fixed(b.De, 4, 1);
    out.Text(" mm    la=");
    out.Fixed(b.LamR, 5, 2);
    out.Text(" W/mK      k  =");
    out.Fixed(b.k, 7, 4);
    out.Text(" mm");
    out.EndLine();

    LabelLine(rp, "  Flüssigkeit          rho =", "  Fluide               rho =");
    out.Fixed(b.rho, 4, 0);
    out.Text(" kg/m3       c =");
    out.Fixed(b.c, 5, 0);
    out.Text(" J/kgK     eta=");
    out.Fixed(b.eta, 7, 4);
    out.Text(" Pas");
    out.EndLine();
    out.EndLine();

    LabelLine(rp, "  Einregulierung:", "  Réglage:");
    out.EndLine();
    // The valve maker's line is printed only when a name is set.
    if (!valve.fabrikat.empty()) {
        out.At(0);
        out.Text("  " + TextLeft(valve.fabrikat, 90));
        out.EndLine();
    }
    // A valve with its own shut-off gets one combined kvs line. Otherwise there are two lines:
    // kvs1 from the valve and kvs2 from the basics.
    if (ValveHasOwnShutOff(valve)) {
        LabelLine(rp, "  Voreinstellorgan & Absperrorgan  kvstot=", "  Valve de préréglage & valve d'arrêt  kvstot=");
        out.Fixed(valve.kvs, 5, 2);
        out.Text(" m3/h");
        out.EndLine();
    } else {
        LabelLine(rp, "  Voreinstellorgan     kvs1=", "  Valve de préréglage  kvs1=");
        out.Fixed(valve.kvs, 5, 2);
        out.Text(" m3/h");
        out.EndLine();
        LabelLine(rp, "  Absperrorgan         kvs2=", "  Valve d'arrêt        kvs2=");
        out.Fixed(b.kvs2, 5, 2);
        out.Text(" m3/h");
        out.EndLine();
    }
}

// Moves to a new page with its header when the next `lines` lines would not fit. Callers pass more
// than one line to keep a heading with its first rows.
void BreakIfFull(ReportPrinter& rp, int lines) {
    if (rp.out.NoRoomFor(lines)) rp.NewPageWithHeader();
}

void Zones(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const Project& p = rp.p;
    // Seven lines cover the two empty lines, the title, the column heading and the first rows, so
    // the heading never ends a page alone.
    BreakIfFull(rp, 7);
    rp.EmptyLines(2);
    rp.BoldAt(0, rp.T("Zonendaten", "Données des zones"));
    out.EndLine();
    out.At(0);
    out.Text("  Zone      R....R    Wal,tl[mm]  RBal[m2K/W]  Ru,al[m2K/W]   Fal    qal[W/mK]   Øhl,z[W]");
    out.EndLine();
    // Zone rows run from 1 through LastZoneRow. Index 0 is not a row; its Qhl_z is the total
    // printed after the table.
    const int last = LastZoneRow(p.basics);
    for (int z = 1; z <= last; ++z) {
        const Zone& zone = p.zone[z];
        BreakIfFull(rp, 1);
        out.At(2);
        out.Text(zone.Zon);
        out.At(10);
        out.Fixed(zone.R1, 4, 0);
        out.Fixed(zone.R2, 5, 0);
        out.Fixed(zone.Wal_tl, 12, 0);
        out.Fixed(zone.RBal, 12, 2);
        out.Fixed(zone.Ru_al, 12, 2);
        out.Fixed(zone.Fal, 11, 2);
        out.Fixed(zone.qal, 11, 2);
        out.Fixed(zone.Qhl_z, 11, 0);
        out.EndLine();
    }
    BreakIfFull(rp, 1);
    // The total sits at column 78 so it lines up under the Øhl,z column.
    out.At(78);
    out.Text("tot");
    out.Fixed(p.zone[0].Qhl_z, 7, 0);
    out.EndLine();
}

void Distributors(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const BuildingResults& res = rp.p.results;
    BreakIfFull(rp, 7);
    out.EndLine();
    rp.BoldAt(0, rp.T("Verteiler-Details", "Distributeurs détails"));
    out.EndLine();
    LabelLine(rp, "  Dis    Kreise   m'[kg/h]   dpo[Pa]     R....R", "  Dis   boucles   m'[kg/h]   dpo[Pa]     R....R");
    out.EndLine();
    // Rows are limited both by kMaxDistributor and by the result vector's size. An empty vector
    // gives −1, and no rows are printed.
    const int last = std::min<int>(kMaxDistributor, static_cast<int>(res.distributor.size()) - 1);
    for (int k = 1; k <= last; ++k) {
        const Distributor& d = res.distributor[k];
        // Distributors without circuits are left out.
        if (d.circuits <= 0) continue;
        BreakIfFull(rp, 1);
        out.At(2);
        out.Text(PadRight(d.Dis, 6));
        out.Fixed(d.circuits, 6, 0);
        out.Fixed(d.mdot, 10, 0);
        out.Fixed(d.dpo, 11, 0);
        out.Fixed(d.firstRoom, 8, 0);
        out.Fixed(d.lastRoom, 5, 0);
        out.EndLine();
    }
}

void InsulationClasses(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const auto& cls = rp.p.results.insulClass;
    // The whole table is skipped unless the first class has both Ru and AF non-zero.
    if (cls[0].Ru == 0 || cls[0].AF == 0) return;
    BreakIfFull(rp, 7);
    rp.EmptyLines(2);
    rp.BoldAt(0, rp.T("Dämmklassen", "Classes d'isolation"));
    out.EndLine();
    out.At(0);
    out.Text("  Ru[m2K/W]      AF[m2]       R....R");
    out.EndLine();
    // Each class with a positive Ru and AF gets one row, the first class included.
    for (const InsulationClass& c : cls) {
        if (c.Ru <= 0 || c.AF <= 0) continue;
        BreakIfFull(rp, 1);
        out.At(0);
        out.Fixed(c.Ru, 9, 2);
        out.Fixed(c.AF, 13, 0);
        out.Fixed(c.firstRoom, 10, 0);
        out.Fixed(c.lastRoom, 5, 0);
        out.EndLine();
    }
}

// Rounds half up to one decimal. For example, 12.34 gives Floor(123.9)/10 = 12.3, and 12.36 gives
// Floor(124.1)/10 = 12.4.
double RoundedToTenth(double x) { return Floor(x * 10 + 0.5) / 10; }

// The room's block: name, Ti and Øhl, then (only with a pipe diameter) RB/Øar/Ød/Ltl/Ønet, and
// Ru/Tu/Øu when Øu is non-zero. These are followed by the distributor line with the reserve and
// the room's remark.
void RoomHead(ReportPrinter& rp, int R) {
    PageWriter& out = rp.out;
    const Room& room = rp.p.room[R];
    out.At(0);
    out.BoldOn();
    out.Text("R");
    out.Plain(R);
    out.Text("  ");
    out.Text(room.Rbez);
    out.BoldRestored();
    out.At(54);
    out.Text("Ti");
    out.Plain(room.Ti);
    out.Text("°C");
    out.At(67);
    out.Text("Øhl ");
    out.Fixed(room.Qhl, 6, 0);
    out.Text(" W");
    out.EndLine();

    // The second and third lines describe the pipe field and appear only when the basics give an
    // inner pipe diameter.
    if (rp.p.basics.Di > 0) {
        out.At(0);
        out.Text("  RB");
        out.Plain(room.RB);
        out.At(28);
        out.Text("Øar");
        out.Plain(room.Qar);
        out.At(41);
        out.Text("Ød");
        out.Plain(room.Qd);
        out.At(54);
        out.Text("Ltl");
        out.Plain(room.Ltl);
        out.At(67);
        out.Text("Ønet");
        out.Fixed(room.Qnet, 6, 0);
        out.Text(" W");
        out.EndLine();
        if (room.Qu != 0) {
            out.At(0);
            out.Text("  Ru");
            out.Plain(room.Ru);
            out.At(28);
            out.Text("Tu");
            out.Plain(room.Tu);
            out.At(67);
            out.Text("Øu  ");
            out.Fixed(room.Qu, 6, 0);
            out.Text(" W");
            out.EndLine();
        }
    }

    out.At(0);
    out.Text("  Dis ");
    out.Text(room.Dis);
    out.At(15);
    out.Text("kvs3");
    out.Plain(room.kvs3);
    out.At(41);
    out.Text("AFtot");
    out.Plain(RoundedToTenth(room.AFtot));
    out.At(67);
    out.Text("Res ");
    // The reserve is supplied minus needed power; for example, 1500 W supplied against 1320 W
    // needed prints 180.
    out.Fixed(room.Qsup - room.Qnet, 6, 0);
    out.Text(" W");
    out.EndLine();

    if (!room.BemR.empty()) {
        out.At(2);
        out.Text(room.BemR);
        out.EndLine();
    }
    // A blank line separates the head from the groups when Below(1) holds.
    if (out.Below(1)) out.EndLine();
}

// The circuit line of a group: circuits, temperatures, pipe lengths, flow, pressure.
void CircuitLine(PageWriter& out, const CircuitGroup& g) {
    out.At(0);
    out.Text("  Ci");
    out.Plain(g.Ci);
    out.At(15);
    out.Text("T");
    out.Fixed(g.Tv, 4, 0);
    out.Text("/");
    out.Fixed(g.Tr, 2, 0);
    out.At(28);
    out.Text("Lal");
    out.Plain(g.Lal);
    out.At(41);
    out.Text("Lt");
    out.Plain(g.Lt);
    out.At(54);
    out.Text("m'");
    // The mass flow is rounded half up to whole kg/h, so 123.5 prints 124.
    out.Plain(Floor(g.mdot + 0.5));
    out.At(67);
    out.Text("dpo ");
    out.Fixed(g.dpo, 6, 0);
    out.Text(" Pa");
    out.EndLine();
}

// One line per radiator slot, with its type name looked up through rp.Type. It breaks the page on
// its own because a group may hold several slots.
void RadiatorLine(ReportPrinter& rp, const RadiatorSlot& slot) {
    PageWriter& out = rp.out;
    const RadiatorType& type = rp.Type(slot.Ra);
    BreakIfFull(rp, 1);
    out.At(0);
    out.Text("  Ra");
    out.Plain(slot.Ra);
    out.At(15);
    out.Text(type.Typ);
    out.At(41);
    out.Text("fv");
    out.Plain(slot.fv);
    out.At(54);
    out.Text("L ");
    out.Plain(slot.L);
    // When the type's Le differs from 1, the equivalent length L·Le follows the length. For
    // example, L 2 and Le 1.5 give 3. With Le of 1, only the unit is appended.
    if (type.Le != 1.0f) {
        out.Text("E =");
        out.Fixed(slot.L * type.Le, 5, 2);
        out.Text(" m");
    } else {
        out.Text("m");
    }
    // The count is shown only for two or more radiators in series.
    if (slot.x >= 2) {
        out.At(66);
        out.Plain(slot.x);
        out.Text("in Serie");
    }
    out.EndLine();
}

// The start of a pipe-field line (inner or edge zone) up to the spacing "W ",
// whose values the caller writes: caption, length x width, area.
void ZoneLineStart(ReportPrinter& rp, std::string_view de, std::string_view fr, float length, float width,
                   std::string_view areaLabel, float area) {
    PageWriter& out = rp.out;
    BreakIfFull(rp, 1);
    LabelLine(rp, de, fr);
    out.At(17);
    out.Plain(length);
    out.Text("x");
    out.At(27);
    out.Plain(width);
    out.At(41);
    out.Text(areaLabel);
    out.Plain(RoundedToTenth(area));
    out.At(54);
    out.Text("W ");
}

// Three lines are reserved so the group number, the circuit line and the first detail stay
// together.
void Group(ReportPrinter& rp, int R, int j, int groups) {
    PageWriter& out = rp.out;
    const Room& room = rp.p.room[R];
    const CircuitGroup& g = room.group[j];
    BreakIfFull(rp, 3);
    // The group number "R.j+1" appears only when the room has more than one group. Room 12's
    // second group, for example, prints as 12.2.
    if (groups > 1) {
        out.At(0);
        out.Fixed(static_cast<float>(R), 4, 0);
        out.Text(".");
        out.Fixed(static_cast<float>(j + 1), 1, 0);
        out.EndLine();
    }
    // The circuit line needs a radiator in slot 0 or 1, or a floor field length; a group with none
    // of these starts with its radiators.
    if (g.slot[0].Ra > 0 || g.slot[1].Ra > 0 || g.a > 0) CircuitLine(out, g);
    for (const RadiatorSlot& slot : g.slot)
        if (slot.Ra > 0) RadiatorLine(rp, slot);
    // Heating field area a·b and edge zone area arz·brz. For example, 4×3 = 12 and 1×3 = 3.
    const float area = g.a * g.b;
    const float edgeArea = g.arz * g.brz;
    if (room.Wiz > 0 && g.a > 0) {
        ZoneLineStart(rp, "  Heizende Fl", "  Surf.chauff", g.a, g.b, "AF", area);
        // The inner spacing is printed only when the field exceeds the edge zone by more than 0.1.
        // With the example, 12 − 3 = 9, so Wiz is shown.
        if (area - edgeArea > 0.1f) out.Fixed(room.Wiz, 4, 0);
        // The edge spacing is also added to the field line when the room and the group have an
        // edge zone.
        if (room.Wrz > 0 && g.arz > 0) out.Fixed(room.Wrz, 4, 0);
        out.EndLine();
    }
    // A separate edge-zone line appears only with an edge spacing and a positive edge area.
    if (room.Wrz > 0 && edgeArea > 0) {
        ZoneLineStart(rp, "  Randzone", "  Zone périph", g.arz, g.brz, "Arz", edgeArea);
        out.Fixed(room.Wrz, 4, 0);
        out.EndLine();
    }
    // When Below(1) holds, the last group of a room closes the room with a rule, and the others
    // get a blank line.
    if (out.Below(1)) {
        if (j == groups - 1)
            rp.Rule();
        else
            out.EndLine();
    }
}

}  // namespace

void PrintDetails(ReportPrinter& rp, bool allParts) {
    PageWriter& out = rp.out;
    const Project& p = rp.p;
    rp.SetPageNumbers(2, 1);
    rp.PageHeader();
    out.EndLine();
    rp.TitleLine("FUSSBODEN- UND HEIZKÖRPERHEIZUNG - DETAILS", "CHAUFFAGE PAR LE SOL ET CORPS DE CHAUFFE - DETAILS");
    rp.EmptyLines(2);

    // Legend, basics, zones, distributors and insulation classes are printed only for a range
    // starting at room 1. A range starting at a later room begins directly with its rooms.
    if (rp.ctx.fromRoom == 1) {
        Legend(rp);
        BasicsPart(rp);
        Zones(rp);
        Distributors(rp);
        InsulationClasses(rp);
        // With fewer than ten lines left, the rooms start on a new page; otherwise they start
        // after a blank line and a rule.
        if (out.NoRoomFor(10)) {
            rp.NewPageWithHeader();
        } else {
            out.EndLine();
            rp.Rule();
        }
    }

    for (int R = rp.ctx.fromRoom; R <= rp.ctx.toRoom; ++R) {
        // Room numbers without a present room in the range are skipped.
        if (!p.roomPresent(R)) continue;
        // Five lines are reserved so a room's head is not split at the foot of a page.
        BreakIfFull(rp, 5);
        RoomHead(rp, R);
        // Only the groups in use are printed, numbered from 0; Group() prints them as 1-based.
        const int groups = GroupsInUse(p.room[R]);
        for (int j = 0; j < groups; ++j) Group(rp, R, j, groups);
    }

    rp.FinishReport(allParts);
}

}  // namespace qem::report
