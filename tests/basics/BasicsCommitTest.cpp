/*
 * Checks the commit step of the basics screen, where a snapshot taken when the screen becomes
 * active is compared with the project on commit. BasicsBecameActive records the start Tvn and a
 * fingerprint in a BasicsSession. CommitBasics runs the input check, compares against that
 * snapshot, sets the change flags and clears the room and result flags. It also carries a new Tvn
 * into calculated rooms and recalculates every room with content through a RoomCalculator. The
 * fixture activates the screen before each test, so every test commits against a fresh snapshot.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BasicsFixture.h"
#include "basics/BasicsCommit.h"

namespace qem {
namespace {

using test::FillZone;
using test::SoundProject;

// Stands in for the room calculation: records which rooms were calculated.
struct RecordingCalculator {
    // Room numbers in call order, so tests can check both which rooms were recalculated and their
    // order.
    std::vector<int> rooms;
    // Room number whose calculation reports an arithmetic failure; 0 matches none of the rooms
    // these tests use.
    int failOn = 0;
    // The lambda captures this, so the calculator must outlive the commit; the fixture holds it as
    // a member for that reason.
    RoomCalculator fn() {
        return [this](Project&, int R, Language) {
            rooms.push_back(R);
            RoomCalcOutcome out;
            // A failing room still returns an outcome, so CommitBasics must collect the message
            // and keep going.
            if (R == failOn) out.arithmeticFailure = "Fehler Division durch Null";
            return out;
        };
    }
};

class BasicsCommitTest : public ::testing::Test {
protected:
    // Every room is marked calculated and the results valid, so a commit that clears these flags
    // shows up in the assertions.
    void SetUp() override {
        p = SoundProject();
        for (int r = 1; r <= kMaxRoom; ++r) p->room[r].calcOk = kTrue;
        p->results.valid = kTrue;
        // The snapshot is taken here, so any edit a test makes afterwards counts as a change.
        BasicsBecameActive(*p, session, Language::German);
    }
    std::unique_ptr<Project> p;
    BasicsSession session;
    RecordingCalculator calc;
};

// With no edit since activation the fingerprint is unchanged, and no flag may be touched.
TEST_F(BasicsCommitTest, NoChangeLeavesFlagsAlone) {
    BasicsCommitOutcome out = CommitBasics(*p, session, Language::German, calc.fn());
    EXPECT_FALSE(out.basicsChanged);
    EXPECT_EQ(p->changed, kFalse);
    EXPECT_EQ(p->room[17].calcOk, kTrue);
    EXPECT_EQ(p->results.valid, kTrue);
}

// kvs3, optAuto and the zone texts are outside the fingerprint, so editing them is not a change.
TEST_F(BasicsCommitTest, Kvs3AndNamesAreNotChanges) {
    p->basics.kvs3 = 3;
    p->basics.optAuto = 1;
    p->zone[1].Zon = "Haus";
    p->zone[1].Dis = "V1";
    BasicsCommitOutcome out = CommitBasics(*p, session, Language::German, calc.fn());
    EXPECT_FALSE(out.basicsChanged);
    EXPECT_EQ(p->changed, kFalse);
}

TEST_F(BasicsCommitTest, AChangedValueMarksProjectRoomsAndBuilding) {
    struct Edit { const char* what; void (*apply)(Project&); };
    const Edit edits[] = {
        {"Su", [](Project& q) { q.basics.Su = 50; }},
        {"kvs1", [](Project& q) { q.valve.kvs = 1.5f; }},
        {"zone R2", [](Project& q) { q.zone[1].R2 = 4000; }},
        {"zone Fal of row 150", [](Project& q) { q.zone[150].Fal = 0.5f; }},
        {"h", [](Project& q) { q.basics.h = 400; }},
    };
    // SetUp runs again for each edit to get a fresh project and snapshot. Zone row 150 and room
    // 5000 show that the fingerprint covers the whole zone table and that clearing reaches the
    // last room.
    for (const Edit& e : edits) {
        SetUp();
        e.apply(*p);
        BasicsCommitOutcome out = CommitBasics(*p, session, Language::German, calc.fn());
        EXPECT_TRUE(out.basicsChanged) << e.what;
        EXPECT_EQ(p->changed, kTrue) << e.what;
        EXPECT_EQ(p->room[1].calcOk, kFalse) << e.what;
        EXPECT_EQ(p->room[5000].calcOk, kFalse) << e.what;
        EXPECT_EQ(p->results.valid, kFalse) << e.what;
    }
}

// The second commit still compares against the snapshot with the old Su, so it marks a change
// again; only activating the screen again replaces the snapshot.
TEST_F(BasicsCommitTest, SnapshotStaysUntilTheScreenBecomesActiveAgain) {
    p->basics.Su = 50;
    CommitBasics(*p, session, Language::German, calc.fn());
    p->changed = kFalse;
    p->results.valid = kTrue;
    CommitBasics(*p, session, Language::German, calc.fn());  // still against the old snapshot
    EXPECT_EQ(p->changed, kTrue);

    BasicsBecameActive(*p, session, Language::German);
    p->changed = kFalse;
    CommitBasics(*p, session, Language::German, calc.fn());
    EXPECT_EQ(p->changed, kFalse);
}

// Only groups below Jmax whose Tv equals the old Tvn within 0.001 follow the new value. Room 13
// has only a gain Qd, and its Tv is left alone.
TEST_F(BasicsCommitTest, NewNominalFlowTemperatureFollowsIntoCalculatedRooms) {
    Room& calculated = p->room[12];
    calculated.Qsup = 900;
    calculated.Jmax = 3;
    calculated.group[0].Tv = 40;
    calculated.group[1].Tv = 38;
    calculated.group[2].Tv = 40.0005f;  // equal within 0.001
    calculated.group[3].Tv = 40;        // not in use
    calculated.group[0].Tr = 40;        // return temperatures are not touched
    Room& uncalculated = p->room[13];
    uncalculated.Qd = 50;
    uncalculated.Jmax = 1;
    uncalculated.group[0].Tv = 40;

    p->basics.Tvn = 45;
    CommitBasics(*p, session, Language::German, calc.fn());
    EXPECT_EQ(calculated.group[0].Tv, 45.0f);
    EXPECT_EQ(calculated.group[1].Tv, 38.0f);
    EXPECT_EQ(calculated.group[2].Tv, 45.0f);
    EXPECT_EQ(calculated.group[3].Tv, 40.0f);
    EXPECT_EQ(calculated.group[0].Tr, 40.0f);
    EXPECT_EQ(uncalculated.group[0].Tv, 40.0f);
}

// Tv mistyped or emptied and left, then typed again: the rooms end where they
// started, and an empty Tv never reaches them.
TEST_F(BasicsCommitTest, FlowTemperatureTypedBackRestoresTheRooms) {
    // The sequence shows the reference is the last nonzero Tvn committed, not the snapshot. After
    // 4 the rooms go back to start, and after a 0 the value start + 7 still replaces start.
    const float start = p->basics.Tvn;
    Room& room = p->room[12];
    room.Qsup = 900;
    room.Jmax = 2;
    room.group[0].Tv = start;
    room.group[1].Tv = start;
    struct Case {
        float typed;
        float roomTv;
    };
    for (const Case c : {Case{0, start}, Case{start, start}, Case{4, 4}, Case{start, start}, Case{0, start},
                         Case{start + 7, start + 7}, Case{start, start}}) {
        p->basics.Tvn = c.typed;
        CommitBasics(*p, session, Language::German, calc.fn());
        EXPECT_EQ(room.group[0].Tv, c.roomTv) << "Tv typed " << c.typed;
        EXPECT_EQ(room.group[1].Tv, c.roomTv) << "Tv typed " << c.typed;
    }
}

// Content here means a nonzero Qsup (even negative), a positive Qd or a positive Ltl. Rooms are
// visited in ascending number however they were set.
TEST_F(BasicsCommitTest, RecalculatesRoomsWithContentInAscendingOrder) {
    p->room[4999].Ltl = 3;
    p->room[7].Qsup = -5;
    p->room[300].Qd = 20;
    p->room[8].Qd = -20;        // a negative gain alone does not count
    p->room[9].BemR = "remark";  // nor does a remark
    p->room[10].Rbez = "name";   // nor a designation
    p->room[11].Ltl = -1;
    CommitBasics(*p, session, Language::German, calc.fn());
    EXPECT_EQ(calc.rooms, (std::vector<int>{7, 300, 4999}));
}

// Room 3 fails, yet room 4 is still calculated and exactly one failure is reported.
TEST_F(BasicsCommitTest, AFailingRoomDoesNotStopTheOthers) {
    p->room[2].Qsup = 1;
    p->room[3].Qsup = 1;
    p->room[4].Qsup = 1;
    calc.failOn = 3;
    BasicsCommitOutcome out = CommitBasics(*p, session, Language::German, calc.fn());
    EXPECT_EQ(calc.rooms, (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(out.roomFailures.size(), 1u);
    EXPECT_EQ(out.roomFailures[0].R, 3);
    EXPECT_EQ(out.roomFailures[0].message, "Fehler Division durch Null");
}

// The check runs before the commit work. A density of 50 is rejected in the requested language and
// basics.ok is cleared.
TEST_F(BasicsCommitTest, TheCheckRunsFirst) {
    p->basics.rho = 50;
    BasicsCommitOutcome out = CommitBasics(*p, session, Language::French, calc.fn());
    EXPECT_EQ(out.check.message.text, " Masse volumique inadmissible");
    EXPECT_EQ(p->basics.ok, kFalse);
}

// 2 + 0.5 + 0.25 + 10 + 0.125 = 12.875, exact in float. kvs3 = 1000 is left out of the sum.
TEST(BasicsFingerprint, SumsInSinglePrecision) {
    auto p = std::make_unique<Project>();
    p->basics.h = 2;
    p->basics.Tvn = 0.5f;
    p->valve.kvs = 0.25f;
    p->zone[3].R1 = 10;
    p->zone[150].Ru_al = 0.125f;
    p->basics.kvs3 = 1000;
    EXPECT_EQ(BasicsFingerprint(*p), 12.875f);
}

// Without a Tvn, activation skips the check and leaves ok untouched. With Tvn 40 the check runs
// and fails, and the snapshot holds Tvn 40 and fingerprint 3 + 40 = 43.
TEST(BasicsActivation, CheckOnlyWithANominalFlowTemperature) {
    auto p = std::make_unique<Project>();
    BasicsSession s;
    p->basics.ok = kTrue;
    p->basics.Su = 3;
    EXPECT_FALSE(BasicsBecameActive(*p, s, Language::German));
    EXPECT_EQ(p->basics.ok, kTrue);

    p->basics.Tvn = 40;
    auto checked = BasicsBecameActive(*p, s, Language::German);
    ASSERT_TRUE(checked);
    EXPECT_EQ(p->basics.ok, kFalse);
    EXPECT_EQ(s.startTvn, 40.0f);
    EXPECT_EQ(s.startFingerprint, 43.0f);
}

// An empty project gets the defaults and one zone "..." covering all rooms, and the returned
// current row is 1.
TEST(BasicsOpening, NewProjectGetsOneZoneAndTheEditLineOnIt) {
    auto p = std::make_unique<Project>();
    EXPECT_EQ(OpenBasics(*p), 1);
    EXPECT_EQ(p->zone[1].Zon, "...");
    EXPECT_EQ(p->basics.zoneLast, 1);
    EXPECT_EQ(p->basics.Su, 45.0f);
}

// Imported zones fill the rows in order and the return value is the last row, 3.
TEST(BasicsOpening, ImportedZonesArePrefilledAndTheLastOneIsCurrent) {
    auto p = std::make_unique<Project>();
    p->import.zoneCount = 3;
    p->import.zone[1] = {"K", 1, 9};
    p->import.zone[2] = {"EG", 10, 99};
    p->import.zone[3] = {"OG", 100, 199};
    EXPECT_EQ(OpenBasics(*p), 3);
    EXPECT_EQ(p->zone[1].Zon, "K");  // row 1 defaults find nothing to fill
    EXPECT_EQ(p->zone[1].R2, 9);
    EXPECT_EQ(p->zone[3].R1, 100);
}

// Without a calculator argument the real room calculation runs, and room 15 is assigned zone 2
// because that zone covers rooms 11 to 20.
TEST(BasicsCommitWithRoomCalculation, RoomsAreRecalculatedAgainstTheZones) {
    auto p = SoundProject();
    FillZone(*p, 1, "A", 1, 10);
    FillZone(*p, 2, "B", 11, 20);
    Room& r = p->room[15];
    r.Qsup = 1;  // calculated before
    r.Qhl = 800;
    r.Ti = 20;
    r.Jmax = 1;
    BasicsSession s;
    BasicsBecameActive(*p, s, Language::German);
    CommitBasics(*p, s, Language::German);
    EXPECT_EQ(r.ZoneIdx, 2);
}

}  // namespace
}  // namespace qem
