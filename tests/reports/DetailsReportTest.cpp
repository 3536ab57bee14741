/*
 * Checks the details report part through ReportFixture's PrintPages. SetUp writes known basics and
 * one zone into p, so the general part prints fixed values. AllLines joins every page into one
 * list, and the tests compare lines at fixed positions or find them with IndexOf. The tests cover
 * the general part (legend, general data, zone and distributor tables), valve naming, the heating
 * kind chosen from dRa, a room block, and the room range held in ctx. Two plain tests call
 * CorrectRange and TypedBoxValue directly, each with a table of inputs and wanted results.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace qem::report {
namespace {

using namespace testing;

class DetailsReport : public ReportFixture {
protected:
    // The base SetUp runs before p is touched, so these values overwrite the fixture's. They are
    // the ones the expected lines print, for example "h = 450 m", "la= 1.20 W/mK" and "rho =1000
    // kg/m3".
    void SetUp() override {
        ReportFixture::SetUp();
        Basics& b = p->basics;
        b.h = 450;
        b.Su = 45;
        b.LamU = 1.2f;
        b.Fa0 = 0.9f;
        b.Fa300 = 0.8f;
        b.Faq = 0.5f;
        b.LamR = 0.35f;
        b.k = 0.007f;
        b.rho = 1000;
        b.c = 4190;
        b.eta = 0.0006f;
        b.zoneLast = 1;
        // Zone 1 is the only zone (zoneLast 1). Its row prints as "EG ... 850", and zone[0].Qhl_z,
        // set to the same 850, prints as the "tot 850" line under the table.
        Zone& z = p->zone[1];
        z.Zon = "EG";
        z.R1 = 1;
        z.R2 = 20;
        z.Wal_tl = 150;
        z.RBal = 0.1f;
        z.Ru_al = 1.5f;
        z.Fal = 0.5f;
        z.qal = 0.25f;
        z.Qhl_z = 850;
        p->zone[0].Qhl_z = 850;
    }

    // Pages are joined in print order, so an index runs across page breaks. Each page's header
    // line stays in the list, which is why a "Haus ... 2.2" line can appear inside the expected
    // block.
    Lines AllLines(ReportPart part = ReportPart::Details) {
        Lines all;
        for (const auto& pg : PrintPages(part)) all.insert(all.end(), pg.begin(), pg.end());
        return all;
    }
};

TEST_F(DetailsReport, GeneralPartFromRoomOne) {
    const Lines all = AllLines();
    // The header holds "Haus", then the page number " 2.1" (part 2, page 1) and the fixed date of
    // the fixture.
    EXPECT_EQ(all[0], "Haus" + Blanks(40) + " 2.1" + Blanks(28) + "01.02.2024 08:30");
    EXPECT_EQ(all[4], "FUSSBODEN- UND HEIZKÖRPERHEIZUNG - DETAILS");
    EXPECT_EQ(all[7], "Symbole");
    EXPECT_EQ(all[8], "    AF       heizende Fussbodenfläche                                          in m2");
    EXPECT_EQ(all[33], "    Wal,tl   Verlegeabstand der Anschluss- und Transitleitungen                in mm");
    const int at = IndexOf(all, "Allgemeine Daten");
    ASSERT_EQ(at, 36);  // after the 26 legend lines and two empty lines
    const Lines expected = {
        "  Standorthöhe         h   = 450 m",
        "  Estrich              Su  = 45 mm           la= 1.20 W/mK",
        "  Zusätzl.Widerstand   dRa = 0.00 m2K/W      Fussbodenheizung",
        "  Flächenausnutzung    Fa0 = 0.90            Fa300= 0.80        Faq= 0.50",
        "",
        "  Rohr                 D   = 16.0/20.0 mm    la= 0.35 W/mK      k  = 0.0070 mm",
        "  Flüssigkeit          rho =1000 kg/m3       c = 4190 J/kgK     eta= 0.0006 Pas",
        "",
        "  Einregulierung:",
        "  TestValve",
        "  Voreinstellorgan     kvs1= 1.50 m3/h",
        "  Absperrorgan         kvs2= 2.00 m3/h",
        "",
        "",
        "Zonendaten",
        "  Zone      R....R    Wal,tl[mm]  RBal[m2K/W]  Ru,al[m2K/W]   Fal    qal[W/mK]   Øhl,z[W]",
        "  EG" + Blanks(6) + "   1   20" + Blanks(9) + "150" + Blanks(8) + "0.10" + Blanks(8) + "1.50" + Blanks(7) +
            "0.50" + Blanks(7) + "0.25" + Blanks(8) + "850",
        Blanks(78) + "tot    850",
        "",
        "Verteiler-Details",
        "  Dis    Kreise   m'[kg/h]   dpo[Pa]     R....R",
        "  V1         3       123      15000       3    9",
    };
    // Rows are compared one by one from the line after "Allgemeine Daten", and << i names the row
    // that differs.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(all[at + 1 + i], expected[i]) << i;
    // The close finds the page full (page-fit 10): a new page instead of the rule.
    EXPECT_EQ(all[at + 1 + expected.size()], "Haus" + Blanks(40) + " 2.2" + Blanks(28) + "01.02.2024 08:30");
    EXPECT_EQ(IndexOf(all, "Dämmklassen"), -1);  // class 0 has no resistance
}

// With this fabrikat text, both kvs lines are replaced by one combined line, whose kvstot shows
// 1.50 (the kvs1 value of the separate line) and not 2.00.
TEST_F(DetailsReport, ValveNamingKvs2PrintsOneCombinedLine) {
    p->valve.fabrikat = "Ventil kvs2 kombiniert";
    const Lines all = AllLines();
    EXPECT_GE(IndexOf(all, "  Ventil kvs2 kombiniert"), 0);
    EXPECT_GE(IndexOf(all, "  Voreinstellorgan & Absperrorgan  kvstot= 1.50 m3/h"), 0);
    EXPECT_EQ(IndexOf(all, "  Voreinstellorgan     kvs1= 1.50 m3/h"), -1);
    EXPECT_EQ(IndexOf(all, "  Absperrorgan         kvs2= 2.00 m3/h"), -1);
}

// Each case sets both dRa and ctx.lang and prints again, so no case depends on the one before.
// Case values are floats because dRa is compared in single precision: 0.00 gives floor heating,
// 0.03 wall, 0.06 ceiling, and 0.05 matches none and prints "?".
TEST_F(DetailsReport, KindOfHeatingFollowsDRaInSinglePrecision) {
    struct Case {
        float dRa;
        Language lang;
        std::string line;
    };
    const Case cases[] = {
        {0.03f, Language::German, "  Zusätzl.Widerstand   dRa = 0.03 m2K/W      Wandheizung"},
        {0.06f, Language::German, "  Zusätzl.Widerstand   dRa = 0.06 m2K/W      Deckenheizung"},
        {0.05f, Language::German, "  Zusätzl.Widerstand   dRa = 0.05 m2K/W      ?"},
        {0.0f, Language::French, "  Résistance supplém.  dRa = 0.00 m2K/W      Chauffage par le sol"},
        {0.06f, Language::French, "  Résistance supplém.  dRa = 0.06 m2K/W      Chauffage par le plafond"},
    };
    for (const Case& c : cases) {
        p->basics.dRa = c.dRa;
        ctx.lang = c.lang;
        EXPECT_GE(IndexOf(AllLines(), c.line), 0) << c.line;
    }
}

// Room 3's block is the data line, two groups (3.1 and 3.2) each with their circuits and
// radiators, a rule of 92 underscores and an empty line. The line after the block ends with
// "QEM-54".
TEST_F(DetailsReport, RoomBlock) {
    const Lines all = AllLines();
    const int at = IndexOf(all, "R 3   Küche" + Blanks(43) + "Ti 20 °C" + Blanks(5) + "Øhl    850 W");
    ASSERT_GE(at, 0);
    const Lines expected = {
        "  RB .1 " + Blanks(20) + "Øar 500 " + Blanks(5) + "Ød 0 " + Blanks(8) + "Ltl 0 " + Blanks(7) + "Ønet   800 W",
        "  Dis V1" + Blanks(7) + "kvs3 0 " + Blanks(19) + "AFtot 14 " + Blanks(17) + "Res    100 W",
        "",
        "   3.1",
        "  Ci 2 " + Blanks(8) + "T  35/28" + Blanks(5) + "Lal 4 " + Blanks(7) + "Lt 85 " + Blanks(7) + "m' 46 " +
            Blanks(7) + "dpo  12000 Pa",
        "  Ra 1 " + Blanks(8) + "Panel 22" + Blanks(18) + "fv 100 " + Blanks(6) + "L  1.2 m",
        "  Heizende Fl" + Blanks(4) + " 4 x" + Blanks(6) + " 3 " + Blanks(11) + "AF 12 " + Blanks(7) + "W  150 100",
        "  Randzone" + Blanks(7) + " 1 x" + Blanks(6) + " 2 " + Blanks(11) + "Arz 2 " + Blanks(7) + "W  100",
        "",
        "   3.2",
        "  Ci 1 " + Blanks(8) + "T  35/30" + Blanks(5) + "Lal 0 " + Blanks(7) + "Lt 60 " + Blanks(7) + "m' 30 " +
            Blanks(7) + "dpo      0 Pa",
        // L x Le runs past +66: "in Serie" goes to the next line by the tab rule.
        "  Ra 2 " + Blanks(8) + "Röhrenradiator3" + Blanks(11) + "fv 100 " + Blanks(6) + "L  10 E = 0.50 m",
        Blanks(66) + " 2 in Serie",
        "  Ra 1 " + Blanks(8) + "Panel 22" + Blanks(18) + "fv 100 " + Blanks(6) + "L  .8 m",
        std::string(92, '_'),
        "",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(all[at + 1 + i], expected[i]) << i;
    EXPECT_TRUE(all[at + 1 + expected.size()].ends_with("QEM-54"));
}

// Giving this slot x = 3 puts " 3 in Serie" on the same line as "L  .8 m". That text ends before
// column 66, unlike the Röhrenradiator line in RoomBlock, which breaks.
TEST_F(DetailsReport, RadiatorInMetresKeepsSeriesCountOnItsLine) {
    p->room[3].group[1].slot[1].x = 3;
    const Lines all = AllLines();
    EXPECT_GE(IndexOf(all, "  Ra 1 " + Blanks(8) + "Panel 22" + Blanks(18) + "fv 100 " + Blanks(6) + "L  .8 m" +
                               Blanks(5) + " 3 in Serie"),
              0);
}

// Rooms 4 to 9 copy room 3 under new names. The range 7..3 is corrected to 7..7, so one room title
// is printed. Because the range starts after room 1, the legend and general data are left out and
// room 7's title is already at all[7].
TEST_F(DetailsReport, RangeIsCorrectedAndALaterStartSkipsTheGeneralPart) {
    for (int r = 4; r <= 9; ++r) {
        p->room[r] = p->room[3];
        p->room[r].Rbez = "Raum" + std::to_string(r);
    }
    ctx.fromRoom = 7;
    ctx.toRoom = 3;
    const Lines all = AllLines();
    EXPECT_EQ(ctx.fromRoom, 7);
    EXPECT_EQ(ctx.toRoom, 7);
    EXPECT_EQ(IndexOf(all, "Symbole"), -1);
    EXPECT_EQ(IndexOf(all, "Allgemeine Daten"), -1);
    int titles = 0;
    for (const auto& l : all)
        if (l.starts_with("R ") && l.find("Øhl") != std::string::npos) {
            ++titles;
            EXPECT_TRUE(l.starts_with("R 7   Raum7")) << l;
        }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(all[7], "R 7   Raum7" + Blanks(43) + "Ti 20 °C" + Blanks(5) + "Øhl    850 W");
}

TEST(PrintRange, CorrectionRules) {
    struct Case {
        int16_t from, to, wantFrom, wantTo;
    };
    const Case cases[] = {{7, 3, 7, 7}, {0, 10, 1, 10}, {-5, 0, 1, 1}, {6000, 1, 5000, 5000},
                          {1, 9000, 1, 5000}, {12, 40, 12, 40}};
    for (const Case& c : cases) {
        int16_t f = c.from, t = c.to;
        CorrectRange(f, t);
        EXPECT_EQ(f, c.wantFrom) << c.from << ".." << c.to;
        EXPECT_EQ(t, c.wantTo) << c.from << ".." << c.to;
    }
}

// -32768.5 halves to the even -32768, which fits and is taken. -32768.6 rounds to -32769, which is
// out of range, so the previous 7 stays. 31999.4 rounds down to 31999 and is taken.
TEST(PrintRange, RangeBoxTakesLeadingNumberBelow32000) {
    struct Case {
        const char* text;
        int16_t previous, want;
    };
    const Case cases[] = {
        {"12", 1, 12}, {"12.5 x", 1, 12},  // halves to even
        {"abc", 7, 0}, {"1e400", 7, 0},    // no number, and one past a double's range, read as 0
        {"40000", 7, 7}, {"-40000", 7, 7},
        // Below 32000 is taken, negative values that fit included.
        {"31999.4", 7, 31999}, {"32000", 7, 7}, {"-32100", 7, -32100}, {"-32768", 7, -32768},
        {"-32768.5", 7, -32768}, {"-32768.6", 7, 7},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedBoxValue(c.text, c.previous, kRangeBoxNumbers), c.want) << c.text;
}

}  // namespace
}  // namespace qem::report
