// Counts in a project file that lie outside their table: a count below the
// first index means no records, and a count beyond the table reads the records
// that fit before the error.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FilesFixtures.h"
#include "files/ProjectFile.h"

namespace qem {
namespace {

using testing::LineBuilder;

// Everything up to and including the zone count line, written from the layout.
void Head(LineBuilder& f, int zoneLast) {
    // The catalogue goes straight to its 9999 terminator with no type rows, and all 20 valve steps
    // are empty rows. Then come 36 empty object lines and the basics rows.
    f << "QEM-54" << "0" << "" << "HK-KATALOG" << "K" << "";
    f << "\"HK\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"";
    f << "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"";
    f << "9999" << "" << "VE-VENTIL" << "V" << "" << "0,0";
    f << "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"";
    f.Repeat("0,\"\"", 20);
    f << "" << "OBJEKT/GRUNDLAGEN";
    f.Repeat("", 36);
    f.Repeat("0,0,0,0,0,0,0,0", 3);
    // The second and third values are Fa0 and Fa300, both 1. The writing test at the end sets the
    // same two fields so that its output matches these bytes.
    f << "0,1,1,0,0,0,0,0";
    f.Repeat("0,0,0,0,0,0,0,0", 3);
    // The reader expects zoneLast + 1 zone records after this line, four lines each as Zone writes
    // them. With -1 it expects none.
    f << std::to_string(zoneLast);
}

void Zone(LineBuilder& f, int z) {
    // Zone z has a name line, then three rows; the first value of the first row is R1, here z
    // itself.
    f << "Z" + std::to_string(z) << std::to_string(z) + ",0,0,0,\"\",0,0,0" << "0,0,0,0,0,0,0,0"
      << "0,0,0,0,0,0,0,0";
}

void Results(LineBuilder& f) {
    // Four 9999 lines close four empty result tables before the room section heading.
    f << "" << "RESULTATE" << "#FALSE#,#FALSE#" << "0,0,0,0,0,0,0,0";
    f.Repeat("9999", 4);
    f << "" << "R\xC4UME";
}

// Room R with Jmax `jmax` and `groups` group records (group j has Ci = j + 1).
void Room(LineBuilder& f, int R, int jmax, int groups) {
    // The last value of the second number row is Jmax, which tells the reader how many group
    // records follow.
    f << std::to_string(R) << "Raum " + std::to_string(R) << "#FALSE#" << "20,0,0,0,0,0,0,0";
    f << "0,0,0,0,0,0,0," + std::to_string(jmax) << "0,0,0,0,0,0,0,0";
    for (int j = 0; j < groups; ++j) {
        // Each group record is seven lines, and Ci is the first value of its first row.
        f << std::to_string(j + 1) + ",35,28,0,0,0,0,0" << "0,0,0,0,0,0,0,0" << "0,0,0,0,0,0,0,0";
        f << "0,0,0,0" << "0,0,0,0" << "0,0,0,0" << "0,0,0,\"\"";
    }
    // The room ends with four lines: remark, distributor and two empty lines.
    f << "" << "" << "" << "";
}

// Parses into a freshly cleared project. Success is an empty error string, and the project keeps
// whatever was read before any error.
struct Read {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    UserSettings s;
    std::string error;
    explicit Read(const std::string& bytes) {
        ClearProject(*p);
        error = ParseProjectBytes(*p, s, bytes);
    }
};

// A negative count reads zero records, and parsing carries on to the next room, so room 4 and its
// one group are still read.
TEST(ProjectCounts, NegativeJmaxAndZoneLastMeanNoRecords) {
    LineBuilder f;
    Head(f, -1);  // no zone rows follow
    Results(f);
    Room(f, 2, -1, 0);
    Room(f, 4, 1, 1);
    Read r(f.str());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.p->basics.zoneLast, -1);
    EXPECT_EQ(r.p->room[2].Jmax, -1);
    EXPECT_EQ(r.p->room[2].Rbez, "Raum 2");
    EXPECT_EQ(r.p->room[4].Rbez, "Raum 4");
    EXPECT_EQ(r.p->room[4].group[0].Ci, 1);
}

// The group table holds four records, so groups 0 to 3 are stored with Ci 1 to 4 before the fifth
// raises the error. Jmax keeps the count as written, 5.
TEST(ProjectCounts, AFifthGroupIsAnErrorAfterTheFourThatFit) {
    LineBuilder f;
    Head(f, 0);
    Zone(f, 0);
    Results(f);
    Room(f, 2, 5, 5);
    Read r(f.str());
    EXPECT_EQ(r.error, "Index außerhalb des gültigen Bereichs");
    EXPECT_EQ(r.p->room[2].Jmax, 5);
    EXPECT_EQ(r.p->room[2].group[3].Ci, 4);
}

// A zoneLast of 151 announces 152 rows, but the table ends at 150. Zone 150 is stored before row
// 151 fails.
TEST(ProjectCounts, ZoneRowsBeyondTheTableAreAnErrorAfterTheLastRow) {
    LineBuilder f;
    Head(f, 151);
    for (int z = 0; z <= 151; ++z) Zone(f, z);
    Results(f);
    Read r(f.str());
    EXPECT_EQ(r.error, "Index außerhalb des gültigen Bereichs");
    EXPECT_EQ(r.p->zone[150].Zon, "Z150");
    EXPECT_EQ(r.p->zone[150].R1, 150);
}

// A negative zoneLast and Jmax write no zone or group records. The output must match Head, Results
// and Room byte for byte, with language 0 on line two.
TEST(ProjectCounts, NegativeCountsAreWrittenWithoutRecords) {
    auto p = std::make_unique<Project>();
    ClearProject(*p);
    p->catalogA.fabrikat = "K";
    p->valve.fabrikat = "V";
    p->basics.zoneLast = -1;
    p->basics.Fa0 = 1, p->basics.Fa300 = 1;
    p->room[2].Rbez = "Raum 2";
    p->room[2].Ti = 20;
    p->room[2].Jmax = -1;
    LineBuilder f;
    Head(f, -1);
    Results(f);
    Room(f, 2, -1, 0);
    EXPECT_EQ(ProjectFileBytes(*p, 0), f.str());
}

}  // namespace
}  // namespace qem
