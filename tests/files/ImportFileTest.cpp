/*
 * Tests ReadImportFile on heat-load files built line by line by the ImportFile helper, which fills
 * each line the reader skips with filler and puts known numbers where fields are read. Each test
 * writes such a file, reads it into a fresh Project, optionally with an ImportReadInfo that
 * reports the version and room numbers found, and checks the import section, the rooms' imported
 * fields and the messages for out-of-range indices, short files and non-numeric codes. Other tests
 * edit single lines of the built text to check section A codes, negative counts and table ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FilesFixtures.h"
#include "core/Text.h"
#include "files/ImportFile.h"

namespace qem {
namespace {

using testing::LineBuilder;
using testing::ScratchDir;
using testing::WriteBytes;

// One room of the built file; nElem is the last element index, so nElem + 1 element pairs are
// written, and none for -1.
struct ImportRoom {
    int k;
    std::string name;
    int nElem;
};

// A heat-load file laid out as the reader expects it; skipped lines and fields
// hold filler.
std::string ImportFile(int v, const std::vector<ImportRoom>& rooms, int construction = 5, int zoneCount = 2,
                       int zoneRecords = 2) {
    LineBuilder f;
    // The first line carries the version number, which the reader reports in info.version and
    // which decides how section A ends.
    f << "KILNO Version " + std::to_string(v) + " -" + std::to_string(v);
    f.Repeat("kopf", 4);
    f << "1,a" << "17,b";
    // Before version 52 a 999 code ends section A; from 52 on 999 is an ordinary code and 9999
    // ends it.
    if (v < 52) {
        f << "999,ende A";
    } else {
        f << "999,gewöhnlich" << "9999,ende A";
    }
    f.Repeat("zwischen", 2);
    // Thirty-six object lines, read into objectLines 0 to 35.
    for (int i = 0; i < 36; ++i) f << "Objekt " + std::to_string(i);
    f << "450,x,x,x,x,x,x,\"t\"";
    f.Repeat("", 3);
    // The construction index; 151 makes the capacity case below.
    f << std::to_string(construction) << "" << "";
    // Fields read from these lines: 10 as kind, 0.17 as Rs, 3 as nLayers and the ninth field 1.5
    // as fb.
    f << "10,x,x,x,0.17,x,x,x" << "3,x,x,x,x,x,x,x,1.5" << "" << "" << "";
    f << "0.35,x,x,x,x,0.8,x,x" << "";
    // Three layer lines matching the layer count of 3; the reader skips them, which the Te check
    // confirms.
    f << "Schicht 1" << "Schicht 2" << "Schicht 3";
    f << "-1" << "" << "";
    f << "C1" << "C2" << "===";
    f.Repeat("", 5);
    f << "x,x,-8.5,x,x,x,x,x";
    f.Repeat("", 4);
    f << "x,18,x,x,x,x,x,x" << "" << "";
    // zoneCount is written apart from the records that follow, so a test can give a count with no
    // records or more records than fit.
    f << std::to_string(zoneCount);
    if (zoneRecords >= 1) f << "EG" << "1,20,x,x,x,x,x,x" << "" << "";
    if (zoneRecords >= 2) f << "OG" << "21,40,x,x,x,x,x,x" << "" << "";
    // Records from 3 on are named Z3, Z4 and so on, with z as first field; record 150 gives "Z150"
    // and 150, as checked below.
    for (int z = 3; z <= zoneRecords; ++z) f << "Z" + std::to_string(z) << std::to_string(z) + ",0,x,x,x,x,x,x" << "" << "";
    f << "" << "";
    for (const ImportRoom& r : rooms) {
        // The name goes in as Windows-1252 because the reader returns texts as UTF-8.
        f << std::to_string(r.k) << Utf8ToCp1252(r.name) << "#TRUE#" << "x,20,x,x,x,x,x,x";
        f << "1,2.5,3,4,5,6,7,8,9" << "12.25,x,x,x,x,x,x";
        f.Repeat("", 5);
        // The fourth field is 100 * k + 7, so room 3 reads 307 and room 0 reads 7, with 300 in the
        // fifth field.
        f << "x,x,x," + std::to_string(100 * r.k + 7) + ",300,x,x,x" << "";
        f << std::to_string(r.nElem);
        for (int e = 0; e <= r.nElem; ++e) {
            // Element e has first field 10 + e and fifth field e + 1: element 2 gives kind 12 and
            // count 3, element 50 gives 60 and 51.
            f << std::to_string(10 + e) + ",5,4.5,3," + std::to_string(e + 1) + ",0.5,x,\"y\"";
            f << "x,12,x,1.5,x,x,x,x";
        }
    }
    return f.str();
}

class Import : public ::testing::Test {
protected:
    ScratchDir dir;
    std::unique_ptr<Project> p = std::make_unique<Project>();
};

TEST_F(Import, SectionAEndsBy999Or9999AfterVersion) {
    for (int v : {51, 52}) {
        ImportReadInfo info;
        const std::string path = dir.file("Haus" + std::to_string(v) + ".dk");
        // Room 0 with last element index 0 still gets one element pair, and room 3 gets elements 0
        // to 2.
        WriteBytes(path, ImportFile(v, {{0, "Gebäude", 0}, {3, "Küche", 2}}));
        const FileOutcome out = ReadImportFile(*p, path, info);
        ASSERT_TRUE(out.ok) << v << ": " << out.message;
        EXPECT_EQ(info.version, v);
        EXPECT_EQ(info.rooms, (std::vector<int>{0, 3}));
        const HeatLoadImport& im = p->import;
        EXPECT_EQ(im.objectLines[0], "Objekt 0");
        EXPECT_EQ(im.objectLines[35], "Objekt 35");
        EXPECT_EQ(im.h, 450);
        EXPECT_EQ(im.construction[5].kind, 10);
        EXPECT_EQ(im.construction[5].Rs, 0.17f);
        EXPECT_EQ(im.construction[5].nLayers, 3);
        EXPECT_EQ(im.construction[5].fb, 1.5f);
        EXPECT_EQ(im.construction[5].U, 0.35f);
        EXPECT_EQ(im.construction[5].bFactor, 0.8f);
        EXPECT_EQ(im.Te, -8.5f);  // the three layer lines were skipped
        EXPECT_EQ(im.Tg, 18);
        EXPECT_EQ(im.zoneCount, 2);
        EXPECT_EQ(im.zone[2].Zon, "OG");
        EXPECT_EQ(im.zone[2].R2, 40);
        const Room& b = p->room[0];
        EXPECT_EQ(b.RbezImp, "Gebäude");
        EXPECT_EQ(b.QhlImp, 7);
        EXPECT_EQ(b.nElem, 0);
        EXPECT_EQ(b.elements[0].kind, 10);  // one element although nElem is 0
        const Room& r = p->room[3];
        EXPECT_EQ(r.RbezImp, "Küche");
        EXPECT_EQ(r.calcOkImp, kTrue);
        EXPECT_EQ(r.TiImp, 20);
        EXPECT_EQ(r.dimsImp[1], 2.5f);
        EXPECT_EQ(r.dimsImp[8], 9);
        EXPECT_EQ(r.Ar, 12.25f);
        EXPECT_EQ(r.QhlImp, 307);
        EXPECT_EQ(r.QarImp, 300);
        EXPECT_EQ(r.nElem, 2);
        EXPECT_EQ(r.elements[2].kind, 12);
        EXPECT_EQ(r.elements[2].constr, 5);
        EXPECT_EQ(r.elements[2].len, 4.5f);
        EXPECT_EQ(r.elements[2].wid, 3);
        EXPECT_EQ(r.elements[2].count, 3);
        EXPECT_EQ(r.elements[2].deduct, 0.5f);
        EXPECT_EQ(r.elements[2].Tadj, 12);
    }
}

TEST_F(Import, ASecondImportClearsTheFirst) {
    const std::string first = dir.file("a.dk"), second = dir.file("b.dk");
    WriteBytes(first, ImportFile(52, {{3, "Küche", 2}}));
    WriteBytes(second, ImportFile(52, {{4, "Bad", 0}}));
    p->room[3].Rbez = "eigene";
    ASSERT_TRUE(ReadImportFile(*p, first).ok);
    ASSERT_TRUE(ReadImportFile(*p, second).ok);
    // Room 3 is missing from the second file, so its imported fields and elements return to zero.
    EXPECT_EQ(p->room[3].RbezImp, "");
    EXPECT_EQ(p->room[3].QhlImp, 0);
    EXPECT_EQ(p->room[3].nElem, 0);
    EXPECT_EQ(p->room[3].elements[2].kind, 0);
    EXPECT_EQ(p->room[3].Rbez, "eigene");  // the project's own fields are untouched
    EXPECT_EQ(p->room[4].RbezImp, "Bad");
}

TEST_F(Import, IndicesAboveCapacityAreErrors) {
    struct Case {
        std::string bytes;
        const char* what;
    };
    const Case cases[] = {
        {ImportFile(52, {{3, "x", 0}}, 151), "construction 151"},
        {ImportFile(52, {{3, "x", 0}}, 5, 151, 151), "151 zones"},
        {ImportFile(52, {{5001, "x", 0}}), "room 5001"},
        {ImportFile(52, {{3, "x", 51}}), "element 51"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file("bad.dk");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadImportFile(*p, path).message,
                  "Fehler beim Öffnen von " + path + ": Index außerhalb des gültigen Bereichs")
            << c.what;
    }
    const std::string text = ImportFile(52, {{3, "x", 1}});
    const std::string path = dir.file("short.dk");
    // Cutting the last 30 bytes ends the file inside room 3's last element lines, after its room
    // fields were read.
    WriteBytes(path, text.substr(0, text.size() - 30));
    EXPECT_EQ(ReadImportFile(*p, path).message, "Fehler beim Öffnen von " + path + ": Eingabe hinter Dateiende");
    EXPECT_EQ(p->room[3].QhlImp, 307);  // read before the end
}

TEST_F(Import, SectionACodesAreReadWhateverFollowsThem) {
    // Section A lines hold a code and a rest that the reader skips, also when
    // the rest follows the code after a blank instead of a comma.
    struct Case {
        const char* from;
        const char* to;
        bool ok;
    };
    const Case cases[] = {
        {"17,b\r\n", "17 Wand aussen\r\n", true},
        {"9999,ende A\r\n", "  9999   Ende\r\n", true},
        {"9999,ende A\r\n", "9999\r\n", true},
        {"17,b\r\n", "Wand,17\r\n", false},  // a line that does not begin with a number
    };
    for (const Case& c : cases) {
        std::string bytes = ImportFile(52, {{3, "Küche", 0}});
        const std::size_t at = bytes.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        bytes.replace(at, std::string(c.from).size(), c.to);
        const std::string path = dir.file("a.dk");
        WriteBytes(path, bytes);
        const FileOutcome out = ReadImportFile(*p, path);
        EXPECT_EQ(out.ok, c.ok) << c.to << out.message;
        if (c.ok) {
            EXPECT_EQ(p->import.objectLines[0], "Objekt 0") << c.to;
            EXPECT_EQ(p->room[3].QhlImp, 307) << c.to;
        } else {
            EXPECT_EQ(out.message, "Fehler beim Öffnen von " + path + ": Typen unverträglich");
        }
    }
}

TEST_F(Import, CountsBelowTheFirstIndexMeanNoRecords) {
    // No zone records follow a zone count of -1, no element lines a room whose
    // last element index is -1; the next room starts right after.
    const std::string path = dir.file("leer.dk");
    // Room 3 has last element index -1 and zone count -1 with no zone records, so room 4 must
    // start right after room 3's count line.
    WriteBytes(path, ImportFile(52, {{3, "ohne", -1}, {4, "Bad", 0}}, 5, -1, 0));
    const FileOutcome out = ReadImportFile(*p, path);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(p->import.zoneCount, -1);
    EXPECT_EQ(p->import.zone[1].Zon, "");
    EXPECT_EQ(p->room[3].nElem, -1);
    EXPECT_EQ(p->room[3].elements[0].kind, 0);
    EXPECT_EQ(p->room[4].RbezImp, "Bad");
    // Room 4's first element reads kind 10, which shows its lines stayed aligned.
    EXPECT_EQ(p->room[4].elements[0].kind, 10);
}

TEST_F(Import, TableEndIsReachedAfterTheRecordsThatFit) {
    // 151 zone records: the first 150 are read, the 151st has no place.
    std::string path = dir.file("zonen.dk");
    // Count and records are both 151, so reading fails only when record 151 has no place.
    WriteBytes(path, ImportFile(52, {{3, "x", 0}}, 5, 151, 151));
    EXPECT_FALSE(ReadImportFile(*p, path).ok);
    EXPECT_EQ(p->import.zone[150].Zon, "Z150");
    EXPECT_EQ(p->import.zone[150].R1, 150);

    // Elements 0..51: elements 0..50 are read first.
    path = dir.file("elemente.dk");
    WriteBytes(path, ImportFile(52, {{3, "x", 51}}));
    EXPECT_EQ(ReadImportFile(*p, path).message,
              "Fehler beim Öffnen von " + path + ": Index außerhalb des gültigen Bereichs");
    // Element 50 reads as kind 60 and count 51 before element 51 fails.
    EXPECT_EQ(p->room[3].elements[50].kind, 60);
    EXPECT_EQ(p->room[3].elements[50].count, 51);
}

}  // namespace
}  // namespace qem
