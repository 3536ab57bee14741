#pragma once
// The four printed reports and the rules of the print window that starts them.
//
// A report reads the project only; it never recalculates. The presetting text
// of a circuit group comes through `presetting` (the desktop and the batch
// tool pass VOREIN), which keeps the reports testable on their own.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "core/PageModel.h"

namespace qem::report {

// Presetting text of group g (0..3) of room R.
using PresettingLookup = std::function<std::string(const Project&, int R, int g)>;

enum class ReportPart { Summary, Details, Labels, Catalogue, All };

struct ReportContext {
    const Project* project = nullptr;
    PageSetup setup;
    Language lang = Language::German;
    std::string printDate;  // "dd.mm.yyyy hh:mm", fixed when the print window opens
    int16_t fromRoom = 1;   // "von R"
    int16_t toRoom = kMaxRoom;  // "bis R"
    PresettingLookup presetting;
    std::shared_ptr<const FontMetrics> metrics;  // null: the nominal s/60 rule
};

struct PrintOutcome {
    PrintJob job;
    // "Fehler " and the description of each report that stopped on an error,
    // or the refusal of margins that leave no room on the page (nothing printed).
    std::vector<std::string> failures;
    // Which reports were printed completely (summary, details, labels, catalogue):
    // the print window appends " ok" under their buttons.
    std::array<bool, 4> completed{};
};

// Runs one report, or summary, details and labels as one job for All. The
// room range of `ctx` is corrected first (and stays corrected) for the
// details and the labels.
PrintOutcome PrintReports(ReportPart part, ReportContext& ctx);

// The print date as printed: "dd.mm.yyyy hh:mm".
std::string PrintDateText(int day, int month, int year, int hour, int minute);

// Start below 1 becomes 1, above 5000 becomes 5000; an end below the start
// becomes the start, above 5000 becomes 5000.
void CorrectRange(int16_t& from, int16_t& to);

// A typed range box: RoundInt of its leading number when that is below 32000
// in magnitude, else the previous value unchanged.
int16_t RangeBoxValue(std::string_view text, int16_t previous);

// The print window's message label: empty when the summary, details and plan
// labels may be printed, else the reasons (shown in red).
std::string PrintRefusalReasons(const Project& p, Language lang);

// Whether the part may be printed; `reasons` receives the text to show when not.
bool ReportAllowed(ReportPart part, const Project& p, Language lang, std::string* reasons = nullptr);

}  // namespace qem::report
