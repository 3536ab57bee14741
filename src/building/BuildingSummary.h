#pragma once
// The building summary: recalculates every room, validates the building and
// forms the radiator tallies, distributors, distributor sizes and insulation classes.

#include <optional>
#include <string>

#include "core/Language.h"
#include "core/Project.h"

namespace qem {

struct BuildingSummaryOutcome {
    std::string warnings;  // the building window's warnings line
    std::string errors;    // the building window's errors line
    std::optional<std::string> arithmeticFailure;  // "Fehler " & description; valid then 0
};

BuildingSummaryOutcome RunBuildingSummary(Project& p, Language lang);

}  // namespace qem
