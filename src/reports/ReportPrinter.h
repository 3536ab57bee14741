#pragma once
// What the reports share: the page writer of the job, page numbers, the page
// header and footer and the heading rule. Internal to the reports.

#include <string>

#include "core/PageModel.h"
#include "reports/Reports.h"

namespace qem::report {

class ReportPrinter {
public:
    ReportPrinter(ReportContext& ctx, PageWriter& out) : ctx(ctx), out(out), p(*ctx.project) {}

    // A sub number of 1 numbers pages main.1, main.2 ...; 0 numbers them main, main+1 ...
    void SetPageNumbers(int main, int sub) {
        pageMain_ = main;
        pageSub_ = sub;
    }
    std::string PageNumberText() const;
    void PageHeader();
    void PageFooter();
    void Rule();  // 92 "_" from +0
    // Closes a report: in the all-parts job the next part starts on a new page.
    void FinishReport(bool allParts) {
        PageFooter();
        if (allParts)
            out.NewPage();
        else
            out.EndDocument();
    }
    void NewPageWithHeader() {
        out.NewPage();
        PageHeader();
    }
    // Statement ending in an empty or closed line, n times.
    void EmptyLines(int n) {
        for (int i = 0; i < n; ++i) out.EndLine();
    }
    // A line in the title font at +0; the normal font follows.
    void TitleLine(std::string_view de, std::string_view fr) {
        out.SetFont(FontRole::Title);
        out.At(0);
        out.Text(T(de, fr));
        out.EndLine();
        out.SetFont(FontRole::Normal);
    }
    // At +n in bold, then bold restored.
    void BoldAt(int n, std::string_view text) {
        out.At(n);
        out.BoldOn();
        out.Text(text);
        out.BoldRestored();
    }
    std::string_view T(std::string_view de, std::string_view fr) const { return Tr(ctx.lang, de, fr); }

    // Type record of a slot; an empty type for a number outside 1..600.
    const RadiatorType& Type(int ra) const;

    ReportContext& ctx;
    PageWriter& out;
    const Project& p;

private:
    int pageMain_ = 1;
    int pageSub_ = 0;
};

void PrintSummary(ReportPrinter& rp, bool allParts);
void PrintDetails(ReportPrinter& rp, bool allParts);
void PrintPlanLabels(ReportPrinter& rp);
void PrintCatalogueListing(ReportPrinter& rp);

// The identification lines of the page header and the page footer.
std::string HeaderIdentification(Language lang);
std::string FooterIdentification(Language lang);

}  // namespace qem::report
