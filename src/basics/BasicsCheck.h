#pragma once
// The check over the design basics and the zone table, run by the basics screen
// when it becomes active and after every commit, and by the batch tool.

#include <optional>
#include <string>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

struct BasicsCheckOutcome {
    MessageLine message;  // the screen's message line: the last failing check stands, red
    std::optional<std::string> arithmeticFailure;  // "Fehler " & description, Basics.ok then 0
};

// Runs every basics and zone-row check, sets Basics.ok, Basics.zoneLast, Zone.qal
// and BuildingResults.dpoMax as the check does. Does not store display defaults.
BasicsCheckOutcome CheckBasics(Project& p, Language lang);

}  // namespace qem
