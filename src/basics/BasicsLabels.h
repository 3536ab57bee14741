#pragma once
// The fixed texts of the basics screen: the group of each row of values with
// its label in both languages, the unit label of every field, the captions
// around the distributor pressure and the headers of the zone table.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "basics/BasicsFields.h"
#include "core/Language.h"

namespace qem {

// One row of the upper half: a group label and its fields, left to right.
struct BasicsGroup {
    TextPair label;
    std::vector<BasicsField> fields;
};

const std::vector<BasicsGroup>& BasicsGroups();

// "Tv [°C]", " h [m]" ...: the same in both languages.
std::string_view BasicsUnitLabel(BasicsField f);

inline constexpr std::string_view kDpoMaxLabel = "dpo max [Pa]";
inline constexpr std::string_view kTakeDpoMaxCaption = "<---";
inline constexpr std::string_view kOptimisationLabel = "   Opti";
// The optimisation list, index = Basics.optAuto.
inline constexpr std::array<std::string_view, 2> kOptimisationEntries{" manu", " auto"};

// The zone table's column headers with the number of columns each spans
// (number and Zon share one, as do R1 and R2).
struct ZoneHeader {
    std::string_view text;
    int span;
};
inline constexpr std::array<ZoneHeader, 8> kZoneHeaders{{{"Z          Zone", 2},
                                                         {"R1 ....... R2", 2},
                                                         {" Dis", 1},
                                                         {" Wal,tl[mm]", 1},
                                                         {"RBal[m2K/W]", 1},
                                                         {"Ru,al[m2K/W]", 1},
                                                         {"  Fal", 1},
                                                         {" q al [W/mK]", 1}}};

}  // namespace qem
