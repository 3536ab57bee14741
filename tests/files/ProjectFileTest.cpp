/*
 * Checks the project file writer and reader against a layout written out line by line. A small
 * project is filled field by field, compared with its expected bytes, and those bytes are parsed
 * back into a cleared project and written again. A full project with every table filled makes the
 * same round trip through ProjectFileBytes and ParseProjectBytes. Further tests pin down the tally
 * table's layout when all sixteen slots are used, and a room with no groups. Every parse starts
 * from ClearProject, so fields the file does not carry keep their cleared values.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "FilesFixtures.h"
#include "core/Format.h"
#include "core/FileIO.h"
#include "files/ProjectFile.h"

namespace qem {
namespace {

using testing::Crlf;
using testing::LineBuilder;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// A small project with one of everything; its file below is written out by
// hand from the layout.
void FillSmallProject(Project& p) {
    p.catalogA.fabrikat = "Kat Ä";
    // Only types 3 and 7 get rows in the expected file. Type 9 is left out even though its H is
    // set.
    RadiatorType& t3 = p.catalogA.type[3];
    t3 = RadiatorType{"T 22", 1234.5f, 1.3f, 5, 0.5f, 0.25f, 0.1f, 0.05f, 60, 10, 20, "ok"};
    p.catalogA.type[7].Bem = "abcd";  // in use by its remark alone
    p.catalogA.type[9].Bem = "abc";   // not in use
    p.catalogA.type[9].H = 44;

    p.valve.fabrikat = "V1";
    p.valve.kvs = 0.9f;
    // Step 1 is written in exponent form as 1E-05, and the 18 unused steps follow as empty rows.
    p.valve.step[0] = {0.1f, "1"};
    p.valve.step[1] = {1e-5f, "2"};

    p.object.line[0] = "Haus";
    p.object.line[35] = "01.02.2024";

    Basics& b = p.basics;
    b.h = 450;
    b.kvs3 = 2.5f;
    b.Tvn = 35, b.Trn = 28, b.Di = 16, b.De = 20, b.LamR = 0.35f, b.k = 0.007f, b.Su = 45, b.LamU = 1.2f;
    b.rho = 1000, b.c = 4180, b.eta = 0.0008f, b.kvs2 = 3, b.dp = 20000;
    b.dRa = 0, b.Fa0 = 1, b.Fa300 = 0.9f, b.Faq = 0.5f;
    // zoneLast 1 writes zones 0 and 1. Zone 0 has an empty name, so its record starts with an
    // empty line.
    b.zoneLast = 1;
    b.ok = kTrue;
    p.zone[0].Qhl_z = 1500;
    p.zone[1] = Zone{"EG", 1, 99, "V1", 100, 0.1f, 1.5f, 0.5f, 0.25f, 1500};

    BuildingResults& br = p.results;
    br.nRooms = 1;
    br.AFsum = 20.5f, br.LtSum = 120, br.volume = 15.5f, br.mdotSum = 200, br.dpoMax = 12345.67f;
    br.nRadiators = 1, br.nDistributors = 1, br.nCircuits = 2;
    // In the file, a tally is written as the type number on its own line, then one "length,count"
    // row per used slot, then 9999.
    br.tally[3][0] = {1.5f, 1};
    // A distributor row starts with its own index, followed by the name line, an empty line and
    // the 9999 terminator.
    br.distributor[1] = Distributor{2, 200, 12345.67f, 1, 1, "V1"};
    // Sizes are written as "index,count" rows, here "2,1".
    br.sizes[2] = 1;
    // An insulation class row starts with the class index, 0 here.
    br.insulClass[0] = InsulationClass{1.5f, 20.5f, 1, 1};

    Room& r = p.room[1];
    r.Rbez = "Wohnen";
    r.calcOk = kTrue;
    r.Ti = 20, r.Qhl = 1500, r.RB = 0.1f, r.Wiz = 100, r.Wrz = 50, r.ZoneIdx = 1;
    r.Qar = 800, r.Ru = 1.5f, r.Tu = 10, r.DisNo = 1, r.Jmax = 1;
    r.QraShare = 30, r.AFtot = 20.5f, r.Qu = 150, r.Qnet = 1500, r.Qsup = 1510;
    CircuitGroup& g = r.group[0];
    g.Ci = 2, g.Tv = 35, g.Tr = 28, g.Lal = 5, g.Lt = 60, g.mdot = 100, g.dpo = 12345.67f, g.TFiz = 26;
    g.Liz = 50, g.Lrz = 10;
    g.slot[0] = RadiatorSlot{3, 1, 100, 1.5f, 1.55f};
    g.a = 4, g.b = 5, g.arz = 1, g.brz = 0.5f;
    g.kv1 = 0.05f;
    r.BemR = "Notiz";
    r.Dis = "V1";
}

std::string SmallProjectFile() {
    LineBuilder f;
    // The second line carries the language passed to ProjectFileBytes, 1 here. The reader puts it
    // into UserSettings::language.
    f << "QEM-54" << "1" << "" << "HK-KATALOG" << "Kat \xC4" << "";
    f << "\"HK\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"";
    f << "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"";
    f << "3,\"T 22\",1234.5,1.3,5,0.5,0.25,0.1,0.05,60,10,20,\"ok\"";
    f << "7,\"\",0,0,0,0,0,0,0,0,0,0,\"abcd\"";
    f << "9999" << "" << "VE-VENTIL" << "V1" << "" << "0.9,0";
    f << "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"";
    f << "0.1,\"1\"" << "1E-05,\"2\"";
    f.Repeat("0,\"\"", 18);
    f << "" << "OBJEKT/GRUNDLAGEN" << "Haus";
    f.Repeat("", 34);
    f << "01.02.2024";
    f << "450,0,0,2.5,0,0,0,1";
    f << "35,28,16,20,0.35,0.007,45,1.2";
    f << "1000,4180,0.0008,0,0,0.9,3,20000";
    f << "0,1,0.9,0.5,0,0,0,0";
    f.Repeat("0,0,0,0,0,0,0,0", 3);
    f << "1";
    f << "" << "0,0,0,0,\"\",0,0,0" << "0,0,0,0,0,0,0,1500" << "0,0,0,0,0,0,0,0";
    f << "EG" << "1,99,0,0,\"V1\",0,0,0" << "100,0.1,1.5,0.5,0.25,0,0,1500" << "0,0,0,0,0,0,0,0";
    f << "" << "RESULTATE" << "#TRUE#,#FALSE#" << "20.5,120,15.5,200,12345.67,1,1,2";
    f << "3" << "1.5,1" << "9999";
    f << "1,2,200,12345.67,1,1,0,0" << "V1" << "" << "9999";
    f << "2,1" << "9999";
    f << "0,1.5,20.5,1,1,0,0,0" << "9999";
    f << "" << "R\xC4UME";
    f << "1" << "Wohnen" << "#TRUE#";
    // Row three starts with QraShare, AFtot, Qu, Qnet and Qsup as set in FillSmallProject.
    f << "20,1500,0.1,100,50,1,0,0" << "800,0,0,1.5,10,1,0,1" << "30,20.5,150,1500,1510,0,0,0";
    f << "2,35,28,5,60,100,12345.67,26" << "50,10,0,0,0,0,0,0" << "0,0,0,0,0,0,0,0";
    f << "3,1,100,1.5" << "0,0,0,0" << "4,5,1,0.5" << "1.55,0,0.05,\"1\"";
    f << "Notiz" << "V1" << "" << "";
    return f.str();
}

// Language 1 is passed so that line two of the output is "1", as in SmallProjectFile.
TEST(ProjectFile, WritesTheLayoutByteForByte) {
    auto p = std::make_unique<Project>();
    FillSmallProject(*p);
    EXPECT_EQ(ProjectFileBytes(*p, 1), SmallProjectFile());
}

TEST(ProjectFile, ReadsTheLayoutIntoTheRecords) {
    auto p = std::make_unique<Project>();
    ClearProject(*p);
    UserSettings s;
    // Receives the format version taken from the "QEM-54" header line.
    int v = 0;
    ASSERT_EQ(ParseProjectBytes(*p, s, SmallProjectFile(), &v), "");
    EXPECT_EQ(v, 54);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(p->catalogA.fabrikat, "Kat Ä");
    EXPECT_EQ(p->catalogA.type[3].Typ, "T 22");
    EXPECT_EQ(p->catalogA.type[3].Qs, 1234.5f);
    EXPECT_EQ(p->catalogA.type[3].min, 20);
    EXPECT_EQ(p->catalogA.type[9].Typ, "0");  // left by clearing
    EXPECT_EQ(p->valve.step[1].upTo, 1e-5f);
    EXPECT_EQ(p->object.line[35], "01.02.2024");
    EXPECT_EQ(p->basics.eta, 0.0008f);
    EXPECT_EQ(p->basics.ok, kTrue);
    EXPECT_EQ(p->zone[1].Dis, "V1");
    EXPECT_EQ(p->zone[1].qal, 0.25f);
    EXPECT_EQ(p->results.valid, kFalse);
    EXPECT_EQ(p->results.tally[3][0].count, 1);
    EXPECT_EQ(p->results.distributor[1].dpo, 12345.67f);
    EXPECT_EQ(p->results.sizes[2], 1);
    // lastRoom is a float in InsulationClass, so the count 1 is compared as 1.0f.
    EXPECT_EQ(p->results.insulClass[0].lastRoom, 1.0f);
    const Room& r = p->room[1];
    EXPECT_EQ(r.Rbez, "Wohnen");
    EXPECT_EQ(r.calcOk, kTrue);  // same format version: kept
    EXPECT_EQ(r.Jmax, 1);
    EXPECT_EQ(r.group[0].Liz, 50);
    EXPECT_EQ(r.group[0].slot[0].Leff, 1.55f);
    EXPECT_EQ(r.group[0].kv1, 0.05f);
    EXPECT_EQ(r.Dis, "V1");
    // Writing what was read gives the same file again.
    EXPECT_EQ(ProjectFileBytes(*p, s.language), SmallProjectFile());
}

// Every field with its own value, 600 types, 5000 rooms with every number of
// groups and texts Windows-1252 holds (and one it does not).
void FillFullProject(Project& p) {
    // f cycles through 997 values and adds 0.125, e.g. f(3, 0.3f) = 0.9 + 0.125 = 1.025. i16 stays
    // within 1..30000, e.g. i16(29999) = 30000 and i16(30000) = 1.
    auto f = [](int i, float scale) { return static_cast<float>(i % 997) * scale + 0.125f; };
    auto i16 = [](int i) { return static_cast<int16_t>(i % 30000 + 1); };
    // The name ends in the same word as the room section heading. The search below includes the
    // CRLF in front of the heading, which this name's line does not have.
    p.catalogA.fabrikat = "Katalog ø € RÄUME";
    for (int ra = 1; ra <= kMaxType; ++ra) {
        RadiatorType& t = p.catalogA.type[ra];
        t = RadiatorType{"Typ " + std::to_string(ra) + " Ä", f(ra, 1.7f), f(ra, 0.001f), i16(ra), f(ra, 0.3f),
                         f(ra, 0.02f), f(ra, 0.1f), f(ra, 0.01f), i16(ra + 1), i16(ra + 2), i16(ra + 3),
                         "Bem €" + std::to_string(ra)};
    }
    p.valve.fabrikat = "Ventil ø";
    p.valve.kvs = 1.25f;
    p.valve.byMassFlow = 1;
    for (int i = 0; i < kValveSteps; ++i) p.valve.step[i] = {f(i + 1, 13.3f), "S" + std::to_string(i)};
    for (int i = 0; i < kObjectLines; ++i) p.object.line[i] = "Zeile " + std::to_string(i) + " é";
    Basics& b = p.basics;
    b = Basics{321, 35.5f, 28.25f, 16.2f, 20.1f, 0.35f, 0.007f, 45, 1.2f, 998.5f, 4180, 0.00081f,
               3.5f, 2.5f, 21000, 0.03f, 1, 0.9f, 0.5f, kMaxZone, kTrue, 0};
    for (int z = 0; z <= kMaxZone; ++z)
        p.zone[z] = Zone{"Z" + std::to_string(z), i16(z), i16(z + 5), "D" + std::to_string(z), i16(z + 7),
                         f(z, 0.01f), f(z, 0.02f), f(z, 0.03f), f(z, 0.04f), f(z, 11.0f)};
    BuildingResults& br = p.results;
    // Very small and very large values (3.3e-7, 1.5e9) must survive the trip in exponent form.
    br.nRooms = 4999, br.nCircuits = 1234, br.AFsum = 4321.5f, br.LtSum = 98765.4f, br.volume = 3.3e-7f;
    br.mdotSum = 1.5e9f, br.dpoMax = 23456.7f, br.nRadiators = 77, br.nDistributors = 12, br.valid = kTrue;
    // Every third type gets all kTallySlots slots. Type 598 is one of them (598 = 1 + 3 × 199), so
    // its slot 15 holds count 16.
    for (int ra = 1; ra <= kMaxType; ra += 3)
        for (int s = 0; s < kTallySlots; ++s) br.tally[ra][s] = {f(ra + s, 0.1f), static_cast<int16_t>(s + 1)};
    // Only every seventh distributor is filled, so empty entries lie between the filled ones.
    for (int k = 0; k <= kMaxDistributor; k += 7)
        br.distributor[k] = Distributor{i16(k), f(k, 2.5f), f(k, 3.5f), i16(k), i16(k + 1), "Vert " + std::to_string(k)};
    for (int k = 1; k <= kDistributorSizes; ++k) br.sizes[k] = i16(k);
    for (int m = 0; m < kInsulClasses; ++m) br.insulClass[m] = InsulationClass{f(m, 0.5f), f(m, 7), 1.0f * m, 2.0f * m};

    for (int R = 1; R <= kMaxRoom; ++R) {
        Room& r = p.room[R];
        // Odd rooms get a character Windows-1252 holds, even rooms one it does not; the latter is
        // written as "?". The re-read names of even rooms therefore differ from the originals.
        r.Rbez = "Raum " + std::to_string(R) + (R % 2 ? " ø" : " ✓");
        r.BemR = "Bem \"" + std::to_string(R) + "\"";
        r.Dis = "D" + std::to_string(R % 13);
        r.Ti = i16(R + 1), r.Qhl = f(R, 3.3f), r.Qar = f(R, 1.1f), r.Qd = f(R, 0.7f), r.RB = f(R, 0.001f);
        r.Wiz = i16(R + 2), r.Wrz = i16(R + 3), r.Ltl = f(R, 0.2f), r.Ru = f(R, 0.01f), r.Tu = i16(R + 4);
        // Jmax runs through 0..4, so every group count up to four occurs. Room 4 has four groups,
        // which makes group 3 available below.
        r.kvs3 = f(R, 0.02f), r.Jmax = static_cast<int16_t>(R % 5), r.ZoneIdx = static_cast<int16_t>(R % 151);
        r.Qnet = f(R, 2.1f), r.Qsup = f(R, 2.2f), r.Qu = f(R, 0.3f), r.Qtl = f(R, 0.4f), r.AFtot = f(R, 0.05f);
        r.QraShare = i16(R + 5), r.calcOk = R % 3 ? kTrue : kFalse, r.DisNo = static_cast<int16_t>(R);
        for (int j = 0; j < r.Jmax; ++j) {
            CircuitGroup& g = r.group[j];
            g.Ci = i16(R + j), g.Tv = f(R + j, 0.05f), g.Tr = f(R + j, 0.04f), g.a = f(R + j, 0.011f);
            g.b = f(R + j, 0.012f), g.arz = f(R + j, 0.013f), g.brz = f(R + j, 0.014f), g.Lal = i16(R + j + 1);
            g.Lt = i16(R + j + 2), g.Liz = i16(R + j + 3), g.Lrz = i16(R + j + 4), g.TFiz = i16(R + j + 5);
            g.mdot = f(R + j, 1.9f), g.dpo = f(R + j, 17.3f), g.kv1 = f(R + j, 0.003f);
            for (int s = 0; s < kSlots; ++s)
                g.slot[s] = RadiatorSlot{static_cast<int16_t>((R + j + s) % 601), i16(R + s), i16(R + s + 1),
                                         f(R + s, 0.1f), f(R + s, 0.11f)};
        }
    }
}

TEST(ProjectFile, FullProjectRoundTripsByteForByte) {
    auto p = std::make_unique<Project>();
    FillFullProject(*p);
    const std::string first = ProjectFileBytes(*p, 0);
    EXPECT_NE(first.find("\r\nR\xC4UME\r\n"), std::string::npos);
    EXPECT_NE(first.find("Katalog \xF8 \x80 R\xC4UME\r\n"), std::string::npos);
    EXPECT_NE(first.find("Raum 2 ?\r\n"), std::string::npos);    // not in Windows-1252
    EXPECT_NE(first.find("Bem \"2\"\r\n"), std::string::npos);    // a text line keeps its quotes

    auto q = std::make_unique<Project>();
    ClearProject(*q);
    UserSettings s;
    // Starting from 5 shows that parsing overwrote the setting with the file's 0.
    s.language = 5;
    ASSERT_EQ(ParseProjectBytes(*q, s, first), "");
    EXPECT_EQ(s.language, 0);
    // Singles travel as 7 significant digits: equal as written.
    for (int ra = 1; ra <= kMaxType; ++ra)
        ASSERT_EQ(NumberText(q->catalogA.type[ra].Qs), NumberText(p->catalogA.type[ra].Qs)) << ra;
    for (int R = 1; R <= kMaxRoom; ++R) {
        ASSERT_EQ(q->room[R].Jmax, p->room[R].Jmax) << R;
        ASSERT_EQ(NumberText(q->room[R].Qsup), NumberText(p->room[R].Qsup)) << R;
    }
    EXPECT_EQ(NumberText(q->room[4].group[3].slot[1].Leff), NumberText(p->room[4].group[3].slot[1].Leff));
    EXPECT_EQ(q->room[4].group[3].slot[1].Ra, p->room[4].group[3].slot[1].Ra);
    EXPECT_EQ(q->results.tally[598][15].count, 16);
    EXPECT_EQ(q->results.volume, 3.3e-7f);
    EXPECT_EQ(q->results.mdotSum, 1.5e9f);
    // The re-read project, with "?" already in its names, writes the same bytes. So the file as a
    // whole round-trips even where single texts lost characters.
    EXPECT_EQ(ProjectFileBytes(*q, s.language), first);
}

TEST(ProjectFile, TallyWithSixteenSlotsIsFollowedByTheNextType) {
    auto p = std::make_unique<Project>();
    FillSmallProject(*p);
    // Sixteen slots with lengths 10, 9.5, …, 2.5 (10 − 15 × 0.5) and counts 1..16. With the table
    // full, the next type's number follows slot 16 directly, and only that type's tally ends with
    // 9999.
    for (int s = 0; s < kTallySlots; ++s) p->results.tally[3][s] = {10.0f - s * 0.5f, static_cast<int16_t>(s + 1)};
    p->results.tally[4][0] = {2.0f, 9};
    const std::string bytes = ProjectFileBytes(*p, 0);
    EXPECT_NE(bytes.find("\r\n3\r\n10,1\r\n9.5,2\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n2.5,16\r\n4\r\n2,9\r\n9999\r\n"), std::string::npos);
    auto q = std::make_unique<Project>();
    ClearProject(*q);
    UserSettings s;
    ASSERT_EQ(ParseProjectBytes(*q, s, bytes), "");
    EXPECT_EQ(q->results.tally[3][15].length, 2.5f);
    EXPECT_EQ(q->results.tally[3][15].count, 16);
    EXPECT_EQ(q->results.tally[4][0].count, 9);
}

TEST(ProjectFile, RoomWithoutGroupsHasNoGroupLines) {
    auto p = std::make_unique<Project>();
    // The project is default-constructed, not cleared, and only room 7 is named. The tail shows
    // Jmax 0 writing no group lines, only the three number rows and four trailing lines.
    p->room[7].Rbez = "Flur";
    const std::string bytes = ProjectFileBytes(*p, 0);
    const std::string tail = Crlf({"R\xC4UME", "7", "Flur", "#FALSE#", "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0",
                                   "0,0,0,0,0,0,0,0", "", "", "", ""});
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    auto q = std::make_unique<Project>();
    ClearProject(*q);
    UserSettings s;
    ASSERT_EQ(ParseProjectBytes(*q, s, bytes), "");
    EXPECT_EQ(q->room[7].Rbez, "Flur");
    EXPECT_EQ(q->room[7].Jmax, 0);
}

}  // namespace
}  // namespace qem
