#include "platform/ReportOutput.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/ReportPainter.h"

namespace qem::report {

bool PrinterReady(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}

void CopyPrinterChoice(const QPrinter& from, QPrinter& to) {
    to.setOutputFormat(from.outputFormat());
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
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [job](QPrinter* target) {
        target->setFullPage(true);
        QPainter painter(target);
        PaintJob(painter, *target, *job);
    });
    dialog->resize(900, 960);
    dialog->open();
    return dialog;
}

}  // namespace qem::report
