/*
 * Builds the heat-load comparison window's content from the project without changing it: fixed
 * texts, one line per room that was imported with a heat load or is present now, the sortable
 * columns and the totals line. BuildHeatLoadComparison makes each line its own entry standing for
 * its room. ArrangeHeatLoadComparison can therefore hand the list to ArrangeList with
 * ComparisonKeys, which read sort keys from the room table rather than from the formed text. The
 * totals sum the present rooms afresh on every call instead of using a stored sum.
 */
#include "building/HeatLoadComparison.h"

#include "core/Arithmetic.h"

#include "core/Format.h"
#include "core/Text.h"

namespace qem {

ComparisonTexts HeatLoadComparisonTexts(const Project& p, Language lang) {
    ComparisonTexts t;
    t.title = std::string(versionLine) +
              std::string(Tr(lang, "      Vergleich mit HL-Berechnung      ", "      Comparaison Charge therm. nom.      ")) +
              p.name;
    t.header1 = Tr(lang, " R                Raumbezeichnung                            Ti [°C]           Øhl [W]",
                   " R                Désignation du local                       Ti [°C]           Øhl [W]");
    t.header2 = "       (Kilno)                  QEM                      (Kilno)  QEM     (Kilno)    QEM";
    t.helpLine = Tr(lang, " F1 = Hilfe", " F1 = Aide");
    return t;
}

SortableList BuildHeatLoadComparison(const Project& p) {
    SortableList list;
    std::vector<std::string>& lines = list.lines;
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        const bool present = p.roomPresent(R);
        // A room is listed when it has an imported heat load or exists now; an absent room shows
        // its imported values, and blanks of the same width stand where the project's values would
        // be, so later columns stay aligned.
        if (rm.QhlImp == 0 && !present) continue;
        std::string line = FormatFixed(R, 4, 0) + "   (" + PadRight(rm.RbezImp + ")", 24) + PadRight(rm.Rbez, 25);
        line += "(" + FormatFixed(rm.TiImp, 4, 0) + " )";
        line += present ? FormatFixed(rm.Ti, 5, 0) : std::string(5, ' ');
        line += "     (" + FormatFixed(rm.QhlImp, 5, 0) + ")";
        line += present ? FormatFixed(rm.Qhl, 7, 0) : std::string(7, ' ');
        lines.push_back(std::move(line));
        list.lineRooms.push_back(R);
        // Each line is an entry of one line standing for its own room, and the entry's item is the
        // room number that ComparisonKeys reads.
        list.closeEntry(static_cast<int>(lines.size()) - 1, R, 0, {R});
    }
    // Keeps the list non-empty: a lone line showing room 1, so the window always has a line to
    // select and open.
    if (lines.empty()) {
        lines.push_back(FormatFixed(1, 4, 0));
        list.lineRooms.push_back(1);
        list.closeEntry(0, 1, 0, {1});
    }
    return list;
}

std::vector<std::string> HeatLoadComparisonLines(const Project& p) { return BuildHeatLoadComparison(p).lines; }

// Inclusive character ranges of the heading line, in the order ComparisonKeys numbers them; only
// the two designation columns sort as text.
const std::vector<ListColumn>& HeatLoadComparisonColumns() {
    static const std::vector<ListColumn> columns = {{0, 3},   {4, 31, true}, {32, 56, true}, {57, 63},
                                                    {64, 68}, {69, 80},      {81, 87}};
    return columns;
}

namespace {

class ComparisonKeys : public ListKeys {
public:
    explicit ComparisonKeys(const Project& p) : p_(p) {}
    // Columns 1 and 2 are text columns and fall to the default 0, since ArrangeList asks text()
    // for them instead.
    double number(const ListEntry& e, int column) const override {
        const Room& rm = p_.room[e.item];
        switch (column) {
        case 0: return e.item;
        case 3: return rm.TiImp;
        case 4: return rm.Ti;
        case 5: return rm.QhlImp;
        case 6: return rm.Qhl;
        default: return 0;
        }
    }
    std::string text(const ListEntry& e, int column) const override {
        // Column 1 is the imported designation; any other index gets the project's designation.
        return column == 1 ? p_.room[e.item].RbezImp : p_.room[e.item].Rbez;
    }

private:
    const Project& p_;
};

}  // namespace

std::vector<int> ArrangeHeatLoadComparison(const Project& p, const SortableList& list, ListOrder order,
                                           const ListSearch& search) {
    return ArrangeList(p, list, HeatLoadComparisonColumns(), ComparisonKeys(p), order, search);
}

float CurrentBuildingHeatLoad(const Project& p) {
    // ToSingle is applied after each addition, so the sum is rounded to float step by step; if a
    // step raises ArithmeticError, the loop ends and the partial sum is returned.
    float sum = 0;
    try {
        for (int r = 1; r <= kMaxRoom; ++r)
            if (p.roomPresent(r)) sum = ToSingle(static_cast<double>(sum) + p.room[r].Qhl);
    } catch (const ArithmeticError&) {
        // As the recalculation leaves it: summed as far as it got.
    }
    return sum;
}

std::string HeatLoadComparisonTotals(const Project& p) {
    // Room 0's imported heat load is shown as the imported total. 73 blanks and a width of 7 put
    // it at characters 73..79, inside the imported column 69..80; the current sum follows at
    // 80..87, under column 81..87.
    return std::string(73, ' ') + FormatFixed(p.room[0].QhlImp, 7, 0) + FormatFixed(CurrentBuildingHeatLoad(p), 8, 0);
}

}  // namespace qem
