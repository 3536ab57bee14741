/*
 * Decides whether reports may print and runs them into one print job. PrintReports first checks
 * that the page setup leaves room for text, then clamps the room range inside the caller's
 * context, then runs the requested reports in order on a single writer. Each report runs through
 * RunGuarded, so a failure is recorded and the next report still runs. The job and the per-report
 * completion flags come back together in one PrintOutcome.
 */
#include <exception>

#include "core/Arithmetic.h"
#include "core/Format.h"
#include "files/SettingsFields.h"
#include "reports/ReportPrinter.h"
#include "reports/Reports.h"

namespace qem::report {

std::string PrintDateText(int day, int month, int year, int hour, int minute) {
    return DateText(day, month, year) + " " + TimeText(hour, minute);
}

// Pulls the range into 1..kMaxRoom and keeps `to` at least `from`: from 0 and to -3 become 1 and
// 1, and from 8 and to 3 become 8 and 8.
void CorrectRange(int16_t& from, int16_t& to) {
    if (from < 1) from = 1;
    if (from > kMaxRoom) from = kMaxRoom;
    if (to < from) to = from;
    if (to > kMaxRoom) to = kMaxRoom;
}

// Gathers all refusal reasons into one string, which is empty when printing may go ahead. Each
// room in 1..kMaxRoom with nonzero Qsup and calcOk 0 adds its number.
std::string PrintRefusalReasons(const Project& p, Language lang) {
    std::string reasons;
    if (p.basics.ok == 0) reasons = Tr(lang, " Kontrollieren Sie Menü Grundlagen!  ", " Contrôlez le menu bases!  ");
    if (p.results.valid == 0)
        reasons += Tr(lang, " Kontrollieren Sie Menü Gebäude!  ", " Contrôlez le menu bâtiment!  ");
    for (int r = 1; r <= kMaxRoom; ++r) {
        const Room& room = p.room[r];
        if (room.calcOk == 0 && room.Qsup != 0) {
            reasons += Tr(lang, " Inkorrekter Raum ", " Local incorrect ");
            reasons += std::to_string(r) + "  ";
        }
    }
    return reasons;
}

// The catalogue needs only a catalogue name, and every other part needs an empty reason text.
// `reasons`, when given, receives the text even when it is empty.
bool ReportAllowed(ReportPart part, const Project& p, Language lang, std::string* reasons) {
    std::string why;
    if (part == ReportPart::Catalogue) {
        if (p.catalogA.fabrikat.empty())
            why = Tr(lang, " Kein Heizkörper-Katalog geladen  ", " Aucun catalogue de corps de chauffe chargé  ");
    } else {
        why = PrintRefusalReasons(p, lang);
    }
    if (reasons) *reasons = why;
    return why.empty();
}

namespace {

template <typename F>
void RunGuarded(PrintOutcome& outcome, Language lang, int index, F&& report) {
    // A failure stops this report only; what it printed stays in the job.
    try {
        // completed stays false for a report that throws. ArithmeticError gets its own message,
        // any other std::exception gets a German prefix plus what(), and other exception types
        // propagate.
        report();
        outcome.completed[index] = true;
    } catch (const ArithmeticError& e) {
        outcome.failures.push_back(ArithmeticFailureMessage(e, lang));
    } catch (const std::exception& e) {
        outcome.failures.push_back("Fehler " + std::string(e.what()));
    }
}

}  // namespace

PrintOutcome PrintReports(ReportPart part, ReportContext& ctx) {
    PrintOutcome outcome;
    // Margins that leave no room would put each line on a page of its own
    // behind all the margin lines: the job would grow without bound.
    const PageSetup& page = ctx.setup;
    // The early result holds one empty, already ended page and no completed report.
    if (!PageLeavesRoom(page.marginTop, page.left - 1, page.height, page.normal.size)) {
        outcome.failures.push_back(NoRoomOnPageMessage(ctx.lang));
        outcome.job.setup = page;
        outcome.job.pages.emplace_back();
        outcome.job.ended = true;
        return outcome;
    }
    PageWriter out(ctx.setup, ctx.metrics);
    ReportPrinter rp(ctx, out);
    // Only parts that use the room range correct it, and the correction is written into ctx, where
    // the caller reads it back.
    if (part == ReportPart::Details || part == ReportPart::Labels || part == ReportPart::All)
        CorrectRange(ctx.fromRoom, ctx.toRoom);
    const bool all = part == ReportPart::All;
    // For All, summary, details and labels run in that order into the same writer. The indices 0
    // to 3 match the order of PrintMarks, and the catalogue runs only when it is requested on its
    // own.
    if (part == ReportPart::Summary || all) RunGuarded(outcome, ctx.lang, 0, [&] { PrintSummary(rp, all); });
    if (part == ReportPart::Details || all) RunGuarded(outcome, ctx.lang, 1, [&] { PrintDetails(rp, all); });
    if (part == ReportPart::Labels || all) RunGuarded(outcome, ctx.lang, 2, [&] { PrintPlanLabels(rp); });
    if (part == ReportPart::Catalogue) RunGuarded(outcome, ctx.lang, 3, [&] { PrintCatalogueListing(rp); });
    // A report that stopped on an error did not end the document; what it
    // printed is still handed over.
    if (!out.job().ended) out.EndDocument();
    outcome.job = out.TakeJob();
    return outcome;
}

}  // namespace qem::report
