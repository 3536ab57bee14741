/*
 * Checks the building evaluation that turns per-room results into an errors line, a warnings line,
 * distributor numbering, radiator tallies and insulation classes, and the list texts built from
 * them. EvaluateBuilding reads the Project, writes room[].DisNo and results, and returns the two
 * lines and an optional arithmetic failure. BuildBuildingLists only formats what the evaluation
 * stored, so each list check evaluates first. The fixture starts from basics that raise no
 * message, and Heated adds a correctly calculated room. RunBuildingSummary and BuildingTexts are
 * checked for failure handling and headings.
 */
#include <gtest/gtest.h>

#include "building/BuildingLists.h"
#include "building/BuildingSummary.h"

using namespace qem;

namespace {

// Padding for the expected total line of the radiators list.
std::string Blanks(int n) { return std::string(n, ' '); }

// Basics that raise no building message of their own: correct, nominal flow 45,
// return 35 with a matching mean, no distributor pressure to spare.
class BuildingEvaluation : public ::testing::Test {
protected:
    // Tvn 45, Trn 35 and TrMean 35 keep the nominal-temperature checks quiet; dp stays 0, so no
    // distributor warning appears.
    void SetUp() override {
        p.basics.ok = kTrue;
        p.basics.Tvn = 45;
        p.basics.Trn = 35;
        p.results.TrMean = 35;
    }

    // Makes room R correct and heated with Qsup = Qnet = qsup. It has one circuit group (Jmax = 1)
    // with one circuit at the nominal Tv 45, on distributor dis in zone 1 by default. Returns the
    // room so a test can change one field after it.
    Room& Heated(int R, float qsup, const std::string& dis = "UV1", int16_t zone = 1) {
        Room& rm = p.room[R];
        rm.Qsup = qsup;
        rm.Qnet = qsup;
        rm.Dis = dis;
        rm.ZoneIdx = zone;
        rm.calcOk = kTrue;
        rm.Jmax = 1;
        rm.group[0].Tv = 45;
        rm.group[0].Ci = 1;
        return rm;
    }

