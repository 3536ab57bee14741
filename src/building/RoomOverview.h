#pragma once
// The room overview: its texts, the list of all present rooms with the totals
// line, the three room-number boxes and what the OK button does with them.
//
// The window owns nothing but the three numbers (OverviewBoxes) and the list
// widget; every decision about opening, deleting and copying rooms is made here
// and every question goes through UserQuestions, so the flows run unchanged
// under a scripted test.

#include <cstdint>
#include <string>
#include <vector>

#include "building/ListArrangement.h"
#include "core/Language.h"
#include "core/Project.h"
#include "core/ProjectHistory.h"
#include "core/UserQuestions.h"

namespace qem {

struct OverviewTexts {
    std::string title;
    std::string header1, header2;
    std::string labelR0, labelR1, labelR0neu;
    std::string helpLine;
};

OverviewTexts RoomOverviewTexts(const Project& p, Language lang);

// One line per circuit group of every present room, plus a line after a group
// whose second radiator slot holds a radiator. Each group's lines form one
// entry of the sortable list; every line opens its room. The list forms a
// line from `p` (which must outlive it) only when asked for it: opening the
// window on a full project costs the lines on screen, not all of them.
SortableList BuildRoomOverview(const Project& p);
// Every line, formed.
std::vector<std::string> RoomOverviewLines(const Project& p);

// The columns under header line 1, and the lines to show for a sort and search.
const std::vector<ListColumn>& RoomOverviewColumns();
std::vector<int> ArrangeRoomOverview(const Project& p, const SortableList& list, ListOrder order,
                                     const ListSearch& search);

// The framed totals line under the list (building totals of the last Ncalc).
std::string RoomOverviewTotals(const Project& p);

// The three boxes R0, R1 and R0neu; 0 means empty (the box shows one blank).
struct OverviewBoxes {
    int16_t R0 = 0, R1 = 0, R0neu = 0;
};

enum class OverviewBox { R0, R1, R0neu };

// Typing in a box: the number the box holds, and when it was out of range the
// text that replaces the typed one.
struct BoxInput {
    int16_t value = 0;
    bool replaced = false;
    std::string text;  // "5000" when replaced
};

BoxInput ReadOverviewBox(OverviewBox box, const std::string& typed);

enum class OverviewAction { None, Open, Delete, Copy };

struct OverviewOkResult {
    OverviewAction action = OverviewAction::None;
    int openRoom = 0;            // Open: the room for the room editor (0: it stays on its last room)
    bool rebuildList = false;    // rooms were deleted or copied
    bool boxesCleared = false;   // the boxes now show a single blank
    bool r0Cleared = false;      // Open: only R0 was emptied
};

// The OK button. `selectedRoom` is the room of the selected list line (0 when
// none). Delete recalculates each deleted room with NcalcRa; copied rooms keep
// the copied results.
OverviewOkResult OverviewOk(Project& p, OverviewBoxes& boxes, int selectedRoom, UserQuestions& ui, Language lang);

// The rooms the OK button may change, and how its step is named in the history.
EditScope OverviewOkScope(const OverviewBoxes& boxes);
StepLabel OverviewOkLabel(const OverviewBoxes& boxes);

// A room the copy must ask about before overwriting it (the remark does not count).
bool RoomOccupied(const Project& p, int R);

}  // namespace qem
