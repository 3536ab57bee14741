#pragma once
// The comparison of imported heat loads with the project's values: texts, one
// line per imported or present room, and the totals line. Changes nothing.

#include <string>
#include <vector>

#include "building/ListArrangement.h"
#include "core/Language.h"
#include "core/Project.h"

namespace qem {

struct ComparisonTexts {
    std::string title;
    std::string header1, header2;
    std::string helpLine;
};

ComparisonTexts HeatLoadComparisonTexts(const Project& p, Language lang);

// Never empty: without any listed room the single line "   1" leads to room 1.
// One entry per line.
SortableList BuildHeatLoadComparison(const Project& p);
std::vector<std::string> HeatLoadComparisonLines(const Project& p);

const std::vector<ListColumn>& HeatLoadComparisonColumns();
std::vector<int> ArrangeHeatLoadComparison(const Project& p, const SortableList& list, ListOrder order,
                                           const ListSearch& search);
// The building's heat-load sum as the recalculation of all rooms forms it, from
// the rooms as they are now: the window recalculates nothing, yet its totals must
// not show a sum left from before the rooms were last edited, copied or imported.
float CurrentBuildingHeatLoad(const Project& p);

std::string HeatLoadComparisonTotals(const Project& p);

}  // namespace qem
