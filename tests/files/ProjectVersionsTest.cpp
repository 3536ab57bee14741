/*
 * Reads project files in the layouts of older format versions and checks what the reader converts.
 * OldProjectFile writes one file per version, adding or leaving out lines at the version
 * thresholds in its branches. Each Expected row gives the values the reader must produce for that
 * version. The parameterised test parses each file into a cleared project, checks the reported
 * version, then compares fields that move, appear or get defaults across versions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FilesFixtures.h"
#include "files/ProjectFile.h"

namespace qem {
namespace {

using testing::LineBuilder;

// A project file as a program of format version v wrote it.
std::string OldProjectFile(int v) {
    LineBuilder f;
    // The header carries the version being imitated, which the reader reports through its version
    // argument.
    f << "QEM-" + std::to_string(v) << "0" << "" << "HK-KATALOG" << "Kat" << "";
    f << "\"HK\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"";
    f << "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"";
    f << "3,\"T 22\",1234.5,1.3,5,0.5,0.25,0.1,0.05,60,10,20,\"ok\"" << "9999";
    f << "" << "VE-VENTIL" << "V1" << "" << "0.9,0" << "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"";
    // Before version 44 the valve has 16 steps, so step 16 (the seventeenth) stays at 0 for 40 and
    // 42 and reads 0.1 from 45 on.
    f.Repeat("0.1,\"1\"", v < 44 ? 16 : 20);
    f << "" << "OBJEKT/GRUNDLAGEN";
    // Version 40 writes 13 object lines, 41 and 42 write 18, later versions 36; the reader moves
    // the older lines into their new places.
    const int objectLines = v == 40 ? 13 : v <= 42 ? 18 : 36;
    for (int i = 0; i < objectLines; ++i) f << "L" + std::to_string(i);
    f << "450,0,0,2.5,0,0,0,2" << "35,28,16,20,0.35,0.007,45,1.2" << "1000,4180,0.0008,0,0,0.9,3,20000";
    // Zones exist only after version 45. For 40 to 45 the expected values are zoneLast 1, a zone 1
    // named "...", R2 999, ok 0 and Fa0, Fa300 0.
    if (v > 45) {
        f << "0,0,0.9,0.5,0,0,0,0";
        f.Repeat("0,0,0,0,0,0,0,0", 3);
        f << "1" << "" << "0,0,0,0,\"\",0,0,0" << "0,0,0,0,0,0,0,1500" << "0,0,0,0,0,0,0,0";
        f << "EG" << "1,99,0,0,\"V1\",0,0,0" << "100,0.1,1.5,0.5,0.25,0,0,1500" << "0,0,0,0,0,0,0,0";
    }
    // Both result flags are written true, yet results.valid and the rooms' calcOk read back 0 for
    // every version before 54.
    f << "" << "RESULTATE" << "#TRUE#,#TRUE#" << "20.5,120,15.5,200,12345.67,1,1,2" << "9999";
    // From 52 on a distributor row has eight values including dpo; earlier rows have five and dpo
    // reads 0. The last room is 2 in both forms.
    if (v > 51)
        f << "1,2,200,12345.67,1,2,0,0";
    else
        f << "1,2,200,1,2";
    // From 48 on a distributor name and an empty line follow the row. Rooms then also carry a
    // distributor line, so room 1's Dis reads "V1" instead of the expected "1" of older versions.
    if (v > 47) f << "V1" << "";
    f << "9999" << "9999" << "9999" << "" << "R\xC4UME";

    f << "1" << "Wohnen" << "#TRUE#" << "20,1500,0.1,100,50,1,0,0" << "800,0,0,1.5,10,1,0,1"
      << "30,20.5,150,1500,1510,0,0,0";
    f << "2,35,28,5,60,100,12345.67,26";
    // The two extra group rows that carry Liz appear from 53 on; earlier versions read Liz 0.
    if (v > 52) f << "50,10,0,0,0,0,0,0" << "0,0,0,0,0,0,0,0";
    f << "3,1,100,1.5" << "0,0,0,0" << "4,5,1,0.5" << "1.55,0,0.05,\"1\"" << "Notiz";
    if (v > 47) f << "V1" << "";
    f << "";

    // Room 2 has Jmax 0 (the last value of its second row), so no group records follow its rows.
    f << "2" << "Bad" << "#TRUE#" << "20,800,0.1,100,50,1,0,0" << "0,0,0,1.5,10,0,0,0" << "0,0,0,0,0,0,0,0";
    f << "";
    if (v > 47) f << "X2" << "";
    f << "";
    return f.str();
}

// One row per version: the object lines at the places the conversion moves them to, then the
// values read or defaulted for valve, zones, basics, distributor, rooms and groups.
struct Expected {
    int v;
    std::string line2, line6, line12, line28, line29;
    float step16;
    int16_t zoneLast;
    std::string zone1;
    int16_t zone1R2;
    Flag ok;
    float Fa0, Fa300, dpo;
    std::string dis1, dis2;
    int16_t Liz;
    float a, b;
    Flag calcOk;
};

class OlderVersion : public ::testing::TestWithParam<Expected> {};

// Each row must parse without error from a cleared project.
TEST_P(OlderVersion, IsReadAndConverted) {
    const Expected& e = GetParam();
    auto p = std::make_unique<Project>();
    ClearProject(*p);
    UserSettings s;
    int v = 0;
    ASSERT_EQ(ParseProjectBytes(*p, s, OldProjectFile(e.v), &v), "");
    EXPECT_EQ(v, e.v);
    EXPECT_EQ(p->object.line[2], e.line2);
    EXPECT_EQ(p->object.line[6], e.line6);
    EXPECT_EQ(p->object.line[12], e.line12);
    EXPECT_EQ(p->object.line[28], e.line28);
    EXPECT_EQ(p->object.line[29], e.line29);
    EXPECT_EQ(p->valve.step[16].upTo, e.step16);
    EXPECT_EQ(p->basics.zoneLast, e.zoneLast);
    EXPECT_EQ(p->zone[1].Zon, e.zone1);
    EXPECT_EQ(p->zone[1].R1, 1);
    EXPECT_EQ(p->zone[1].R2, e.zone1R2);
    EXPECT_EQ(p->basics.ok, e.ok);
    EXPECT_EQ(p->basics.Fa0, e.Fa0);
    EXPECT_EQ(p->basics.Fa300, e.Fa300);
    EXPECT_EQ(p->results.distributor[1].dpo, e.dpo);
    EXPECT_EQ(p->results.distributor[1].lastRoom, 2);
    EXPECT_EQ(p->room[1].Dis, e.dis1);
    EXPECT_EQ(p->room[2].Dis, e.dis2);
    EXPECT_EQ(p->room[1].group[0].Liz, e.Liz);
    EXPECT_EQ(p->room[1].group[0].a, e.a);
    EXPECT_EQ(p->room[1].group[0].b, e.b);
    EXPECT_EQ(p->room[1].group[0].slot[0].Ra, 3);
    EXPECT_EQ(p->room[1].group[0].kv1, 0.05f);
    EXPECT_EQ(p->room[1].BemR, "Notiz");
    EXPECT_EQ(p->room[2].Rbez, "Bad");
    EXPECT_EQ(p->room[1].calcOk, e.calcOk);
    EXPECT_EQ(p->room[2].calcOk, e.calcOk);
    EXPECT_EQ(p->results.valid, e.calcOk);
}

// Object lines of version 40 move 13->29, 12->28, ..., 4->12, 3->8, 2->6 in this
// order, so line 12 ends with the old line 4 and line 29 with the empty line 13.
// The area of a group before 43 is (4*5 + 1*0.5) = 20.5 m2 in a, with b = 1.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, OlderVersion,
    ::testing::Values(
        Expected{40, "", "L2", "L4", "L12", "", 0, 1, "...", 999, 0, 0, 0, 0, "1", "", 0, 20.5f, 1, 0},
        Expected{42, "", "L2", "L4", "L12", "L13", 0, 1, "...", 999, 0, 0, 0, 0, "1", "", 0, 20.5f, 1, 0},
        Expected{43, "L2", "L6", "L12", "L28", "L29", 0, 1, "...", 999, 0, 0, 0, 0, "1", "", 0, 4, 5, 0},
        Expected{45, "L2", "L6", "L12", "L28", "L29", 0.1f, 1, "...", 999, 0, 0, 0, 0, "1", "", 0, 4, 5, 0},
        Expected{47, "L2", "L6", "L12", "L28", "L29", 0.1f, 1, "EG", 99, kTrue, 1, 1, 0, "1", "", 0, 4, 5, 0},
        Expected{51, "L2", "L6", "L12", "L28", "L29", 0.1f, 1, "EG", 99, kTrue, 1, 1, 0, "V1", "X2", 0, 4, 5, 0},
        Expected{53, "L2", "L6", "L12", "L28", "L29", 0.1f, 1, "EG", 99, kTrue, 1, 1, 12345.67f, "V1", "X2", 50, 4,
                 5, 0},
        Expected{54, "L2", "L6", "L12", "L28", "L29", 0.1f, 1, "EG", 99, kTrue, 1, 1, 12345.67f, "V1", "X2", 50, 4,
                 5, kTrue}),
    [](const ::testing::TestParamInfo<Expected>& info) { return "v" + std::to_string(info.param.v); });

}  // namespace
}  // namespace qem
