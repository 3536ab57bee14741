#pragma once
// Draws a printed job with Qt's painter. The same drawing serves the PDF
// writer, a printer and a preview: each line at its vertical position in
// inches, each run at its character column times the average character width
// of its font. The named fonts of the settings are used at their sizes; a
// name the system does not have falls back to a fixed-pitch font, so columns
// stay aligned.

#include <string>

#include "core/PageModel.h"

class QFont;
class QPainter;
class QPagedPaintDevice;

namespace qem::report {

// The font drawn for a font of the job.
QFont ReportFont(const FontSpec& spec);

// Paints every page of the job; `device` is the painter's paged device
// (QPdfWriter, QPrinter), asked for a new page between the pages.
void PaintJob(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job);

// The job as a PDF/A-1b document (A4; the reports place their own margins)
// with fonts embedded and `info` as title, author and subject, the program as
// creator. Creates a GUI application object first when the caller (the batch
// tool) has none.
std::string PdfBytes(const PrintJob& job, const DocumentInfo& info);

// The one way a PDF file is written, for reports and help alike: saved as
// every file is (temporary file, then renamed). Empty on success, else the
// system's description of the failure.
std::string WritePdfFile(const std::string& path, const PrintJob& job, const DocumentInfo& info);

}  // namespace qem::report
