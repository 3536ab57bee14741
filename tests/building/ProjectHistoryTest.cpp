/*
 * Checks that ProjectHistory undoes and redoes edits exactly, down to the saved file bytes. Editor
 * makes random edits the way the screens do: each is wrapped in begin/commit or in record, with an
 * EditScope naming what it may touch and a StepLabel naming the step. RandomProject builds a
 * project whose stored results disagree with its inputs, so restoring must bring back stored
 * values rather than recompute them. The tests cover full undo and redo, each single step, the
 * changed flag against the saved point, the kept step count and the undo/redo line texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "ScriptedQuestions.h"
#include "basics/BasicsCommit.h"
#include "basics/BasicsFields.h"
#include "basics/ZoneTable.h"
#include "building/RoomOverview.h"
#include "core/ProjectHistory.h"
#include "engine/EngineFixture.h"
#include "engine/Optimisation.h"
#include "files/ProjectFile.h"
#include "rooms/RoomFields.h"

namespace qem {
namespace {

using test::MakeProject;

// Compares projects through the bytes they would be saved as.
std::string Saved(const Project& p) { return ProjectFileBytes(p, 0); }

// Edits as the screens make them, each recorded as one step of `h`.
class Editor {
public:
    // The seed makes the whole edit sequence repeatable.
    Editor(Project& p, ProjectHistory& h, unsigned seed) : p_(p), h_(h), rnd_(seed) {}

    // Both bounds are inclusive.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rnd_); }
    const char* number() {
        // The texts include empty, non-numeric, negative, fractional and oversized entries, so
        // fields also go through their rejection paths.
        static const char* texts[] = {"0", "1", "3", "12", "20", "45", "150", "1500", "-3", "abc", "", "2.5", "99999"};
        return texts[pick(0, std::size(texts) - 1)];
    }

    // Leaving a room editor field: entered, typed (keystroke fields store at once), left.
    void roomField() {
        const int R = pick(1, 30);
        const auto& fields = RoomInputFields();
        const FieldId id = fields[pick(0, static_cast<int>(fields.size()) - 1)];
        const std::string text = number();
        // The scope is taken before anything changes. The checksum is read before EnterField so
        // that DetectChange compares against the room as it was before the edit.
        h_.begin(p_, EditScope::Room(R));
        const double checksum = InputChecksum(p_.room[R]);
        EnterField(p_, R, id);
        // Fields that store at each keystroke get the text before leaving, as typing would give
        // it.
        if (StoresAtKeystroke(id.field)) StoreKeystroke(p_, R, id, text);
        const LeaveResult leave = LeaveField(p_, R, id, text);
        if (leave.recalculate) RecalculateRoom(p_, R, Language::German, leave.plainCalculation);
        DetectChange(p_, R, checksum);
        h_.commit(p_, {StepLabel::Kind::RoomField, R});
    }

    // Leaving a basics field: every room's numbers may move.
    void basicsField() {
        // Any basics field from the first up to dp may be picked.
        const auto f = static_cast<BasicsField>(pick(0, static_cast<int>(BasicsField::dp)));
        EditScope scope{.roomNumbers = true, .basics = true};
        h_.begin(p_, scope);
        const char* values[] = {"55", "75", "42", "", "0", "16", "35"};
        const std::string text = values[pick(0, 6)];
        StoreBasicsKeystroke(p_, f, text);
        StoreBasicsFieldOnLeave(p_, f, text);
        // The session is shared by every basics and zone edit of one Editor.
        CommitBasics(p_, session_, Language::German);
        h_.commit(p_, {StepLabel::Kind::BasicsField});
    }

    void zoneRow() {
        h_.begin(p_, EditScope{.roomNumbers = true, .basics = true});
        // Inserts or deletes, with equal chance, at row 0 to 3.
        if (pick(0, 1)) InsertZoneRow(p_, pick(0, 3));
        else DeleteZoneRow(p_, pick(0, 3));
        CommitBasics(p_, session_, Language::German);
        h_.commit(p_, {StepLabel::Kind::ZoneRow});
    }

    void overview(bool copy) {
        OverviewBoxes boxes;
        boxes.R0 = static_cast<int16_t>(pick(1, 30));
        boxes.R1 = static_cast<int16_t>(boxes.R0 + pick(0, 3));
        if (copy) boxes.R0neu = static_cast<int16_t>(pick(1, 40));
        EditScope scope;
        // The scope holds the source rooms. For a copy it also holds the same number of target
        // rooms, since the targets are overwritten.
        for (int r = boxes.R0; r <= boxes.R1; ++r) scope.rooms.push_back(r);
        if (copy)
            for (int r = boxes.R0neu; r <= boxes.R0neu + boxes.R1 - boxes.R0; ++r) scope.rooms.push_back(r);
        // Twenty Ok answers confirm every question, so deletes and copies, including overwrites,
        // go through.
        ScriptedQuestions yes(std::deque<Answer>(20, Answer::Ok));
        h_.record(p_, scope, {copy ? StepLabel::Kind::CopyRooms : StepLabel::Kind::DeleteRooms},
                  [&] { OverviewOk(p_, boxes, 0, yes, Language::German); });
    }

    void optimise() {
        const int R = pick(1, 30);
        // Absent rooms are skipped without recording a step.
        if (!p_.roomPresent(R)) return;
        h_.record(p_, EditScope::Room(R), {StepLabel::Kind::Optimisation, R},
                  [&] { OptimiseReturnTemperatures(p_, R, Language::German); });
    }

    void objectText() {
        h_.record(p_, EditScope{.object = true}, {StepLabel::Kind::ObjectTexts},
                  [&] { p_.object.line[pick(0, kObjectLines - 1)] = number(); });
    }

    void any() {
        // Cases 6 to 9 fall to the default, so room fields make up four edits in ten.
        switch (pick(0, 9)) {
            case 0: basicsField(); break;
            case 1: zoneRow(); break;
            case 2: overview(true); break;
            case 3: overview(false); break;
            case 4: optimise(); break;
            case 5: objectText(); break;
            default: roomField(); break;
        }
    }

    // Public so that tests can set the session's starting fingerprint and Tvn.
    BasicsSession session_;

private:
    Project& p_;
    ProjectHistory& h_;
    std::mt19937 rnd_;
};

// A project of 30 rooms filled through the editor, then damaged as an old file
// may be: results that no longer match the inputs, building totals of another state.
std::unique_ptr<Project> RandomProject(unsigned seed) {
    auto p = MakeProject();
    // The scratch history only carries the filling edits and is then discarded.
    ProjectHistory scratch;
    Editor e(*p, scratch, seed);
    for (int i = 0; i < 300; ++i) e.roomField();
    std::mt19937 rnd(seed);
    // A second generator with the same seed picks about one room in three. Each gets Qnet and mdot
    // altered and calcOk set, so its results no longer follow from its inputs.
    for (int r = 1; r <= 30; ++r)
        if (rnd() % 3 == 0) {
            p->room[r].Qnet += 17;
            p->room[r].group[0].mdot *= 1.5f;
            p->room[r].calcOk = kTrue;
        }
    // The building totals are set to values of no real state, and changed is cleared as for a
    // freshly opened file.
    p->results.valid = kTrue;
    p->results.nRooms = 7;
    p->results.mdotSum = 123.5f;
    p->changed = kFalse;
    return p;
}

TEST(ProjectHistory, UndoToTheStartAndRedoToTheEndAreByteIdentical) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        auto p = RandomProject(seed);
        const Project start = *p;
        const std::string startBytes = Saved(*p);
        ProjectHistory h;
        Editor e(*p, h, seed * 7919);
        // The basics session starts from the project as it stands before the edits.
        e.session_.startFingerprint = BasicsFingerprint(*p);
        e.session_.startTvn = p->basics.Tvn;
        for (int i = 0; i < 120; ++i) e.any();
        // Edits that change nothing record no step, so only a part of the 120 edits count.
        ASSERT_GT(h.size(), 40u);
        const Project end = *p;
        const std::string endBytes = Saved(*p);
        ASSERT_NE(startBytes, endBytes);

        // undo returns false once the start is reached.
        while (h.undo(*p)) {
        }
        EXPECT_EQ(Saved(*p), startBytes);
        EXPECT_TRUE(*p == start);
        // The start state is the saved point, so undoing to it clears changed.
        EXPECT_EQ(p->changed, kFalse);  // back at the state of the file
        while (h.redo(*p)) {
        }
        EXPECT_EQ(Saved(*p), endBytes);
        EXPECT_TRUE(*p == end);
        // The end state differs from the saved point, so changed is set again.
        EXPECT_EQ(p->changed, kTrue);
    }
}

// Each single undo gives the state just before its step, each redo the state after it.
TEST(ProjectHistory, EveryStepUndoesToItsOwnBefore) {
    auto p = RandomProject(11);
    ProjectHistory h;
    Editor e(*p, h, 99);
    // states[0] is the start. A state is pushed only when a step was recorded, so states[k] is the
    // state after step k.
    std::vector<Project> states{*p};
    for (int i = 0; i < 40; ++i) {
        const std::size_t n = h.size();
        e.any();
        if (h.size() > n) states.push_back(*p);
    }
    // The changed flag follows the saved point, not the flag of the time.
    auto same = [&](Project expected) {
        // Copies the current flag into the expected state, since the flag depends on the saved
        // point rather than on the flag at the time.
        expected.changed = p->changed;
        return *p == expected;
    };
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(h.undo(*p));
        ASSERT_TRUE(same(states[k - 1])) << "step " << k;
    }
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(h.redo(*p));
        ASSERT_TRUE(same(states[k])) << "step " << k;
    }
}

TEST(ProjectHistory, ChangedFollowsTheSavedPoint) {
    auto p = MakeProject();
    ProjectHistory h;
    auto edit = [&](float Qhl) {
        h.record(*p, EditScope::Room(1), {StepLabel::Kind::RoomField, 1}, [&] {
            p->room[1].Qhl = Qhl;
            p->changed = kTrue;
        });
    };
    // Each edit sets changed itself, as a screen would.
    edit(1100);
    edit(1200);
    h.markSaved();
    p->changed = kFalse;
    edit(1300);
    struct Case {
        bool redo;
        Flag changed;
        float Qhl;
    };
    // The saved point is at 1200. Undo to 1200 clears changed; undo to 1100 sets it; redo to 1200
    // clears it; redo to 1300 sets it.
    for (const Case c : {Case{false, kFalse, 1200}, Case{false, kTrue, 1100}, Case{true, kFalse, 1200},
                         Case{true, kTrue, 1300}}) {
        ASSERT_TRUE(c.redo ? h.redo(*p) : h.undo(*p));
        EXPECT_EQ(p->changed, c.changed);
        EXPECT_EQ(p->room[1].Qhl, c.Qhl);
    }
    // A new edit after an undo ends the redo branch; the saved state, undone past, stays reachable.
    h.undo(*p);
    // These two undos go from 1300 to 1100. The edit to 900 then drops the redo steps for 1200 and
    // 1300.
    h.undo(*p);
    edit(900);
    EXPECT_FALSE(h.canRedo());
    // Undoing the 900 edit gives 1100, which differs from the saved 1200, so changed stays set.
    h.undo(*p);
    EXPECT_EQ(p->room[1].Qhl, 1100);
    EXPECT_EQ(p->changed, kTrue);
    // An edit that changes nothing is no step; New or Open empties the history.
    const std::size_t n = h.size();
    // An empty action leaves the project unchanged and adds no step.
    h.record(*p, EditScope::Room(1), {}, [] {});
    EXPECT_EQ(h.size(), n);
    h.clear();
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.undo(*p));
}

// Step i sets Qhl to i, so after n undos from 300 the value of step 300-n remains. Steps beyond
// the kept count are dropped from the oldest end.
TEST(ProjectHistory, KeepsAtLeastTwoHundredSteps) {
    auto p = MakeProject();
    ProjectHistory h;
    for (int i = 1; i <= 300; ++i)
        h.record(*p, EditScope::Room(1), {}, [&] { p->room[1].Qhl = static_cast<float>(i); });
    int undone = 0;
    while (h.undo(*p)) ++undone;
    EXPECT_GE(undone, 200);
    EXPECT_EQ(p->room[1].Qhl, static_cast<float>(300 - undone));
}

TEST(ProjectHistory, LineSaysWhatWasUndoneInTheUsersLanguage) {
    // Øhl of room 12 was changed from 1200 to 1500.
    const StepLabel l{StepLabel::Kind::RoomField, 12, 0, "Øhl", "1200", "1500"};
    // An undo line shows the new value going back to the old one; a redo line shows the old value
    // going to the new one.
    EXPECT_EQ(HistoryLine(l, false, Language::German), "Rückgängig: Raum 12, Øhl 1500 → 1200");
    EXPECT_EQ(HistoryLine(l, false, Language::French), "Annulé : local 12, Øhl 1500 → 1200");
    EXPECT_EQ(HistoryLine(l, true, Language::German), "Wiederholt: Raum 12, Øhl 1200 → 1500");
    EXPECT_EQ(HistoryLine(l, true, Language::French), "Rétabli : local 12, Øhl 1200 → 1500");
    // The second and third numbers give the room range shown, 10-12.
    const StepLabel copy{StepLabel::Kind::CopyRooms, 10, 12};
    EXPECT_EQ(HistoryLine(copy, false, Language::German), "Rückgängig: Räume kopiert 10-12");
    EXPECT_EQ(HistoryLine(copy, true, Language::French), "Rétabli : locaux copiés 10-12");
    // With an empty history, the step texts say there is nothing to undo or redo. Language 1 gives
    // the French text.
    Workspace ws;
    EXPECT_EQ(StepProjectHistory(ws, false), "Nichts rückgängig zu machen");
    ws.settings.language = 1;
    EXPECT_EQ(StepProjectHistory(ws, true), "Rien à rétablir");
}

}  // namespace
}  // namespace qem
