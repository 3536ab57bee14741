// The listing of catalogue A: one line per type in use, numbered pages 1, 2, 3.

#include "core/Text.h"
#include "reports/ReportPrinter.h"

namespace qem::report {
namespace {

// Both labels are 20 characters long, so the maker's name starts in the same column in either
// language.
std::string TitleText(ReportPrinter& rp) {
    return std::string(rp.T("Heizkörper-Katalog  ", "Corps de chauffe    ")) + rp.p.catalogA.fabrikat;
}

// Two heading lines (symbols, then units under them) and a blank line. They are repeated after
// every page break.
void ColumnHeader(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    out.At(0);
    out.Text(rp.T("Ra  Typ               Øs    n    s   Me    Ve    Le     dL    H  T  min",
                  "Ra  Type              Øs    n    s   Me    Ve    Le     dL    H  T  min"));
    out.EndLine();
    out.At(0);
    out.Text("                       W         %   kg    dm3    m           cm cm  %");
    out.EndLine();
    out.EndLine();
}

}  // namespace

void PrintCatalogueListing(ReportPrinter& rp) {
    PageWriter& out = rp.out;
    const RadiatorCatalog& cat = rp.p.catalogA;
    rp.SetPageNumbers(1, 0);
    rp.PageHeader();
    out.SetFont(FontRole::Title);
    out.At(0);
    out.Text(TitleText(rp));
    out.EndLine();
    out.SetFont(FontRole::Normal);
    out.EndLine();
    ColumnHeader(rp);

    // Types are numbered from 1 through kMaxType; types not in use are left out.
    for (int i = 1; i <= kMaxType; ++i) {
        if (!cat.typeInUse(i)) continue;
        const RadiatorType& t = cat.type[i];
        // Before each row, a full page moves on and repeats the title and the column heading.
        if (out.NoRoomFor(1)) {
            rp.NewPageWithHeader();
            out.At(0);
            out.Text(TitleText(rp));
            out.EndLine();
            ColumnHeader(rp);
        }
        // A type with Qs of zero or less prints only its remark, at column 71.
        if (t.Qs > 0) {
            out.At(0);
            out.Fixed(static_cast<float>(i), 3, 0);
            out.Text(" ");
            out.Text(t.Typ);
            out.At(21);
            out.Plain(t.Qs);
            out.At(27);
            out.Fixed(t.n, 5, 2);
            out.Fixed(t.s, 3, 0);
            out.At(36);
            out.Plain(t.Me);
            out.At(42);
            out.Plain(t.Ve);
            out.At(48);
            out.Plain(t.Le);
            out.At(55);
            out.Plain(t.dL);
            out.At(61);
            out.Fixed(t.H, 3, 0);
            out.Fixed(t.T, 3, 0);
            out.Fixed(t.min, 3, 0);
        }
        out.At(71);
        out.Text(t.Bem);
        out.EndLine();
    }

    // The footer is written only when Below(3) holds; EndDocument runs either way.
    if (out.Below(3)) {
        out.EndLine();
        rp.PageFooter();
    }
    out.EndDocument();
}

}  // namespace qem::report
