/*
 * Tries each spacing of the design diagram on one room in place, first for the inner zone and
 * then, when the room has one, for the edge zone. Each try enters the spacing through the editor's
 * field rule and recalculates the room. The try is summarised into a SpacingTrial and then undone
 * by RoomRestorer. The project is changed during the call and returned to its state at the start.
 */
#include "diagrams/SpacingAssistant.h"

#include <algorithm>
#include <string>

#include "diagrams/CharacteristicDiagram.h"
#include "engine/Presetting.h"
#include "rooms/RoomDisplay.h"

namespace qem {

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Puts the room back however a try ends.
class RoomRestorer {
public:
    // Copies the room on construction; both the destructor and restore write that copy back, so an
    // early return or an exception also leaves the room as it was.
    RoomRestorer(Project& p, int R) : room_(p.room[R]), saved_(p.room[R]) {}
    ~RoomRestorer() { room_ = saved_; }
    void restore() { room_ = saved_; }
    RoomRestorer(const RoomRestorer&) = delete;
    RoomRestorer& operator=(const RoomRestorer&) = delete;

private:
    Room& room_;
    const Room saved_;
};

SpacingTrial Summarise(const Project& p, int R, const RoomCalcOutcome& o) {
    const Room& rm = p.room[R];
    SpacingTrial t;
    t.Qsup = rm.Qsup;
    t.resPercent = ReservePercent(rm);
    // The maxima of Lt, mdot and TFiz are taken group by group on their own, so they may come from
    // different circuits. Only the presetting follows the group with the largest dpo, the first of
    // equal ones. With no groups in use, all stay 0 and the presetting stays empty.
    int critical = -1;
    for (int g = 0; g < GroupsInUse(rm); ++g) {
        const CircuitGroup& G = rm.group[g];
        t.Lt = std::max(t.Lt, G.Lt);
        t.mdot = std::max(t.mdot, G.mdot);
        t.TFiz = std::max(t.TFiz, G.TFiz);
        if (critical < 0 || G.dpo > t.dpo) {
            critical = g;
            t.dpo = G.dpo;
        }
    }
    if (critical >= 0) t.presetting = VOREIN(p, R, critical);
    t.errorLine = Trimmed(o.errorLine.text);
    t.notesLine = Trimmed(o.notesLine.text);
    return t;
}

}  // namespace

std::vector<SpacingTrial> TrySpacings(Project& p, int R, Language lang) {
    std::vector<SpacingTrial> out;
    if (R < 1 || R > kMaxRoom) return out;
    RoomRestorer restorer(p, R);
    // Taken once from the untouched room, so each zone tries the same list.
    const std::vector<int16_t> spacings = DiagramSpacings(p.room[R]);
    for (const bool edge : {false, true}) {
        const int16_t own = edge ? p.room[R].Wrz : p.room[R].Wiz;
        // A room whose edge spacing is 0 or less has no edge zone, so only inner tries are made.
        if (edge && own <= 0) break;
        std::vector<int16_t> tried;
        for (int16_t typed : spacings) {
            const LeaveResult leave = LeaveField(p, R, SpacingField(edge), std::to_string(typed));
            // The field's rule may hold the spacing to its range; each value is tried once.
            const int16_t W = edge ? p.room[R].Wrz : p.room[R].Wiz;
            if (std::find(tried.begin(), tried.end(), W) != tried.end()) {
                // The field rule has already changed the room, so it must be restored before the
                // next value is entered.
                restorer.restore();
                continue;
            }
            tried.push_back(W);
            const RoomCalcOutcome o = RecalculateRoom(p, R, lang, leave.plainCalculation);
            SpacingTrial t = Summarise(p, R, o);
            t.edge = edge;
            t.W = W;
            t.current = W == own;
            out.push_back(std::move(t));
            // Each try starts from the original room, not from the previous spacing.
            restorer.restore();
        }
    }
    return out;
}

}  // namespace qem
