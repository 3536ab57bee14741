/*
 * Checks the Project model. It covers which rooms count as present or stored, when a catalogue
 * type is in use, and what ClearProject and ClearImportData empty or keep. It also covers how
 * CopVar copies one room onto another, taking the zone, distributor and a heat load chosen by
 * comparing imported loads. Further checks cover project names taken from paths and a size bound
 * on the room array. Each test fills fields of a fresh Project, calls one function and then checks
 * fields one by one, including those that must stay unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Project.h"

namespace qem {
namespace {

// The project is held on the heap because its room array may reach the 20 MiB that the last test
// allows.
class ProjectTest : public ::testing::Test {
protected:
    std::unique_ptr<Project> p = std::make_unique<Project>();
};

// roomPresent and roomStored look at different fields, and Qd counts for presence when nonzero but
// for storage only when positive. An untouched room is neither present nor stored.
TEST_F(ProjectTest, PresentAndStoredDiffer) {
    p->room[1].Rbez = "Bad";       // stored, not present
    p->room[2].BemR = "Notiz";     // present, not stored
    p->room[3].Qd = -5;            // present (Qd != 0), not stored (Qd not > 0)
    p->room[4].Ltl = 2;            // both
    EXPECT_FALSE(p->roomPresent(1));
    EXPECT_TRUE(p->roomStored(1));
    EXPECT_TRUE(p->roomPresent(2));
    EXPECT_FALSE(p->roomStored(2));
    EXPECT_TRUE(p->roomPresent(3));
    EXPECT_FALSE(p->roomStored(3));
    EXPECT_TRUE(p->roomPresent(4));
    EXPECT_TRUE(p->roomStored(4));
    EXPECT_FALSE(p->roomPresent(5));
    EXPECT_FALSE(p->roomStored(5));
}

// A type is in use with a nonzero Qs or a remark of four characters or more. The remark is counted
// in characters, not bytes, so "äöü" with six bytes is not enough. Indices 0 and 601 are never in
// use.
TEST_F(ProjectTest, TypeInUseNeedsOutputOrALongRemark) {
    p->catalogA.type[1].Qs = 10;
    p->catalogA.type[2].Bem = "abc";
    p->catalogA.type[3].Bem = "abcd";
    p->catalogA.type[4].Bem = "äöü";  // three characters, six bytes
    EXPECT_TRUE(p->catalogA.typeInUse(1));
    EXPECT_FALSE(p->catalogA.typeInUse(2));
    EXPECT_TRUE(p->catalogA.typeInUse(3));
    EXPECT_FALSE(p->catalogA.typeInUse(4));
    EXPECT_FALSE(p->catalogA.typeInUse(0));
    EXPECT_FALSE(p->catalogA.typeInUse(601));
}

// Everything in room 7 is reset except the imported part. Its imported loads become the new Qhl
// (1234) and Qar (111) because they differ from room 0's. Catalogue names go back to "0", while
// columns not in the cleared list, such as n, stay. The changed flag, path and name are emptied as
// well.
TEST_F(ProjectTest, ClearingKeepsAnImportedHeatLoad) {
    Room& r = p->room[7];
    r.Rbez = "Wohnen";
    r.Qhl = 1500;
    r.Qar = 200;
    r.Wiz = 150;
    r.group[0].Ci = 2;
    r.group[1].slot[1].Ra = 4;
    r.QhlImp = 1234;
    r.QarImp = 111;
    r.RbezImp = "WOHNEN";
    Room& s = p->room[8];
    s.Qhl = 900;
    s.QhlImp = 0.5f;  // differs from room 0 by less than 0.6 W: nothing kept
    p->basics.Tvn = 40;
    p->basics.zoneLast = 2;
    p->zone[1].R1 = 1;
    p->zone[1].R2 = 100;
    p->catalogA.type[5].Qs = 100;
    p->catalogA.type[5].Typ = "P22";
    p->catalogA.type[5].n = 1.3f;
    p->results.tally[5][0].count = 3;
    p->changed = kTrue;
    p->filePath = "/x/Haus.dq";
    p->name = "Haus";
    r.ZoneIdx = 1;

    ClearProject(*p);

    EXPECT_EQ(r.Qhl, 1234);
    EXPECT_EQ(r.Qar, 111);
    EXPECT_EQ(r.calcOk, 0);
    EXPECT_EQ(r.Rbez, "");
    EXPECT_EQ(r.Wiz, 0);
    EXPECT_EQ(r.group[0].Ci, 0);
    EXPECT_EQ(r.group[1].slot[1].Ra, 0);
    EXPECT_EQ(r.ZoneIdx, 0);
    EXPECT_EQ(r.RbezImp, "WOHNEN");  // import data stay
    EXPECT_EQ(s.Qhl, 0);
    EXPECT_EQ(p->basics.Tvn, 0);
    EXPECT_EQ(p->zone[1].R2, 0);
    EXPECT_EQ(p->catalogA.type[5].Typ, "0");
    EXPECT_EQ(p->catalogA.type[5].Qs, 0);
    EXPECT_FLOAT_EQ(p->catalogA.type[5].n, 1.3f);  // other columns keep their values
    EXPECT_EQ(p->results.tally[5][0].count, 0);
    EXPECT_EQ(p->changed, 0);
    EXPECT_EQ(p->filePath, "");
    EXPECT_EQ(p->name, "");
}

// Only the imported part of rooms and the import block are emptied. A Qhl already in the room
// stays, even though it differs from the imported 480.
TEST_F(ProjectTest, ClearImportDataEmptiesOnlyImportedFields) {
    Room& r = p->room[3];
    r.Qhl = 500;
    r.QhlImp = 480;
    r.RbezImp = "BAD";
    r.nElem = 2;
    r.elements[2].len = 3;
    r.dimsImp[6] = 1;
    p->import.zoneCount = 1;
    p->import.zone[1].Zon = "EG";
    p->import.construction[150].U = 0.3f;
    ClearImportData(*p);
    EXPECT_EQ(r.Qhl, 500);
    EXPECT_EQ(r.QhlImp, 0);
    EXPECT_EQ(r.RbezImp, "");
    EXPECT_EQ(r.nElem, 0);
    EXPECT_EQ(r.elements[2].len, 0);
    EXPECT_EQ(r.dimsImp[6], 0);
    EXPECT_EQ(p->import.zoneCount, 0);
    EXPECT_EQ(p->import.zone[1].Zon, "");
    EXPECT_EQ(p->import.construction[150].U, 0);
}

TEST_F(ProjectTest, CopVarTakesZoneDesignationAndDistributorOfTheTarget) {
    p->basics.zoneLast = 2;
    p->zone[1] = Zone{"EG", 1, 10, "UV1"};
    p->zone[2] = Zone{"OG", 5, 20, "UV2"};  // overlaps: the first containing row wins for copies
    Room& src = p->room[2];
    src.Rbez = "Zimmer";
    src.Dis = "alt";
    src.Qhl = 800;
    src.Jmax = 2;
    src.group[1].slot[0].L = 1.5f;
    src.calcOk = kTrue;
    Room& dst = p->room[7];
    dst.RbezImp = "KIND";
    dst.QhlImp = 700;
    dst.QarImp = 0;
    p->results.valid = kTrue;

    // Copying a room also marks the building results as no longer valid.
    CopVar(*p, 7, 2);
    EXPECT_EQ(dst.ZoneIdx, 1);
    EXPECT_EQ(dst.Rbez, "KIND");
    EXPECT_EQ(dst.Dis, "UV1");
    EXPECT_EQ(dst.Qhl, 700);  // imported loads differ by 700 W: the target's own
    EXPECT_EQ(dst.calcOk, 0);
    EXPECT_EQ(dst.Jmax, 2);
    EXPECT_FLOAT_EQ(dst.group[1].slot[0].L, 1.5f);
    EXPECT_EQ(p->results.valid, 0);

    // Deleting (source 0) keeps the zone and takes the template's empty values.
    CopVar(*p, 7, 0);
    EXPECT_EQ(dst.Rbez, "");
    EXPECT_EQ(dst.Dis, "");
    EXPECT_EQ(dst.Qhl, 700);
    EXPECT_EQ(dst.Jmax, 0);
    EXPECT_EQ(dst.RbezImp, "KIND");
}

// The imported loads are 0.3 W apart, close enough that the source's Qhl, Qar and calculation flag
// are all copied.
TEST_F(ProjectTest, CopVarWithEqualImportedLoadsCopiesTheLoad) {
    p->room[2].Qhl = 800;
    p->room[2].Qar = 50;
    p->room[2].calcOk = kTrue;
    p->room[2].QhlImp = 600.3f;
    p->room[9].QhlImp = 600;
    p->room[9].ZoneIdx = 4;  // no zone row contains 9: ZoneIdx stays
    CopVar(*p, 9, 2);
    EXPECT_EQ(p->room[9].Qhl, 800);
    EXPECT_EQ(p->room[9].Qar, 50);
    EXPECT_EQ(p->room[9].calcOk, kTrue);
    EXPECT_EQ(p->room[9].ZoneIdx, 4);
}

// The table gives the rule. Imported loads at most 0.5 W apart copy the source's Qhl and Qar, and
// the flag too when the target has an imported load; at 0.625 W they count as different. When they
// differ, Qhl is the target's imported load, or the source's Qhl when that is 0. Qar is the
// target's QarImp, or the source's when that is 0, and the flag is cleared.
TEST_F(ProjectTest, CopVarHeatLoadFollowsTheImportedLoads) {
    struct Case {
        float targetImp, sourceImp, targetQarImp;
        float qhl, qar;
        Flag calcOk;
    };
    // Source room 2: Qhl 800, Qar 50, calcOk -1.
    const Case cases[] = {
        {0, 0, 0, 800, 50, kFalse},          // equal, but the target has no imported load
        {0, 0, 30, 800, 50, kFalse},         // equal: QarImp plays no part
        {100.5f, 100, 0, 800, 50, kTrue},    // 0.5 W apart: the source's load and flag
        {100, 100.5f, 20, 800, 50, kTrue},
        {100.625f, 100, 0, 100.625f, 50, kFalse},  // 0.625 W apart: the target's own load
        {100.625f, 100, 20, 100.625f, 20, kFalse}, // and its own QarImp when set
        {0, 100, 20, 800, 20, kFalse},       // differ, no own load: the source's Qhl
        {1234, 0, 0, 1234, 50, kFalse},
    };
    // Both rooms are rebuilt from Room{} for each case, so no value from an earlier row carries
    // over.
    for (const auto& c : cases) {
        Room& src = p->room[2];
        src = Room{};
        src.Qhl = 800;
        src.Qar = 50;
        src.calcOk = kTrue;
        src.QhlImp = c.sourceImp;
        Room& dst = p->room[5];
        dst = Room{};
        dst.Qhl = 1;
        dst.Qar = 2;
        dst.calcOk = kTrue;
        dst.QhlImp = c.targetImp;
        dst.QarImp = c.targetQarImp;
        CopVar(*p, 5, 2);
        EXPECT_EQ(dst.Qhl, c.qhl) << c.targetImp << " " << c.sourceImp;
        EXPECT_EQ(dst.Qar, c.qar) << c.targetImp << " " << c.sourceImp;
        EXPECT_EQ(dst.calcOk, c.calcOk) << c.targetImp << " " << c.sourceImp;
        EXPECT_EQ(dst.QhlImp, c.targetImp);  // imported values are never touched
        EXPECT_EQ(dst.QarImp, c.targetQarImp);
    }
}

// Source and target are given distinct values in every field, so any field copied or left alone
// against the list shows up.
TEST_F(ProjectTest, CopVarCopiesTheListedFieldsOnly) {
    Room& s = p->room[3];
    s.Rbez = "Flur";
    s.BemR = "Fliesen";
    s.Dis = "V1";
    s.Ti = 20;
    s.Ru = 1.25f;
    s.Tu = 10;
    s.RB = 0.1f;
    s.Wiz = 150;
    s.Wrz = 100;
    s.Qd = 12;
    s.Ltl = 3.5f;
    s.Qnet = 700;
    s.Qu = 80;
    s.kvs3 = 1.5f;
    s.Jmax = 3;
    s.QraShare = 25;
    s.AFtot = 14;
    s.Qsup = 710;
    s.Qtl = 9;
    s.DisNo = 3;
    s.group[3].Ci = 2;
    s.group[3].Tv = 40;
    s.group[3].Tr = 30;
    s.group[3].TFiz = 27;
    s.group[3].kv1 = 0.4f;
    s.group[3].brz = 0.75f;
    s.group[3].slot[1] = RadiatorSlot{7, 2, 90, 1.5f, 1.6f};
    s.Ar = 20;
    s.TiImp = 22;
    Room& t = p->room[4];
    t.DisNo = 9;
    t.Ar = 33;
    t.TiImp = 18;
    t.calcOkImp = kTrue;
    t.nElem = 1;
    t.elements[1].len = 4;

    CopVar(*p, 4, 3);
    EXPECT_EQ(t.Rbez, "Flur");
    EXPECT_EQ(t.BemR, "Fliesen");
    EXPECT_EQ(t.Dis, "V1");  // no zone with a distributor: the source's
    EXPECT_EQ(t.Ti, 20);
    EXPECT_FLOAT_EQ(t.Ru, 1.25f);
    EXPECT_EQ(t.Tu, 10);
    EXPECT_FLOAT_EQ(t.RB, 0.1f);
    EXPECT_EQ(t.Wiz, 150);
    EXPECT_EQ(t.Wrz, 100);
    EXPECT_EQ(t.Qd, 12);
    EXPECT_EQ(t.Ltl, 3.5f);
    EXPECT_EQ(t.Qnet, 700);
    EXPECT_EQ(t.Qu, 80);
    EXPECT_EQ(t.kvs3, 1.5f);
    EXPECT_EQ(t.Jmax, 3);
    EXPECT_EQ(t.QraShare, 25);
    EXPECT_EQ(t.AFtot, 14);
    EXPECT_EQ(t.Qsup, 710);
    EXPECT_EQ(t.Qtl, 9);
    EXPECT_EQ(t.group[3].Ci, 2);
    EXPECT_EQ(t.group[3].Tv, 40);
    EXPECT_EQ(t.group[3].Tr, 30);
    EXPECT_EQ(t.group[3].TFiz, 27);
    EXPECT_FLOAT_EQ(t.group[3].kv1, 0.4f);
    EXPECT_EQ(t.group[3].brz, 0.75f);
    EXPECT_EQ(t.group[3].slot[1].Ra, 7);
    EXPECT_EQ(t.group[3].slot[1].x, 2);
    EXPECT_EQ(t.group[3].slot[1].fv, 90);
    EXPECT_EQ(t.group[3].slot[1].L, 1.5f);
    EXPECT_EQ(t.group[3].slot[1].Leff, 1.6f);
    // Not in the copied list: the distributor number and the imported part.
    EXPECT_EQ(t.DisNo, 9);
    EXPECT_EQ(t.Ar, 33);
    EXPECT_EQ(t.TiImp, 18);
    EXPECT_EQ(t.calcOkImp, kTrue);
    EXPECT_EQ(t.elements[1].len, 4);
}

// Zone rows 1 to zoneLast are searched for one whose range holds the target number. If none does,
// ZoneIdx keeps its value. The zone's distributor replaces Dis only when it is not empty; room 5,
// for example, falls in row 1, whose distributor is empty, so the source's "alt" stays.
TEST_F(ProjectTest, CopVarZoneAndDistributor) {
    p->basics.zoneLast = 2;
    p->zone[1] = Zone{"EG", 1, 10, ""};      // no distributor
    p->zone[2] = Zone{"OG", 11, 20, "UV2"};
    p->zone[3] = Zone{"DG", 21, 30, "UV3"};  // beyond zoneLast: not looked at
    p->room[40].Dis = "alt";

    CopVar(*p, 5, 40);
    EXPECT_EQ(p->room[5].ZoneIdx, 1);
    EXPECT_EQ(p->room[5].Dis, "alt");  // zone 1 has no distributor

    CopVar(*p, 15, 40);
    EXPECT_EQ(p->room[15].ZoneIdx, 2);
    EXPECT_EQ(p->room[15].Dis, "UV2");

    p->room[25].ZoneIdx = 2;
    CopVar(*p, 25, 40);
    EXPECT_EQ(p->room[25].ZoneIdx, 2);  // row 3 is not in use: the old zone stays
    EXPECT_EQ(p->room[25].Dis, "UV2");  // and its distributor is taken

    CopVar(*p, 15, 0);  // deleting: the template's empty distributor
    EXPECT_EQ(p->room[15].ZoneIdx, 2);
    EXPECT_EQ(p->room[15].Dis, "");

    p->room[16].RbezImp = "KIND";
    p->room[0].Rbez = "";
    CopVar(*p, 16, 0);  // deleting never takes the imported designation
    EXPECT_EQ(p->room[16].Rbez, "");
}

// Far indices (type 600, step 19, zone 150, room and distributor 5000) show that clearing reaches
// deep into each array. Fields outside the cleared list are checked too, so that extending the
// list shows up here.
TEST_F(ProjectTest, ClearProjectClearsTheListedFieldsOnly) {
    p->catalogA.fabrikat = "Hersteller";
    p->catalogA.type[600].Typ = "T33";
    p->catalogA.type[600].Bem = "lange Bemerkung";
    p->catalogA.type[600].Le = 0.1f;
    p->valve.fabrikat = "V";
    p->valve.kvs = 1.2f;
    p->valve.byMassFlow = 1;
    p->valve.step[19] = ValveStep{300, "N"};
    p->object.line[35] = "01.02.2026";
    p->object.line[0] = "Bauherr";
    p->basics.h = 500;
    p->basics.Faq = 1;
    p->basics.zoneLast = 3;
    p->basics.ok = kTrue;
    p->basics.optAuto = 1;
    p->zone[0].Qhl_z = 5000;
    p->zone[150].Dis = "UV";
    BuildingResults& br = p->results;
    br.nRooms = 5;
    br.valid = kTrue;
    br.dpoMax = 9000;
    br.nRadiators = 4;
    br.nDistributors = 2;
    br.nCircuits = 12;
    br.AFsum = 80;
    br.tally[7][0] = TallyEntry{1.5f, 2};
    br.tally[7][1] = TallyEntry{1.0f, 1};
    br.distributor[5000].circuits = 3;
    br.distributor[5000].mdot = 250;
    br.sizes[25] = 1;
    br.insulClass[9] = InsulationClass{1.25f, 40, 3, 8};
    p->room[5000].BemR = "x";
    p->room[5000].ZoneIdx = 3;
    p->room[5000].calcOk = kTrue;

    ClearProject(*p);

    EXPECT_EQ(p->catalogA.fabrikat, "");
    EXPECT_EQ(p->catalogA.type[600].Typ, "0");
    EXPECT_EQ(p->catalogA.type[600].Bem, "");
    EXPECT_FALSE(p->catalogA.typeInUse(600));
    EXPECT_FLOAT_EQ(p->catalogA.type[600].Le, 0.1f);
    EXPECT_EQ(p->catalogA.type[1].Typ, "0");
    EXPECT_EQ(p->valve.fabrikat, "");
    EXPECT_EQ(p->valve.kvs, 0);
    EXPECT_EQ(p->valve.byMassFlow, 0);
    EXPECT_EQ(p->valve.step[19].upTo, 0);
    EXPECT_EQ(p->valve.step[19].setting, "");
    EXPECT_EQ(p->object.line[35], "");
    EXPECT_EQ(p->object.line[0], "");
    EXPECT_EQ(p->basics.h, 0);
    EXPECT_EQ(p->basics.Faq, 0);
    EXPECT_EQ(p->basics.zoneLast, 0);
    EXPECT_EQ(p->basics.ok, 0);
    EXPECT_EQ(p->basics.optAuto, 1);  // a choice of the run, not of the project
    EXPECT_EQ(p->zone[0].Qhl_z, 0);
    EXPECT_EQ(p->zone[150].Dis, "");
    EXPECT_EQ(br.nRooms, 0);
    EXPECT_EQ(br.valid, 0);
    EXPECT_EQ(br.dpoMax, 0);
    EXPECT_EQ(br.nRadiators, 0);
    EXPECT_EQ(br.nDistributors, 0);
    EXPECT_EQ(br.tally[7][0].count, 0);  // the type has no tally any more
    EXPECT_EQ(br.distributor[5000].circuits, 0);
    EXPECT_EQ(br.sizes[25], 0);
    EXPECT_EQ(br.insulClass[9].Ru, 0);
    // Not in the list: left as they were until the next recalculation.
    EXPECT_EQ(br.nCircuits, 12);
    EXPECT_EQ(br.AFsum, 80);
    EXPECT_EQ(br.tally[7][1].count, 1);
    EXPECT_EQ(br.distributor[5000].mdot, 250);
    EXPECT_EQ(br.insulClass[9].AF, 40);
    EXPECT_EQ(p->room[5000].BemR, "");
    EXPECT_EQ(p->room[5000].ZoneIdx, 0);
    EXPECT_EQ(p->room[5000].calcOk, 0);
    EXPECT_FALSE(p->roomPresent(5000));
}

// The target's out-of-range ZoneIdx is used for no lookup that fails. With no zone rows in use,
// the source's distributor is copied.
TEST_F(ProjectTest, CopVarSurvivesADamagedZoneNumber) {
    p->room[2].Dis = "UV9";
    p->room[9].ZoneIdx = 9999;  // as a damaged file may leave it
    CopVar(*p, 9, 2);
    EXPECT_EQ(p->room[9].Dis, "UV9");
}

// The name is the text after the last "\", "/" or ":" and before the last dot, whatever the
// extension's case. Without a dot after the last separator the name is empty: "C:\a.b\ohne" has
// its only dot in a folder name.
TEST(ProjectName, BetweenLastSeparatorAndLastDot) {
    EXPECT_EQ(ProjectNameFromPath("C:\\Daten\\Haus Meier.dq"), "Haus Meier");
    EXPECT_EQ(ProjectNameFromPath("/data/Haus.dq"), "Haus");
    EXPECT_EQ(ProjectNameFromPath("D:Haus.v2.DK"), "Haus.v2");
    EXPECT_EQ(ProjectNameFromPath("C:\\a.b\\ohne"), "");
    EXPECT_EQ(ProjectNameFromPath("C:\\.dq"), "");
    EXPECT_EQ(ProjectNameFromPath(""), "");
    EXPECT_EQ(ProjectNameFromPath("C:\\x\\a.dq"), "a");
    EXPECT_EQ(ProjectNameFromPath("C:\\Daten\\Haus"), "");  // no extension
    EXPECT_EQ(ProjectNameFromPath("Haus.DK"), "Haus");
    EXPECT_EQ(ProjectNameFromPath("C:\\x\\H.a.dq"), "H.a");
}

// The array holds rooms 0 to kMaxRoom, with room 0 as the template that deleting copies from.
TEST(ProjectSize, FiveThousandRoomsStaySmall) {
    EXPECT_LT(sizeof(Room) * (kMaxRoom + 1), 20u * 1024 * 1024);
}

}  // namespace
}  // namespace qem
