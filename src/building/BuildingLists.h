#pragma once
// What the building window shows: its texts, the four lists with their totals,
// and which room a double-click on a list line opens. Built from the stored
// building results only; the window puts the lines into its lists.

#include <string>
#include <vector>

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

struct BuildingListLines {
    std::vector<std::string> radiators, sizes, details, classes;
    std::string radiatorsTotal, sizesTotal, detailsTotal, classesTotal;
};

BuildingListLines BuildBuildingLists(const Project& p);

// Room opened by a double-click on a line of each list; 0 means nothing opens.
int RoomForRadiatorLine(const Project& p, const std::string& line);
int RoomForDistributorLine(const std::string& line);
int RoomForClassLine(const std::string& line);

}  // namespace qem
