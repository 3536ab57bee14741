// Plan labels: narrow blocks for the floor plan, one per distributor and one
// per room with heat output, without page header or footer; each page starts
// with a break block naming the project instead.

#include <algorithm>
#include <map>
#include <vector>

#include "core/Format.h"
#include "reports/ReportPrinter.h"

namespace qem::report {
namespace {

// Prints the project name and the context's fixed print date, two spaces apart. It opens the
// labels and both break blocks.
void NameLine(ReportPrinter& rp) {
    rp.out.At(0);
    rp.out.Text(rp.p.name + "  " + rp.ctx.printDate);
    rp.out.EndLine();
}

void ShortRule(ReportPrinter& rp) {
    rp.out.At(0);
    rp.out.Text(std::string(34, '_'));
    rp.out.EndLine();
}

// After a new page: break A ends with the short rule, break B with an empty line.
void BreakA(ReportPrinter& rp) {
    rp.out.EndLine();
    NameLine(rp);
    ShortRule(rp);
}

void BreakB(ReportPrinter& rp) {
    rp.out.EndLine();
    NameLine(rp);
    rp.out.EndLine();
}

// Starts a new page only when the writer has no room for `lines` more lines, then repeats the
// chosen break block on it. The count reserves space; it is not the exact height of what follows.
void NewPageIfFull(ReportPrinter& rp, int lines, void (*breakBlock)(ReportPrinter&)) {
    if (rp.out.NoRoomFor(lines)) {
        rp.out.NewPage();
        breakBlock(rp);
    }
}

void Legend(ReportPrinter& rp) {
    const std::string_view lines[] = {
        rp.T("Details -> siehe Berechnung", "Détails -> voir note de calcul"),
        "",
        rp.T("Symbole", "Symboles"),
        rp.T("Dis Verteilerbezeichnung", "Dis Désignation distributeur"),
        rp.T("Ci  Anzahl Kreise", "Ci  Nombre de boucles"),
        rp.T("Lt  Rohrlänge total pro Kreis", "Lt  Longueur totale par boucle"),
        rp.T("Pre Voreinstellung pro Kreis", "Pre Préréglage par boucle"),
        rp.T("Ra  Heizkörper", "Ra  Corps de chauffe"),
        rp.T("W   Verlegeabstand", "W   Ecartement"),
    };
    for (std::string_view line : lines) {
        if (line.empty()) {
            rp.out.EndLine();
            continue;
        }
        rp.out.At(0);
        rp.out.Text(line);
        rp.out.EndLine();
    }
    ShortRule(rp);
}

void DistributorLabel(ReportPrinter& rp, const Distributor& d) {
    PageWriter& out = rp.out;
    const Basics& b = rp.p.basics;
    // Nine lines are reserved before a distributor label, and a page break here uses break A.
    NewPageIfFull(rp, 9, BreakA);
    out.SetBold(rp.ctx.setup.title.bold);
    out.At(0);
    out.Text("Dis " + d.Dis);
    out.At(13);
    out.Text("Ci");
    out.Plain(d.circuits);
    // The b.Di/b.De pair appears only for a positive b.Di, and only then is the first line ended
    // before bold is restored.
    if (b.Di > 0) {
        out.At(22);
        out.Fixed(b.Di, 2, 0);
        out.Text("/");
        out.Fixed(b.De, 2, 0);
        out.Text("mm");
        out.EndLine();
    }
    out.BoldRestored();
    out.At(0);
    out.Text("   R");
    out.Plain(d.firstRoom);
    out.Text("-");
    out.Plain(d.lastRoom);
    out.At(17);
    out.Fixed(d.mdot, 4, 0);
    out.Text(" kg/h");
    out.EndLine();
    ShortRule(rp);
}

void GroupLabel(ReportPrinter& rp, int R, int j, int groups) {
    PageWriter& out = rp.out;
    const Room& room = rp.p.room[R];
    const CircuitGroup& g = room.group[j];
    NewPageIfFull(rp, 3, BreakB);
    // With several groups, each one gets a heading of the room number and the one-based group
    // number; room 12 with j 1 gives 12 and 2 around the dot. A single group gets no heading.
    if (groups > 1) {
        out.At(0);
        out.Fixed(static_cast<float>(R), 4, 0);
        out.Text(".");
        out.Fixed(static_cast<float>(j + 1), 1, 0);
        out.EndLine();
    }
    out.At(0);
    out.Text("Ci");
    out.Plain(g.Ci);
    if (g.Lt > 0) {
        out.At(10);
        out.Text("Lt ");
        out.Fixed(g.Lt, 3, 0);
        out.Text("m");
    }
    // The presetting callback is optional; without it, pre stays empty and the Pre part is left
    // out.
    const std::string pre = rp.ctx.presetting ? rp.ctx.presetting(rp.p, R, j) : std::string();
    // Without a presetting the line stays open until the next tab to +0.
    if (!pre.empty()) {
        out.At(22);
        out.Text("Pre " + pre);
        out.EndLine();
    }
    for (const RadiatorSlot& slot : g.slot) {
        // Slots with Ra of 0 or below are skipped, and each printed slot reserves its own line,
        // breaking with break B.
        if (slot.Ra <= 0) continue;
        const RadiatorType& type = rp.Type(slot.Ra);
        NewPageIfFull(rp, 1, BreakB);
        out.At(0);
        out.Text("   Ra");
        if (slot.x > 1) {
            out.Fixed(slot.x, 2, 0);
            out.Text("x");
        }
        out.At(8);
        out.Text(type.Typ);
        // With Le exactly 1, slot.L is printed in metres. Otherwise slot.L is printed, then E and
        // the product, so L 4 with Le 0.5 gives 4E = 2.00m.
        if (type.Le == 1.0f) {
            out.Fixed(slot.L, 6, 2);
            out.Text("m");
        } else {
            out.Fixed(slot.L, 4, 0);
            out.Text("E =");
            out.Fixed(slot.L * type.Le, 5, 2);
            out.Text("m");
        }
        out.EndLine();
    }
    // With a 5, b 4, arz 1 and brz 4, the edge area is 4 and the inner area is 16.
    const float edgeArea = g.arz * g.brz;
    const float innerArea = g.a * g.b - edgeArea;
    // One line per zone of the pipe field: spacing, pipe length, area.
    auto zoneLine = [&](int16_t spacing, int16_t length, float area) {
        NewPageIfFull(rp, 1, BreakB);
        out.At(0);
        out.Text("   W");
        out.Fixed(spacing, 4, 0);
        out.Text("mm");
        out.At(13);
        out.Fixed(length, 3, 0);
        out.Text("m ");
        out.At(18);
        out.Fixed(area, 4, 1);
        out.Text("m2");
        out.EndLine();
    };
    if (room.Wrz > 0 && edgeArea > 0) zoneLine(room.Wrz, g.Lrz, edgeArea);
    // An inner remainder of 0.1 or less prints no line.
    if (room.Wiz > 0 && innerArea > 0.1f) zoneLine(room.Wiz, g.Liz, innerArea);
}

}  // namespace

// Prints two empty lines, the project line and the legend, then each room in the context's range
// that has heat output, with the distributor labels that start at that room placed ahead of it.
void PrintPlanLabels(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const Project& p = rp.p;
    out.SetFont(FontRole::Normal);
    rp.EmptyLines(2);
    NameLine(rp);
    out.EndLine();
    Legend(rp);

    // Distributors by the room they start at, in ascending distributor number.
    std::map<int, std::vector<int>> startingAt;
    // Index 0 is skipped. An empty result list gives -1, so no distributor is taken.
    const int lastDistributor = std::min<int>(kMaxDistributor, static_cast<int>(p.results.distributor.size()) - 1);
    for (int k = 1; k <= lastDistributor; ++k) {
        const int first = p.results.distributor[k].firstRoom;
        // Only distributors whose first room lies in the range are kept. Because k rises, each
        // room's list is in ascending order.
        if (first >= rp.ctx.fromRoom && first <= rp.ctx.toRoom) startingAt[first].push_back(k);
    }

    for (int R = rp.ctx.fromRoom; R <= rp.ctx.toRoom; ++R) {
        const Room& room = p.room[R];
        // Rooms with Qsup 0 are skipped, and a distributor that starts at such a room gets no
        // label.
        if (room.Qsup == 0) continue;
        // Five lines are reserved for the room head; each distributor label then reserves nine
        // more lines of its own.
        NewPageIfFull(rp, 5, BreakA);
        if (auto it = startingAt.find(R); it != startingAt.end())
            for (int k : it->second) DistributorLabel(rp, p.results.distributor[k]);

        out.At(0);
        out.Text("R");
        out.Plain(R);
        out.At(7);
        out.Text(room.Rbez);
        out.At(29);
        out.Fixed(room.Ti, 3, 0);
        out.Text("°C");
        out.EndLine();
        // The room's distributor is named only when there is more than one distributor.
        if (p.results.nDistributors > 1) {
            out.At(22);
            out.Text("Dis " + room.Dis);
            out.EndLine();
        }
        const int groups = GroupsInUse(room);
        for (int j = 0; j < groups; ++j) GroupLabel(rp, R, j, groups);
        NewPageIfFull(rp, 1, BreakB);
        ShortRule(rp);
    }
    out.EndDocument();
}

}  // namespace qem::report
