#pragma once
// Every PDF the program writes (reports, help, charts) is the same kind of
// document: PDF/A-1b on A4, naming itself by title, author and subject, with
// the program as creator. Drawing is the caller's; the set-up before and the
// finishing after are here.

#include <string>

#include "core/PageModel.h"

class QByteArray;
class QPdfWriter;

namespace qem::report {

// Before painting: PDF/A-1b, A4, `info`'s title and the program as creator.
// Orientation and margins stay the caller's.
void SetUpPdfDocument(QPdfWriter& writer, const DocumentInfo& info);

// After the writer is done: its bytes with `info`'s author and subject written
// in, in the information dictionary and in the metadata alike (Qt's writer
// knows neither).
std::string FinishedPdfDocument(const QByteArray& written, const DocumentInfo& info);

}  // namespace qem::report
