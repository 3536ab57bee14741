#pragma once
// The room calculation: NcalcRa forms one room's results, Ncalc recalculates
// every present room and the building totals. Both write into the project in
// place. Messages are returned as data (RoomCalcOutcome); a screen shows them,
// the batch tool collects them, other callers ignore them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/CalculationTrace.h"

namespace qem {

// Background of a message line: the screen's own, red for an error, orange for a note.
enum class LineColour { Background, Red, Orange };

struct MessageLine {
    std::string text;
    LineColour colour = LineColour::Background;
};

// Per-group intermediate results of the room last calculated (not saved).
struct GroupResult {
    float Qfl = 0;   // upward floor output of one circuit, W
    float Qra = 0;   // radiator output of one circuit (both slots), W
    float Qu = 0;    // downward heat flow of one circuit, W
    float Qal = 0;   // connection-line loss of one circuit, W
    float dp1o = 0, dp2 = 0, dp3 = 0, dpRa = 0, dpr = 0;  // Pa
};

// An input of the room by its editor field name ("Qhl", "Ra" ...), with its group and radiator slot.
struct RoomInputRef {
    std::string field;
    int group = 0;
    int slot = 0;
};

struct RoomCalcOutcome {
    MessageLine errorLine;  // lblMeld: red, the last error stands (one appended exception)
    std::optional<RoomInputRef> errorInput;  // the input the error line refers to, if one does
    MessageLine notesLine;  // lblMelo: orange, notes appended in the order found
    std::array<GroupResult, kGroups> group{};
    bool outputOk = true;
    bool hydraulicsOk = true;
    // "Fehler " and the description when an arithmetic failure ended the calculation.
    std::optional<std::string> arithmeticFailure;
};

// One outcome per room number of a whole recalculation (a few megabytes at
// 5000 rooms, hence the large-block memory).
using RoomOutcomes = std::vector<std::optional<RoomCalcOutcome>, LargeBlockAllocator<std::optional<RoomCalcOutcome>>>;

// Calculates room R (1..5000) end to end and writes its results into the project.
RoomCalcOutcome NcalcRa(Project& p, int R, Language lang);
// NcalcRa that records every intermediate value in `trace` as it is formed.
RoomCalcOutcome NcalcRaTraced(Project& p, int R, Language lang, CalculationTrace& trace);

// A trace to attach to the calculation of one room R among many; the others
// are calculated without one.
struct RoomTraceSink {
    int R = 0;
    CalculationTrace* trace = nullptr;
    CalculationTrace* of(int r) const { return r == R ? trace : nullptr; }
};

// Recalculates every present room (ascending R) and forms the building totals.
// `outcomes`, when given, is resized to kMaxRoom + 1 and receives each calculated
// room's outcome at index R (rooms not calculated stay empty).
void Ncalc(Project& p, Language lang, RoomOutcomes* outcomes = nullptr);

// Ncalc that also tells of an arithmetic failure in the building totals
// ("Fehler " and the description); the totals formed before it stay.
// `sink` receives the trace of its room's calculation.
std::optional<std::string> NcalcTotals(Project& p, Language lang,
                                       RoomOutcomes* outcomes = nullptr,
                                       RoomTraceSink sink = {});

// Room.ZoneIdx of every room from the zone table (a later row overrides an
// earlier one). NcalcRa does this first at every call.
void RebuildZoneAssignment(Project& p);

// NcalcRa without the rebuild, for callers that calculate many rooms while
// the zone table does not change (Ncalc, the optimisation).
RoomCalcOutcome NcalcRaAssigned(Project& p, int R, Language lang);
RoomCalcOutcome NcalcRaAssigned(Project& p, int R, Language lang, CalculationTrace* trace);

}  // namespace qem