    Project p;
};

// A single correct room gives empty lines, no failure, and leaves the results valid.
TEST_F(BuildingEvaluation, CleanBuildingIsValidWithoutMessages) {
    Heated(1, 800);
    const auto out = EvaluateBuilding(p, Language::German);
    EXPECT_EQ(out.errors, "");
    EXPECT_EQ(out.warnings, "");
    EXPECT_FALSE(out.arithmeticFailure);
    EXPECT_EQ(p.results.valid, kTrue);
}

// Incorrect rooms are listed by number after the message; past three numbers the list ends in dots
// and blanks.
TEST_F(BuildingEvaluation, IncorrectRoomsListThreeNumbersThenDots) {
    struct Case {
        int incorrect;
        Language lang;
        std::string errors;
    };
    const Case cases[] = {
        {1, Language::German, " Inkorrekter Raum 2 "},
        {3, Language::German, " Inkorrekter Raum 2 3 4 "},
        {5, Language::German, " Inkorrekter Raum 2 3 4 ...   "},
        {2, Language::French, " Local incorrect 2 3 "},
    };
    for (const Case& c : cases) {
        // Resets the project and reruns SetUp by hand, since the fixture runs SetUp only once per
        // test, not once per case.
        p = Project{};
        SetUp();
        Heated(1, 800);
        // Rooms 2 up to incorrect + 1 are marked as not calculated correctly.
        for (int i = 0; i < c.incorrect; ++i) Heated(2 + i, 500).calcOk = kFalse;
        const auto out = EvaluateBuilding(p, c.lang);
        EXPECT_EQ(out.errors, c.errors) << c.incorrect;
        EXPECT_EQ(p.results.valid, kFalse);
    }
}

// Warnings come in a fixed order: rooms without heating surface, distributor pressure to spare,
// rooms with needless reserve, then the return temperature deviation. Room 3 is 200 W over its net
// load and is listed; room 4 is only 50 W over and is not.
TEST_F(BuildingEvaluation, WarningsInTheirOrder) {
    Heated(1, 800);
    Heated(2, 0).Qnet = 50;           // no heating surface
    Heated(3, 1200).Qnet = 1000;      // 1200 > 1060 and > 1100
    Heated(4, 1050).Qnet = 1000;      // 6 % but under 100 W more: fine
    p.basics.dp = 20000;
    p.results.dpoMax = 19499;         // 20000 > 19999
    p.results.TrMean = 36.2f;         // 1.2 K off the nominal return
    const auto de = EvaluateBuilding(p, Language::German);
    EXPECT_EQ(de.warnings,
              " keine Heizfläche R 2  Verteiler dp unnötig gross.   Unnötige Leistungsreserve R 3  Tr-Abweichung "
              "Nennwert-Mittelwert  ");
    EXPECT_EQ(de.errors, "");
    EXPECT_EQ(p.results.valid, kTrue);  // warnings do not invalidate

    const auto fr = EvaluateBuilding(p, Language::French);
    EXPECT_EQ(fr.warnings,
              " sans surf.chauffante R 2  dp distributeur réductible.   Réserve inutile R 3  Différence Tr nominale - "
              "moyenne  ");
}

// Five rooms lack heating surface and four have reserve; each list shows three room numbers and
// then dots.
TEST_F(BuildingEvaluation, RoomListsInWarningsStopAfterThreeNumbers) {
    struct Case {
        Language lang;
        std::string warnings;
    };
    const Case cases[] = {
        // "... " and "  " close each list; the next text brings its own leading blank.
        {Language::German, " keine Heizfläche R 2 3 4 ...    Unnötige Leistungsreserve R 7 8 9 ...   "},
        {Language::French, " sans surf.chauffante R 2 3 4 ...    Réserve inutile R 7 8 9 ...   "},
    };
    for (const Case& c : cases) {
        p = Project{};
        SetUp();
        Heated(1, 800);
        for (int R = 2; R <= 6; ++R) Heated(R, 0).Qnet = 50;        // no heating surface
        for (int R = 7; R <= 10; ++R) Heated(R, 1200).Qnet = 1000;  // 200 W and 20 % to spare
        const auto out = EvaluateBuilding(p, c.lang);
        EXPECT_EQ(out.warnings, c.warnings);
        EXPECT_EQ(out.errors, "");
        EXPECT_EQ(p.results.valid, kTrue);
    }
}

// Both limits are strict: a Qnet of exactly 10 W raises no heating-surface warning, and exactly
// 500 Pa between dp and dpoMax raises no distributor warning.
TEST_F(BuildingEvaluation, ThresholdsAreStrict) {
    Heated(1, 800);
    Heated(2, 0).Qnet = 10;  // not above 10 W
    p.basics.dp = 20000;
    p.results.dpoMax = 19500;  // exactly 500 Pa to spare
    const auto out = EvaluateBuilding(p, Language::German);
    EXPECT_EQ(out.warnings.find("Heizfläche"), std::string::npos);
    EXPECT_EQ(out.warnings.find("Verteiler dp"), std::string::npos);
}

// The error appears when no counted group lies near Tvn; only groups below Jmax in rooms with
// output count. Being 0.6 K off does not match, while 0.4 K off does, as the end of the test
// shows.
TEST_F(BuildingEvaluation, MissingNominalFlowTemperatureIsAnError) {
    Heated(1, 800).group[0].Tv = 44.4f;  // 0.6 K off
    Heated(2, 0).group[0].Tv = 45;        // no output: does not count
    Room& r3 = Heated(3, 500);
    r3.group[0].Tv = 40;
    r3.group[1].Tv = 45;                  // group beyond Jmax: does not count
    const auto out = EvaluateBuilding(p, Language::German);
    EXPECT_EQ(out.errors, " Nennvorlauftemp. kommt in Räumen nicht vor.  ");
    EXPECT_EQ(p.results.valid, kFalse);

    p.room[3].group[0].Tv = 45.4f;
    EXPECT_EQ(EvaluateBuilding(p, Language::French).errors, "");
}

// Incorrect basics replace the whole errors line with one message, hiding both room 1's wrong Tv
// and the incorrect room 2.
TEST_F(BuildingEvaluation, IncorrectBasicsReplaceTheErrorsLine) {
    Heated(1, 800).group[0].Tv = 40;
    Heated(2, 500).calcOk = kFalse;
    p.basics.ok = kFalse;
    EXPECT_EQ(EvaluateBuilding(p, Language::German).errors, " Grundlagen inkorrekt");
    EXPECT_EQ(EvaluateBuilding(p, Language::French).errors, " Bases incorrectes");
    EXPECT_EQ(p.results.valid, kFalse);
}

// Rooms with ZoneIdx 0 raise neither errors nor warnings, yet their radiators and circuits are
// counted. Room 2 has 3 circuits of a slot with 2 in series, which makes 6 radiators. Distributor
// 1 gets room 1's circuit plus room 2's 3.
TEST_F(BuildingEvaluation, RoomOutsideEveryZoneIsNotReportedButCounts) {
    Heated(1, 800);
    Room& outside = Heated(2, 600, "UV1", 0);
    outside.calcOk = kFalse;
    outside.group[0].slot[0] = RadiatorSlot{4, 2, 0, 1.0f, 0};
    outside.group[0].Ci = 3;
    Room& bare = Heated(3, 0, "UV1", 0);
    bare.Qnet = 500;
    const auto out = EvaluateBuilding(p, Language::German);
    EXPECT_EQ(out.errors, "");
    EXPECT_EQ(out.warnings, "");
    EXPECT_EQ(p.results.valid, kTrue);
    EXPECT_EQ(p.results.nRadiators, 6);  // 3 circuits x 2 in series
    EXPECT_EQ(p.results.distributor[1].circuits, 4);
}

// Distributors group rooms by their exact Dis text, so "UV1" and "uv1" differ. Each room's DisNo
// is the lowest room number of its group. The empty and the single-blank name form one unnamed
// group (4), and the blank is cleared to empty. Rooms without output get 0.
TEST_F(BuildingEvaluation, DistributorsByExactDesignationNumberedByLowestRoom) {
    // Sets group j of room R; Tv stays at the nominal value, so no temperature error interferes.
    auto group = [&](int R, int j, int16_t ci, float mdot, float dpo) {
        CircuitGroup& g = p.room[R].group[j];
        g.Ci = ci;
        g.mdot = mdot;
        g.dpo = dpo;
        g.Tv = 45;
    };
    Heated(1, 1000, "UV1").Jmax = 2;
    group(1, 0, 2, 50, 8000);
    group(1, 1, 1, 30, 12000);
    Heated(2, 500, "uv1");
    group(2, 0, 3, 20, 5000);
    Heated(3, 800, "UV1");
    group(3, 0, 1, 40, 9000);
    Heated(4, 300, "");
    group(4, 0, 2, 10, 3000);
    Heated(5, 200, " ");  // one blank is no name
    group(5, 0, 1, 10, 4000);
    Heated(6, 0, "UV1");  // no output: on no distributor
    group(6, 0, 5, 99, 99999);
    p.results.nCircuits = 10;
    p.results.mdotSum = 260;
    p.results.dpoMax = 12000;

    EvaluateBuilding(p, Language::German);
    // Index 0 is unused because rooms start at 1.
    const int16_t expectedDisNo[] = {0, 1, 2, 1, 4, 4, 0};
    for (int R = 1; R <= 6; ++R) EXPECT_EQ(p.room[R].DisNo, expectedDisNo[R]) << R;
    EXPECT_EQ(p.room[5].Dis, "");
    EXPECT_EQ(p.results.nDistributors, 2);
    EXPECT_EQ(p.results.sizes[3], 1);  // uv1; the unnamed one with 3 circuits is not counted
    EXPECT_EQ(p.results.sizes[4], 1);

    // Each details line holds the name, the circuits, the mass flow summed as mdot × Ci (UV1: 50·2
    // + 30·1 + 40·1 = 170), the largest dpo, and the first and last room. The total line repeats
    // nCircuits, mdotSum and dpoMax as the test set them.
    const auto lists = BuildBuildingLists(p);
    const std::vector<std::string> details = {
        "UV1   " "   4" "   170" "  12000" "     1" "    3",
        "uv1   " "   3" "    60" "   5000" "     2" "    2",
        "      " "   3" "    30" "   4000" "     4" "    5",
    };
    EXPECT_EQ(lists.details.lines, details);
    EXPECT_EQ(lists.detailsTotal, "        10    260  12000");
    EXPECT_EQ(lists.sizes.lines, (std::vector<std::string>{"  3    1", "  4    1"}));
    EXPECT_EQ(lists.sizesTotal, "       2");
    // A distributor line opens its first room; the sizes lead nowhere.
    EXPECT_EQ(lists.details.lineRooms, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(lists.sizes.lineRooms, (std::vector<int>{0, 0}));
}

// Thirty circuits fall in sizes[25], the bucket listed as ">24", while exactly 24 keeps its own
// bucket.
TEST_F(BuildingEvaluation, ThirtyCircuitsCountAsMoreThan24) {
    Heated(10, 3000, "UV9").group[0].Ci = 30;
    Heated(11, 3000, "UV8").group[0].Ci = 24;
    EvaluateBuilding(p, Language::German);
    EXPECT_EQ(p.results.sizes[25], 1);
    EXPECT_EQ(p.results.sizes[24], 1);
    EXPECT_EQ(BuildBuildingLists(p).sizes.lines, (std::vector<std::string>{" 24    1", ">24    1"}));
}

// Slots of the same type and size merge across rooms, and lines are sorted longest first. Room 1
// gives 2 circuits × 2 in series of 1.2 m, 4 in all, and room 3 one more, making 5. Room 2 adds
// one of 0.8 m from its slot[1].
TEST_F(BuildingEvaluation, RadiatorTallyMergesSizesAndSortsLongestFirst) {
    RadiatorType& t3 = p.catalogA.type[3];
    t3 = RadiatorType{"Kompakt 22", 100, 1.3f, 0, 30, 6, 1, 0, 60, 10, 0, ""};
    Heated(1, 900).group[0].Ci = 2;
    p.room[1].group[0].slot[0] = RadiatorSlot{3, 2, 0, 1.2f, 0};  // 2 circuits x 2 in series
    Heated(2, 900).group[0].slot[1] = RadiatorSlot{3, 1, 0, 0.8f, 0};
    Heated(3, 900).group[0].slot[0] = RadiatorSlot{3, 1, 0, 1.2f, 0};
    EvaluateBuilding(p, Language::German);
    EXPECT_EQ(p.results.nRadiators, 6);
    const auto lists = BuildBuildingLists(p);
    // Ra, Typ (17), size in m, H, T, mass = 1.2 x 30, count
    EXPECT_EQ(lists.radiators.lines, (std::vector<std::string>{
                                   "  3  Kompakt 22        1.20m   60 10  36    5",
                                   "  3  Kompakt 22        0.80m   60 10  24    1",
                               }));
    EXPECT_EQ(lists.radiatorsTotal, Blanks(37) + "       6");
    // Each line leads to the first room holding that size: 1.2 m to room 1, 0.8 m to room 2.
    EXPECT_EQ(lists.radiators.lineRooms, (std::vector<int>{1, 2}));
}

TEST_F(BuildingEvaluation, RadiatorLineInUnitsRoundsTheSizeAndThenLeadsNowhere) {
    p.catalogA.type[5] = RadiatorType{"Glieder", 20, 1.3f, 0, 0.8f, 0.5f, 0.05f, 0, 60, 10, 0, ""};
    Heated(4, 900).group[0].slot[0] = RadiatorSlot{5, 1, 0, 7.5f, 0};
    EvaluateBuilding(p, Language::German);
    const auto lists = BuildBuildingLists(p);
    // Ra, Typ (17), size 7.5 E as 3.0 with halves away from zero, H, T, mass 7.5 x 0.8, count
    ASSERT_EQ(lists.radiators.lines.size(), 1u);
    EXPECT_EQ(lists.radiators.lines[0], "  5  Glieder          " "  8E  " "   60" " 10" "   6" "    1");
    // The size as shown is 8, which no slot holds.
    EXPECT_EQ(lists.radiators.lineRooms, std::vector<int>{0});
}

// Two rooms with four groups of two slots give sixteen sizes of type 7. The first fifteen met (10
// to 150) keep their own entries, sorted longest first. The sixteenth, 160, is counted in the last
// entry with length 0, and a warning is raised.
TEST_F(BuildingEvaluation, SixteenSizesOfOneTypeOverflowIntoTheLastSlot) {
    p.catalogA.type[7] = RadiatorType{"Glieder", 20, 1.3f, 0, 1.5f, 0.5f, 0.05f, 0, 55, 7, 0, ""};
    int n = 0;
    for (int R = 1; R <= 2; ++R) {
        Room& rm = Heated(R, 2000);
        rm.Jmax = 4;
        for (int j = 0; j < 4; ++j) {
            rm.group[j].Ci = 1;
            rm.group[j].Tv = 45;
            // The shared counter n numbers the slots 1 to 16 across both rooms, so the sizes run
            // 10, 20, … 160.
            for (int s = 0; s < 2; ++s) rm.group[j].slot[s] = RadiatorSlot{7, 1, 0, 10.0f * ++n, 0};
        }
    }
    const auto out = EvaluateBuilding(p, Language::German);
    EXPECT_EQ(out.warnings, " Mehr als 15 Längen von Ra 7: unvollständiger Auszug.  ");
    EXPECT_EQ(EvaluateBuilding(p, Language::French).warnings, " Plus que 15 longueurs de Ra 7: relevé incomplet.  ");
    const auto& tally = p.results.tally[7];
    for (int k = 0; k < 15; ++k) {
        EXPECT_FLOAT_EQ(tally[k].length, 150 - 10 * k) << k;
        EXPECT_EQ(tally[k].count, 1);
    }
    EXPECT_EQ(tally[15].length, 0);
    EXPECT_EQ(tally[15].count, 1);
    EXPECT_EQ(p.results.nRadiators, 16);

    const auto lists = BuildBuildingLists(p);
    ASSERT_EQ(lists.radiators.lines.size(), 16u);
    // Mass 150 × 1.5 = 225.
    EXPECT_EQ(lists.radiators.lines[0], "  7  Glieder          150E     55  7 225    1");
    EXPECT_EQ(lists.radiators.lines[15], "  7  Glieder            0E     55  7   0    1");
    EXPECT_EQ(lists.radiators.lineRooms[0], 2);  // 150 is the 15th size, in room 2
    // No radiator of type 9 exists, so no room is found and 0 comes back.
    EXPECT_EQ(FirstRoomWithRadiator(p, 9, 1.0f), 0);
}

// Eleven distinct Ru values compete for ten classes, listed highest first. Each class sums the
// AFtot of its rooms and records its first and last room. AFsum is set directly and only feeds the
// total line.
TEST_F(BuildingEvaluation, TenInsulationClassesFromElevenResistances) {
    const float ru[] = {0.75f, 0.15f, 0.5f, 1.0f, 0.25f, 0.3f, 0.35f, 0.4f, 0.45f, 0.2f, 0.6f};
    for (int R = 1; R <= 11; ++R) {
        p.room[R].Ru = ru[R - 1];
        p.room[R].AFtot = static_cast<float>(R);
    }
    p.room[12].Ru = 0.5f;  // a second room of one class
    p.room[12].AFtot = 20;
    p.results.AFsum = 98.4f;
    EvaluateBuilding(p, Language::German);

    // 0.75 is left out: its only room (1) is the lowest of all.
    const float expected[] = {1.0f, 0.6f, 0.5f, 0.45f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f};
    for (int m = 0; m < 10; ++m) EXPECT_FLOAT_EQ(p.results.insulClass[m].Ru, expected[m]) << m;
    const InsulationClass& half = p.results.insulClass[2];
    // Ru 0.5 is held by room 3 (area 3) and room 12 (area 20): 23 in all, first room 3, last room
    // 12.
    EXPECT_FLOAT_EQ(half.AF, 23);
    EXPECT_EQ(half.firstRoom, 3);
    EXPECT_EQ(half.lastRoom, 12);

    const auto lists = BuildBuildingLists(p);
    ASSERT_EQ(lists.classes.lines.size(), 10u);
    // A line holds Ru with two decimals, then area, first room and last room; 1.0 belongs to room
    // 4 alone, with area 4.
    EXPECT_EQ(lists.classes.lines[0], " 1.00     4    4    4");
    EXPECT_EQ(lists.classes.lines[2], " 0.50    23    3   12");
    // The total shows AFsum 98.4 rounded to 98.
    EXPECT_EQ(lists.classesTotal, "          98");
    EXPECT_EQ(lists.classes.lineRooms[2], 3);
}

// The failure comes back as a text starting with the error word, and the results become invalid.
TEST_F(BuildingEvaluation, OverflowingCountEndsWithAFailureAndInvalidates) {
    Room& rm = Heated(1, 800);
    rm.group[0].Ci = 200;
    rm.group[0].slot[0] = RadiatorSlot{3, 200, 0, 1, 0};  // 40000 radiators do not fit
    const auto out = EvaluateBuilding(p, Language::German);
    ASSERT_TRUE(out.arithmeticFailure);
    EXPECT_EQ(out.arithmeticFailure->rfind("Fehler ", 0), 0u);
    EXPECT_EQ(p.results.valid, kFalse);
}

// The radiator count fails in a late room: the distributor numbers, distributors
// and insulation classes of the evaluation before stay untouched (they follow the
// count), the tally and its texts up to the failing room are formed.
TEST_F(BuildingEvaluation, LateOverflowLeavesTheLaterStepsAsTheyWere) {
    Heated(1, 800, "UV1").Ru = 0.5f;
    Heated(2, 800, " ");
    Heated(3, 800, "UV2");
    // A first clean run stores distributor numbers, distributors and classes, which the failing
    // run must leave in place.
    ASSERT_FALSE(EvaluateBuilding(p, Language::German).arithmeticFailure);
    ASSERT_EQ(p.room[3].DisNo, 3);

    // Changes a complete run would show: room 3 joins UV1, room 1 moves to another class, and room
    // 4 overflows the radiator count.
    p.room[3].Dis = "UV1";
    p.room[2].Dis = " ";
    p.room[1].Ru = 0.25f;
    Room& late = Heated(4, 800, "UV1");
    late.group[0].Ci = 200;
    late.group[0].slot[0] = RadiatorSlot{3, 200, 0, 1, 0};
    p.room[1].group[0].slot[0] = RadiatorSlot{5, 2, 0, 0.6f, 0};
    const auto out = EvaluateBuilding(p, Language::German);
    ASSERT_TRUE(out.arithmeticFailure);

    // Room 1, evaluated before the failing room 4, is tallied with 2 radiators of type 5.
    EXPECT_EQ(p.results.nRadiators, 2);
    EXPECT_EQ(p.results.tally[5][0].count, 2);
    // Room 3 keeps DisNo 3 from the first run, and the new room 4 has none.
    const int16_t before[] = {0, 1, 2, 3, 0};
    for (int R = 1; R <= 4; ++R) EXPECT_EQ(p.room[R].DisNo, before[R]) << R;
    EXPECT_EQ(p.room[2].Dis, " ");
    EXPECT_EQ(p.results.distributor[1].Dis, "UV1");
    EXPECT_EQ(p.results.distributor[3].circuits, 1);
    EXPECT_EQ(p.results.nDistributors, 2);
    EXPECT_FLOAT_EQ(p.results.insulClass[0].Ru, 0.5f);
}

TEST(BuildingSummary, FailureOfTheBuildingTotalsEndsTheSummaryAndInvalidates) {
    // Two rooms listed through their remarks whose heat loads together pass the
    // largest single: the building heat-load sum cannot be formed.
    Project p;
    p.basics.ok = kTrue;
    p.basics.Tvn = 45;
    for (int R : {1, 2}) {
        p.room[R].BemR = "Lager";
        // 3e38 is near the largest float, so adding two such loads overflows.
        p.room[R].Qhl = 3e38f;
    }
    p.results.valid = kTrue;
    const auto out = RunBuildingSummary(p, Language::German);
    ASSERT_TRUE(out.arithmeticFailure);
    EXPECT_EQ(out.arithmeticFailure->rfind("Fehler ", 0), 0u);
    EXPECT_EQ(p.results.valid, kFalse);
    // The checks after the recalculation did not run.
    EXPECT_EQ(out.errors, "");
    EXPECT_EQ(out.warnings, "");
}

// The title takes the project name, and the radiators heading takes the catalogue's fabrikat.
TEST(BuildingTexts, BothLanguages) {
    Project p;
    p.name = "Haus";
    p.catalogA.fabrikat = "Acme";
    const auto de = BuildingTexts(p, Language::German);
    EXPECT_EQ(de.title, "QEM-54      Gebäude      Haus");
    EXPECT_EQ(de.radiatorsHeading, "Heizkörper    Acme");
    const auto fr = BuildingTexts(p, Language::French);
    EXPECT_EQ(fr.title, "QEM-54      Bâtiment      Haus");
    EXPECT_EQ(fr.radiatorsColumns, " Ra  Type            Longueur   H  T   M  Nbre");
    EXPECT_EQ(fr.classesHeading, "Classes d'isolation");
}

}  // namespace
