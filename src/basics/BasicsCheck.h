#pragma once
// The check over the design basics and the zone table, run by the basics screen
// when it becomes active and after every commit, and by the batch tool.
//
// All checks run; each failure overwrites the message line, so the line shows
// the last failure in check order (zone rows, overlaps, gap, then the basics
// values). Comparisons are made in single precision against the single nearest
// to each limit, as the stored values are singles.

#include <optional>
#include <string>

#include "basics/BasicsFields.h"
#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

struct BasicsCheckOutcome {
    MessageLine message;  // the screen's message line: the last failing check stands, red
    std::optional<std::string> arithmeticFailure;  // "Fehler " & description, Basics.ok then 0
    std::optional<BasicsField> field;  // the value field the message line refers to, if it names one
};

// Runs every basics and zone-row check, sets Basics.ok, Basics.zoneLast, Zone.qal
// and BuildingResults.dpoMax as the check does. Does not store display defaults.
BasicsCheckOutcome CheckBasics(Project& p, Language lang);

// The pieces of the check, in the order CheckBasics runs them. Each failing
// check writes its message into `line` (red) and clears Basics.ok.
void CheckZoneRows(Project& p, Language lang, MessageLine& line);
void CheckZoneOverlaps(Project& p, Language lang, MessageLine& line);
void CheckZoneGap(Project& p, Language lang, MessageLine& line);
void CheckBasicsValues(Project& p, Language lang, MessageLine& line, std::optional<BasicsField>* field = nullptr);

// The largest CircuitGroup.dpo over the groups in use of every room with
// Room.Qsup != 0; 0 when there is none.
float LargestCircuitDpo(const Project& p);

// The highest zone row 1..150 with R2 > 0, 0 when there is none.
int16_t LastZoneInUse(const Project& p);

// Loss of the connection lines per metre and kelvin of zone row z, from its
// spacing, covering resistance, downward resistance and heat-emitting share;
// 0 when LamU, Wal_tl or Ru_al is not positive. Throws ArithmeticError.
float ZoneLineLoss(Project& p, int z);

// Basics.zoneLast and Zone.qal of rows 1..zoneLast (rows above keep theirs).
void UpdateZoneLastAndQal(Project& p);

}  // namespace qem
