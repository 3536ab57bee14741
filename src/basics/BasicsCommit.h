#pragma once
// What the basics screen does around the check: the snapshot it takes when it
// becomes active, and the commit after every edit (check, change detection,
// propagation of a new nominal flow temperature, recalculation of the rooms).
//
// The snapshot is a single sum over the values that change results (a
// fingerprint); it is renewed only when the screen becomes active again, so
// every commit after a change keeps marking the project changed and the rooms
// not calculated until the user leaves the screen.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basics/BasicsCheck.h"
#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

// The screen's own memory while it is open. The start Tvn follows every
// propagation, so a flow temperature typed back brings the rooms back with it.
struct BasicsSession {
    float startFingerprint = 0;
    float startTvn = 0;
};

// Sum of h, Tvn, Trn, Di, De, LamR, k, Su, LamU, rho, c, eta, dRa, Fa0, Fa300,
// Faq, kvs1, kvs2, dp and of R1, R2, Wal_tl, RBal, Ru_al, Fal of zone rows
// 1..150, accumulated in single precision. kvs3, the optimisation mode and the
// names do not change results and are left out.
float BasicsFingerprint(const Project& p);

// Creating the screen: prefills the zone table from the import when row 1 is
// still empty, takes the current zone row, then stores the display defaults.
// Returns the current zone row.
int OpenBasics(Project& p);

// Becoming the active window: takes the snapshot; runs the check only when
// Basics.Tvn is not 0 (nullopt otherwise; the screen redisplays only after a check).
std::optional<BasicsCheckOutcome> BasicsBecameActive(Project& p, BasicsSession& s, Language lang);

// Groups whose flow temperature was the old nominal one follow a new nominal
// flow temperature, in calculated rooms only. An empty (0) flow temperature is
// never carried into the rooms. Returns the number of groups changed.
int PropagateTvn(Project& p, float startTvn);

// Rooms with results or input of their own (Qsup != 0, Qd > 0 or Ltl > 0).
bool RoomNeedsRecalculation(const Room& r);

using RoomCalculator = std::function<RoomCalcOutcome(Project&, int, Language)>;

struct RoomFailure {
    int R = 0;
    std::string message;  // "Fehler " & description
};

// The plain calculation of one room whose zone is already assigned.
inline const RoomCalculator kAssignedRoomCalculation =
    static_cast<RoomCalcOutcome (*)(Project&, int, Language)>(NcalcRaAssigned);

// Recalculates every room that needs it, in ascending order. An arithmetic
// failure ends only that room's calculation and is collected. The zone of every
// room is assigned once beforehand: the zone table does not change during the
// run, and a rebuild per room would make a commit grow with the square of the rooms.
std::vector<RoomFailure> RecalculateRooms(Project& p, Language lang, const RoomCalculator& calc = kAssignedRoomCalculation);

struct BasicsCommitOutcome {
    BasicsCheckOutcome check;
    bool basicsChanged = false;  // the fingerprint moved off the snapshot
    std::vector<RoomFailure> roomFailures;
};

// The commit after a field of the screen or of the zone edit line was left:
// the check, then change detection (Project.changed, every Room.calcOk and
// BuildingResults.valid), Tvn propagation (after which the session's start Tvn
// is the propagated one) and the recalculation of the rooms.
BasicsCommitOutcome CommitBasics(Project& p, BasicsSession& s, Language lang,
                                 const RoomCalculator& calc = kAssignedRoomCalculation);

}  // namespace qem
