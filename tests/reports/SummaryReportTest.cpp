/*
 * Checks the summary report line by line against the fixture's project. The areas covered are the
 * page header, the title and object block, installation data, the room table, remarks and legend,
 * radiator and distributor tallies, French texts, page breaks and margins. Expected lines are
 * built with Blanks and Repeat so that every column can be counted. Most tests join all pages into
 * one list, find a heading with IndexOf and read lines at fixed offsets from it. A second fixture
 * checks that settings leaving no room for a line are refused before anything is printed.
 */
#include <gtest/gtest.h>

#include <set>

#include "ReportFixture.h"
#include "core/Text.h"
#include "files/SettingsFields.h"

namespace qem::report {
namespace {

using namespace testing;

const std::string kRule(92, '_');
// "Haus" plus 40 blanks puts the page number at column 44, and 4 + 28 more puts the 16-character
// date at 76, so the line ends at 92, the width of kRule.
const std::string kHeaderLine = "Haus" + Blanks(40) + " 1.1" + Blanks(28) + "01.02.2024 08:30";

class SummaryReport : public ReportFixture {};

TEST_F(SummaryReport, OpensWithHeaderRuleTitleAndObjectTexts) {
    p->object.line[0] = std::string(65, 'o');  // stays on the label's line
    p->object.line[1] = std::string(66, 'p');  // too long: alone at +0, no "."
    p->object.line[6] = "Frau Muster";
    p->object.line[8] = "Weg 1";
    p->object.line[9] = "044 000 00 00";
    p->object.line[11] = "muster@example.org";
    const auto pages = PrintPages(ReportPart::Summary);
    const Lines& first = pages[0];
    EXPECT_EQ(first[0], kHeaderLine);
    EXPECT_TRUE(first[1].ends_with("QEM-54"));
    EXPECT_EQ(first[2], "");
    EXPECT_EQ(first[3], "");
    EXPECT_EQ(first[4], kRule);
    EXPECT_EQ(first[5], "");
    EXPECT_EQ(first[6], "FUSSBODENHEIZUNG  UND  HEIZKÖRPERHEIZUNG  EN ISO");
    EXPECT_EQ(first[7], kRule);
    EXPECT_EQ(first[10], "");
    // Label plus 19 blanks fills 25 columns, so the 65-character text ends at column 90. The
    // 66-character one does not fit and gets a line of its own.
    EXPECT_EQ(first[11], "Objekt" + Blanks(19) + std::string(65, 'o'));
    EXPECT_EQ(first[12], std::string(66, 'p'));
    EXPECT_EQ(first[13], "");
    EXPECT_EQ(first[14], "Bauherrschaft" + Blanks(12) + "Frau Muster");
    EXPECT_EQ(first[15], "." + Blanks(24) + "Weg 1");  // line 7 empty: left out
    // "Tel  " and the 13-character number fill 18 columns, and 25 blanks bring it to 43, so the
    // E-mail label starts at column 44.
    EXPECT_EQ(first[16], "Tel  044 000 00 00" + Blanks(25) + " E-mail  muster@example.org");
    EXPECT_EQ(first[17], "");
    EXPECT_EQ(first[18], "Architekt");
}

TEST_F(SummaryReport, InstallationDataValuesStartAtColumn39WithTheirUnits) {
    p->results.mdotSum = 1234.4f;
    // 12345 is printed as 12.3 with one decimal.
    p->basics.dp = 12345;  // 12.3 kPa
    // Printed with no decimals, as 100.
    p->results.AFsum = 99.5f;
    p->results.nRooms = 7;
    p->object.line[35] = "31.01.2024";
    const auto pages = PrintPages(ReportPart::Summary);
    Lines all;
    for (const auto& pg : pages) all.insert(all.end(), pg.begin(), pg.end());
    const int at = IndexOf(all, "Anlagedaten");
    ASSERT_GE(at, 0);
    EXPECT_EQ(all[at + 1], "");
    EXPECT_EQ(all[at + 2], "Nenn-Heizkreistemperaturen" + Blanks(12) + " 35 / 28 °C");
    EXPECT_EQ(all[at + 3], "Rohr" + Blanks(34) + " 16 / 20 mm");
    EXPECT_EQ(all[at + 5], "Massenstrom" + Blanks(27) + " 1234 kg/h");
    EXPECT_EQ(all[at + 6], "Verteiler-Druckdifferenz" + Blanks(14) + " 12.3 kPa");
    // 24 characters plus 14 blanks reach 38, like 26 + 12 above, although ä takes two bytes in
    // UTF-8, so the padding counts characters.
    EXPECT_EQ(all[at + 8], "Heizende Fussbodenfläche" + Blanks(14) + " 100 m2");
    EXPECT_EQ(all[at + 10], "Anzahl Räume" + Blanks(26) + " 7");
    EXPECT_EQ(all[at + 16], "Speicherdatum" + Blanks(26) + "31.01.2024");
}

TEST_F(SummaryReport, RoomLinesFollowTheColumnsOfTheHeader) {
    const auto pages = PrintPages(ReportPart::Summary);
    const Lines& rooms = pages[1];  // the rooms start on a page of their own
    const int at = IndexOf(rooms, "Übersicht Räume");
    ASSERT_GE(at, 0);
    EXPECT_EQ(rooms[at + 1],
              "  R                 Ti   Øhl  RB    Dis   Ci  Lt  _x_Ra_______L___   AF   W      m'  Pre");
    // Room number right-aligned in 4 columns, two blanks, then the 5-character name plus one
    // blank: 12 columns, and 39 pairs end the line at 90.
    EXPECT_EQ(rooms[at + 3], "   3  Küche " + Repeat(" .", 39));
    // AF 12 is a * b = 4 * 3 of group 0, mass flow 45.6 shows as 46 and RB 0.1 as 0.10. Counting
    // the pieces puts "Panel 22" at column 51.
    EXPECT_EQ(rooms[at + 4], Blanks(19) + " 20   850  0.10" + Blanks(2) + "V1" + Blanks(4) + " 2  85" + Blanks(3) +
                                 "Panel 22" + Blanks(3) + " 1.20" + "  12" + " 150" + " 100" + "  46" + " " + "3.5");
    // Second group: a designation longer than 11 characters pushes the size to
    // the next line; no presetting ends the line after the mass flow.
    EXPECT_EQ(rooms[at + 5], Blanks(42) + " 1  60" + " 2x" + "Röhrenradiator3");
    EXPECT_EQ(rooms[at + 6], Blanks(62) + "  10" + " " + "   0" + Blanks(8) + "  30");
    // The second radiator's line is closed by the remarks section.
    EXPECT_EQ(rooms[at + 7], Blanks(51) + "Panel 22" + Blanks(3) + " 0.80");
    EXPECT_EQ(rooms[at + 8], "Bemerkungen zu R");
    // Asked once, for room 3 group 0 (3 * 10 + 0); group 1, whose kv1 the fixture leaves at 0, is
    // not asked.
    EXPECT_EQ(presettingCalls, (std::vector<int>{30}));
}

TEST_F(SummaryReport, LeaderDotsStandInTheSameColumnsForEveryRoom) {
    for (int r : {4, 5}) {
        // Room 3's values copied, with one group each, so rooms 4 and 5 differ from it only in
        // their names.
        p->room[r] = p->room[3];
        p->room[r].Jmax = 1;
    }
    p->room[4].Rbez = "Bad1";   // even length
    p->room[5].Rbez = std::string(90, 'x');  // cut to 85 characters
    const auto pages = PrintPages(ReportPart::Summary);
    const Lines& rooms = pages[1];
    std::vector<std::string> designations;
    for (const auto& l : rooms)
        if (l.size() > 40 && l.ends_with(" .") ) designations.push_back(l);
    ASSERT_EQ(designations.size(), 2u);
    // 10 columns plus 40 pairs: dots at columns 11 to 89. For "Küche" the extra blank shifts them
    // to 13 to 89, so from column 12 both sets match.
    EXPECT_EQ(designations[1], "   4  Bad1" + Repeat(" .", 40));
    auto dotColumns = [](const std::string& l) {
        std::set<std::size_t> cols;
        const std::size_t n = TextLength(l);
        for (std::size_t i = 12; i < n; ++i)
            if (TextMid(l, i, 1) == ".") cols.insert(i);
        return cols;
    };
    EXPECT_EQ(dotColumns(designations[0]), dotColumns(designations[1]));
    // 6 + 85 = 91 columns, printed alone with no dots.
    const int longAt = IndexOf(rooms, "   5  " + std::string(85, 'x'));
    EXPECT_GE(longAt, 0);
}

TEST_F(SummaryReport, RemarksLegendRadiatorsAndDistributorSizes) {
    p->room[3].BemR = "Nordseite";
    p->room[6].BemR = "nur Bemerkung";  // no heat output: not listed
    p->results.nRadiators = 3;
    p->results.tally[1][0] = TallyEntry{1.2f, 2};
    p->results.tally[2][0] = TallyEntry{10, 1};
    p->results.tally[2][2] = TallyEntry{12, 5};  // after an empty slot: not listed
    p->catalogA.type[2].Bem = "*lam";
    p->results.sizes[3] = 1;
    p->results.sizes[25] = 2;
    const auto pages = PrintPages(ReportPart::Summary);
    Lines all;
    for (const auto& pg : pages) all.insert(all.end(), pg.begin(), pg.end());
    const int remarks = IndexOf(all, "Bemerkungen zu R");
    ASSERT_GE(remarks, 0);
    EXPECT_EQ(all[remarks + 1], "   3  Nordseite");
    EXPECT_EQ(all[remarks + 2], "");
    EXPECT_EQ(all[remarks + 3], "Symbole");
    EXPECT_EQ(all[remarks + 4],
              Blanks(3) + "Øhl     Norm-Heizlast                           RB      Widerstand Bodenbelag");
    EXPECT_EQ(all[remarks + 10], Blanks(3) + Blanks(8) + "TestValve");

    const int radiators = IndexOf(all, "Heizkörper-Auszug");
    ASSERT_GE(radiators, 0);
    EXPECT_EQ(all[radiators - 1], "");
    EXPECT_EQ(all[radiators + 1], "Fabrikat  Katalog A");
    EXPECT_EQ(all[radiators + 2], "Typ               Länge          H[cm] T[cm]  M[kg] V[dm3]  Stk");
    // Mass 31 is Me 25.5 * 1.2 = 30.6, volume 7 is Ve 6 * 1.2 = 7.2, and the count 2 comes from
    // the tally.
    EXPECT_EQ(all[radiators + 3], "Panel 22" + Blanks(9) + "  1.20 m" + Blanks(8) + "  60   10" + Blanks(2) +
                                      "    31    7" + Blanks(4) + "   2");
    // 10 times Le 0.05 gives 0.50 m. The tube sets no H, T, Me or Ve, so they print as 0, and Bem
    // "*lam" adds the note at the end.
    EXPECT_EQ(all[radiators + 4], "Röhrenradiator3" + Blanks(2) + " 10 E = 0.50 m" + Blanks(2) + "   0    0" +
                                      Blanks(2) + "     0    0" + Blanks(4) + "   1" + "    L= lamellierte Länge");

    const int sizes = IndexOf(all, "Verteiler-Auszug");
    ASSERT_EQ(sizes, radiators + 8);  // three empty lines between
    EXPECT_EQ(all[sizes + 1], "Verteiler für ... Kreise     Stk");
    // sizes[3] is listed under 3.
    EXPECT_EQ(all[sizes + 2], Blanks(14) + "  3" + Blanks(14) + "1");
    // sizes[25] is listed under ">24".
    EXPECT_EQ(all[sizes + 3], Blanks(14) + ">24" + Blanks(14) + "2");
    EXPECT_EQ(all[sizes + 4], "");
    EXPECT_EQ(all[sizes + 5], "");
    EXPECT_EQ(all[sizes + 6], "");
    EXPECT_TRUE(all[sizes + 7].ends_with("QEM-54"));
    // Nothing follows the closing line with the identifier.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(sizes + 8));
}

TEST_F(SummaryReport, FrenchTexts) {
    // Set after SetUp, so only the texts change and the project stays the same.
    ctx.lang = Language::French;
    p->results.nRadiators = 1;
    p->results.tally[1][0] = TallyEntry{1.2f, 1};
    const auto pages = PrintPages(ReportPart::Summary);
    Lines all;
    for (const auto& pg : pages) all.insert(all.end(), pg.begin(), pg.end());
    EXPECT_EQ(all[6], "CHAUFFAGE PAR LE SOL  ET  CORPS DE CHAUFFE  EN ISO");
    EXPECT_GE(IndexOf(all, "Données de l'installation"), 0);
    EXPECT_GE(IndexOf(all, "Liste des locaux"), 0);
    EXPECT_GE(IndexOf(all, "Remarques concernant R"), 0);
    EXPECT_GE(IndexOf(all, "Type              Longueur       H[cm] T[cm]  M[kg] V[dm3]  Nbre"), 0);
    EXPECT_GE(IndexOf(all, "Distributeur à .. boucles    Nbre"), 0);
}

TEST_F(SummaryReport, RoomPagesBreakWhenLinesDoNotFitAndRepeatTheColumnHeader) {
    // Each room makes two lines in the table, enough for more than ten pages.
    for (int r = 1; r <= 300; ++r) {
        Room room;
        room.Rbez = "R";
        room.Qsup = 100;
        room.Jmax = 1;
        room.calcOk = kTrue;
        room.group[0].Ci = 1;
        p->room[r] = room;
    }
    const auto pages = PrintPages(ReportPart::Summary);
    ASSERT_GE(pages.size(), 11u);
    // Page 3 holds rooms only: header (3 lines), column header and units, and
    // 29 rooms of two lines: before the 30th, y = 0.8167 + 29/3 > 10.9 - 3/6.
    const Lines& third = pages[2];
    EXPECT_EQ(third[3],
              "  R                 Ti   Øhl  RB    Dis   Ci  Lt  _x_Ra_______L___   AF   W      m'  Pre");
    // 3 header lines, the column header and units line, and 29 rooms of two lines: 3 + 2 + 58 =
    // 63.
    EXPECT_EQ(third.size(), 63u);
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string number = i < 9 ? " 1." + std::to_string(i + 1) : " 1.10";
        // "1.10" is one character longer, so one fewer blank keeps the date at column 76.
        const std::string expected = "Haus" + Blanks(40) + number + Blanks(i < 9 ? 28 : 27) + "01.02.2024 08:30";
        EXPECT_EQ(pages[i][0], expected) << "page " << i + 1;
    }
}

TEST_F(SummaryReport, LongProjectNamePushesThePageNumberToTheNextLine) {
    p->name = std::string(44, 'N');
    auto pages = PrintPages(ReportPart::Summary);
    // 44 characters end just before the page number's column 44.
    EXPECT_EQ(pages[0][0], std::string(44, 'N') + " 1.1" + Blanks(28) + "01.02.2024 08:30");
    p->name = std::string(45, 'N');
    pages = PrintPages(ReportPart::Summary);
    EXPECT_EQ(pages[0][0], std::string(45, 'N'));
    // 45 would overlap the number, so the number moves to the next line, still at column 44.
    EXPECT_EQ(pages[0][1], Blanks(44) + " 1.1" + Blanks(28) + "01.02.2024 08:30");
}

TEST_F(SummaryReport, LeftMarginAndTopMarginShiftEverything) {
    UserSettings s = TestSettings();
    s.marginLeft = 3;
    s.marginTop = 2;
    ctx.setup = PageSetupFromSettings(s);
    const auto pages = PrintPages(ReportPart::Summary);
    // Top margin 2: two blank lines before the header.
    EXPECT_EQ(pages[0][0], "");
    EXPECT_EQ(pages[0][1], "");
    EXPECT_EQ(pages[0][2], Blanks(3) + kHeaderLine);
    EXPECT_EQ(pages[0][6], Blanks(3) + kRule);
}

}  // namespace
}  // namespace qem::report

