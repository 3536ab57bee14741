#pragma once
// What the building window shows: its texts, the four lists with their totals,
// and which room a double-click on a list line opens. Built from the stored
// building results only; the window puts the lines into its lists.

#include <string>
#include <vector>

#include "building/ListArrangement.h"
#include "core/Language.h"
#include "core/Project.h"

namespace qem {

struct BuildingWindowTexts {
    std::string title;
    std::string radiatorsHeading, radiatorsColumns, radiatorsUnits;
    std::string sizesHeading, sizesColumns;
    std::string detailsHeading, detailsColumns, detailsUnits;
    std::string classesHeading, classesColumns, classesUnits;
    std::string helpLine;
};

BuildingWindowTexts BuildingTexts(const Project& p, Language lang);

// Each list keeps with every line the room a double-click opens (0: none):
// a radiator line the first room holding that type in the size the line shows,
// a distributor or an insulation class its first room. An entry stands for the
// rooms behind it (a size for the rooms of its distributors), which a search looks at.
struct BuildingListLines {
    SortableList radiators, sizes, details, classes;
    std::string radiatorsTotal, sizesTotal, detailsTotal, classesTotal;
};

BuildingListLines BuildBuildingLists(const Project& p);

// The first room (by number, then group and slot) holding radiator type `ra` of size `size`; 0 when none.
int FirstRoomWithRadiator(const Project& p, int ra, float size);

enum class BuildingList { Radiators, Sizes, Details, Classes };

const std::vector<ListColumn>& BuildingListColumns(BuildingList list);
std::vector<int> ArrangeBuildingList(const Project& p, const SortableList& lines, BuildingList list, ListOrder order,
                                     const ListSearch& search);

}  // namespace qem
