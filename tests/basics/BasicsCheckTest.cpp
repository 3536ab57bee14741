/*
 * Tests CheckBasics and its zone checks on a sound project built by SoundProject. They cover the
 * admissible range of each basic value in both languages, the row, overlap and gap checks on the
 * zone list, which message stays when several checks fail, and the values the check derives:
 * zoneLast, each row's qal and the largest dpo of the calculated rooms. A failing check always
 * sets basics.ok to kFalse and shows a red line. Each new failure overwrites the line, so only the
 * last one found is shown; value checks run after the zone checks, and the gap check after the
 * overlaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "BasicsFixture.h"
#include "basics/BasicsCheck.h"

namespace qem {
namespace {

using test::FillZone;
using test::SoundProject;

TEST(BasicsCheck, SoundProjectPassesWithAnEmptyLineOnTheBackground) {
    auto p = SoundProject();
    // Preset to false, so the test shows that CheckBasics sets the flag itself rather than leaving
    // it as it was.
    p->basics.ok = kFalse;
    BasicsCheckOutcome out = CheckBasics(*p, Language::German);
    EXPECT_EQ(p->basics.ok, kTrue);
    EXPECT_EQ(out.message.text, "");
    EXPECT_EQ(out.message.colour, LineColour::Background);
    EXPECT_FALSE(out.arithmeticFailure);
}

// One case of the value table: a label for failures, a change made to the sound project, and the
// expected German and French lines.
struct ValueCase {
    const char* what;
    std::function<void(Project&)> set;
    const char* de;  // nullptr: passes
    const char* fr;
};

class BasicsValueCheck : public ::testing::TestWithParam<ValueCase> {};

TEST_P(BasicsValueCheck, ReportsInBothLanguages) {
    const ValueCase& c = GetParam();
    // Each language starts from a fresh project, so a case cannot depend on what the other
    // language's run changed.
    for (Language lang : {Language::German, Language::French}) {
        auto p = SoundProject();
        c.set(*p);
        BasicsCheckOutcome out = CheckBasics(*p, lang);
        // A passing case skips the colour check; the sound project's line is empty with the
        // background colour.
        if (!c.de) {
            EXPECT_EQ(p->basics.ok, kTrue) << c.what << ": " << out.message.text;
            EXPECT_EQ(out.message.text, "") << c.what;
            continue;
        }
        EXPECT_EQ(p->basics.ok, kFalse) << c.what;
        EXPECT_EQ(out.message.colour, LineColour::Red) << c.what;
        EXPECT_EQ(out.message.text, lang == Language::German ? c.de : c.fr) << c.what;
    }
}

// Each case changes one value away from the sound project. Cases with a nullptr line mark a limit
// that still passes, for example LamU 0.1 or dRa 0.08.
INSTANTIATE_TEST_SUITE_P(
    Table, BasicsValueCheck,
    ::testing::Values(
        ValueCase{"Tvn = Trn", [](Project& p) { p.basics.Tvn = p.basics.Trn = 35; }, " Temperatur unzulässig",
                  " Température inadmissible"},
        ValueCase{"Tvn 0 with a return", [](Project& p) { p.basics.Tvn = 0; }, " Temperatur unzulässig",
                  " Température inadmissible"},
        ValueCase{"LamU above 100", [](Project& p) { p.basics.LamU = 100.5f; },
                  " Wärmeleitfähigkeit Estrich unzulässig", " Conductiblité dalle inadmissible"},
        ValueCase{"LamU at 0.1", [](Project& p) { p.basics.LamU = 0.1f; }, nullptr, nullptr},
        ValueCase{"Su 5", [](Project& p) { p.basics.Su = 5; }, " Es muss  Su = 10...300 mm",
                  " Il faut que  Su = 10...300 mm"},
        ValueCase{"dRa 0.09", [](Project& p) { p.basics.dRa = 0.09f; },
                  " Zusätzl. Wärmeübergangswiderstand dRa unzulässig",
                  " Résistance superficielle supplémentaire dRa inadmissible"},
        ValueCase{"dRa at 0.08", [](Project& p) { p.basics.dRa = 0.08f; }, nullptr, nullptr},
        ValueCase{"Fa300 1.5 over Fa0 0.9",
                  [](Project& p) {
                      // Fa300 may lie well above Fa0: 1.5 passes with Fa0 at 0.9, so these cases
                      // show no upper limit for Fa300.
                      p.basics.Fa0 = 0.9f;
                      p.basics.Fa300 = 1.5f;
                  },
                  nullptr, nullptr},
        ValueCase{"Fa0 above Fa300",
                  [](Project& p) {
                      // Fa0 above Fa300 fails even though both lie within the single limits passed
                      // elsewhere.
                      p.basics.Fa0 = 0.95f;
                      p.basics.Fa300 = 0.94f;
                  },
                  " Fa0, Fa300, Faq ??", " Fa0, Fa300, Faq ??"},
        ValueCase{"Fa0 at 0.72 and Fa300 at 0.93",
                  [](Project& p) {
                      // The lowest pair that passes; with Fa300 at 0.92 the same Fa0 fails in the
                      // limit table.
                      p.basics.Fa0 = 0.72f;
                      p.basics.Fa300 = 0.93f;
                  },
                  nullptr, nullptr},
        ValueCase{"Faq negative", [](Project& p) { p.basics.Faq = -0.1f; }, " Fa0, Fa300, Faq ??",
                  " Fa0, Fa300, Faq ??"},
        ValueCase{"De 7",
                  [](Project& p) {
                      // Di is lowered with De, so only De's range fails and not the Di above De
                      // check that comes later.
                      p.basics.De = 7;
                      p.basics.Di = 5;
                  }, " Es muss  De = 8...30 mm",
                  " Il faut que  De = 8...30 mm"},
        ValueCase{"Di 16 without De",
                  [](Project& p) { p.basics.De = 0; }, " Durchmesser inkorrekt", " Diamètre incorrekt"},
        ValueCase{"De without Di", [](Project& p) { p.basics.Di = 0; }, " Durchmesser inkorrekt",
                  " Diamètre incorrekt"},
        ValueCase{"no pipe at all",
                  [](Project& p) {
                      // With no pipe at all both diameters may be 0, while only one of them at 0
                      // fails.
                      p.basics.Di = 0;
                      p.basics.De = 0;
                  },
                  nullptr, nullptr},
        ValueCase{"LamR 0.05", [](Project& p) { p.basics.LamR = 0.05f; }, " Wärmeleitfähigkeit Rohr unzulässig",
                  " Conductiblité tube inadmissible"},
        ValueCase{"k 0", [](Project& p) { p.basics.k = 0; }, " Rauigkeit unzulässig", " Rugosité inadmissible"},
        ValueCase{"rho 50", [](Project& p) { p.basics.rho = 50; }, " Dichte unzulässig",
                  " Masse volumique inadmissible"},
        ValueCase{"c 5001", [](Project& p) { p.basics.c = 5001; }, " Spezif. Wärmekapazität c unzulässig",
                  " Capacité thermique spécifique c inadmissible"},
        ValueCase{"eta 0", [](Project& p) { p.basics.eta = 0; }, " Dynamische Viskosität unzulässig",
                  " Viscosité dynamique inadmissible"},
        // 0.2 as a single lies above 0.2: only a single-precision comparison lets it pass.
        ValueCase{"eta at 0.2", [](Project& p) { p.basics.eta = 0.2f; }, nullptr, nullptr},
        ValueCase{"kvs1 0", [](Project& p) { p.valve.kvs = 0; }, " kvs-Wert unzulässig", " Valeur kvs inadmissible"},
        ValueCase{"kvs3 negative", [](Project& p) { p.basics.kvs3 = -1; }, " kvs-Wert unzulässig",
                  " Valeur kvs inadmissible"},
        ValueCase{"dp 40001", [](Project& p) { p.basics.dp = 40001; }, " 0 < dp < 40'000 Pa !",
                  " 0 < dp < 40'000 Pa !"},
        ValueCase{"dp without pipe",
                  [](Project& p) {
                      // A pressure drop with no pipe fails: dp needs a pipe, even at 5000 Pa,
                      // which lies within its range.
                      p.basics.Di = p.basics.De = 0;
                      p.basics.dp = 5000;
                  },
                  " Di <-> dp ??", " Di <-> dp ??"}));

// Su fails before rho in check order; only the density line is left, and ok stays false.
TEST(BasicsCheck, OnlyTheLastFailureStaysVisible) {
    auto p = SoundProject();
    p->basics.Su = 5;
    p->basics.rho = 50;
    BasicsCheckOutcome out = CheckBasics(*p, Language::German);
    EXPECT_EQ(out.message.text, " Dichte unzulässig");
    EXPECT_EQ(p->basics.ok, kFalse);
}

// The zone row line is replaced by the value line, so the value checks run after the zone checks.
TEST(BasicsCheck, ValueChecksOverwriteZoneMessages) {
    auto p = SoundProject();
    p->zone[1].Fal = 2;  // a zone failure first...
    BasicsCheckOutcome zoneOnly = CheckBasics(*p, Language::German);
    EXPECT_EQ(zoneOnly.message.text, " Fal ??  Z= 1");
    p->basics.k = 2;  // ...then a value failure wins
    EXPECT_EQ(CheckBasics(*p, Language::German).message.text, " Rauigkeit unzulässig");
}

// The flag is worked out again on each call: a sound re-check turns an earlier kFalse back to
// kTrue and clears the line.
TEST(BasicsCheck, ASoundCheckClearsAnEarlierFailure) {
    auto p = SoundProject();
    p->basics.rho = 50;
    CheckBasics(*p, Language::German);
    ASSERT_EQ(p->basics.ok, kFalse);
    p->basics.rho = 996;
    BasicsCheckOutcome out = CheckBasics(*p, Language::German);
    EXPECT_EQ(p->basics.ok, kTrue);
    EXPECT_EQ(out.message.text, "");
}

// ---- zone rows -------------------------------------------------------------

struct ZoneCase {
    // Same shape as ValueCase: a nullptr line means the zone list passes.
    const char* what;
    std::function<void(Project&)> set;
    const char* de;
    const char* fr;
};

class ZoneRowCheck : public ::testing::TestWithParam<ZoneCase> {};

// Row 1 is given rooms up to 100 first, so each case starts from a used, sound first row and
// changes rows from there.
TEST_P(ZoneRowCheck, ReportsInBothLanguages) {
    const ZoneCase& c = GetParam();
    for (Language lang : {Language::German, Language::French}) {
        auto p = SoundProject();
        p->zone[1].R2 = 100;
        c.set(*p);
        BasicsCheckOutcome out = CheckBasics(*p, lang);
        if (!c.de) {
            EXPECT_EQ(out.message.text, "") << c.what;
            EXPECT_EQ(p->basics.ok, kTrue) << c.what;
            continue;
        }
        EXPECT_EQ(out.message.text, lang == Language::German ? c.de : c.fr) << c.what;
        EXPECT_EQ(out.message.colour, LineColour::Red) << c.what;
        EXPECT_EQ(p->basics.ok, kFalse) << c.what;
    }
}

// Row 2 onward starts empty; "Z= n" names the failing row, "R= n" the room found in two rows, and
// "Z=n" the gap.
INSTANTIATE_TEST_SUITE_P(
    Table, ZoneRowCheck,
    ::testing::Values(
        ZoneCase{"distributor on a row without name or rooms", [](Project& p) { p.zone[2].Dis = "V1"; },
                 " Unvollständige Eingabe  Z= 2", " Entrée incomplète  Z= 2"},
        ZoneCase{"named row with a distributor but no rooms",
                 [](Project& p) {
                     // A name and a distributor are not enough: a row without rooms is incomplete.
                     p.zone[2].Zon = "B";
                     p.zone[2].Dis = "V1";
                 },
                 " Unvollständige Eingabe  Z= 2", " Entrée incomplète  Z= 2"},
        ZoneCase{"rooms and line data without a name",
                 [](Project& p) { FillZone(p, 2, " ", 101, 200); },
                 " Keine Zonenbezeichnung  Z= 2", " Désignation manque de la zone  Z= 2"},
        ZoneCase{"only rooms, no name (no pipe, so no line data needed)",
                 [](Project& p) {
                     // With no pipe no line data is needed, so the missing name is the only
                     // failure left.
                     p.basics.Di = p.basics.De = 0;
                     p.zone[2].R1 = 101;
                     p.zone[2].R2 = 200;
                 },
                 " Keine Zonenbezeichnung  Z= 2", " Désignation manque de la zone  Z= 2"},
        ZoneCase{"R2 below R1", [](Project& p) { FillZone(p, 2, "B", 300, 200); }, " Raum-Nr unzulässig  Z= 2",
                 " Numéro du local inadmissible  Z= 2"},
        ZoneCase{"R1 alone", [](Project& p) { p.zone[2].R1 = 700; }, " Raum-Nr unzulässig  Z= 2",
                 " Numéro du local inadmissible  Z= 2"},
        ZoneCase{"spacing below 50 with a pipe", [](Project& p) { p.zone[1].Wal_tl = 40; }, " VAal,tl ??  Z= 1",
                 " VAal,tl ??  Z= 1"},
        ZoneCase{"spacing above 1000", [](Project& p) { p.zone[1].Wal_tl = 1001; }, " VAal,tl ??  Z= 1",
                 " VAal,tl ??  Z= 1"},
        ZoneCase{"RBal negative", [](Project& p) { p.zone[1].RBal = -0.01f; }, " RBal ??  Z= 1",
                 " RBal ??  Z= 1"},
        ZoneCase{"RBal with dRa above 0.16",
                 [](Project& p) {
                     // 0.1 plus 0.07 is 0.17, above the 0.16 allowed for RBal and dRa together.
                     p.zone[1].RBal = 0.1f;
                     p.basics.dRa = 0.07f;
                 },
                 " RBal ??  Z= 1", " RBal ??  Z= 1"},
        // 0.1 + 0.06 in single precision is exactly the single 0.16: no failure.
        ZoneCase{"RBal with dRa at 0.16",
                 [](Project& p) {
                     p.zone[1].RBal = 0.1f;
                     p.basics.dRa = 0.06f;
                 },
                 nullptr, nullptr},
        ZoneCase{"Ru,al below 0.1 with a pipe", [](Project& p) { p.zone[1].Ru_al = 0.05f; }, " Ru,al ??  Z= 1",
                 " Ru,al ??  Z= 1"},
        ZoneCase{"Ru,al above 30", [](Project& p) { p.zone[1].Ru_al = 31; }, " Ru,al ??  Z= 1", " Ru,al ??  Z= 1"},
        ZoneCase{"Fal above 1", [](Project& p) { p.zone[1].Fal = 1.1f; }, " Fal ??  Z= 1", " Fal ??  Z= 1"},
        ZoneCase{"no pipe: spacing 0 and Ru,al 0.05 pass",
                 [](Project& p) {
                     // With no pipe the spacing and Ru,al limits do not apply.
                     p.basics.Di = p.basics.De = 0;
                     p.zone[1].Wal_tl = 0;
                     p.zone[1].Ru_al = 0.05f;
                 },
                 nullptr, nullptr},
        ZoneCase{"no pipe but a distributor",
                 [](Project& p) {
                     // A distributor needs a pipe, so it fails where spacing and Ru,al passed
                     // without one.
                     p.basics.Di = p.basics.De = 0;
                     p.zone[1].Wal_tl = 0;
                     p.zone[1].Ru_al = 0.05f;
                     p.zone[1].Dis = "V1";
                 },
                 " Di <-> Dis ??", " Di <-> Dis ??"},
        ZoneCase{"no pipe but RBal",
                 [](Project& p) {
                     // RBal above 0 also needs a pipe.
                     p.basics.Di = p.basics.De = 0;
                     p.zone[1].RBal = 0.02f;
                 },
                 " Di <-> RBal ??", " Di <-> RBal ??"},
        ZoneCase{"overlap",
                 [](Project& p) {
                     // Rows 1..100 and 50..150 share 50..100; the line reports 50, as traced in
                     // OverlapReportsEachPairInRowOrder.
                     FillZone(p, 1, "A", 1, 100);
                     FillZone(p, 2, "B", 50, 150);
                 },
                 " Raum in mehr als einer Zone  R= 50", " Local fait partie de >1 zone  R= 50"},
        ZoneCase{"gap",
                 [](Project& p) {
                     // Row 3 is used while row 2 is empty, so the list is broken at row 2.
                     FillZone(p, 3, "C", 200, 300);
                 },
                 " Lücke in Liste Z=2", " Liste interrompue Z=2"},
        ZoneCase{"adjacent ranges", [](Project& p) { FillZone(p, 2, "B", 101, 200); }, nullptr, nullptr}));

TEST(ZoneChecks, OverlapReportsEachPairInRowOrder) {
    // Rows outer, partners inner, R1 before R2: with row 2 inside row 1 only the
    // pair (2, 1) reports, first 20 and then 60.
    auto p = SoundProject();
    FillZone(*p, 1, "A", 1, 100);
    FillZone(*p, 2, "B", 20, 60);
    // CheckZoneOverlaps alone writes into a given line and clears ok; no other check runs in this
    // test.
    MessageLine line;
    CheckZoneOverlaps(*p, Language::German, line);
    EXPECT_EQ(line.text, " Raum in mehr als einer Zone  R= 60");
    EXPECT_EQ(line.colour, LineColour::Red);
    EXPECT_EQ(p->basics.ok, kFalse);

    // Row 1 over 1..100, row 2 over 50..150: (1, 2) reports 100, then (2, 1) 50.
    FillZone(*p, 2, "B", 50, 150);
    // Cleared so that the French run's line is judged on its own.
    line = {};
    CheckZoneOverlaps(*p, Language::French, line);
    EXPECT_EQ(line.text, " Local fait partie de >1 zone  R= 50");
}

TEST(ZoneChecks, GapCheckReportsOnlyTheFirstGap) {
    auto p = SoundProject();
    p->zone[1].R2 = 100;
    // Rows 2..12 leave room numbers unused between them (151..200 and so on); that is no gap, so
    // the first check reports only row 12's Fal.
    for (int i = 2; i <= 12; ++i)
        FillZone(*p, i, "Z", static_cast<int16_t>(i * 100 + 1), static_cast<int16_t>(i * 100 + 50));
    p->zone[12].Fal = -1;
    EXPECT_EQ(CheckBasics(*p, Language::German).message.text, " Fal ??  Z= 12");
    FillZone(*p, 20, "T", 2001, 2050);
    FillZone(*p, 150, "U", 4001, 4050);
    // Rows 13..19 and 21..149 are empty. Only the gap before row 20 is reported, numbered by the
    // row just before it, and it replaces row 12's Fal line.
    EXPECT_EQ(CheckBasics(*p, Language::German).message.text, " Lücke in Liste Z=19");
    // zoneLast reaches the highest used row, 150, despite the gaps below it.
    EXPECT_EQ(p->basics.zoneLast, 150);
}

// ---- derived values --------------------------------------------------------

TEST(BasicsDerived, ZoneLastIsTheHighestRowWithRooms) {
    // Row 2's rooms are inadmissible but still count as in use; row 3 has a name and no rooms, so
    // it does not count.
    auto p = SoundProject();
    FillZone(*p, 2, "B", 5001, 5001);  // inadmissible, but in use
    p->zone[3].Zon = "named only";
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->basics.zoneLast, 2);

    // Rows run from 1 to kMaxZone inclusive; with every row cleared zoneLast is 0.
    for (int i = 1; i <= kMaxZone; ++i) p->zone[i] = Zone{};
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->basics.zoneLast, 0);
}

// A pipe of the reference material and wall (LamR 0.35, De - Di = 4 mm) gives
// B = 6.7 exactly; Su = 45 and De = 20 make mU = mD = 0, and RBal = 0 gives
// aT = 1.23. With Wal_tl = 50: T = 0.05 m, mT = 1 - 0.05/0.075 = 1/3.
TEST(BasicsDerived, QalFromTheReferencePipe) {
    auto p = SoundProject();
    p->basics.LamR = 0.35f;
    p->zone[1].R2 = 100;
    CheckBasics(*p, Language::German);

    // Traced: surface 0.09259, aB = 0.13759 / 0.13009 = 1.05765, cbrt(1.23) = 1.0714 so q = 7.592,
    // q1 = 0.3796, Ro = 0.13009, and 0.8 × 0.3796 × 1.17346 = 0.35638.
    const double surface = 1 / 10.8;
    const double aB = (surface + 0.045) / (surface + 0.045 / 1.2);
    const double q = 6.7 * aB * std::cbrt(1.23);  // W/m² at 1 K
    const double q1 = q * 50 / 1000;              // W/mK upwards per metre of line
    const double Ro = surface + 0 + 45.0 / 1000 / 1.2;
    const double expected = 0.8 * q1 * (1 + Ro / 0.75);
    EXPECT_NEAR(p->zone[1].qal, expected, 1e-5);
    EXPECT_NEAR(expected, 0.35638, 1e-5);  // the same worked through on paper
}

TEST(BasicsDerived, QalWithEveryFactorInPlay) {
    // Su 30, De 17, Di 13, LamR 0.4, Wal_tl 100, RBal 0.05: every exponent of
    // the heat-flux characteristic is non-zero; value worked out from the
    // characteristic's closed formulas.
    auto p = SoundProject();
    p->basics.Su = 30;
    p->basics.De = 17;
    p->basics.Di = 13;
    p->basics.LamR = 0.4f;
    FillZone(*p, 1, "A", 1, 100);
    p->zone[1].Wal_tl = 100;
    p->zone[1].RBal = 0.05f;
    CheckBasics(*p, Language::German);
    // The wider tolerance of 2e-5 leaves room for rounding in the hand-worked value.
    EXPECT_NEAR(p->zone[1].qal, 0.504248, 2e-5);
}

TEST(BasicsDerived, QalIsZeroWithoutDownwardResistanceSpacingOrScreed) {
    auto p = SoundProject();
    FillZone(*p, 2, "B", 5001, 5001);
    p->zone[1].R2 = 100;
    p->zone[2].R1 = 101;
    p->zone[2].R2 = 200;
    p->zone[1].Ru_al = 0;
    p->zone[2].Wal_tl = 0;
    // Preset to 9, so the zeros show that the check wrote them: row 1 has no Ru,al and row 2 no
    // spacing.
    p->zone[1].qal = p->zone[2].qal = 9;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->zone[1].qal, 0);
    EXPECT_EQ(p->zone[2].qal, 0);

    p->zone[1].Ru_al = 0.75f;
    // A row with Ru,al back at 0.75 still gets 0 when the screed conductivity LamU is 0.
    p->basics.LamU = 0;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->zone[1].qal, 0);
}

TEST(BasicsDerived, RowsAboveZoneLastKeepTheirQal) {
    auto p = SoundProject();
    p->zone[1].R2 = 100;
    // Row 5 lies above zoneLast 1, so its qal is left as it was, while row 1's is computed.
    p->zone[5].qal = 1.5f;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->basics.zoneLast, 1);
    EXPECT_EQ(p->zone[5].qal, 1.5f);
    EXPECT_GT(p->zone[1].qal, 0);
}

TEST(BasicsDerived, DpoMaxOverGroupsInUseOfCalculatedRooms) {
    auto p = SoundProject();
    // Preset, so the result shows that it is replaced and not kept as a running maximum.
    p->results.dpoMax = 777;
    p->room[3].Qsup = 500;
    p->room[3].Jmax = 2;
    p->room[3].group[0].dpo = 1200;
    p->room[3].group[1].dpo = 3400;
    // Only groups 0..Jmax-1 count, so 9000 in group 2 of a room with Jmax 2 is ignored.
    p->room[3].group[2].dpo = 9000;  // group not in use
    p->room[8].Qsup = 0;             // not calculated
    p->room[8].Jmax = 1;
    p->room[8].group[0].dpo = 8000;
    // A negative Qsup counts as calculated; only 0 excludes a room. Its group 3 gives 3500, which
    // beats room 3's 3400.
    p->room[4000].Qsup = -10;
    p->room[4000].Jmax = 4;
    p->room[4000].group[3].dpo = 3500;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->results.dpoMax, 3500);

    // With no calculated room the maximum is 0, not the 777 preset.
    for (Room& r : p->room) r.Qsup = 0;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->results.dpoMax, 0);
}

TEST(BasicsDerived, DpoMaxReadsNoGroupBeyondTheFour) {
    // A damaged group count must not read past the room's groups.
    auto p = SoundProject();
    p->room[1].Qsup = 1;
    // Jmax 9 reads at most the four groups, so group 3's 2500 counts; Jmax -2 reads none, so 9000
    // is left out.
    p->room[1].Jmax = 9;
    p->room[1].group[3].dpo = 2500;
    p->room[2].Qsup = 1;
    p->room[2].Jmax = -2;
    p->room[2].group[0].dpo = 9000;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->results.dpoMax, 2500);
}

TEST(BasicsCheck, ArithmeticFailureEndsTheCheckWithFehler) {
    // A negative covering resistance over the lines is reported by the zone
    // check and then cannot be raised to the power 2/3 by the characteristic.
    auto p = SoundProject();
    p->zone[1].RBal = -0.05f;
    BasicsCheckOutcome out = CheckBasics(*p, Language::German);
    ASSERT_TRUE(out.arithmeticFailure);
    // rfind at position 0 checks that the text starts with "Fehler ", and the size check that more
    // follows it.
    EXPECT_EQ(out.arithmeticFailure->rfind("Fehler ", 0), 0u);
    EXPECT_GT(out.arithmeticFailure->size(), std::string("Fehler ").size());
    EXPECT_EQ(p->basics.ok, kFalse);
    EXPECT_EQ(out.message.text, " RBal ??  Z= 1");  // what was found before stays
    // The row's qal is not left as a NaN or an infinity after the failed power.
    EXPECT_TRUE(std::isfinite(p->zone[1].qal));
}

}  // namespace
}  // namespace qem

namespace qem {
namespace {

using test::FillZone;
using test::SoundProject;

// Limits that are admissible themselves, and the first value beyond them.
struct LimitCase {
    // One case of the limit tables, checked in German only; a nullptr line means the value passes.
    const char* what;
    std::function<void(Project&)> set;
    const char* de;  // nullptr: passes
};

class BasicsLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BasicsLimit, InclusiveLimitsPassAndTheNextValueFails) {
    const LimitCase& c = GetParam();
    auto p = SoundProject();
    c.set(*p);
    BasicsCheckOutcome out = CheckBasics(*p, Language::German);
    EXPECT_EQ(out.message.text, c.de ? c.de : "") << c.what;
    EXPECT_EQ(p->basics.ok, c.de ? kFalse : kTrue) << c.what;
}

// The bounds these cases show: Trn strictly below Tvn, LamU 0.1..100, Su 10..300, dRa 0..0.08, Fa0
// 0.72..1 with Fa300 above 0.92 and not below Fa0, Faq 0..1, De 8..30 with Di at most De, LamR
// 0.1..1000, rho 100..2000, c 1000..5000, eta up to 0.2, every kvs above 0 and dp 0..40000.
INSTANTIATE_TEST_SUITE_P(
    Table, BasicsLimit,
    ::testing::Values(
        LimitCase{"Trn just below Tvn", [](Project& p) { p.basics.Trn = 39.99f; }, nullptr},
        LimitCase{"Trn above Tvn", [](Project& p) { p.basics.Trn = 41; }, " Temperatur unzulässig"},
        LimitCase{"LamU 100", [](Project& p) { p.basics.LamU = 100; }, nullptr},
        LimitCase{"LamU 0.09", [](Project& p) { p.basics.LamU = 0.09f; }, " Wärmeleitfähigkeit Estrich unzulässig"},
        LimitCase{"Su 10", [](Project& p) { p.basics.Su = 10; }, nullptr},
        LimitCase{"Su 300", [](Project& p) { p.basics.Su = 300; }, nullptr},
        LimitCase{"Su 300.5", [](Project& p) { p.basics.Su = 300.5f; }, " Es muss  Su = 10...300 mm"},
        LimitCase{"dRa 0", [](Project& p) { p.basics.dRa = 0; }, nullptr},
        LimitCase{"dRa negative", [](Project& p) { p.basics.dRa = -0.01f; },
                  " Zusätzl. Wärmeübergangswiderstand dRa unzulässig"},
        LimitCase{"Fa0 and Fa300 1", [](Project& p) { p.basics.Fa0 = p.basics.Fa300 = 1; }, nullptr},
        LimitCase{"Fa0 above 1 under a larger Fa300",
                  [](Project& p) {
                      // Fa0 keeps its upper limit of 1 even when Fa300 lies above it.
                      p.basics.Fa0 = 1.01f;
                      p.basics.Fa300 = 1.2f;
                  },
                  " Fa0, Fa300, Faq ??"},
        LimitCase{"Fa0 0.71", [](Project& p) { p.basics.Fa0 = 0.71f; }, " Fa0, Fa300, Faq ??"},
        LimitCase{"Fa300 0.92 over Fa0 0.72",
                  [](Project& p) {
                      // 0.92 is the first Fa300 that fails above Fa0 0.72; 0.93 passes in the
                      // value table.
                      p.basics.Fa0 = 0.72f;
                      p.basics.Fa300 = 0.92f;
                  },
                  " Fa0, Fa300, Faq ??"},
        LimitCase{"Faq 1", [](Project& p) { p.basics.Faq = 1; }, nullptr},
        LimitCase{"Faq 1.01", [](Project& p) { p.basics.Faq = 1.01f; }, " Fa0, Fa300, Faq ??"},
        LimitCase{"De 8 Di 6",
                  [](Project& p) {
                      // De at its lower limit passes with Di below it; Di is lowered too, so Di
                      // above De does not fail.
                      p.basics.De = 8;
                      p.basics.Di = 6;
                  },
                  nullptr},
        LimitCase{"De 30", [](Project& p) { p.basics.De = 30; }, nullptr},
        LimitCase{"De 30.5", [](Project& p) { p.basics.De = 30.5f; }, " Es muss  De = 8...30 mm"},
        // Di above De is the later check and wins over the De range.
        LimitCase{"De 7.9 with Di 16", [](Project& p) { p.basics.De = 7.9f; }, " Durchmesser inkorrekt"},
        LimitCase{"Di equal to De", [](Project& p) { p.basics.Di = 20; }, nullptr},
        LimitCase{"Di just above De", [](Project& p) { p.basics.Di = 20.01f; }, " Durchmesser inkorrekt"},
        LimitCase{"LamR 0.1", [](Project& p) { p.basics.LamR = 0.1f; }, nullptr},
        LimitCase{"LamR 1000", [](Project& p) { p.basics.LamR = 1000; }, nullptr},
        LimitCase{"LamR 1001", [](Project& p) { p.basics.LamR = 1001; }, " Wärmeleitfähigkeit Rohr unzulässig"},
        LimitCase{"k 1", [](Project& p) { p.basics.k = 1; }, nullptr},
        LimitCase{"k negative", [](Project& p) { p.basics.k = -0.007f; }, " Rauigkeit unzulässig"},
        LimitCase{"rho 100", [](Project& p) { p.basics.rho = 100; }, nullptr},
        LimitCase{"rho 2000", [](Project& p) { p.basics.rho = 2000; }, nullptr},
        LimitCase{"rho 2001", [](Project& p) { p.basics.rho = 2001; }, " Dichte unzulässig"},
        LimitCase{"c 1000", [](Project& p) { p.basics.c = 1000; }, nullptr},
        LimitCase{"c 5000", [](Project& p) { p.basics.c = 5000; }, nullptr},
        LimitCase{"c 999", [](Project& p) { p.basics.c = 999; }, " Spezif. Wärmekapazität c unzulässig"},
        LimitCase{"eta 0.21", [](Project& p) { p.basics.eta = 0.21f; }, " Dynamische Viskosität unzulässig"},
        LimitCase{"kvs2 0", [](Project& p) { p.basics.kvs2 = 0; }, " kvs-Wert unzulässig"},
        LimitCase{"kvs1 0.01", [](Project& p) { p.valve.kvs = 0.01f; }, nullptr},
        LimitCase{"dp 40000", [](Project& p) { p.basics.dp = 40000; }, nullptr},
        LimitCase{"dp negative", [](Project& p) { p.basics.dp = -1; }, " 0 < dp < 40'000 Pa !"},
        // With no pipe a negative dp fails both of the last two checks; the last one stands.
        LimitCase{"dp negative without pipe",
                  [](Project& p) {
                      p.basics.Di = p.basics.De = 0;
                      p.basics.dp = -1;
                  },
                  " Di <-> dp ??"}));

// Row limits of the zone checks; row 1 covers 1..100 with the line defaults and the pipe is in.
INSTANTIATE_TEST_SUITE_P(
    ZoneLimits, BasicsLimit,
    ::testing::Values(
        LimitCase{"rooms 1..5000", [](Project& p) { p.zone[1].R2 = 5000; }, nullptr},
        LimitCase{"single room", [](Project& p) { FillZone(p, 1, "A", 7, 7); }, nullptr},
        LimitCase{"R2 above 5000", [](Project& p) { FillZone(p, 1, "A", 1, 5001); }, " Raum-Nr unzulässig  Z= 1"},
        LimitCase{"R1 negative", [](Project& p) { FillZone(p, 1, "A", -1, 100); }, " Raum-Nr unzulässig  Z= 1"},
        LimitCase{"rooms without a first room", [](Project& p) { FillZone(p, 1, "A", 0, 100); },
                  " Unvollständige Eingabe  Z= 1"},
        LimitCase{"spacing 50", [](Project& p) { p.zone[1].Wal_tl = 50; }, nullptr},
        LimitCase{"spacing 1000", [](Project& p) { p.zone[1].Wal_tl = 1000; }, nullptr},
        LimitCase{"spacing 49", [](Project& p) { p.zone[1].Wal_tl = 49; }, " VAal,tl ??  Z= 1"},
        // Line data on a row without rooms: incomplete, and the row limits ask for R2 > 0.
        LimitCase{"spacing 10 on an empty row", [](Project& p) { p.zone[2].Wal_tl = 10; },
                  " Unvollständige Eingabe  Z= 2"},
        LimitCase{"RBal 0.16 without dRa", [](Project& p) { p.zone[1].RBal = 0.16f; }, nullptr},
        LimitCase{"RBal 0.17", [](Project& p) { p.zone[1].RBal = 0.17f; }, " RBal ??  Z= 1"},
        LimitCase{"Ru,al 0.1", [](Project& p) { p.zone[1].Ru_al = 0.1f; }, nullptr},
        LimitCase{"Ru,al 30", [](Project& p) { p.zone[1].Ru_al = 30; }, nullptr},
        LimitCase{"Ru,al 0 with a pipe", [](Project& p) { p.zone[1].Ru_al = 0; }, " Ru,al ??  Z= 1"},
        LimitCase{"Fal 1", [](Project& p) { p.zone[1].Fal = 1; }, nullptr},
        LimitCase{"Fal 0", [](Project& p) { p.zone[1].Fal = 0; }, nullptr},
        LimitCase{"Fal negative", [](Project& p) { p.zone[1].Fal = -0.1f; }, " Fal ??  Z= 1"}));

TEST(ZoneChecks, WithinARowTheLaterCheckWinsAndLaterRowsWinOverEarlierOnes) {
    auto p = SoundProject();
    p->zone[1].R2 = 100;
    // Row 1: rooms reversed (check 3) and a share above 1 (check 9): the share stands.
    p->zone[1].R1 = 200;
    p->zone[1].Fal = 2;
    // Checks the rows alone, without the overlap and gap checks that would otherwise add lines.
    MessageLine line;
    CheckZoneRows(*p, Language::German, line);
    EXPECT_EQ(line.text, " Fal ??  Z= 1");

    // Row 2 fails only its first check, yet comes after every check of row 1.
    p->zone[2].Dis = "V2";
    // Cleared so that the second run's line is judged on its own.
    line = {};
    CheckZoneRows(*p, Language::French, line);
    EXPECT_EQ(line.text, " Entrée incomplète  Z= 2");
}

TEST(ZoneChecks, TheGapFollowsTheOverlaps) {
    auto p = SoundProject();
    // Rows 1 and 2 share 90..100 and row 3 is empty before row 4. The gap line comes last; with
    // row 4 cleared only the overlap is left, and the last pair reports R1 of row 2, which is 90.
    FillZone(*p, 1, "A", 1, 100);
    FillZone(*p, 2, "B", 90, 150);
    FillZone(*p, 4, "D", 300, 400);
    BasicsCheckOutcome out = CheckBasics(*p, Language::German);
    EXPECT_EQ(out.message.text, " Lücke in Liste Z=3");
    p->zone[4] = Zone{};
    out = CheckBasics(*p, Language::German);
    EXPECT_EQ(out.message.text, " Raum in mehr als einer Zone  R= 90");
}

TEST(ZoneChecks, AnOverlapByTheLastRoomOnlyReportsThatRoom) {
    // Row 1 over 1..100, row 2 over 100..200: (1, 2) reports R2(1) = 100 and
    // (2, 1) reports R1(2) = 100; nothing else touches.
    auto p = SoundProject();
    FillZone(*p, 1, "A", 1, 100);
    FillZone(*p, 2, "B", 100, 200);
    // Both pairs report room 100, so the line names it whichever pair wrote last.
    EXPECT_EQ(CheckBasics(*p, Language::German).message.text, " Raum in mehr als einer Zone  R= 100");
    EXPECT_EQ(p->basics.ok, kFalse);
}

// Reference pipe (B = 6.7), Su 45, De 20 and RBal 0 as in QalFromTheReferencePipe,
// but Wal_tl 450: T is held at 0.375 m, so mT = 1 - 5 = -4, and q is scaled by 375/450.
TEST(BasicsDerived, QalOfAWideSpacingUsesTheCappedPitchAndScales) {
    auto p = SoundProject();
    p->basics.LamR = 0.35f;
    p->zone[1].R2 = 100;
    p->zone[1].Wal_tl = 450;
    CheckBasics(*p, Language::German);

    const double surface = 1 / 10.8;
    const double aB = (surface + 0.045) / (surface + 0.045 / 1.2);
    const double q = 6.7 * aB * std::pow(1.23, -4.0) * 375.0 / 450.0;
    // The capped pitch enters q through the exponent and the 375/450 factor, while q1 uses the
    // real 450 mm spacing.
    const double q1 = q * 450 / 1000;
    const double Ro = surface + 45.0 / 1000 / 1.2;
    const double expected = 0.8 * q1 * (1 + Ro / 0.75);
    EXPECT_NEAR(p->zone[1].qal, expected, 1e-5);
    EXPECT_NEAR(expected, 1.0899, 1e-4);  // by hand: aB = 1.05765, q = 2.5800, q1 = 1.16099, Ro = 0.13009
}

TEST(BasicsDerived, QalLeavesTheAdditionalResistanceOut) {
    auto p = SoundProject();
    p->zone[1].R2 = 100;
    p->zone[1].RBal = 0.05f;
    CheckBasics(*p, Language::German);
    const float without = p->zone[1].qal;
    ASSERT_GT(without, 0);
    // RBal 0.05 plus dRa 0.08 is 0.13, within the 0.16 limit, so the check passes and qal can be
    // compared exactly; dRa changes nothing in it.
    p->basics.dRa = 0.08f;
    CheckBasics(*p, Language::German);
    EXPECT_EQ(p->zone[1].qal, without);
}

}  // namespace
}  // namespace qem
