#include <gtest/gtest.h>

#include <memory>

#include "core/Project.h"

namespace qem {
namespace {

class ProjectTest : public ::testing::Test {
protected:
    std::unique_ptr<Project> p = std::make_unique<Project>();
};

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

TEST_F(ProjectTest, CopVarSurvivesADamagedZoneNumber) {
    p->room[2].Dis = "UV9";
    p->room[9].ZoneIdx = 9999;  // as a damaged file may leave it
    CopVar(*p, 9, 2);
    EXPECT_EQ(p->room[9].Dis, "UV9");
}

TEST(ProjectName, BetweenLastSeparatorAndLastDot) {
    EXPECT_EQ(ProjectNameFromPath("C:\\Daten\\Haus Meier.dq"), "Haus Meier");
    EXPECT_EQ(ProjectNameFromPath("/data/Haus.dq"), "Haus");
    EXPECT_EQ(ProjectNameFromPath("D:Haus.v2.DK"), "Haus.v2");
    EXPECT_EQ(ProjectNameFromPath("C:\\a.b\\ohne"), "");
    EXPECT_EQ(ProjectNameFromPath("C:\\.dq"), "");
    EXPECT_EQ(ProjectNameFromPath(""), "");
}

TEST(ProjectSize, FiveThousandRoomsStaySmall) {
    EXPECT_LT(sizeof(Room) * (kMaxRoom + 1), 20u * 1024 * 1024);
}

}  // namespace
}  // namespace qem
