#pragma once
// The print window's rules beside the reports themselves: its texts, which
// buttons may print and the message that says why not, the marks under the
// buttons, the range boxes' texts and the names offered for a PDF copy.

#include <array>
#include <cstdint>
#include <string>

#include "core/Language.h"
#include "core/Project.h"
#include "reports/Reports.h"

namespace qem::report {

struct PrintPanelTexts {
    std::string title;
    std::string allParts, fromLabel, toLabel, summary, details, labels, catalogue;
    std::string helpLine;
    std::string preview, savePdf;  // the buttons beside each report button
};

PrintPanelTexts PrintPanelTextsFor(const Project& p, Language lang);

// The report buttons in their order in the window.
inline constexpr std::array<ReportPart, 5> kPanelParts = {ReportPart::All, ReportPart::Summary, ReportPart::Details,
                                                          ReportPart::Labels, ReportPart::Catalogue};

// The caption of a report's button.
std::string PartCaption(const PrintPanelTexts& t, ReportPart part);
// The title of a report's preview: `versionLine`, "Vorschau - " and the
// button's caption without its key mark.
std::string PreviewTitle(const PrintPanelTexts& t, ReportPart part);

// Rebuilt each time the window becomes active.
struct PrintPanelState {
    std::string message;  // the reasons printing is refused, shown in red; empty when none
    bool partsEnabled = false;      // all parts, summary, details, plan labels
    bool catalogueEnabled = false;  // the catalogue has a name
    bool enabled(ReportPart part) const { return part == ReportPart::Catalogue ? catalogueEnabled : partsEnabled; }
};

PrintPanelState PrintPanelStateFor(const Project& p, Language lang);

// The mark labels under the summary, details, labels and catalogue buttons:
// " ok" appended once more for each report printed completely.
using PrintMarks = std::array<std::string, 4>;
void AddMarks(PrintMarks& marks, const PrintOutcome& printed);

// The room a range box stands for: its value, or `whenEmpty` (1 or 5000) for 0.
int16_t RangeBoxRoom(int16_t value, int16_t whenEmpty);
// What a range box shows.
std::string RangeBoxText(int16_t value, int16_t whenEmpty);

// The settings' page height corrected as the print window opens it.
void CorrectPageHeight(UserSettings& s);

// The PDF copy of a part: the file offered in the project's folder.
std::string PdfFileName(const Project& p, ReportPart part);
// Its document information: the project and the report as title, the author
// line of the settings as author.
DocumentInfo ReportDocumentInfo(const Project& p, const UserSettings& s, ReportPart part, Language lang);
// The printer refused the job.
std::string PrinterFailure(Language lang, const std::string& printerName);

}  // namespace qem::report
