// The summary: object texts, installation data, one block per room with heat
// output, remarks, legend, the radiators to order and the distributors by size.

#include <algorithm>

#include "core/Format.h"
#include "core/Text.h"
#include "reports/ReportPrinter.h"

namespace qem::report {
namespace {

// Object texts longer than this do not fit after the 25-column indent, so they start at column 0.
constexpr int kLongObjectText = 65;

// Example: a 30-character text starts at column 25, a 70-character text at column 0.
void FirstObjectText(ReportPrinter& rp, const std::string& text) {
    if (TextLength(text) > kLongObjectText)
        rp.out.At(0);
    else
        rp.out.At(25);
    rp.out.Text(text);
    rp.out.EndLine();
}

void FollowingObjectText(ReportPrinter& rp, const std::string& text) {
    rp.out.At(0);
    // A short continuation line gets a dot at column 0 and its text at 25. A long one starts at 0
    // with no dot. An empty text still prints the dot.
    if (TextLength(text) <= kLongObjectText) {
        rp.out.Text(".");
        rp.out.At(25);
    }
    rp.out.Text(text);
    rp.out.EndLine();
}

// The phone number starts at column 0 and the mail address at column 43, on the same line.
void ContactLine(ReportPrinter& rp, const std::string& tel, const std::string& mail) {
    rp.out.At(0);
    rp.out.Text("Tel  " + tel);
    rp.out.At(43);
    rp.out.Text(" E-mail  " + mail);
    rp.out.EndLine();
}

// Owner, architect and author: label, first line, optional second, third, contact.
void PersonBlock(ReportPrinter& rp, std::string_view label, int first) {
    const auto& line = rp.p.object.line;
    rp.BoldAt(0, label);
    FirstObjectText(rp, line[first]);
    if (!line[first + 1].empty()) FollowingObjectText(rp, line[first + 1]);
    FollowingObjectText(rp, line[first + 2]);
    ContactLine(rp, line[first + 3], line[first + 5]);
}

void ObjectTexts(ReportPrinter& rp) {
    const auto& line = rp.p.object.line;
    rp.BoldAt(0, rp.T("Objekt", "Objet"));
    FirstObjectText(rp, line[0]);
    FollowingObjectText(rp, line[1]);
    rp.EmptyLines(1);
    PersonBlock(rp, rp.T("Bauherrschaft", "Maître de l'ouvrage"), 6);
    rp.EmptyLines(1);
    PersonBlock(rp, rp.T("Architekt", "Architecte"), 12);
    rp.EmptyLines(1);
    PersonBlock(rp, rp.T("Verfasser", "Auteur"), 18);
    rp.EmptyLines(2);
    rp.BoldAt(0, rp.T("Bemerkung", "Remarque"));
    rp.out.EndLine();
    for (int i = 24; i <= 29; ++i) {
        rp.out.At(0);
        rp.out.Text(line[i]);
        rp.out.EndLine();
    }
}

// Rounds half up. Example: 2.5 gives 3, -2.5 gives -2.
double WholePartRounded(double x) { return Floor(x + 0.5); }

void DataLine(ReportPrinter& rp, std::string_view label, double value, std::string_view unit) {
    rp.out.At(0);
    rp.out.Text(label);
    rp.out.At(38);
    rp.out.Plain(value);
    rp.out.Text(unit);
    rp.out.EndLine();
}

void InstallationData(ReportPrinter& rp) {
    const Basics& b = rp.p.basics;
    const BuildingResults& res = rp.p.results;
    PageWriter& out = rp.out;
    rp.TitleLine("Anlagedaten", "Données de l'installation");
    out.EndLine();

    out.At(0);
    out.Text(rp.T("Nenn-Heizkreistemperaturen", "Températures nominales"));
    out.At(38);
    out.BoldOn();
    // Example: 35.4 and 27.6 print as 35/28.
    out.Plain(WholePartRounded(b.Tvn));
    out.Text("/");
    out.Plain(WholePartRounded(b.Trn));
    out.BoldRestored();
    out.Text("°C");
    out.EndLine();

    out.At(0);
    out.Text(rp.T("Rohr", "Tube"));
    out.At(38);
    out.BoldOn();
    out.Plain(b.Di);
    out.Text("/");
    out.Plain(b.De);
    out.BoldRestored();
    out.Text("mm");
    out.EndLine();
    out.EndLine();

    DataLine(rp, rp.T("Massenstrom", "Débit"), WholePartRounded(res.mdotSum), "kg/h");
    // Gives dp/1000 with one decimal. Example: 12345 becomes 123.45, then 123, then 12.3 kPa.
    DataLine(rp, rp.T("Verteiler-Druckdifferenz", "Différence de pression distributeur"),
             WholePartRounded(b.dp / 100.0) / 10.0, "kPa");
    out.EndLine();
    DataLine(rp, rp.T("Heizende Fussbodenfläche", "Surface plancher chauffant"), WholePartRounded(res.AFsum), "m2");
    DataLine(rp, rp.T("Anzahl Heizkörper", "Nombre de corps de chauffe"), res.nRadiators, "");
    DataLine(rp, rp.T("Anzahl Räume", "Nombre de locaux"), res.nRooms, "");
    DataLine(rp, rp.T("Anzahl Kreise", "Nombre de boucles"), res.nCircuits, "");
    DataLine(rp, rp.T("Anzahl Verteiler", "Nombre de distributeurs"), res.nDistributors, "");
    DataLine(rp, rp.T("Rohrlänge", "Longueur du tube"), WholePartRounded(res.LtSum), "m");
    DataLine(rp, rp.T("Anlageinhalt", "Volume de l'installation"), WholePartRounded(res.volume), "dm3");
    out.EndLine();
    out.At(0);
    out.Text(rp.T("Speicherdatum", "Date d'enregistrement"));
    out.At(39);
    out.Text(rp.p.object.line[kSaveDateLine]);
    out.EndLine();
}

// The At columns in GroupLines and RadiatorPart place each value under these headings. For
// example, Ti is at 19, Dis at 36, Ci at 42, AF at 67 and m' at 79.
constexpr std::string_view kRoomHeader =
    "  R                 Ti   Øhl  RB    Dis   Ci  Lt  _x_Ra_______L___   AF   W      m'  Pre";
constexpr std::string_view kRoomUnits =
    "                    °C    W  m2K/W             m                     m2   mm   kg/h";

void RoomColumnHeader(ReportPrinter& rp) {
    rp.out.At(0);
    rp.out.Text(kRoomHeader);
    rp.out.EndLine();
    rp.out.At(0);
    rp.out.Text(kRoomUnits);
    rp.out.EndLine();
}

// When out reports no room for `lines` lines, a new page begins, and the column headings are
// repeated under its header.
void RoomBreak(ReportPrinter& rp, int lines) {
    if (rp.out.NoRoomFor(lines)) {
        rp.NewPageWithHeader();
        RoomColumnHeader(rp);
    }
}

// The designation followed by leader dots that stand in the same columns for every room.
std::string DesignationWithLeader(const std::string& rbez) {
    std::string text = rbez;
    // Padding to an even length lets the " ." pairs start on the same parity. Example: "Bad"
    // becomes "Bad " plus 43 pairs, cut to 85 characters.
    if (TextLength(text) % 2 == 1) text += " ";
    for (int i = 0; i < 43; ++i) text += " .";
    return TextLeft(text, 85);
}

void RadiatorPart(ReportPrinter& rp, const RadiatorSlot& slot) {
    PageWriter& out = rp.out;
    const RadiatorType& type = rp.Type(slot.Ra);
    // A single radiator shows no count; only two or more print "2x" and so on.
    if (slot.x > 1) {
        out.At(48);
        out.Fixed(slot.x, 2, 0);
        out.Text("x");
    }
    out.At(51);
    out.Text(type.Typ);
    out.At(62);
    // When Le is 1 the length prints with two decimals. Otherwise it prints as a whole number,
    // matching the two forms in the radiator listing.
    if (type.Le == 1.0f)
        out.Fixed(slot.L, 5, 2);
    else
        out.Fixed(slot.L, 4, 0);
}

void GroupLines(ReportPrinter& rp, int R, int j) {
    PageWriter& out = rp.out;
    const Project& p = rp.p;
    const Room& room = p.room[R];
    const CircuitGroup& g = room.group[j];
    // Only the first group prints the room number, the dotted designation and the room data line;
    // later groups start at column 42.
    if (j == 0) {
        out.At(0);
        out.Fixed(static_cast<float>(R), 4, 0);
        out.Text("  ");
        out.Text(DesignationWithLeader(room.Rbez));
        out.EndLine();
        out.At(19);
        out.Fixed(room.Ti, 3, 0);
        out.Fixed(room.Qhl, 6, 0);
        // RB appears only for rooms with Wiz > 0, the same condition that gates the AF and W
        // columns below.
        if (room.Wiz > 0) out.Fixed(room.RB, 6, 2);
        if (room.DisNo != 0) {
            out.At(36);
            out.Text(room.Dis);
        }
    }
    out.At(42);
    out.Fixed(g.Ci, 2, 0);
    if (p.basics.Di > 0) out.Fixed(g.Lt, 4, 0);
    if (g.slot[0].Ra > 0) RadiatorPart(rp, g.slot[0]);
    const float edgeArea = g.arz * g.brz;
    if (room.Wiz > 0) {
        out.At(67);
        out.Fixed(g.a * g.b, 4, 0);
        // W is shown only when the group area exceeds the edge area by more than 0.1. Example: a
        // 12 m2 group whose edge area is 12 m2 prints no W.
        if (g.a * g.b - edgeArea > 0.1f) {
            out.At(71);
            out.Fixed(room.Wiz, 4, 0);
        }
    }
    if (room.Wrz > 0 && edgeArea > 0) {
        out.At(75);
        out.Fixed(room.Wrz, 4, 0);
    }
    out.At(79);
    out.Fixed(g.mdot, 4, 0);
    // The Pre column needs Di, dp and kv1 all positive. With a valve make set, it prints the text
    // from the presetting callback (empty without one); otherwise it prints kv1 with two decimals.
    if (p.basics.Di > 0 && p.basics.dp > 0 && g.kv1 > 0) {
        out.At(84);
        if (!p.valve.fabrikat.empty())
            out.Text(rp.ctx.presetting ? rp.ctx.presetting(p, R, j) : std::string());
        else
            out.Fixed(g.kv1, 6, 2);
    }
    out.EndLine();
    // The second radiator's line stays open; the next item's tab closes it.
    if (g.slot[1].Ra > 0) RadiatorPart(rp, g.slot[1]);
}

void Rooms(ReportPrinter& rp) {
    rp.TitleLine("Übersicht Räume", "Liste des locaux");
    RoomColumnHeader(rp);
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& room = rp.p.room[R];
        // Rooms with no supplied heat (Qsup 0) get no block. Three lines are checked before a room
        // and two before each of its groups.
        if (room.Qsup == 0) continue;
        RoomBreak(rp, 3);
        for (int j = 0; j < GroupsInUse(room); ++j) {
            RoomBreak(rp, 2);
            GroupLines(rp, R, j);
        }
    }
}

void Remarks(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    // Five lines are needed for the heading and some remarks; otherwise a new page begins, else
    // one empty line separates the sections.
    if (out.NoRoomFor(5))
        rp.NewPageWithHeader();
    else
        out.EndLine();
    rp.BoldAt(0, rp.T("Bemerkungen zu R", "Remarques concernant R"));
    out.EndLine();
    for (int R = 1; R <= kMaxRoom; ++R) {
        if (out.NoRoomFor(1)) rp.NewPageWithHeader();
        const Room& room = rp.p.room[R];
        // Only rooms with supplied heat and a remark text are listed, each under its room number.
        if (room.Qsup != 0 && !room.BemR.empty()) {
            out.At(0);
            out.Fixed(static_cast<float>(R), 4, 0);
            out.Text("  ");
            out.Text(room.BemR);
            out.EndLine();
        }
    }
}

void Legend(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const Project& p = rp.p;
    // Eight lines hold the heading, the six legend lines and the presetting line.
    if (out.NoRoomFor(8))
        rp.NewPageWithHeader();
    else
        out.EndLine();
    rp.BoldAt(0, rp.T("Symbole", "Symboles"));
    out.EndLine();
    out.SetFont(FontRole::Small);
    const std::string_view lines[] = {
        rp.T("Øhl     Norm-Heizlast                           RB      Widerstand Bodenbelag",
             "Øhl     Charge thermique nominale               RB      Résistance du revêtement de sol"),
        rp.T("Dis     Verteilerbezeichnung                    Ci      Anzahl paralleler Kreise",
             "Dis     Désignation du distributeur             Ci      Nombre de boucles parallèles"),
        rp.T("Lt      Rohrlänge total pro Kreis               _x_Ra_  Anzahl Heizkörper in Serie",
             "Lt      Longueur totale du tube par boucle      _x_Ra_  Nombre de corps de chauffe en série"),
        rp.T("_L_     Heizkörperlänge                         AF      heizende Fussbodenfläche pro Kreis",
             "_L_     Longueur du corps de chauffe            AF      Surface de plancher chauffant par boucle"),
        rp.T("W       Verlegeabstand                          m'      Massenstrom pro Kreis",
             "W       Ecartement                              m'      Débit par boucle"),
        rp.T("Pre     Voreinstellung pro Kreis:", "Pre     Préréglage par boucle:"),
    };
    for (std::string_view l : lines) {
        out.At(3);
        out.Text(l);
        out.EndLine();
    }
    out.At(3);
    // This is the condition under which GroupLines prints presetting texts, apart from kv1. The
    // legend then names the valve make (up to 90 characters) instead of explaining kv values.
    if (p.basics.Di > 0 && p.basics.dp > 0 && !p.valve.fabrikat.empty())
        out.Text("        " + TextLeft(p.valve.fabrikat, 90));
    else
        out.Text(rp.T("        kv-Wert des Voreinstellventils in m3/h",
                      "        Valeur kv de la valve de préréglage en m3/h"));
    out.EndLine();
    out.SetFont(FontRole::Normal);
}

// The last tally slot collects radiators of various lengths; its row is marked accordingly below.
constexpr int kOverflowSlot = kTallySlots - 1;

void RadiatorHeader(ReportPrinter& rp) {
    rp.out.At(0);
    rp.out.Text(rp.T("Typ               Länge          H[cm] T[cm]  M[kg] V[dm3]  Stk",
                     "Type              Longueur       H[cm] T[cm]  M[kg] V[dm3]  Nbre"));
    rp.out.EndLine();
}

void Radiators(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const Project& p = rp.p;
    if (p.results.nRadiators == 0) return;
    if (out.NoRoomFor(14))
        rp.NewPageWithHeader();
    else
        rp.EmptyLines(3);
    rp.TitleLine("Heizkörper-Auszug", "Liste des corps de chauffe");
    out.At(0);
    out.Text(rp.T("Fabrikat  ", "Produit   "));
    out.Text(p.catalogA.fabrikat);
    out.EndLine();
    RadiatorHeader(rp);
    const auto& tally = p.results.tally;
    // The tally is indexed from 1, so the count of types is bounded by both kMaxType and the
    // tally's size minus one.
    const int types = std::min<int>(kMaxType, static_cast<int>(tally.size()) - 1);
    for (int ra = 1; ra <= types; ++ra) {
        const RadiatorType& type = p.catalogA.type[ra];
        for (int s = 0; s < kTallySlots; ++s) {
            const TallyEntry& entry = tally[ra][s];
            // A type's entries fill slots from 0 onward, and the first zero count ends that type.
            if (entry.count == 0) break;
            if (out.NoRoomFor(1)) {
                rp.NewPageWithHeader();
                RadiatorHeader(rp);
            }
            out.At(0);
            out.Text(type.Typ);
            out.At(17);
            if (type.Le != 1.0f) {
                out.Fixed(entry.length, 3, 0);
                out.Text(" E =");
                out.Fixed(entry.length * type.Le, 5, 2);
                out.Text(" m");
            } else {
                out.Fixed(entry.length, 6, 2);
                out.Text(" m");
            }
            out.At(33);
            out.Fixed(type.H, 4, 0);
            out.Fixed(type.T, 5, 0);
            out.At(44);
            // Mass and volume scale with the length. Example: length 1.2 and Me 30 print 36 kg.
            out.Fixed(entry.length * type.Me, 6, 0);
            out.Fixed(entry.length * type.Ve, 5, 0);
            out.At(59);
            out.Fixed(entry.count, 4, 0);
            // The overflow slot's note takes precedence over the '*' and '#' markers of the type
            // remark.
            if (s == kOverflowSlot)
                out.Text(rp.T("    diverse Baulängen", "    diverses longueurs"));
            else if (type.Bem.starts_with("*"))
                out.Text(rp.T("    L= lamellierte Länge", "    L= longueur lamellée"));
            else if (type.Bem.starts_with("#"))
                out.Text(rp.T("    L= Kanallänge", "    L= longueur du canal"));
            out.EndLine();
        }
    }
}

void DistributorSizes(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    if (out.NoRoomFor(10))
        rp.NewPageWithHeader();
    else
        rp.EmptyLines(3);
    rp.TitleLine("Verteiler-Auszug", "Liste des distributeurs");
    out.At(0);
    out.Text(rp.T("Verteiler für ... Kreise     Stk", "Distributeur à .. boucles    Nbre"));
    out.EndLine();
    for (int k = 1; k <= kDistributorSizes; ++k) {
        const int16_t count = rp.p.results.sizes[k];
        // Sizes with no distributors are skipped. The last size index stands for all larger
        // distributors and prints as ">24".
        if (count <= 0) continue;
        if (out.NoRoomFor(1)) rp.NewPageWithHeader();
        out.At(14);
        if (k == kDistributorSizes)
            out.Text(">24");
        else
            out.Fixed(static_cast<float>(k), 3, 0);
        out.Fixed(count, 15, 0);
        out.EndLine();
    }
}

}  // namespace

