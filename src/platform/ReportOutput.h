#pragma once
// A finished print job to a printer or into a preview, drawn by the one
// report painter, so that paper, preview and PDF show the same pages.

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/Language.h"
#include "core/PageModel.h"
#include "platform/Platform.h"

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace qem::report {

// The one offer of a PDF file in place of a printer, for reports and help
// alike: the question whether to save one (nullopt on No), then the save
// dialog starting at `initialPath`.
std::optional<std::string> OfferPdfInstead(Platform& platform, Language lang, const std::string& initialPath);
// The save dialog of a PDF file alone; the chosen path ends in ".pdf".
std::optional<std::string> ChoosePdfFile(Platform& platform, Language lang, const std::string& initialPath);

// Whether the chosen printer can take a job: a named system printer or a PDF file.
bool PrinterReady(const QPrinter& printer);

// Takes over what the user chose in the printer dialog.
void CopyPrinterChoice(const QPrinter& from, QPrinter& to);

// False when the printer refused to start the job.
bool PrintJobOn(QPrinter& printer, const PrintJob& job, const QString& documentName);

// Opens (window-modal, not blocking) a preview of the job on the printer's
// pages; the dialog deletes itself when closed.
QPrintPreviewDialog* OpenPreview(QPrinter& printer, std::shared_ptr<const PrintJob> job, const QString& title,
                                 QWidget* parent);

}  // namespace qem::report
