/*
 * Builds the parts every report shares. It produces the German or French identification lines and
 * looks up radiator types by slot number with a fallback for out-of-range numbers. It formats page
 * numbers and writes the page header and footer and the 92-column heading rule. Each header also
 * advances the page counter.
 */
#include "reports/ReportPrinter.h"

#include "core/Format.h"
#include "core/Text.h"

namespace qem::report {

std::string HeaderIdentification(Language lang) {
    return std::string(Tr(lang, "Fussboden- und Heizkörperheizung EN ISO   ",
                          "Chauffage par le sol et corps de chauffe EN ISO   ")) +
           versionLine;
}

std::string FooterIdentification(Language lang) {
    return std::string(Tr(lang, "Fussboden- und Heizkörperheizung EN ISO, Programm des QEM-Teams   ",
                          "Chauffage par le sol et corps de chauffe EN ISO, logiciel de l'équipe QEM   ")) +
           versionLine;
}

const RadiatorType& ReportPrinter::Type(int ra) const {
    static const RadiatorType none{};
    // Slot number 0 marks an empty slot, and such numbers land here; the static empty record lets
    // callers read its fields without a check.
    if (ra < 1 || ra > kMaxType) return none;
    return p.catalogA.type[ra];
}

std::string ReportPrinter::PageNumberText() const {
    if (pageSub_ == 0) return PlainNumber(pageMain_);
    // Example: main 1, sub 2 gives "1" and "2" joined by a dot; a sub of 10 or more gets a
    // two-digit width.
    return FormatFixed(static_cast<float>(pageMain_), 2, 0) + "." +
           FormatFixed(static_cast<float>(pageSub_), pageSub_ <= 9 ? 1 : 2, 0);
}

void ReportPrinter::PageHeader() {
    out.SetFont(FontRole::Normal);
    EmptyLines(ctx.setup.marginTop);
    out.At(0);
    out.Text(p.name);
    BoldAt(44, PageNumberText());
    // Tabbing to left + 92 minus the date's length makes the date end at the rule's right edge,
    // column 92.
    out.Tab(ctx.setup.left + 92 - static_cast<int>(TextLength(ctx.printDate)));
    out.Text(ctx.printDate);
    out.EndLine();
    out.SetFont(FontRole::Small);
    out.At(0);
    out.Text(HeaderIdentification(ctx.lang));
    out.EndLine();
    out.SetFont(FontRole::Normal);
    out.EndLine();
    // The counter advances after printing, so after SetPageNumbers(1, 1) the first header shows
    // 1.1 and the next 1.2.
    if (pageSub_ != 0)
        ++pageSub_;
    else
        ++pageMain_;
}

void ReportPrinter::PageFooter() {
    out.SetFont(FontRole::Normal);
    if (!out.Below(4)) return;
    out.EndLine();
    out.At(0);
    out.Text(FooterIdentification(ctx.lang));
    out.EndLine();
}

void ReportPrinter::Rule() {
    out.At(0);
    out.Text(std::string(92, '_'));
    out.EndLine();
}

}  // namespace qem::report
