/*
 * Derives the print window's texts, button states, marks and PDF names from the project and the
 * language, without touching any widget. The window rebuilds its texts and state through these
 * functions, and AddMarks turns a PrintOutcome's completion flags into the marks shown under the
 * buttons.
 */
#include "reports/PrintPanel.h"

#include <algorithm>

#include "core/Text.h"

namespace qem::report {

PrintPanelTexts PrintPanelTextsFor(const Project& p, Language lang) {
    PrintPanelTexts t;
    t.title = std::string(versionLine) + std::string(Tr(lang, "      Drucken      ", "      Imprimer      ")) + p.name;
    t.allParts = Tr(lang, "Drucken &alle Teile", "Imprimer &toutes les parties");
    t.fromLabel = Tr(lang, "von R", "de R");
    t.toLabel = Tr(lang, "bis R", "à R");
    t.summary = Tr(lang, "&1 Zus.fassung", "&1 Résumé");
    t.details = Tr(lang, "&2 Details", "&2 Détails");
    t.labels = Tr(lang, "&Planbeschriftung", "&Etiquettes plan");
    t.catalogue = Tr(lang, "&HK-Katalog", "&Catalogue CC");
    t.helpLine = Tr(lang, " F1 = Hilfe", " F1 = Aide");
    t.preview = Tr(lang, "Vorschau", "Aperçu");
    t.savePdf = Tr(lang, "PDF...", "PDF...");
    return t;
}

std::string PartCaption(const PrintPanelTexts& t, ReportPart part) {
    switch (part) {
    case ReportPart::All: return t.allParts;
    case ReportPart::Summary: return t.summary;
    case ReportPart::Details: return t.details;
    case ReportPart::Labels: return t.labels;
    case ReportPart::Catalogue: return t.catalogue;
    }
    return {};
}

std::string PreviewTitle(const PrintPanelTexts& t, ReportPart part) {
    std::string caption = PartCaption(t, part);
    // Strips every '&' key mark, so "&1 Résumé" becomes "1 Résumé".
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return std::string(versionLine) + "      " + t.preview + " - " + caption;
}

PrintPanelState PrintPanelStateFor(const Project& p, Language lang) {
    PrintPanelState s;
    s.message = PrintRefusalReasons(p, lang);
    // All parts, summary, details and labels share one switch. The catalogue depends only on its
    // name, so it can stay enabled while the other parts are refused.
    s.partsEnabled = s.message.empty();
    s.catalogueEnabled = !p.catalogA.fabrikat.empty();
    return s;
}

void AddMarks(PrintMarks& marks, const PrintOutcome& printed) {
    // Relies on completed having at least four entries in mark order. Marks accumulate, so a
    // report printed completely twice shows " ok ok".
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (printed.completed[i]) marks[i] += " ok";
}

// 0 stands for an empty box; every other value, even one out of range, passes through unchanged.
// CorrectRange clamps it later when a part that uses the range runs.
int16_t RangeBoxRoom(int16_t value, int16_t whenEmpty) { return value == 0 ? whenEmpty : value; }

std::string RangeBoxText(int16_t value, int16_t whenEmpty) { return std::to_string(RangeBoxRoom(value, whenEmpty)); }

void CorrectPageHeight(UserSettings& s) {
    // Any height below 1 is replaced by the fixed default.
    if (s.pageHeight < 1) s.pageHeight = 10.9f;
}

std::string PdfFileName(const Project& p, ReportPart part) {
    std::string folder;
    const std::size_t slash = p.filePath.find_last_of("/\\");
    // Both slash kinds count as separators. Without either, the folder is empty and the name has
    // no path. For example, "plans/a.qem" with project name "A" and Labels gives
    // "plans/A-Plan.pdf".
    if (slash != std::string::npos) folder = p.filePath.substr(0, slash + 1);
    const std::string name = p.name.empty() ? std::string("QEM") : p.name;
    const char* suffix = "";
    switch (part) {
    case ReportPart::All: suffix = ""; break;
    case ReportPart::Summary: suffix = "-1"; break;
    case ReportPart::Details: suffix = "-2"; break;
    case ReportPart::Labels: suffix = "-Plan"; break;
    case ReportPart::Catalogue: suffix = "-HK"; break;
    }
    return folder + name + suffix + ".pdf";
}

DocumentInfo ReportDocumentInfo(const Project& p, const UserSettings& s, ReportPart part, Language lang) {
    std::string_view report;
    switch (part) {
    case ReportPart::All: report = Tr(lang, "Zusammenfassung, Details, Planbeschriftung",
                                      "Résumé, détails, étiquettes plan"); break;
    case ReportPart::Summary: report = Tr(lang, "Zusammenfassung", "Résumé"); break;
    case ReportPart::Details: report = Tr(lang, "Details", "Détails"); break;
    case ReportPart::Labels: report = Tr(lang, "Planbeschriftung", "Etiquettes plan"); break;
    case ReportPart::Catalogue: report = Tr(lang, "Heizkörperkatalog", "Catalogue des corps de chauffe"); break;
    }
    DocumentInfo info;
    // An empty project name becomes "QEM", as in PdfFileName.
    info.title = (p.name.empty() ? std::string("QEM") : p.name) + " - " + std::string(report);
    info.author = DocumentAuthor(s);
    info.subject = DocumentSubject(lang);
    return info;
}

std::string PrinterFailure(Language lang, const std::string& printerName) {
    return std::string(Tr(lang, "Fehler beim Drucken auf ", "Erreur d'impression sur ")) + printerName;
}

}  // namespace qem::report