// Page numbers run 1.1, 1.2 and so on. The sections follow in a fixed order, each starting a new
// page when its block will not fit.
void PrintSummary(ReportPrinter& rp, bool allParts) {
    PageWriter& out = rp.out;
    rp.SetPageNumbers(1, 1);
    rp.PageHeader();
    out.EndLine();
    rp.Rule();
    out.EndLine();
    rp.TitleLine("FUSSBODENHEIZUNG  UND  HEIZKÖRPERHEIZUNG  EN ISO",
                 "CHAUFFAGE PAR LE SOL  ET  CORPS DE CHAUFFE  EN ISO");
    rp.Rule();
    rp.EmptyLines(3);

    ObjectTexts(rp);

    // Twenty-one lines are reserved so the installation data block is not split across pages.
    if (out.NoRoomFor(21))
        rp.NewPageWithHeader();
    else
        rp.EmptyLines(3);

    InstallationData(rp);

    if (out.Below(5)) rp.EmptyLines(5);
    // This is the only page break here that writes a footer before the new page. Breaks inside the
    // sections use NewPageWithHeader alone.
    if (out.NoRoomFor(20)) {
        rp.PageFooter();
        rp.NewPageWithHeader();
        out.EndLine();
    }

    Rooms(rp);
    Remarks(rp);
    Legend(rp);
    Radiators(rp);
    DistributorSizes(rp);

    if (out.Below(1)) out.EndLine();
    if (out.Below(1)) out.EndLine();
    // FinishReport writes the footer, then either starts a new page for the next part or ends the
    // document.
    rp.FinishReport(allParts);
}

}  // namespace qem::report
