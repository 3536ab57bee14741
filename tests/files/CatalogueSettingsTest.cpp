/*
 * Tests the catalogue, valve and settings file readers and writers by writing CR LF byte files
 * into a scratch folder, loading them into a Project or a standalone catalogue, and checking the
 * loaded fields and the flags a load resets. Writers are checked by comparing their output byte
 * for byte with text built by the same Crlf and LineBuilder helpers, so a reader test and its
 * writer test share one layout. Other tests check which texts Windows-1252 cannot hold, named by
 * place or label in the chosen language, and the German messages for missing folders, out-of-range
 * rows and short files.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FilesFixtures.h"
#include "files/CatalogueFile.h"
#include "files/SettingsFile.h"

namespace qem {
namespace {

using testing::Crlf;
using testing::LineBuilder;
using testing::ReadBytes;
using testing::ScratchDir;
using testing::WriteBytes;

// Header line expected as the third line of every catalogue file; the writer test compares it byte
// for byte, so the blanks inside the quotes matter.
const char* kHeader = "\"Ra\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"";
// Units line that follows the header; the writer test also expects it verbatim.
const char* kUnits = "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"";

// Builds one catalogue row of thirteen fields: the number, the quoted designation, the first value
// (500 unless given), fixed values for the other columns and an empty quoted remark. For example,
// Row(3, "C") gives 3,"C",500,1.3,0,20,3,0.1,0,60,10,0,"".
std::string Row(int ra, const std::string& typ, const std::string& qs = "500") {
    return std::to_string(ra) + ",\"" + typ + "\"," + qs + ",1.3,0,20,3,0.1,0,60,10,0,\"\"";
}

class CatalogueFiles : public ::testing::Test {
protected:
    ScratchDir dir;
    // Each test gets a fresh Project and fills only the rooms and slots it needs.
    std::unique_ptr<Project> p = std::make_unique<Project>();
};

TEST_F(CatalogueFiles, RowsAfterRow600AreNotReadAndLoadingClearsFlags) {
    // Type 5 gets non-default values beforehand so the test can show that loading leaves the
    // columns of an unlisted row in place.
    p->catalogA.type[5] = RadiatorType{"alt", 100, 1.3f, 0, 0, 0, 0, 0, 55, 11, 0, "Bemerkung"};
    // Room 1 uses type 5 from group 2, so the load must reset its calcOk; room 2 is the contrast
    // case whose flag must stay.
    p->room[1].group[2].slot[0].Ra = 5;
    p->room[1].calcOk = kTrue;
    p->room[2].group[3].slot[0].Ra = 5;  // group 3 does not count
    p->room[2].calcOk = kTrue;
    p->results.valid = kTrue;
    const std::string path = dir.file("H-test.txt");
    // The row numbered 600 comes before row 3 in the file, and row 3 stays empty below: reading
    // stops once row 600 has been read.
    WriteBytes(path, Crlf({"Hersteller", "", kHeader, kUnits, Row(1, "A").c_str(), Row(2, "B").c_str(),
                           Row(600, "Z").c_str(), Row(3, "C").c_str()}));
    ASSERT_TRUE(LoadCatalogueA(*p, path).ok);
    EXPECT_EQ(p->catalogA.fabrikat, "Hersteller");
    EXPECT_EQ(p->catalogA.type[600].Typ, "Z");
    EXPECT_EQ(p->catalogA.type[3].Typ, "");
    // An empty designation with no remark leaves the type out of use.
    EXPECT_FALSE(p->catalogA.typeInUse(3));
    // A type the file does not list keeps its other columns but is no longer in use.
    EXPECT_EQ(p->catalogA.type[5].H, 55);
    EXPECT_FALSE(p->catalogA.typeInUse(5));
    EXPECT_EQ(p->room[1].calcOk, kFalse);
    EXPECT_EQ(p->room[2].calcOk, kTrue);
    // The project-wide results flag is reset by every successful load.
    EXPECT_EQ(p->results.valid, kFalse);
}

TEST_F(CatalogueFiles, Row601IsRefusedAndFlagsStay) {
    p->room[1].group[0].slot[0].Ra = 1;
    p->room[1].calcOk = kTrue;
    const std::string path = dir.file("H-bad.txt");
    // Row 601 is one past the table, so the load fails; row 1, read before it, keeps its value,
    // and no calcOk flag is cleared.
    WriteBytes(path, Crlf({"Hersteller", "", kHeader, kUnits, Row(1, "A").c_str(), Row(601, "X").c_str()}));
    const FileOutcome out = LoadCatalogueA(*p, path);
    // The message is the open prefix, the path, a colon and the reason text.
    EXPECT_EQ(out.message, "Fehler beim Öffnen von " + path + ": Index außerhalb des gültigen Bereichs");
    EXPECT_EQ(p->catalogA.type[1].Typ, "A");
    EXPECT_EQ(p->room[1].calcOk, kTrue);
}

TEST_F(CatalogueFiles, CatalogueBDesignationsCarryTheNameSuffix) {
    RadiatorCatalog b;
    const std::string path = dir.file("H-b.txt");
    // The first line is the manufacturer name, which catalogue B appends to each designation.
    WriteBytes(path, Crlf({"ABCDEFG Werk", "", kHeader, kUnits, Row(1, "XY 22").c_str(),
                           Row(2, "Langer Typname 1234").c_str()}));
    ASSERT_TRUE(LoadCatalogueB(b, path).ok);
    // Worked case: "XY 22", a blank and the first five characters of "ABCDEFG Werk" give "XY 22
    // ABCDE".
    EXPECT_EQ(b.type[1].Typ, "XY 22 ABCDE");
    // "Langer Typname 1234" with the suffix is cut to 17 characters, so the suffix and the last
    // two digits vanish.
    EXPECT_EQ(b.type[2].Typ, "Langer Typname 12");  // 17 characters in all
}

TEST_F(CatalogueFiles, WriterWritesTypesInUseOnly) {
    RadiatorCatalog c;
    c.fabrikat = "Kat ø";
    // The double quote in the designation comes out as an apostrophe in the expected bytes below.
    c.type[2] = RadiatorType{"T\"2", 812.5f, 1.33f, 5, 21.5f, 3.25f, 0.1f, 0.05f, 60, 10, 20, ""};
    c.type[4].Bem = "lang";  // in use by its remark
    c.type[6].Bem = "abc";   // not in use
    const std::string path = dir.file("H-out.txt");
    ASSERT_TRUE(WriteCatalogueFile(c, path).ok);
    // Expected bytes: the name in Windows-1252, a blank line, header, units and only rows 2 and 4,
    // with numbers in their shortest form such as 812.5 and 0.05.
    EXPECT_EQ(ReadBytes(path), Crlf({"Kat \xF8", "", kHeader, kUnits,
                                     "2,\"T'2\",812.5,1.33,5,21.5,3.25,0.1,0.05,60,10,20,\"\"",
                                     "4,\"\",0,0,0,0,0,0,0,0,0,0,\"lang\""}));
    // A missing folder gives the save message, including the blank before the colon.
    EXPECT_EQ(WriteCatalogueFile(c, dir.file("fehlt/H.txt")).message, "Fehler beim Speichern : Pfad nicht gefunden");
}

TEST_F(CatalogueFiles, ValveFileWithTwelveStepsLeavesEightEmpty) {
    // Every step is first filled with old values so the test can show that steps the file does not
    // list are emptied.
    for (ValveStep& s : p->valve.step) s = {9, "alt"};
    p->room[7].calcOk = kTrue;
    p->basics.ok = kTrue;
    LineBuilder f;
    // The second line holds 998,12345, yet the writer emits 1000,100000 below, so the load does
    // not keep those two numbers.
    f << "Ventil X" << "998,12345" << "0.75,1" << "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"";
    // Step i ends at 10 * (i + 1) with setting i + 1; for i = 11 that gives 120 and "12", as
    // checked below.
    for (int i = 0; i < 12; ++i) f << std::to_string(10 * (i + 1)) + ",\"" + std::to_string(i + 1) + "\"";
    const std::string path = dir.file("V-x.txt");
    WriteBytes(path, f.str());
    ASSERT_TRUE(LoadValveTable(*p, path).ok);
    EXPECT_EQ(p->valve.fabrikat, "Ventil X");
    EXPECT_EQ(p->valve.kvs, 0.75f);
    EXPECT_EQ(p->valve.byMassFlow, 1);
    EXPECT_EQ(p->valve.step[11].upTo, 120);
    EXPECT_EQ(p->valve.step[11].setting, "12");
    // Steps 12 up to kValveSteps - 1 must be zeroed, not left with the old 9 and "alt".
    for (int i = 12; i < kValveSteps; ++i) {
        EXPECT_EQ(p->valve.step[i].upTo, 0) << i;
        EXPECT_EQ(p->valve.step[i].setting, "") << i;
    }
    // A valve load resets the room flag and the basics flag.
    EXPECT_EQ(p->room[7].calcOk, kFalse);
    EXPECT_EQ(p->basics.ok, kFalse);

    // Written back: all twenty steps, the reference values 1000 and 100000.
    const std::string out = dir.file("V-out.txt");
    ASSERT_TRUE(WriteValveFile(p->valve, out).ok);
    LineBuilder e;
    e << "Ventil X" << "1000,100000" << "0.75,1" << "\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"";
    for (int i = 0; i < 12; ++i) e << std::to_string(10 * (i + 1)) + ",\"" + std::to_string(i + 1) + "\"";
    // The 12 read steps are followed by 8 empty ones written as 0,"".
    e.Repeat("0,\"\"", 8);
    EXPECT_EQ(ReadBytes(out), e.str());
}

// A full settings file, used both as reader input and as the exact bytes expected after writing it
// back.
std::string SettingsText() {
    return Crlf({"0,1", "\"Courier New\",#FALSE#,10", "\"Arial\",#TRUE#,12.5", "3,5", "10.9",
                 "\"C:\\QEM\\Daten\\\"", "\"D:\\Kilno\\\"", "reserviert \xE9ins", "zwei, \"mit\" Komma", "Architekt",
                 "Sachbearbeitung", "Adresse", "Tel", "vier", "a@b.ch", "Verfasser", "SB", "Strasse 1", "0123",
                 "zehn", "c@d.ch"});
}

TEST(CatalogueFilesText, TextsWindows1252CannotHoldAreNamedByPlace) {
    RadiatorCatalog c;
    c.fabrikat = "Kessel \u2603";            // a snowman: no Windows-1252 character
    c.type[3] = {"Typ \u2192 3", 100, 1.3f};  // an arrow
    c.type[5] = {"Typ 5", 100, 1.3f};
    c.type[5].Bem = "5 \u20ac/m \u00bd";  // euro and half: both held
    // German place names, one per failing text: the manufacturer names the catalogue itself, and a
    // type adds its number.
    EXPECT_EQ(CatalogueTextsLosingCharacters(c, Language::German),
              (std::vector<std::string>{"Heizkörperkatalog", "Heizkörperkatalog, Typ 3"}));
    c.fabrikat = "Kessel";
    c.type[3].Bem = "\u2713";  // its remark as well: the type is named once
    EXPECT_EQ(CatalogueTextsLosingCharacters(c, Language::French),
              std::vector<std::string>{"Catalogue des corps de chauffe, type 3"});
    c.type[3].Typ = c.type[3].Bem = "Typ 3";
    // Once every text is representable, nothing is reported.
    EXPECT_TRUE(CatalogueTextsLosingCharacters(c, Language::German).empty());

    PresettingValve v;
    v.fabrikat = "Ventil";
    v.step[2].setting = "\u2713";
    // A failing step setting is reported under the valve's name, not per step.
    EXPECT_EQ(ValveTextsLosingCharacters(v, Language::French), std::vector<std::string>{"Organe de préréglage"});
    v.step[2].setting = "\u00bd";
    EXPECT_TRUE(ValveTextsLosingCharacters(v, Language::German).empty());
}

TEST(SettingsFile, TextsWindows1252CannotHoldAreNamedByLabel) {
    // Default settings hold only representable texts.
    UserSettings s = DefaultUserSettings();
    EXPECT_TRUE(SettingsTextsLosingCharacters(s, Language::German).empty());
    s.pathImport = "/home/\u0142ukasz/kilno/";  // Polish l with stroke
    s.authorText[6] = "B\u00fcro \u0150sz";       // u umlaut held, O double acute not
    s.authorText[2] = "\u20ac \u00e9";            // euro and e acute: both held
    EXPECT_EQ(SettingsTextsLosingCharacters(s, Language::German),
              (std::vector<std::string>{"Pfad Kilno-Daten", "Verfasserangaben, Zeile 7"}));
    EXPECT_EQ(SettingsTextsLosingCharacters(s, Language::French),
              (std::vector<std::string>{"Chemin d'accès Kilno", "Auteur, ligne 7"}));
}

TEST(SettingsFile, ReadsEveryLineAndWritesItBackUnchanged) {
    ScratchDir dir;
    const std::string path = dir.file("Userf.txt");
    WriteBytes(path, SettingsText());
    UserSettings s;
    ASSERT_TRUE(ReadSettingsFile(s, path).ok);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.fontName[1], "Arial");
    EXPECT_EQ(s.fontBold[1], kTrue);
    EXPECT_EQ(s.fontSize[1], 12.5f);
    EXPECT_EQ(s.marginTop, 3);
    EXPECT_EQ(s.marginLeft, 5);
    EXPECT_EQ(s.pageHeight, 10.9f);
    // The quotes are stripped and the backslashes kept as written.
    EXPECT_EQ(s.pathProject, "C:\\QEM\\Daten\\");
    EXPECT_EQ(s.reserved[0], "reserviert éins");
    // The reserved line is taken whole, commas and quotes included, rather than split into fields.
    EXPECT_EQ(s.reserved[1], "zwei, \"mit\" Komma");
    EXPECT_EQ(s.authorText[4], "vier");
    EXPECT_EQ(s.authorText[11], "c@d.ch");

    const std::string out = dir.file("out/Userf.txt");
    // An unknown folder gives the path followed by " Pfad nicht gefunden".
    EXPECT_EQ(WriteSettingsFile(s, out).message, out + " Pfad nicht gefunden");
    ASSERT_TRUE(WriteSettingsFile(s, path).ok);
    // Writing the read settings back reproduces the input bytes exactly.
    EXPECT_EQ(ReadBytes(path), SettingsText());
}

TEST(SettingsFile, MissingOrShortFileGivesTheStartUpMessage) {
    ScratchDir dir;
    UserSettings s;
    const std::string path = dir.file("Userf.txt");
    // This message is spelled with Oeffnen, unlike the catalogue messages.
    EXPECT_EQ(ReadSettingsFile(s, path).message, "Fehler beim Oeffnen von " + path + ": Datei nicht gefunden");
    const std::string text = SettingsText();
    WriteBytes(path, text.substr(0, text.size() - 8));
    EXPECT_EQ(ReadSettingsFile(s, path).message, "Fehler beim Oeffnen von " + path + ": Eingabe hinter Dateiende");
    EXPECT_EQ(s.authorText[9], "0123");  // read before the end stays
}

}  // namespace
}  // namespace qem
