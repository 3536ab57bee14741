/*
 * Parses a spreadsheet's heat-load CSV into CsvHeatLoad rows and stores them in a project's
 * imported room data. The bytes are decoded as UTF-8 or Windows-1252 and split into lines. The
 * first non-blank line is the header: it sets the separator, and its headings are mapped to
 * columns through the name table. Each later row is split, its numbers are read with either
 * decimal mark, and its values are checked. The first fault returns a message naming line and
 * column and discards all rows, so a caller that applies only after an empty message never applies
 * part of a file. ApplyHeatLoadCsv clears the import data first and sums the rooms' heat loads
 * into record 0.
 */
#include "files/HeatLoadCsv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/Text.h"

namespace qem {
namespace {

// Positions in kHeadings; kColumns is their count and sizes the column index table.
enum Column { kRoom, kDesignation, kTemperature, kHeatLoad, kArea, kColumns };

// Headings as spreadsheets write them, lower case; accents are compared as typed
// and without ("Flaeche", "Deperditions").
constexpr std::array<std::array<std::string_view, 9>, kColumns> kHeadings = {{
    {"raum", "local", "room", "r", "raum-nr", "raum nr", "no", "nr", "n°"},
    {"bezeichnung", "désignation", "designation", "raumbezeichnung", "name", "", "", "", ""},
    {"raumtemperatur", "température", "temperature", "temperatur", "ti", "", "", "", ""},
    {"heizlast", "déperditions", "deperditions", "heat load", "heatload", "øhl", "qhl", "", ""},
    {"fläche", "flaeche", "surface", "area", "", "", "", "", ""},
}};

// Lower-cases ASCII through tolower, and the two-byte UTF-8 capitals À..Þ by adding 0x20 to the
// second byte, e.g. "É" (C3 89) becomes "é" (C3 A9). C3 97 is the multiplication sign, which has
// no lower case, and ß (C3 9F) lies above the range, so both are kept.
std::string Lower(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Upper-case Latin-1 letters in UTF-8 (C3 80..9E) to their lower case.
        if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(s[i + 1]) <= 0x9E && s[i + 1] != '\x97') {
            out += static_cast<char>(c);
            out += static_cast<char>(s[++i] + 0x20);
        } else {
            out += static_cast<char>(std::tolower(c));
        }
    }
    return out;
}

// Only spaces and tabs are trimmed; the CR of a CRLF line is removed where the lines are split.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A heading without its unit: "Heizlast [W]" and "Heizlast (W)" are "heizlast".
int ColumnOfHeading(std::string_view heading) {
    // Cuts at the first bracket or parenthesis, then trims and lower-cases, so "  Fläche (m²)"
    // matches "fläche".
    std::string_view h = heading.substr(0, heading.find_first_of("[("));
    const std::string key = Lower(TrimBlanks(h));
    // Unused table slots are empty strings; skipping them keeps an empty heading from matching a
    // column.
    for (int c = 0; c < kColumns; ++c)
        for (std::string_view name : kHeadings[static_cast<std::size_t>(c)])
            if (!name.empty() && key == name) return c;
    return -1;
}

