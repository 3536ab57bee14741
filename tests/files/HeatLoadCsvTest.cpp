/*
 * Tests the heat-load CSV reader on its own and through ImportHeatLoadFile. ParseHeatLoadCsv turns
 * text into CsvHeatLoad rows and returns an empty string on success, or otherwise a message naming
 * line and column in the chosen language, with no rows. The import tests check that a good file
 * replaces every earlier import and sums room 0, while a faulty or missing file leaves the project
 * as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FilesFixtures.h"
#include "files/HeatLoadCsv.h"
#include "files/ImportFile.h"

namespace qem {
namespace {

using testing::ScratchDir;
using testing::WriteBytes;

// The same three rooms as spreadsheets of each language write them.
TEST(HeatLoadCsv, HeadingsSeparatorsAndDecimalsOfEachLanguage) {
    // The same three rooms in three forms, each with its own separator, decimal mark, heading
    // language, encoding and column order.
    const char* files[] = {
        // German spreadsheet: ";" and decimal commas, units after the headings, a BOM.
        "\xEF\xBB\xBFRaum;Bezeichnung;Raumtemperatur [°C];Heizlast [W];Fläche [m2]\r\n"
        "1;Wohnen;20;1.234,5;25,5\r\n2;Bad;24;850;6\r\n\r\n7;\"Zimmer; Süd\";20;600;12,25\r\n",
        // French: ";" too, headings with accents, a blank before the unit.
        "Local;Désignation;Température (°C);Déperditions (W);Surface (m2)\n"
        "1;Wohnen;20;1 234,5;25,5\n2;Bad;24;850;6\n7;\"Zimmer; Süd\";20;600;12,25\n",
        // English: "," with decimal points, columns in another order, Windows-1252 text.
        "Heat load,Room,Area,Designation,Temperature\r\n"
        "1234.5,1,25.5,Wohnen,20\r\n850,2,6,Bad,24\r\n600,7,12.25,\"Zimmer; S\xFC" "d\",20\r\n",
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::vector<CsvHeatLoad> rows;
        // German is passed for all three, so headings of every language are recognised whatever
        // message language is chosen.
        ASSERT_EQ(ParseHeatLoadCsv(files[i], rows, Language::German), "");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].R, 1);
        EXPECT_EQ(rows[0].designation, "Wohnen");
        EXPECT_EQ(rows[0].Ti, 20);
        // 1.234,5 in the German file and 1 234,5 in the French one both give 1234.5, since the dot
        // or blank grouping is dropped before the decimal comma.
        EXPECT_FLOAT_EQ(rows[0].Qhl, 1234.5f);
        EXPECT_FLOAT_EQ(rows[0].area, 25.5f);
        EXPECT_EQ(rows[1].Ti, 24);
        EXPECT_EQ(rows[2].R, 7);
        // The quoted designation keeps its semicolon, and the Windows-1252 byte in the English
        // file comes back as UTF-8.
        EXPECT_EQ(rows[2].designation, "Zimmer; Süd");
        EXPECT_FLOAT_EQ(rows[2].area, 12.25f);
    }
}

TEST(HeatLoadCsv, FaultsNameLineAndColumn) {
    struct Case {
        const char* file;
        Language lang;
        const char* message;
    } cases[] = {
        {"Raum;Heizlast\n1;500\n2;viel\n", Language::German,
         "Zeile 3, Spalte 2: \"viel\" ist keine Zahl (Heizlast)"},
        {"Local;Déperditions\n1;500\n2;beaucoup\n", Language::French,
         "Ligne 3, colonne 2: \"beaucoup\" n'est pas un nombre (Déperditions)"},
        {"Raum;Heizlast\n1;500\n5001;20\n", Language::German, "Zeile 3, Spalte 1: Raumnummer ausserhalb 1...5000: 5001"},
        {"Raum;Heizlast\n1;500\n1.5;20\n", Language::German, "Zeile 3, Spalte 1: Raumnummer ausserhalb 1...5000: 1.5"},
        {"Raum;Heizlast\n4;500\n\n4;20\n", Language::German, "Zeile 4, Spalte 1: Raum 4 kommt zweimal vor"},
        {"Bezeichnung;Heizlast\nBad;500\n", Language::German,
         "Zeile 1, Spalte 1: keine Spalte \"Raum\" (\"Local\", \"Room\") in der Kopfzeile"},
        {"\n\nRoom;Area\n1;5\n", Language::German,
         "Zeile 3, Spalte 1: keine Spalte \"Heizlast\" (\"Déperditions\", \"Heat load\") in der Kopfzeile"},
        {"Raum;Heizlast;Fläche\n1;500;x\n", Language::German, "Zeile 2, Spalte 3: \"x\" ist keine Zahl (Fläche)"},
        {"Raum;Heizlast\n3\n", Language::German, "Zeile 2, Spalte 2: \"\" ist keine Zahl (Heizlast)"},
        {"", Language::French, "Le fichier est vide"},
    };
    for (const Case& c : cases) {
        std::vector<CsvHeatLoad> rows;
        EXPECT_EQ(ParseHeatLoadCsv(c.file, rows, c.lang), c.message) << c.file;
        // Every fault leaves the row vector empty, even when rows before the fault were good.
        EXPECT_TRUE(rows.empty());
    }
}

class HeatLoadCsvImport : public ::testing::Test {
protected:
    void SetUp() override {
        // An earlier import, and the project's own values, which must survive a faulty file.
        p->room[9].RbezImp = "Alt";
        p->room[9].QhlImp = 300;
        p->room[0].QhlImp = 300;
        // Room 1's own fields, which no import may change.
        p->room[1].Rbez = "Eigen";
        p->room[1].Qhl = 111;
    }
    ScratchDir dir;
    std::unique_ptr<Project> p = std::make_unique<Project>();
};

TEST_F(HeatLoadCsvImport, FillsTheImportedFieldsAsAHeatLoadFileDoes) {
    const std::string path = dir.file("Haus.csv");
    WriteBytes(path, "Raum;Bezeichnung;Raumtemperatur;Heizlast;Fläche\n1;Wohnen;20;1234,5;25,5\n7;Bad;24;850;6\n");
    ASSERT_TRUE(ImportHeatLoadFile(*p, path).ok);
    EXPECT_EQ(p->name, "Haus");  // an unnamed project takes the import's name
    const Room& r1 = p->room[1];
    EXPECT_EQ(r1.RbezImp, "Wohnen");
    EXPECT_EQ(r1.TiImp, 20);
    EXPECT_FLOAT_EQ(r1.QhlImp, 1234.5f);
    EXPECT_FLOAT_EQ(r1.Ar, 25.5f);
    EXPECT_EQ(r1.calcOkImp, kTrue);
    EXPECT_EQ(r1.Rbez, "Eigen");  // the project's own fields stay
    EXPECT_FLOAT_EQ(r1.Qhl, 111);
    EXPECT_FLOAT_EQ(p->room[7].QhlImp, 850);
    // The earlier import is cleared; room 0 holds the building's sum.
    EXPECT_EQ(p->room[9].RbezImp, "");
    EXPECT_EQ(p->room[9].QhlImp, 0);
    // Room 0 holds 1234.5 + 850 = 2084.5, replacing the old 300.
    EXPECT_FLOAT_EQ(p->room[0].QhlImp, 1234.5f + 850);
}

TEST_F(HeatLoadCsvImport, AFaultyFileChangesNothing) {
    const std::string path = dir.file("Haus.csv");
    WriteBytes(path, "Raum;Heizlast\n1;500\n2;x\n");
    // The message language is passed explicitly here, and the parser's message is wrapped in the
    // open prefix with the path.
    const FileOutcome done = ImportHeatLoadFile(*p, path, Language::German);
    EXPECT_FALSE(done.ok);
    EXPECT_EQ(done.message, "Fehler beim Öffnen von " + path + ": Zeile 3, Spalte 2: \"x\" ist keine Zahl (Heizlast)");
    EXPECT_EQ(p->name, "");
    EXPECT_EQ(p->room[1].QhlImp, 0);
    EXPECT_EQ(p->room[9].RbezImp, "Alt");
    EXPECT_FLOAT_EQ(p->room[0].QhlImp, 300);
    // A missing file fails too, and again leaves the earlier import in place.
    EXPECT_FALSE(ImportHeatLoadFile(*p, dir.file("fehlt.csv")).ok);
    EXPECT_EQ(p->room[9].RbezImp, "Alt");
}

}  // namespace
}  // namespace qem
