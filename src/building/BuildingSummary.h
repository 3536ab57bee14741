#pragma once
// The building summary: recalculates every room, validates the building and
// forms the radiator tallies, distributors, distributor sizes and insulation classes.
//
// The computation is split in two so that the building checks and tallies can
// run on results already in the project (EvaluateBuilding) without repeating the
// recalculation; RunBuildingSummary is the whole course the building window and
// the batch tool run.

#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

struct BuildingSummaryOutcome {
    std::string warnings;  // the building window's warnings line (orange when not empty)
    std::string errors;    // the building window's errors line (red when not empty)
    std::optional<std::string> arithmeticFailure;  // "Fehler " & description; valid then 0
};

// Sets BuildingResults.valid to -1, recalculates every present room (Ncalc),
// then runs EvaluateBuilding; an arithmetic failure of the building totals
// ends the summary there with valid 0. `roomOutcomes`, when given, receives each
// recalculated room's outcome at index R (as Ncalc gives them); `sink` the
// trace of its room's recalculation.
BuildingSummaryOutcome RunBuildingSummary(Project& p, Language lang,
                                          RoomOutcomes* roomOutcomes = nullptr,
                                          RoomTraceSink sink = {});

// The checks and tallies that follow the recalculation: incorrect rooms, rooms
// without heating surface, the building warnings, radiator tallies, distributor
// numbers (Room.DisNo), distributors, sizes and insulation classes. Starts with
// valid = -1 and clears it on an error. An arithmetic failure ends the
// computation; what was formed before it stays.
BuildingSummaryOutcome EvaluateBuilding(Project& p, Language lang);

}  // namespace qem
