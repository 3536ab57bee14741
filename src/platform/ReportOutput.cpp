/*
 * Sends finished print jobs to printers, previews and PDF files. OfferPdfInstead asks first, then
 * reuses ChoosePdfFile; printing and previewing both draw through PaintJob in full-page mode.
 */
#include "platform/ReportOutput.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "core/Shell.h"
#include "platform/ReportPainter.h"
#include "core/Paths.h"

namespace qem::report {

std::optional<std::string> OfferPdfInstead(Platform& platform, Language lang, const std::string& initialPath) {
    // Only Yes goes on; No or Cancel give nullopt.
    if (platform.ask(NoPrinterQuestion(lang)) != Answer::Yes) return std::nullopt;
    return ChoosePdfFile(platform, lang, initialPath);
}

std::optional<std::string> ChoosePdfFile(Platform& platform, Language lang, const std::string& initialPath) {
    const DialogTexts texts = PdfDialogTexts(lang);
    FileDialogRequest r;
    r.title = texts.title;
    r.filter = texts.filter;
    r.initialPath = initialPath;
    r.confirmOverwrite = true;
    r.defaultSuffix = "pdf";
    const std::optional<std::string> chosen = platform.saveFile(r);
    if (!chosen) return std::nullopt;
    return WithPdfEnding(*chosen);
}

bool PrinterReady(const QPrinter& printer) {
    // PDF output is ready only with a file name, a native printer only with a name.
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}

void CopyPrinterChoice(const QPrinter& from, QPrinter& to) {
    to.setOutputFormat(from.outputFormat());
    // The printer name is copied only for native output.
    if (from.outputFormat() == QPrinter::NativeFormat) to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setDuplex(from.duplex());
    to.setColorMode(from.colorMode());
    to.setResolution(from.resolution());
}

bool PrintJobOn(QPrinter& printer, const PrintJob& job, const QString& documentName) {
    printer.setDocName(documentName);
    // The reports place their own margins, as in the PDF: positions count from the paper's corner.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PaintJob(painter, printer, job);
    return painter.end();
}

QPrintPreviewDialog* OpenPreview(QPrinter& printer, std::shared_ptr<const PrintJob> job, const QString& title,
                                 QWidget* parent) {
    auto* dialog = new QPrintPreviewDialog(&printer, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(title);
    // The lambda holds its own share of the job, and the connection ends with the dialog, so every
    // repaint finds the job alive after the caller lets go of it.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [job](QPrinter* target) {
        target->setFullPage(true);
        QPainter painter(target);
        PaintJob(painter, *target, *job);
    });
    dialog->resize(900, 960);
    // open() returns at once; the returned pointer is invalid once the dialog is closed.
    dialog->open();
    return dialog;
}

}  // namespace qem::report
