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

std::vector<std::string> HeatLoadComparisonLines(const Project& p) {
    std::vector<std::string> lines;
    for (int R = 1; R <= kMaxRoom; ++R) {
        const Room& rm = p.room[R];
        const bool present = p.roomPresent(R);
        if (rm.QhlImp == 0 && !present) continue;
        std::string line = FormatFixed(R, 4, 0) + "   (" + PadRight(rm.RbezImp + ")", 24) + PadRight(rm.Rbez, 25);
        line += "(" + FormatFixed(rm.TiImp, 4, 0) + " )";
        line += present ? FormatFixed(rm.Ti, 5, 0) : std::string(5, ' ');
        line += "     (" + FormatFixed(rm.QhlImp, 5, 0) + ")";
        line += present ? FormatFixed(rm.Qhl, 7, 0) : std::string(7, ' ');
        lines.push_back(std::move(line));
    }
    if (lines.empty()) lines.push_back(FormatFixed(1, 4, 0));
    return lines;
}

float CurrentBuildingHeatLoad(const Project& p) {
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
    return std::string(73, ' ') + FormatFixed(p.room[0].QhlImp, 7, 0) + FormatFixed(CurrentBuildingHeatLoad(p), 8, 0);
}

}  // namespace qem
