/*
 * Turns stored single-precision values into the doubles a spreadsheet should show, and writes a
 * SheetTable as semicolon-separated CSV. The number helpers pass through shortest decimal text, so
 * the digits match what the program displays.
 */
#include "exchange/SheetTable.h"

#include <charconv>
#include <cmath>

namespace qem {

double StoredNumber(float v) {
    if (!std::isfinite(v)) return v;
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same float, for
    // example "0.1" for 0.1f. Parsing that text as a double gives 0.1 rather than the float's
    // exact binary value.
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

double StoredProduct(float a, float b) {
    const double v = StoredNumber(a) * StoredNumber(b);
    if (!std::isfinite(v)) return v;
    char buf[64];
    // Seven significant digits in general format drop the tail that double multiplication leaves.
    // A product landing just beside 30.8 therefore reads back as 30.8.
    const auto end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

std::string CsvNumber(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    std::string s(buf, end);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string CsvBytes(const SheetTable& table) {
    std::string out = "\xEF\xBB\xBF";
    for (const SheetRow& row : table.rows) {
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (i > 0) out += ';';
            const SheetCell& c = row.cells[i];
            // An empty cell writes nothing, so it shows as two adjacent separators.
            if (c.kind == SheetCell::Kind::Number) {
                out += CsvNumber(c.number);
            } else if (c.kind == SheetCell::Kind::Text) {
                if (c.text.find_first_of(";\"\r\n") == std::string::npos) {
                    out += c.text;
                } else {
                    // Inside the quotes every quote is doubled, so a"b is written as "a""b".
                    out += '"';
                    for (char ch : c.text) {
                        if (ch == '"') out += '"';
                        out += ch;
                    }
                    out += '"';
                }
            }
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace qem
