/*
 * Checks three report parts printed through ReportFixture: the plan labels, the radiator catalogue
 * listing and the combined print of all parts, plus the reasons a print is refused. Each test
 * changes distributors, rooms or catalogue entries in p before printing. It then compares whole
 * pages of Lines or single lines found with IndexOf, and some tests read ctx or the PrintOutcome
 * afterwards. The plan-label test also compares the fixture's presettingCalls list after printing.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace qem::report {
namespace {

using namespace testing;

// A rule of 34 underscores closes the legend, each distributor label and each room block, and it
// is the last line of the labels page.
const std::string kShortRule(34, '_');

// An empty subclass, only there to group the label tests under their own name.
class PlanLabels : public ReportFixture {};

// The whole first labels page for the fixture's default project must match line for line,
// including the order of edge zone and floor area inside group 3.1.
TEST_F(PlanLabels, LegendDistributorRoomGroupsRadiatorsAndZones) {
    const Lines lines = PrintPages(ReportPart::Labels)[0];
    const Lines expected = {
        "",
        "",
        "Haus  01.02.2024 08:30",
        "",
        "Details -> siehe Berechnung",
        "",
        "Symbole",
        "Dis Verteilerbezeichnung",
        "Ci  Anzahl Kreise",
        "Lt  Rohrlänge total pro Kreis",
        "Pre Voreinstellung pro Kreis",
        "Ra  Heizkörper",
        "W   Verlegeabstand",
        kShortRule,
        "Dis V1" + Blanks(7) + "Ci 3 " + Blanks(4) + "16/20mm",
        "   R 3 - 9 " + Blanks(6) + " 123 kg/h",
        kShortRule,
        "R 3    Küche" + Blanks(17) + " 20°C",  // a single distributor: no "Dis " line
        "   3.1",
        "Ci 2 " + Blanks(5) + "Lt  85m" + Blanks(5) + "Pre 3.5",
        "   Ra   Panel 22  1.20m",
        "   W 100mm" + Blanks(3) + " 20m " + " 2.0m2",  // edge zone first
        "   W 150mm" + Blanks(3) + " 65m " + "10.0m2",
        "   3.2",
        "Ci 1 " + Blanks(5) + "Lt  60m",  // no presetting: no "Pre", closed by the next tab
        "   Ra 2xRöhrenradiator3  10E = 0.50m",
        "   Ra   Panel 22  0.80m",
        kShortRule,
    };
    EXPECT_EQ(lines, expected);
    // Compared as a vector, so both the count and the order of the recorded values matter: exactly
    // 30 and then 31.
    EXPECT_EQ(presettingCalls, (std::vector<int>{30, 31}));
}

// A second distributor, at index 5, covers room 3 alone, and nDistributors 2 makes it counted.
// Both distributor labels come before room 3, since it starts both ranges. With two distributors,
// the room title is followed by a line that names "Dis V1" at column 23.
TEST_F(PlanLabels, RoomStartingTwoDistributorsGetsBothLabelsAndRoomsNameTheirDistributor) {
    Distributor& second = p->results.distributor[5];
    second.Dis = "V2";
    second.circuits = 1;
    second.mdot = 30;
    second.firstRoom = 3;
    second.lastRoom = 3;
    p->results.nDistributors = 2;
    p->basics.Di = 0;  // the distributor line is then closed by the next tab
    const Lines lines = PrintPages(ReportPart::Labels)[0];
    const int first = IndexOf(lines, "Dis V1" + Blanks(7) + "Ci 3");
    // Index 14 is right after the 14 legend lines, which is also where the distributor label
    // stands in LegendDistributorRoomGroupsRadiatorsAndZones.
    ASSERT_EQ(first, 14);
    EXPECT_EQ(lines[first + 1], "   R 3 - 9 " + Blanks(6) + " 123 kg/h");
    EXPECT_EQ(lines[first + 2], kShortRule);
    EXPECT_EQ(lines[first + 3], "Dis V2" + Blanks(7) + "Ci 1");
    EXPECT_EQ(lines[first + 4], "   R 3 - 3 " + Blanks(6) + "  30 kg/h");
    EXPECT_EQ(lines[first + 5], kShortRule);
    EXPECT_EQ(lines[first + 6], "R 3    Küche" + Blanks(17) + " 20°C");
    EXPECT_EQ(lines[first + 7], Blanks(22) + "Dis V1");
}

// Rooms 4, 5 and 8 copy room 3. Room 5 is dropped by Qsup 0, room 8 lies outside the range 4..7,
// and room 3 comes before it, so only room 4 gets a title.
TEST_F(PlanLabels, HonourTheRangeAndSkipRoomsWithoutOutput) {
    for (int r : {4, 5, 8}) {
        p->room[r] = p->room[3];
        p->room[r].Rbez = "Raum" + std::to_string(r);
        p->room[r].Jmax = 1;
    }
    p->room[5].Qsup = 0;
    ctx.fromRoom = 4;
    ctx.toRoom = 7;
    const Lines lines = PrintPages(ReportPart::Labels)[0];
    int rooms = 0;
    for (const auto& l : lines)
        if (l.starts_with("R ")) {
            ++rooms;
            EXPECT_TRUE(l.starts_with("R 4    Raum4")) << l;
        }
    EXPECT_EQ(rooms, 1);
    EXPECT_EQ(IndexOf(lines, "Dis V1" + Blanks(7) + "Ci 3 " + Blanks(4) + "16/20mm"), -1);  // starts at room 3
}

class CatalogueListing : public ReportFixture {};

// Type 4 prints only its remark, at column 72. Type 5, with the three-letter remark, does not
// appear. Type 6's 18-letter name fills the line, so its values go to the next line at column 22.
TEST_F(CatalogueListing, TypeLinesRemarkOnlyLinesAndTabBreak) {
    p->catalogA.type[2].Bem = "";
    RadiatorType& remarkOnly = p->catalogA.type[4];
    remarkOnly.Typ = "X";
    remarkOnly.Bem = "abcd";
    RadiatorType& shortRemark = p->catalogA.type[5];
    shortRemark.Typ = "Y";
    shortRemark.Bem = "abc";  // not in use
    RadiatorType& longName = p->catalogA.type[6];
    longName.Typ = std::string(18, 'L');
    longName.Qs = 100;
    longName.n = 1.3f;
    const Lines lines = PrintPages(ReportPart::Catalogue)[0];
    const Lines expected = {
        "Haus" + Blanks(40) + " 1 " + Blanks(29) + "01.02.2024 08:30",
        "",  // identification line checked below
        "",
        "Heizkörper-Katalog  Katalog A",
        "",
        "Ra  Typ               Øs    n    s   Me    Ve    Le     dL    H  T  min",
        "                       W         %   kg    dm3    m           cm cm  %",
        "",
        "  1 Panel 22" + Blanks(9) + " 1200 " + " 1.30 10" + " " + " 25.5 " + " 6 " + Blanks(3) + " 1 " + Blanks(4) +
            " 0 " + Blanks(3) + " 60 10 20" + " " + "x",
        "  2 Röhrenradiator3" + Blanks(2) + " 60 " + Blanks(2) + " 1.25  0" + " " + " 0 " + Blanks(3) + " 0 " + Blanks(3) +
            " .05 " + Blanks(2) + " 0 " + Blanks(3) + "  0  0  0",
        Blanks(71) + "abcd",
        "  6 " + std::string(18, 'L'),
        Blanks(21) + " 100 " + " " + " 1.30  0" + " " + " 0 " + Blanks(3) + " 0 " + Blanks(3) + " 0 " + Blanks(4) +
            " 0 " + Blanks(3) + "  0  0  0",
        "",
        "",
    };
    ASSERT_EQ(lines.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (i != 1) {
            EXPECT_EQ(lines[i], expected[i]) << i;
        }
    EXPECT_TRUE(lines[1].ends_with("QEM-54"));
    EXPECT_TRUE(lines.back().ends_with("QEM-54"));
}

// 150 named types fill three French pages. The page number stands in the header after "Haus" and
// 40 blanks, and the catalogue title and column heads repeat on page 2. The expected breaks put
// types 1-57 on page 1, 58-115 on page 2 and the remaining 35 on page 3.
TEST_F(CatalogueListing, PagesAreNumberedOneTwoThreeAndRepeatTitleAndColumns) {
    p->catalogA.fabrikat = "Gross";
    for (int i = 1; i <= 150; ++i) {
        RadiatorType& t = p->catalogA.type[i];
        t.Typ = "T" + std::to_string(i);
        t.Qs = 100;
    }
    ctx.lang = Language::French;
    const auto pages = PrintPages(ReportPart::Catalogue);
    ASSERT_EQ(pages.size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(pages[n - 1][0], "Haus" + Blanks(40) + " " + std::to_string(n) + " " + Blanks(29) + "01.02.2024 08:30");
    EXPECT_EQ(pages[0][3], "Corps de chauffe    Gross");
    EXPECT_EQ(pages[1][3], "Corps de chauffe    Gross");
    EXPECT_EQ(pages[1][4], "Ra  Type              Øs    n    s   Me    Ve    Le     dL    H  T  min");
    EXPECT_EQ(pages[1][6], "");
    // Page 1 starts its types at y = 1.35 in, page 2 at 1.15 in; a type moves on when y > 10.9 - 1/6.
    EXPECT_TRUE(pages[0].back().starts_with(" 57 T57"));
    EXPECT_TRUE(pages[1][7].starts_with(" 58 T58"));
    EXPECT_TRUE(pages[1].back().starts_with("115 T115"));
}

// Room 7 without output (Qsup 0) is not reported even though it is incorrect. Once basics,
// building and room 3 fail, with room 12 a copy of room 3, the reasons come in this order: basics,
// building, then rooms in ascending number, each padded with blanks.
TEST_F(ReportFixture, RefusalReasonsInOrder) {
    EXPECT_EQ(PrintRefusalReasons(*p, Language::German), "");
    p->room[7].Qsup = 0;  // incorrect but without output: does not block
    p->room[7].calcOk = kFalse;
    EXPECT_EQ(PrintRefusalReasons(*p, Language::German), "");
    p->basics.ok = kFalse;
    p->results.valid = kFalse;
    p->room[3].calcOk = kFalse;
    p->room[12] = p->room[3];
    EXPECT_EQ(PrintRefusalReasons(*p, Language::German),
              " Kontrollieren Sie Menü Grundlagen!   Kontrollieren Sie Menü Gebäude!   Inkorrekter Raum 3  "
              " Inkorrekter Raum 12  ");
    EXPECT_EQ(PrintRefusalReasons(*p, Language::French),
              " Contrôlez le menu bases!   Contrôlez le menu bâtiment!   Local incorrect 3   Local incorrect 12  ");
    std::string why;
    // For All the refusal returns false and writes a reason into why, while Catalogue is refused
    // only once catalogA has no fabrikat.
    EXPECT_FALSE(ReportAllowed(ReportPart::All, *p, Language::German, &why));
    EXPECT_FALSE(why.empty());
    // The catalogue listing only needs a named catalogue.
    EXPECT_TRUE(ReportAllowed(ReportPart::Catalogue, *p, Language::German, &why));
    p->catalogA.fabrikat.clear();
    EXPECT_FALSE(ReportAllowed(ReportPart::Catalogue, *p, Language::German, &why));
}

// Printing all parts corrects fromRoom 0 to 1 and completes the first three parts but not part
// index 3. It gives five pages: summary 1.1 and 1.2, details 2.1 and 2.2, and one labels page.
TEST_F(ReportFixture, AllPartsIsOneJobOfSummaryDetailsAndLabels) {
    ctx.fromRoom = 0;
    const PrintOutcome out = Print(ReportPart::All);
    EXPECT_EQ(ctx.fromRoom, 1);
    EXPECT_TRUE(out.job.ended);
    EXPECT_TRUE(out.failures.empty());
    EXPECT_TRUE(out.completed[0] && out.completed[1] && out.completed[2]);
    EXPECT_FALSE(out.completed[3]);
    const auto pages = PagesOf(out.job);
    // Summary 1.1 and 1.2 (page-fit 20 after the installation data), details
    // 2.1 and 2.2 (page-fit 10 at the close of the general part), labels.
    ASSERT_EQ(pages.size(), 5u);
    // substr(44, 4) reads the page number field that follows "Haus" and 40 blanks in each header.
    EXPECT_EQ(pages[1][0].substr(44, 4), " 1.2");
    EXPECT_EQ(pages[2][0].substr(44, 4), " 2.1");
    EXPECT_EQ(pages[2][4], "FUSSBODEN- UND HEIZKÖRPERHEIZUNG - DETAILS");
    EXPECT_EQ(pages[3][0].substr(44, 4), " 2.2");
    EXPECT_EQ(pages[4][2], "Haus  01.02.2024 08:30");
    EXPECT_EQ(pages[4].back(), kShortRule);
}

}  // namespace
}  // namespace qem::report
