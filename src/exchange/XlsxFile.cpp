/*
 * Builds an XLSX workbook in memory by letting libxlsxwriter write a temporary file, reading that
 * file's bytes back and then deleting it. Each table row becomes a worksheet row, and heading rows
 * get a bold format. Each column's width follows its widest cell. Every failure leaves the
 * returned bytes empty and puts a short reason in `error`.
 */
#include "exchange/XlsxFile.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

#include "core/Text.h"

namespace qem {
namespace {

// The library writes to a file only; this one lives in the temporary folder
// for the moment it takes to read it back.
std::filesystem::path TemporaryPath() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = ".";
    // The process id and a per-process counter keep simultaneous exports from sharing one file
    // name. Without a temporary folder the current folder is used.
    return dir / ("qem-export-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".xlsx");
}

// Worksheet names may not hold []:*?/\ and have at most 31 characters.
std::string SheetName(const std::string& name) {
    std::string s;
    // Each forbidden character becomes '_' and the result is cut to 31 characters. An empty name
    // becomes "QEM".
    for (char c : name) s += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_';
    s = TextLeft(s, 31);
    return s.empty() ? std::string("QEM") : s;
}

}  // namespace

std::string XlsxBytes(const SheetTable& table, std::string& error) {
    error.clear();
    const std::filesystem::path path = TemporaryPath();
    lxw_workbook* book = workbook_new(path.string().c_str());
    if (!book) {
        error = "workbook";
        return {};
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, SheetName(table.name).c_str());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    std::vector<std::size_t> widths;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const SheetRow& row = table.rows[r];
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const SheetCell& cell = row.cells[c];
            const auto rr = static_cast<lxw_row_t>(r);
            const auto cc = static_cast<lxw_col_t>(c);
            lxw_format* f = row.heading ? bold : nullptr;
            std::size_t width = 0;
            if (cell.kind == SheetCell::Kind::Number) {
                worksheet_write_number(sheet, rr, cc, cell.number, f);
                // A number is counted as eight characters wide. A text is counted by TextLength,
                // not by its UTF-8 bytes.
                width = 8;
            } else if (cell.kind == SheetCell::Kind::Text) {
                worksheet_write_string(sheet, rr, cc, cell.text.c_str(), f);
                width = TextLength(cell.text);
            }
            // A section title spans the row; it does not widen its first column.
            if (row.cells.size() == 1) continue;
            if (widths.size() <= c) widths.resize(c + 1, 0);
            widths[c] = std::max(widths[c], width);
        }
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             static_cast<double>(std::clamp<std::size_t>(widths[c] + 2, 6, 40)), nullptr);
    // Closing the workbook is what writes the file, so it is read back only after the close
    // succeeds. An unreadable or empty file also counts as failure.
    const lxw_error done = workbook_close(book);
    std::string bytes;
    if (done != LXW_NO_ERROR) {
        error = lxw_strerror(done);
    } else {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes.empty()) error = "workbook";
    }
    std::error_code ec;
    // The temporary file is removed on success and on failure alike; an error while removing it is
    // ignored.
    std::filesystem::remove(path, ec);
    return bytes;
}

}  // namespace qem
