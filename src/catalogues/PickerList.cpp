/*
 * Builds the caption, heading and fixed-width lines of the picker for catalogue A, catalogue B or
 * the rooms' ceiling gain, and reads a number back out of the chosen line. The readers depend on
 * the column layout: the type number sits in a line's first three characters and the gain in its
 * last six, so a width changed here must be changed in PickedTypeNumber or PickedCeilingGain too.
 */
#include "catalogues/PickerList.h"

#include "core/Format.h"
#include "core/Text.h"

namespace qem {
namespace {

// The type number takes three columns, the name 17 and Øs six, 28 in all before the remark. A type
// with Qs of 0 or less shows only its remark at the same column. Catalogue A also blanks its
// number, so PickedTypeNumber reads 0 from such a line.
std::string TypeLine(const RadiatorCatalog& cat, int ra, bool catalogueA) {
    const RadiatorType& t = cat.type[ra];
    std::string line;
    if (t.Qs > 0) {
        line = FormatFixed(ra, 3, 0) + "  " + PadRight(t.Typ, 17);
        // Only catalogue A hides Øs of a type with a length addition.
        line += (catalogueA && t.dL > 0) ? std::string(" ...  ") : PadRight(NumberText(t.Qs), 6);
    } else {
        line = catalogueA ? std::string(28, ' ') : FormatFixed(ra, 3, 0) + std::string(25, ' ');
    }
    return line + t.Bem;
}

}  // namespace

std::optional<PickerMode> PickerModeFromText(std::string_view mode) {
    if (mode == "HKA") return PickerMode::HKA;
    if (mode == "HKB") return PickerMode::HKB;
    if (mode == "QDE") return PickerMode::QDE;
    return std::nullopt;
}

PickerContents BuildPickerList(PickerMode mode, const Project& p, const RadiatorCatalog& catalogB, Language lang) {
    PickerContents c;
    c.chooseButton = Tr(lang, "&Wahl", "&Choix");
    switch (mode) {
    case PickerMode::HKA:
    case PickerMode::HKB: {
        const bool a = mode == PickerMode::HKA;
        c.caption = a ? Tr(lang, "Heizkörperkatalog", "Corps de chauffe")
                      : Tr(lang, "Heizkörperkatalog B", "Corps de chauffe B");
        c.heading = Tr(lang, " Ra  Typ             Øs[W/E]", " Ra  Type            Øs[W/E]");
        const RadiatorCatalog& cat = a ? p.catalogA : catalogB;
        // Types not in use leave no line, so a line's position in the list is not its type number.
        for (int ra = 1; ra <= kMaxType; ++ra)
            if (cat.typeInUse(ra)) c.lines.push_back(TypeLine(cat, ra, a));
        break;
    }
    case PickerMode::QDE: {
        c.caption = Tr(lang, "Deckengewinn", "Apport du plafond");
        c.heading = Tr(lang, "  R   Raum                      Øu[W]", "  R   Local                     Øu[W]");
        for (int R = 1; R <= kMaxRoom; ++R) {
            const Room& rm = p.room[R];
            if (rm.calcOk != kTrue || rm.Qsup == 0 || !(rm.Qu > 0)) continue;
            std::string line = FormatFixed(R, 4, 0) + "  " + PadRight(rm.Rbez, 22);
            const double qsup = rm.Qsup, qnet = rm.Qnet;
            // Oversized needs both 100 W and 6 % above the net need. With Qnet 2000, a Qsup of
            // 2200 passes both tests. A Qsup of 2110 passes the 100 W test but fails the 6 % test
            // (2120). An oversized line shows the hint in place of the number, and
            // PickedCeilingGain reads 0 from it.
            const bool oversized = qsup >= qnet + 100 && qsup >= 1.06 * qnet && rm.Qu >= 100;
            line += oversized ? std::string(Tr(lang, "   optimieren !", "   optimiser !")) : FormatFixed(rm.Qu, 8, 0);
            c.lines.push_back(std::move(line));
        }
        break;
    }
    }
    return c;
}

int PickedTypeNumber(const std::string& line) {
    const double v = LeadingNumber(TextLeft(line, 3));
    // A value outside the int16 range gives 0, the same as a line with no number.
    if (!(v > -32768.5 && v < 32767.5)) return 0;
    return RoundInt(v);
}

float PickedCeilingGain(const std::string& line) {
    return static_cast<float>(LeadingNumber(TextRight(line, 6)));
}

}  // namespace qem