namespace qem::report {
namespace {

using namespace testing;

class PageRoom : public ReportFixture {};

// Margins and page heights that leave no room for a line are refused before
// anything is printed; with room for one line the job stays small.
TEST_F(PageRoom, MarginsThatLeaveNoRoomAreRefused) {
    // refused means PageLeavesRoom is false and PrintReports returns only the no-room message. The
    // default font size is the 10 of TestSettings.
    struct Case {
        int marginTop;
        int marginLeft;
        float pageHeight;
        bool refused;
        float fontSize = 10;
    };
    const Case cases[] = {
        {31999, 0, 10.9f, true}, {32766, 0, 0, true}, {0, 31999, 10.9f, true},
        {62, 0, 10.9f, true},   // 62 margin lines, the header and one line need 11 inches
        {61, 0, 10.9f, false},  // 10.83 inches
        {2, 0, 0.5f, false},    // below 1 counts as 10.9 inches
        {2, 5, 10.9f, false},
        // A tiny font in a file edited by hand counts as the smallest offered, 7 pt:
        // 17 inches hold 17 / (0.6 * 7 / 72) = 291.4 columns, so L + 92 ends by 291.
        {0, 31999, 10.9f, true, 0.001f},
        {0, 200, 10.9f, true, 0.001f},
        {0, 199, 10.9f, false, 0.001f},
        {0, 199, 10.9f, false, 7},
        {0, 200, 10.9f, true, 7},
        {2000, 0, 10.9f, true, 0.001f},  // 2004 lines of 7 pt need 234 inches
    };
    for (const Case& c : cases) {
        UserSettings s = TestSettings();
        // All test margins fit in int16_t.
        s.marginTop = static_cast<int16_t>(c.marginTop);
        s.marginLeft = static_cast<int16_t>(c.marginLeft);
        s.pageHeight = c.pageHeight;
        // Only the first font entry is varied.
        s.fontSize[0] = c.fontSize;
        ctx.setup = PageSetupFromSettings(s);
        EXPECT_EQ(PageLeavesRoom(s), !c.refused) << c.marginTop << " " << c.marginLeft;
        const PrintOutcome out = Print(ReportPart::All);
        if (c.refused) {
            EXPECT_EQ(out.failures, std::vector<std::string>{NoRoomOnPageMessage(Language::German)});
            // A refused job has no pages, so its text is empty.
            EXPECT_EQ(RenderText(out.job), "");
        } else {
            // The message is only built when the check fails, and then failures is non-empty, so
            // front() has an element.
            EXPECT_TRUE(out.failures.empty()) << out.failures.front();
            // The first page carries text below its margin and header.
            EXPECT_GT(out.job.pages.front().lines.size(), static_cast<std::size_t>(c.marginTop) + 3);
        }
    }
}

}  // namespace
}  // namespace qem::report
