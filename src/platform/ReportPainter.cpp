/*
 * Draws a PrintJob's pages onto any paged device and turns a job into PDF bytes or a file.
 * PaintJob places each run by the report's own measures: a line's y in inches from the page top, a
 * run's column in average character widths of its font.
 */
#include "platform/ReportPainter.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include "core/FileIO.h"
#include "platform/OffscreenApplication.h"
#include "platform/PdfDocument.h"

namespace qem::report {
namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans Mono";

}  // namespace

QFont ReportFont(const FontSpec& spec) {
    const QString wanted = QString::fromStdString(spec.name);
    const QStringList families = QFontDatabase::families();
    QString family = wanted;
    // A missing or unknown family, matched without case, falls back to DejaVu Sans Mono when
    // installed, else to the system's fixed font.
    if (wanted.isEmpty() || !families.contains(wanted, Qt::CaseInsensitive)) {
        family = families.contains(QLatin1String(kFallbackFamily))
                     ? QString::fromLatin1(kFallbackFamily)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    }
    QFont font(family);
    // A size of zero or below gives 10 points.
    font.setPointSizeF(spec.size > 0 ? spec.size : 10);
    font.setBold(spec.bold);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void PaintJob(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job) {
    const double dpiY = device.logicalDpiY();
    for (std::size_t p = 0; p < job.pages.size(); ++p) {
        if (p > 0) device.newPage();
        for (const PrintedLine& line : job.pages[p].lines) {
            for (const TextRun& run : line.runs) {
                FontSpec spec = job.setup.font(run.role);
                spec.bold = run.bold;
                const QFont font = ReportFont(spec);
                painter.setFont(font);
                const QFontMetricsF metrics(font, &device);
                // Column 1 starts at the paper's edge; with an average width of 7.2 device units,
                // column 11 starts at 72.
                const double x = (run.column - 1) * metrics.averageCharWidth();
                // The ascent moves the baseline down so y is the line's top: y 0.5 at 1200 dpi
                // gives 600 plus the ascent.
                const double y = line.y * dpiY + metrics.ascent();
                painter.drawText(QPointF(x, y), QString::fromStdString(run.text));
            }
        }
    }
}

std::string PdfBytes(const PrintJob& job, const DocumentInfo& info) {
    // The batch tool has no application object until here; fonts and the writer need one.
    EnsureOffscreenApplication();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        SetUpPdfDocument(writer, info);
        // The reports place their own margins (margin lines and columns of the settings).
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QPainter painter(&writer);
        PaintJob(painter, writer, job);
        painter.end();
    }
    return FinishedPdfDocument(buffer.data(), info);
}

std::string WritePdfFile(const std::string& path, const PrintJob& job, const DocumentInfo& info) {
    return files::WriteFileReplacing(path, PdfBytes(job, info));
}

}  // namespace qem::report
