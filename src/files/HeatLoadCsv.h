#pragma once
// Heat loads from a spreadsheet: a CSV file whose header row names the columns
// in German, French or English (room, designation, room temperature, heat
// load, area; units in brackets after a heading are allowed), separated by ";"
// or ",", numbers with either decimal separator. It fills the same imported
// fields a heat-load file does: designation, temperature, heat load and floor
// area of each room, the building's heat load as the sum of the rooms'.

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

struct CsvHeatLoad {
    int R = 0;
    std::string designation;  // UTF-8
    int16_t Ti = 0;
    float Qhl = 0;
    float area = 0;
};

// Reads every row or none: on the first fault, the text naming line and column
// (1-based) and what is wrong; `rows` is then left empty.
std::string ParseHeatLoadCsv(std::string_view bytes, std::vector<CsvHeatLoad>& rows, Language lang);

// Clears the import data and stores the rows as imported values.
void ApplyHeatLoadCsv(Project& p, const std::vector<CsvHeatLoad>& rows);

}  // namespace qem