// Splits one line at `sep` outside quotes; "" inside quotes is one quote.
std::vector<std::string> SplitLine(std::string_view line, char sep) {
    // Starts with one empty field, so an empty line gives one field and n separators give n+1
    // fields. Quote characters may open anywhere and are dropped; a quote left open runs to the
    // end of the line.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // Inside quotes, a doubled quote is a literal one: "a""b" gives a"b.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == sep) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A number with "," or "." as decimal separator, blanks as thousands separators;
// with both marks the later one is the decimal separator.
std::optional<double> ReadNumber(std::string_view text) {
    // Spaces and apostrophes are dropped as thousands marks, so "1'250,5" becomes "1250,5".
    std::string s;
    for (char c : TrimBlanks(text))
        if (c != ' ' && c != '\'') s += c;
    // A no-break space (U+00A0) some spreadsheets put between thousands.
    for (std::size_t at; (at = s.find("\xC2\xA0")) != std::string::npos;) s.erase(at, 2);
    if (s.empty()) return std::nullopt;
    const std::size_t comma = s.rfind(','), dot = s.rfind('.');
    // With both marks present, the earlier kind is removed: in "1.250,5" the comma comes later, so
    // the dots go; in "1,250.5" the commas go. With only one kind, it is taken as the decimal
    // point, and a repeated one as in "1.250.000" leaves text that gives no number.
    if (comma != std::string::npos && dot != std::string::npos) {
        const char thousands = comma > dot ? '.' : ',';
        s.erase(std::remove(s.begin(), s.end(), thousands), s.end());
    }
    std::replace(s.begin(), s.end(), ',', '.');
    // from_chars accepts a leading minus but not a plus, so the plus is removed here.
    if (s.front() == '+') s.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed. from_chars also parses "inf" and "nan", which the
    // finiteness test rejects.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Checks only each lead byte's length class and that the bytes after it are continuation bytes
// (10xxxxxx); a sequence cut short at the end fails.
bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + static_cast<std::size_t>(n) > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 2) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

// The prefix of every row message, e.g. "Zeile 4, Spalte 2: " in German.
std::string At(Language l, int line, int column) {
    return std::string(Tr(l, "Zeile ", "Ligne ")) + std::to_string(line) +
           std::string(Tr(l, ", Spalte ", ", colonne ")) + std::to_string(column) + ": ";
}

}  // namespace

