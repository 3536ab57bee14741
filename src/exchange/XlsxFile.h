#pragma once
// A table as an XLSX workbook of one worksheet, written by libxlsxwriter.

#include <string>

#include "exchange/SheetTable.h"

namespace qem {

// The workbook's bytes; on failure empty, with the reason in `error`.
std::string XlsxBytes(const SheetTable& table, std::string& error);

}  // namespace qem
