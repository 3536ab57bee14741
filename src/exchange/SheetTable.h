#pragma once
// A table as a spreadsheet receives it: rows of cells that are empty, numbers
// or texts, some rows marked as headings. The room list and the bill of
// materials are built as such tables; the writers turn one into CSV or XLSX.

#include <string>
#include <vector>

namespace qem {

struct SheetCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;  // UTF-8

    static SheetCell Num(double v) { return {Kind::Number, v, {}}; }
    static SheetCell Txt(std::string t) { return {Kind::Text, 0, std::move(t)}; }
};

struct SheetRow {
    std::vector<SheetCell> cells;
    bool heading = false;
};

struct SheetTable {
    std::string name;  // the worksheet's name
    std::vector<SheetRow> rows;
};

// A stored single-precision value as the number it was typed as: 0.1f becomes
// 0.1, not 0.100000001490116, so that a spreadsheet shows what the program shows.
double StoredNumber(float v);

// The product of two stored values to single precision's seven digits, so
// that 1.1 m x 28 kg/m is 30.8 and not 30.800001.
double StoredProduct(float a, float b);

// CSV as German and French spreadsheets open it: UTF-8 with byte order mark,
// ";" between cells, "," as decimal separator, CR LF line ends; texts quoted
// when they hold a separator, a quote or a line break.
std::string CsvBytes(const SheetTable& table);

// The number as the CSV writes it: shortest form, "," as decimal separator.
std::string CsvNumber(double v);

}  // namespace qem