// rows is cleared first and assigned only after the last line passes, so on any fault it stays
// empty.
std::string ParseHeatLoadCsv(std::string_view bytes, std::vector<CsvHeatLoad>& rows, Language l) {
    rows.clear();
    // A byte order mark is dropped before the UTF-8 test, so it does not end up in the first
    // heading.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // Spreadsheets write UTF-8 or the Windows code page; the latter is converted.
    const std::string text = ValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);

    std::vector<std::string_view> lines;
    // The <= bound emits one last line after a trailing newline, or one for empty text; the blank
    // checks below skip it.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }

    // The header: the first line that is not empty.
    std::size_t head = 0;
    while (head < lines.size() && TrimBlanks(lines[head]).empty()) ++head;
    if (head == lines.size()) return std::string(Tr(l, "Die Datei ist leer", "Le fichier est vide"));
    const std::string_view header = lines[head];
    // A semicolon anywhere in the header wins over a tab, and a tab over the comma; the choice
    // then holds for every row.
    const char sep = header.find(';') != std::string_view::npos    ? ';'
                     : header.find('\t') != std::string_view::npos ? '\t'
                                                                   : ',';
    std::array<int, kColumns> index;
    index.fill(-1);
    const std::vector<std::string> headings = SplitLine(header, sep);
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const int c = ColumnOfHeading(headings[i]);
        // When two headings match the same column, the leftmost one is kept.
        if (c >= 0 && index[static_cast<std::size_t>(c)] < 0) index[static_cast<std::size_t>(c)] = static_cast<int>(i);
    }
    const int headLine = static_cast<int>(head) + 1;
    if (index[kRoom] < 0)
        return At(l, headLine, 1) +
               std::string(Tr(l, "keine Spalte \"Raum\" (\"Local\", \"Room\") in der Kopfzeile",
                              "pas de colonne \"Local\" (\"Raum\", \"Room\") dans la ligne d'en-tête"));
    if (index[kHeatLoad] < 0)
        return At(l, headLine, 1) +
               std::string(Tr(l, "keine Spalte \"Heizlast\" (\"Déperditions\", \"Heat load\") in der Kopfzeile",
                              "pas de colonne \"Déperditions\" (\"Heizlast\", \"Heat load\") dans la ligne d'en-tête"));

    // Indexed by room number; a second row for the same room is a fault.
    std::vector<bool> seen(kMaxRoom + 1, false);
    std::vector<CsvHeatLoad> out;
    for (std::size_t n = head + 1; n < lines.size(); ++n) {
        if (TrimBlanks(lines[n]).empty()) continue;
        const std::vector<std::string> fields = SplitLine(lines[n], sep);
        bool blank = true;
        // A row of separators only, such as ";;;", counts as blank.
        for (const std::string& f : fields) blank = blank && TrimBlanks(f).empty();
        if (blank) continue;
        const int lineNo = static_cast<int>(n) + 1;
        // A column missing from the header, or beyond the end of a short row, reads as an empty
        // field.
        auto field = [&](int c) -> std::string_view {
            const int i = index[static_cast<std::size_t>(c)];
            return i >= 0 && static_cast<std::size_t>(i) < fields.size() ? TrimBlanks(fields[static_cast<std::size_t>(i)])
                                                                          : std::string_view();
        };
        auto number = [&](int c, double& v, bool required) -> std::string {
            const std::string_view f = field(c);
            // An empty optional field leaves v at 0. An empty required field goes on to
            // ReadNumber, which gives no number, so it is reported.
            if (f.empty() && !required) return {};
            const std::optional<double> read = ReadNumber(f);
            if (read) {
                v = *read;
                return {};
            }
            return At(l, lineNo, index[static_cast<std::size_t>(c)] + 1) + "\"" + std::string(f) + "\"" +
                   std::string(Tr(l, " ist keine Zahl (", " n'est pas un nombre (")) +
                   headings[static_cast<std::size_t>(index[static_cast<std::size_t>(c)])] + ")";
        };
        CsvHeatLoad row;
        double room = 0, ti = 0, qhl = 0, area = 0;
        // All four are evaluated left to right before any check, and the first failure in that
        // order is reported: room, heat load, temperature, area.
        for (std::string failure : {number(kRoom, room, true), number(kHeatLoad, qhl, true),
                                    index[kTemperature] >= 0 ? number(kTemperature, ti, false) : std::string(),
                                    index[kArea] >= 0 ? number(kArea, area, false) : std::string()})
            if (!failure.empty()) return failure;
        const int roomColumn = index[kRoom] + 1;
        // The room must be a whole number in range: 12.0 passes as 12, while 12.5 and 0 fail.
        if (room != std::floor(room) || room < 1 || room > kMaxRoom)
            return At(l, lineNo, roomColumn) + std::string(Tr(l, "Raumnummer ausserhalb 1...5000: ",
                                                              "numéro de local hors de 1...5000 : ")) +
                   std::string(field(kRoom));
        row.R = static_cast<int>(room);
        if (seen[static_cast<std::size_t>(row.R)])
            return At(l, lineNo, roomColumn) +
                   std::string(Tr(l, "Raum ", "local ")) + std::to_string(row.R) +
                   std::string(Tr(l, " kommt zweimal vor", " figure deux fois"));
        seen[static_cast<std::size_t>(row.R)] = true;
        // The bound keeps the rounded value within int16. lround rounds halves away from zero, so
        // 20.5 is stored as 21.
        if (std::fabs(ti) > 32767)
            return At(l, lineNo, index[kTemperature] + 1) +
                   std::string(Tr(l, "Temperatur ausserhalb des Bereichs", "température hors limites"));
        // 3.0e38 lies below the largest float (about 3.4e38), so the float casts below stay
        // finite.
        if (std::fabs(qhl) > 3.0e38 || std::fabs(area) > 3.0e38)
            return At(l, lineNo, index[kHeatLoad] + 1) + std::string(Tr(l, "Zahl zu gross", "nombre trop grand"));
        row.designation = std::string(field(kDesignation));
        row.Ti = static_cast<int16_t>(std::lround(ti));
        row.Qhl = static_cast<float>(qhl);
        row.area = static_cast<float>(area);
        out.push_back(std::move(row));
    }
    rows = std::move(out);
    return {};
}

// Rooms not in rows keep what ClearImportData left. Each listed room gets its values and calcOkImp
// set to kTrue.
void ApplyHeatLoadCsv(Project& p, const std::vector<CsvHeatLoad>& rows) {
    ClearImportData(p);
    // Summed in double, so the many room loads are added before a single conversion to float.
    double total = 0;
    for (const CsvHeatLoad& r : rows) {
        Room& rm = p.room[r.R];
        rm.RbezImp = r.designation;
        rm.TiImp = r.Ti;
        rm.QhlImp = r.Qhl;
        rm.Ar = r.area;
        rm.calcOkImp = kTrue;
        total += r.Qhl;
    }
    // Record 0 carries the building's heat load, as a heat-load file's room 0 does.
    p.room[0].QhlImp = static_cast<float>(total);
}

}  // namespace qem
