#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/EngineFixture.h"
#include "engine/Radiators.h"
#include "engine/RoomCalculation.h"

namespace qem {
namespace {

constexpr Language DE = Language::German;
constexpr Language FR = Language::French;

bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// A floor room whose demand matches its output, so that it starts without any message.
std::unique_ptr<Project> BalancedProject() {
    auto p = test::MakeProject();
    NcalcRa(*p, 1, DE);
    p->room[1].Qhl = p->room[1].Qsup;
    return p;
}

TEST(RoomCalculation, BalancedFloorRoomHasNoMessage) {
    auto p = BalancedProject();
    const RoomCalcOutcome o = NcalcRa(*p, 1, DE);
    EXPECT_EQ(o.errorLine.text, "");
    EXPECT_EQ(o.notesLine.text, "");
    EXPECT_EQ(o.errorLine.colour, LineColour::Background);
    EXPECT_EQ(o.notesLine.colour, LineColour::Background);
    EXPECT_EQ(p->room[1].calcOk, kTrue);
    EXPECT_TRUE(o.outputOk);
    EXPECT_TRUE(o.hydraulicsOk);
    EXPECT_EQ(p->room[1].ZoneIdx, 1);
    // Inner 15 m² + edge 5 m² on one circuit.
    EXPECT_NEAR(p->room[1].AFtot, 20, 1e-4);
    const CircuitGroup& g = p->room[1].group[0];
    EXPECT_EQ(g.Liz, std::lround(1000.0 / 150 * 15 * 0.95));  // Fa(150) = 0.95
    EXPECT_EQ(g.Lrz, std::lround(1000.0 / 100 * 5 * (1 - 0.1 / 3)));
    EXPECT_EQ(g.Lt, g.Liz + g.Lrz + 5);
    EXPECT_GT(g.mdot, 14);
    EXPECT_GT(g.kv1, 0);
}

struct Scenario {
    const char* name;
    std::function<void(Project&)> change;
    const char* de;
    const char* fr;
    bool error;   // red error line, else orange notes line
    bool calcOk;  // Room.calcOk afterwards
    int room = 1;
};

TEST(RoomCalculation, EveryCheckReportsInBothLanguages) {
    const Scenario cases[] = {
        {"no zone", [](Project& p) { p.zone[1].R1 = 2; }, " Raum in keiner Zone gemäss Grundlagen  ",
         " Local non attribué à une zone selon bases  ", true, false},
        {"Ltl<0", [](Project& p) { p.room[1].Ltl = -1; }, " Ltl < 0 ??  ", " Ltl < 0 ??  ", true, false},
        {"RB", [](Project& p) { p.room[1].RB = 0.17f; }, " RB ??  ", " RB ??  ", true, false},
        {"RB 0 under RBal", [](Project& p) { p.room[1].RB = 0; }, " RB ??  ", " RB ??  ", true, false},
        {"Wiz<=Wrz", [](Project& p) { p.room[1].Wrz = 150; }, " Wiz > Wrz !  ", " Wiz > Wrz !  ", true, false},
        // A sliver of edge zone keeps every later check quiet.
        {"no inner", [](Project& p) { auto& g = p.room[1].group[0]; g.a = 0; g.arz = 0.01f; g.brz = 0.05f; },
         " Keine Innenzone  ",
         " Zone intérieure manque  ", true, false},
        {"edge", [](Project& p) { p.room[1].group[0].arz = 0; }, " Randzone inkorrekt  ",
         " Zone périphérique incorrecte  ", true, false},
        {"temperatures", [](Project& p) { p.room[1].group[0].Tr = 40; }, " unzulässige Temperaturen  ",
         " Températures inadmissibles  ", true, false},
        {"inner area", [](Project& p) { p.room[1].group[0].brz = 25; }, " Fläche Innenzone < 0  ",
         " Surface zone intérieure < 0  ", true, false},
        {"Lal", [](Project& p) { p.room[1].group[0].Lal = -30; }, " Lal ??  ", " Lal ??  ", true, false},
        {"Ru", [](Project& p) { p.room[1].Ru = 0; }, " Ru <= 0 ??  ", " Ru <= 0 ??  ", true, false},
        {"catalogue", [](Project& p) { p.room[1].group[0].slot[0] = RadiatorSlot{7, 1, 100, 1, 0}; },
         " kein HK-Katalog oder unzulässige HK-Nr  ", " Manque de données CC  ", true, false},
        {"hot surface", [](Project& p) { p.room[1].group[0].Tv = 60; p.room[1].group[0].Tr = 50; },
         " Hohe Oberflächentemp.   ", " Temp.surface haute   ", false, true},
        // Third valve throttled so that it alone loses about 49 kPa, resp. 25 kPa.
        {"pressure", [](Project& p) { p.basics.dp = 0; p.room[1].kvs3 = p.room[1].group[0].mdot / 1000 / 0.7f; },
         " unzulässiger Druckverlust  ",
         " Perte de pression inadmissible  ", true, false},
        {"dpo high", [](Project& p) { p.basics.dp = 0; p.room[1].kvs3 = p.room[1].group[0].mdot / 1000 / 0.5f; }, " dpo >>   ", " dpo >>   ", false, true},
        {"distributor", [](Project& p) { p.basics.dp = 1000; }, " dpo muss < dp_Verteiler sein  ",
         " dpo < dp_distributeur !  ", true, false},
        {"area", [](Project& p) { p.room[1].Ar = 19; }, " AFtot > Ar-Atl ?   ", " AFtot > Ar-Atl ?   ", false, true},
        {"Lal note", [](Project& p) { p.room[1].group[0].Lal = 0; }, " Lal ?   ", " Lal ?   ", false, true},
        {"ceiling<0", [](Project& p) { p.room[1].Qd = -1; }, " Deckengewinn Ød < 0 unzulässig  ",
         " Gain plafond Ød < 0 inadmissible  ", true, false},
        {"ceiling high", [](Project& p) { p.room[1].Qd = 0.4f * p.room[1].Qhl; p.room[1].Qhl *= 1.4f; },
         " Ød >>   ", " Ød >>   ", false, true},
        {"Qar>Qu", [](Project& p) { p.room[1].Qar = 1000; }, " Øar>Øu?   ", " Øar>Øu?   ", false, true},
        {"oversized", [](Project& p) { p.room[1].Qhl *= 0.8f; }, " Leistung unnötig gross   ",
         " Réserve inutile   ", false, true},
        {"insufficient", [](Project& p) { p.room[1].Qhl *= 1.1f; }, " Leistung ungenügend  ",
         " Puissance insuffisante  ", true, false},
        {"tight", [](Project& p) { p.room[1].Qhl *= 1.03f; }, " Leistung knapp   ", " Puissance faible   ", false, true},
        {"no heating surface", [](Project& p) { p.room[1].Wiz = 0; p.room[1].Wrz = 0; },
         " Leistung ungenügend (keine Heizfläche)  ", " Puissance insuffisante(sans surf.chauff.)  ", false, true},
        {"no demand", [](Project& p) { p.room[1].Qhl = 0; }, " kein Wärmeleistungsbedarf  ",
         " Puissance thermique du local zéro  ", true, false},
        {"import", [](Project& p) { p.room[1].QhlImp = 900; }, " KILNO-Berechnung inkorrekt  ",
         " Calcul KILNO incorrect  ", true, false},
        {"basics", [](Project& p) { p.basics.ok = 0; }, " Grundlagen inkorrekt  ", " Bases incorrectes  ", true, false},
        // Radiator-only room: 1500 W need about 1.5 m of 80 kg/m.
        {"heavy", [](Project& p) { p.catalogA.type[1].Me = 80; p.room[2].group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0}; },
         " Ra: >100 kg  ", " Ra: >100 kg  ", false, true, 2},
    };
    for (const Scenario& c : cases) {
        for (Language lang : {DE, FR}) {
            auto p = BalancedProject();
            c.change(*p);
            const RoomCalcOutcome o = NcalcRa(*p, c.room, lang);
            const std::string expected = lang == DE ? c.de : c.fr;
            const MessageLine& line = c.error ? o.errorLine : o.notesLine;
            EXPECT_TRUE(Contains(line.text, expected)) << c.name << ": [" << line.text << "]";
            EXPECT_EQ(line.colour, c.error ? LineColour::Red : LineColour::Orange) << c.name;
            EXPECT_EQ(p->room[c.room].calcOk, ToFlag(c.calcOk)) << c.name << " [" << o.errorLine.text << "]";
        }
    }
}

TEST(RoomCalculation, LastErrorStandsInsufficientOutputIsAppended) {
    auto p = BalancedProject();
    p->room[1].Ltl = -1;  // first error
    p->basics.ok = 0;     // last error: replaces it
    RoomCalcOutcome o = NcalcRa(*p, 1, DE);
    EXPECT_EQ(o.errorLine.text, " Grundlagen inkorrekt  ");

    p = BalancedProject();
    p->basics.dp = 1000;        // hydraulics error ...
    p->room[1].Qhl *= 1.2f;     // ... followed by insufficient output, appended
    o = NcalcRa(*p, 1, DE);
    EXPECT_EQ(o.errorLine.text, " dpo muss < dp_Verteiler sein   Leistung ungenügend  ");
    EXPECT_FALSE(o.outputOk);
    EXPECT_FALSE(o.hydraulicsOk);

    // Insufficient output alone keeps the hydraulics valid; a hydraulics error keeps the output.
    p = BalancedProject();
    p->room[1].Qhl *= 1.2f;
    o = NcalcRa(*p, 1, DE);
    EXPECT_FALSE(o.outputOk);
    EXPECT_TRUE(o.hydraulicsOk);
    p = BalancedProject();
    p->basics.dp = 1000;
    o = NcalcRa(*p, 1, DE);
    EXPECT_TRUE(o.outputOk);
    EXPECT_FALSE(o.hydraulicsOk);
    EXPECT_EQ(p->room[1].group[0].kv1, 0);
}

TEST(RoomCalculation, NotesAppendInTheOrderFound) {
    auto p = BalancedProject();
    p->room[1].group[0].Lal = 0;  // step 14
    p->room[1].Qar = 2000;        // step 17
    p->room[1].Qhl += 2000;
    p->room[1].Ar = 10;           // step 13
    const RoomCalcOutcome o = NcalcRa(*p, 1, DE);
    EXPECT_EQ(o.notesLine.text.rfind(" AFtot > Ar-Atl ?    Lal ?    Øar>Øu?   ", 0), 0u) << o.notesLine.text;
}

TEST(RoomCalculation, InputCorrections) {
    auto p = BalancedProject();
    Room& rm = p->room[1];
    rm.RB = 1.3f;
    rm.group[0].Tv = 90;  // above Tvn = 75
    NcalcRa(*p, 1, DE);
    EXPECT_EQ(rm.RB, 1.0f);
    EXPECT_EQ(rm.group[0].Tv, 75.0f);

    // Without pipe data: Qnet = Qhl and the floor inputs go.
    p = BalancedProject();
    p->basics.Di = 0;
    p->room[1].Qar = 200;
    NcalcRa(*p, 1, DE);
    EXPECT_EQ(p->room[1].Qnet, p->room[1].Qhl);
    EXPECT_EQ(p->room[1].Wiz, 0);
    EXPECT_EQ(p->room[1].Wrz, 0);
    EXPECT_EQ(p->room[1].group[3].Lal, 0);
    NcalcRa(*p, 1, DE);  // the spacing is 0 now, so the pipe field goes too
    EXPECT_EQ(p->room[1].group[0].a, 0);
}

TEST(RoomCalculation, NetDemandSubtractsTransitLines) {
    auto p = BalancedProject();
    Room& rm = p->room[1];
    rm.Qar = 100;
    rm.Qd = 50;
    rm.Ltl = 2;
    NcalcRa(*p, 1, DE);
    EXPECT_GT(rm.Qtl, 0);
    EXPECT_NEAR(rm.Qnet, rm.Qhl - 100 - 50 - rm.Qtl, 1e-3);
}

TEST(RoomCalculation, PipeLengthsRoundHalfToEven) {
    auto p = test::MakeProject();
    p->basics.Fa0 = p->basics.Fa300 = 1;
    Room& rm = p->room[1];
    rm.Wiz = 200;
    rm.Wrz = 100;
    CircuitGroup& g = rm.group[0];
    // Inner 12.3 m² at 200 mm: 61.5 m; edge 1.25 m² at 100 mm: 12.5 m.
    g.a = 13.55f;
    g.b = 1;
    g.arz = 1.25f;
    g.brz = 1;
    g.Lal = 5;
    NcalcRa(*p, 1, DE);
    EXPECT_EQ(g.Liz, 62);
    EXPECT_EQ(g.Lrz, 12);
    EXPECT_EQ(g.Lt, 79);
}

TEST(RoomCalculation, ZoneAssignmentLaterRowWinsAndCoversAllRooms) {
    auto p = test::MakeProject();
    p->basics.zoneLast = 3;
    p->zone[2].R1 = 10;
    p->zone[2].R2 = 20;
    p->zone[3].R1 = 15;
    p->zone[3].R2 = 30;
    p->room[4000].ZoneIdx = 99;
    p->room[1].ZoneIdx = 77;
    NcalcRa(*p, 1, DE);
    EXPECT_EQ(p->room[1].ZoneIdx, 1);
    EXPECT_EQ(p->room[12].ZoneIdx, 2);
    EXPECT_EQ(p->room[15].ZoneIdx, 3);
    EXPECT_EQ(p->room[4000].ZoneIdx, 1);
    p->zone[1].R2 = 5;
    NcalcRa(*p, 1, DE);
    EXPECT_EQ(p->room[4000].ZoneIdx, 0);
}

// ---- sizing of open radiators (radiator-only room 2: no floor) ----

double Unit(const Project& p, int g) {
    const CircuitGroup& G = p.room[2].group[g];
    const double dT = (G.Tv - G.Tr) / std::log((G.Tv - 20.0) / (G.Tr - 20.0));
    return UnitOutput(p.catalogA.type[1], 0, G.slot[0].fv, G.Tv, G.Tr, dT);
}

TEST(RadiatorSizing, OpenSlotZeroIsSizedAfterTheFixedSlotOne) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.group[0].slot[0] = RadiatorSlot{1, 0, 100, 0, 0};
    rm.group[0].slot[1] = RadiatorSlot{1, 1, 100, 0.6f, 0};
    const double q = Unit(*p, 0);
    const RoomCalcOutcome o = NcalcRa(*p, 2, DE);
    // Slot 0 takes what the fixed 0.6 m leaves of 1500 W (not half of the demand).
    const double expected = RoundSize((1500 - q * 0.6) / q, 1);
    EXPECT_NEAR(rm.group[0].slot[0].L, expected, 1e-6);
    EXPECT_NE(expected, RoundSize(1500 / q / 2, 1));
    EXPECT_FLOAT_EQ(rm.group[0].slot[1].L, 0.6f);
    EXPECT_EQ(rm.group[0].slot[0].x, 1);  // x = 0 with a radiator is stored as 1
    EXPECT_NEAR(rm.Qsup, q * (expected + 0.6), 1e-2);
    EXPECT_NEAR(o.group[0].Qra, rm.Qsup, 1e-2);
    EXPECT_EQ(rm.calcOk, kTrue) << o.errorLine.text;
}

TEST(RadiatorSizing, OpenRadiatorInAnEarlierGroupTakesTheRemainingDemand) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.Jmax = 2;
    rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
    rm.group[1].slot[0] = RadiatorSlot{1, 1, 90, 1.0f, 0};
    rm.group[1].Tr = 60;
    const double q0 = Unit(*p, 0);
    const double q1 = Unit(*p, 1);
    NcalcRa(*p, 2, DE);
    const double expected = RoundSize((1500 - q1 * 1.0) / q0, 1);
    EXPECT_NEAR(rm.group[0].slot[0].L, expected, 1e-6);
    EXPECT_NE(expected, RoundSize(1500.0 / 2 / q0, 1));
    // Everything back where the user put it.
    EXPECT_FLOAT_EQ(rm.group[1].slot[0].L, 1.0f);
    EXPECT_EQ(rm.group[1].slot[0].fv, 90);
    EXPECT_EQ(rm.group[1].Tr, 60);
    EXPECT_EQ(rm.group[0].Tr, 65);
    EXPECT_NEAR(rm.Qsup, q0 * expected + q1 * 1.0, 1e-2);
}

TEST(RadiatorSizing, BothSlotsOpenShareTheDemand) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
    rm.group[0].slot[1] = RadiatorSlot{1, 1, 100, 0, 0};
    const double q = Unit(*p, 0);
    NcalcRa(*p, 2, DE);
    const double L0 = RoundSize(1500 / q / 2, 1);
    EXPECT_NEAR(rm.group[0].slot[0].L, L0, 1e-6);
    EXPECT_NEAR(rm.group[0].slot[1].L, RoundSize((1500 - q * L0) / q, 1), 1e-6);
}

TEST(RadiatorSizing, EarlierGroupsGetAnEqualShareInSections) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.Jmax = 2;
    rm.group[0].slot[0] = RadiatorSlot{2, 1, 100, 0, 0};  // convector in sections
    rm.group[1].slot[0] = RadiatorSlot{2, 1, 100, 0, 0};
    const CircuitGroup& G = rm.group[0];
    const double dT = 10 / std::log(55.0 / 45.0);
    const double q = UnitOutput(p->catalogA.type[2], 0, 100, G.Tv, G.Tr, dT);
    NcalcRa(*p, 2, DE);
    const double L0 = RoundSize(1500.0 / 2 / q, 0.05f);
    EXPECT_NEAR(rm.group[0].slot[0].L, L0, 1e-6);
    EXPECT_NEAR(rm.group[1].slot[0].L, RoundSize((1500 - q * L0) / q, 0.05f), 1e-6);
    EXPECT_EQ(std::floor(rm.group[0].slot[0].L), rm.group[0].slot[0].L);
}

TEST(RadiatorSizing, NegativeSectionsAreUnsuitable) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 3.0f, 0};  // covers far more than 1500 W
    rm.group[0].slot[1] = RadiatorSlot{2, 1, 100, 0, 0};     // sized in sections: negative
    const RoomCalcOutcome o = NcalcRa(*p, 2, FR);
    EXPECT_EQ(o.errorLine.text, " L<0: type corps de chauffe inconvenable  ");
    EXPECT_EQ(rm.calcOk, kFalse);
    EXPECT_EQ(rm.group[0].slot[0].Ra, 1);
}

TEST(RadiatorSizing, PassNotesComeFromTheLastPassOnly) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.Jmax = 2;
    rm.Qhl = 2000;
    // The first pass has the fixed small radiator of group 2 in front, with a
    // flow below 14 kg/h: a note of that pass, which is followed by a second
    // one. There group 2 is last again and Qsup is no longer 0: no note.
    rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
    rm.group[1].slot[0] = RadiatorSlot{1, 1, 100, 0.3f, 0};
    rm.group[1].Tr = 45;
    const RoomCalcOutcome o = NcalcRa(*p, 2, DE);
    EXPECT_LT(rm.group[1].mdot, 14);
    EXPECT_GT(rm.group[0].slot[0].L, 0);
    EXPECT_EQ(o.notesLine.text.find(" Sehr kleiner Massenstrom   "), std::string::npos) << o.notesLine.text;

    // The same group in front without a second pass reports it.
    rm.group[0].slot[0] = RadiatorSlot{};
    rm.group[1].slot[0] = RadiatorSlot{1, 1, 100, 0.3f, 0};
    rm.Jmax = 2;
    std::swap(rm.group[0], rm.group[1]);
    rm.group[1].slot[0] = RadiatorSlot{1, 1, 100, 2.0f, 0};
    const RoomCalcOutcome single = NcalcRa(*p, 2, DE);
    EXPECT_NE(single.notesLine.text.find(" Sehr kleiner Massenstrom   "), std::string::npos) << single.notesLine.text;
}

// ---- single-precision values ----

TEST(SinglePrecision, CoveringLimitComparesTheSingleSum) {
    // RB + dRa as a single against 0.16: the ceiling's 0.06 with RB 0.1 is at
    // the limit (0.1f + 0.06f rounds to 0.16f = 0.15999999...), not above it.
    struct Case {
        float RB, dRa;
        bool reported;
    } cases[] = {{0.1f, 0.06f, false}, {0.13f, 0.03f, false}, {0.16f, 0, false},
                 {0.07f, 0.09f, false}, {0.11f, 0.06f, true}, {0.14f, 0.03f, true}};
    for (const Case& c : cases) {
        auto p = BalancedProject();
        p->basics.dRa = c.dRa;
        p->room[1].RB = c.RB;
        const RoomCalcOutcome o = NcalcRa(*p, 1, DE);
        EXPECT_EQ(Contains(o.errorLine.text, " RB ??  "), c.reported) << c.RB << " + " << c.dRa;
    }
}

TEST(SinglePrecision, PipeLengthRoundsTheSingleLiz0) {
    // a = 4.05 m is held as 4.0500002; Liz0 = 10·Aiz is the single 40.5 (the
    // exact product lies halfway and goes to the even 40.5), RoundInt gives 40.
    auto p = test::MakeProject();
    p->basics.Fa0 = 1;
    p->basics.Fa300 = 1;
    Room& rm = p->room[1];
    rm.Wiz = 100;
    rm.Wrz = 0;
    CircuitGroup& g = rm.group[0];
    g.a = 4.05f;
    g.b = 1;
    g.arz = g.brz = 0;
    g.Lal = 5;
    NcalcRa(*p, 1, DE);
    EXPECT_EQ(g.Liz, 40);
    EXPECT_EQ(g.Lrz, 0);
    EXPECT_EQ(g.Lt, 45);
}

TEST(SinglePrecision, SizedLengthRoundsTheSingleLeff) {
    // A flat-rated type (n = 0) gives exactly Qs per unit at any temperature,
    // so an open panel in the only group gets Leff = Qnet/Qs, held as a single.
    struct Case {
        float Qhl;
        float L;
    } cases[] = {
        {407, 0.45f},  // 0.40700001·20 + 0.86 = 9.0000001 → 0.45
        {812, 0.8f},   // 0.81199998·10 + 0.88 = 8.9999998 → 0.8
        {1112, 1.1f},  // 1.1119999·10 + 0.88 = 11.9999999 → 1.1
        {605, 0.6f},   // 0.605·20 + 0.86 = 12.96 → 0.6
    };
    for (const Case& c : cases) {
        auto p = test::MakeProject();
        p->catalogA.type[1].n = 0;
        Room& rm = p->room[2];
        rm.Qhl = c.Qhl;
        rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
        NcalcRa(*p, 2, DE);
        EXPECT_FLOAT_EQ(rm.Qnet, c.Qhl);
        EXPECT_FLOAT_EQ(rm.group[0].slot[0].L, c.L) << c.Qhl;
    }
}

TEST(SinglePrecision, BuildingSumsAreHeldAsSingles) {
    // 1000.1 + 2000.2 gives the single 3000.3; + 3000.3 then gives 6000.5996,
    // one step below the single nearest to the exact 6000.6.
    auto p = test::MakeProject();
    p->room[1] = Room{};
    p->room[2] = Room{};
    const float Qhl[] = {1000.1f, 2000.2f, 3000.3f};
    for (int i = 0; i < 3; ++i) {
        Room& rm = p->room[4 + i];
        rm.Qhl = Qhl[i];
        rm.Qd = 1;  // present without any heating surface
        rm.Jmax = 1;
    }
    Ncalc(*p, DE);
    EXPECT_EQ(p->results.nRooms, 3);
    EXPECT_EQ(p->zone[0].Qhl_z, 6000.599609375f);
    EXPECT_EQ(p->zone[1].Qhl_z, 6000.599609375f);
}

// ---- arithmetic failure ----

bool AllFinite(const Room& rm) {
    auto ok = [](float v) { return std::isfinite(v); };
    bool r = ok(rm.Qnet) && ok(rm.Qsup) && ok(rm.Qu) && ok(rm.Qtl) && ok(rm.AFtot);
    for (const CircuitGroup& g : rm.group) {
        r = r && ok(g.Tv) && ok(g.Tr) && ok(g.mdot) && ok(g.dpo) && ok(g.kv1);
        for (const RadiatorSlot& s : g.slot) r = r && ok(s.L) && ok(s.Leff);
    }
    return r;
}

TEST(ArithmeticFailure, NoCircuitsInTheLastGroupStopsCleanly) {
    for (Language lang : {DE, FR}) {
        auto p = test::MakeProject();
        Room& rm = p->room[2];
        rm.Jmax = 2;
        // Open in group 1 while group 2 is fixed: the groups are exchanged and
        // the sizing divides by group 1's Ci = 0 in the last place.
        rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
        rm.group[1].slot[0] = RadiatorSlot{1, 1, 100, 1, 0};
        rm.group[0].Ci = 0;
        const RoomCalcOutcome o = NcalcRa(*p, 2, lang);
        ASSERT_TRUE(o.arithmeticFailure.has_value());
        EXPECT_EQ(*o.arithmeticFailure,
                  lang == DE ? "Fehler Division durch Null" : "Fehler Division par zéro");
        EXPECT_TRUE(AllFinite(rm));
        // Incomplete results are never marked correct.
        EXPECT_EQ(rm.calcOk, kFalse);
        EXPECT_FALSE(o.outputOk);
        EXPECT_FALSE(o.hydraulicsOk);
        EXPECT_EQ(o.errorLine.text, "");
        // The groups stand where the user put them.
        EXPECT_EQ(rm.group[0].Ci, 0);
        EXPECT_EQ(rm.group[1].Ci, 1);
        EXPECT_EQ(rm.group[0].slot[0].L, 0);
        EXPECT_EQ(rm.group[1].slot[0].L, 1);
    }
}

TEST(ArithmeticFailure, FlagsKeepWhatTheEarlierStepsFound) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 1, 0};
    rm.group[0].Ci = 0;  // the last group's (Qnet - Qsup)/Ci fails
    rm.Ltl = -1;         // found before the failure
    const RoomCalcOutcome o = NcalcRa(*p, 2, DE);
    ASSERT_TRUE(o.arithmeticFailure.has_value());
    EXPECT_EQ(o.errorLine.text, " Ltl < 0 ??  ");
    EXPECT_EQ(rm.calcOk, kFalse);
    EXPECT_FALSE(o.outputOk);
    EXPECT_FALSE(o.hydraulicsOk);
}

TEST(ArithmeticFailure, NoCircuitsInTheLastGroupAfterSizingKeepsTheSizes) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.Jmax = 2;
    rm.group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
    rm.group[1].slot[0] = RadiatorSlot{1, 1, 100, 1, 0};
    rm.group[1].Ci = 0;
    // The first pass sizes group 1 in the last place; the second one fails in
    // the real last group. The size written before stays.
    const RoomCalcOutcome o = NcalcRa(*p, 2, DE);
    ASSERT_TRUE(o.arithmeticFailure.has_value());
    EXPECT_GT(rm.group[0].slot[0].L, 0);
    EXPECT_EQ(rm.group[1].slot[0].L, 1);
    EXPECT_EQ(rm.group[1].Ci, 0);
    EXPECT_TRUE(AllFinite(rm));
}

TEST(ArithmeticFailure, NegativeCoveringEndsWithInvalidArgument) {
    auto p = BalancedProject();
    p->room[1].RB = -0.05f;
    const RoomCalcOutcome o = NcalcRa(*p, 1, DE);
    EXPECT_EQ(o.errorLine.text, " RB ??  ");  // reported before the failure
    ASSERT_TRUE(o.arithmeticFailure.has_value());
    EXPECT_EQ(o.arithmeticFailure->rfind("Fehler ", 0), 0u);
    EXPECT_TRUE(AllFinite(p->room[1]));
}

// ---- recalculation of all rooms ----

TEST(Ncalc, SameResultsAsRoomByRoomAndTotals) {
    auto p = BalancedProject();
    p->room[2].group[0].slot[0] = RadiatorSlot{1, 1, 100, 0, 0};
    NcalcRa(*p, 2, DE);  // now present
    p->room[7].BemR = "remark only";
    p->room[7].Qhl = 333;
    p->basics.zoneLast = 2;
    p->zone[2].R1 = 2;
    p->zone[2].R2 = 9;
    auto q = std::make_unique<Project>(*p);

    RoomOutcomes outcomes;
    Ncalc(*p, DE, &outcomes);
    for (int r : {1, 2, 7}) NcalcRa(*q, r, DE);
    for (int r : {1, 2, 7}) {
        EXPECT_EQ(p->room[r].Qsup, q->room[r].Qsup);
        EXPECT_EQ(p->room[r].ZoneIdx, q->room[r].ZoneIdx);
        EXPECT_EQ(p->room[r].calcOk, q->room[r].calcOk);
        ASSERT_TRUE(outcomes[r].has_value());
    }
    EXPECT_FALSE(outcomes[3].has_value());
    EXPECT_EQ(outcomes.size(), static_cast<size_t>(kMaxRoom + 1));

    const BuildingResults& br = p->results;
    EXPECT_EQ(br.nRooms, 3);
    EXPECT_EQ(br.nCircuits, 2);  // room 7 has no output
    EXPECT_NEAR(br.AFsum, p->room[1].AFtot, 1e-4);
    const CircuitGroup& g1 = p->room[1].group[0];
    const CircuitGroup& g2 = p->room[2].group[0];
    EXPECT_NEAR(br.mdotSum, g1.mdot + g2.mdot, 1e-3);
    EXPECT_NEAR(br.LtSum, g1.Lt + g2.Lt, 1e-4);
    EXPECT_EQ(br.dpoMax, std::max(g1.dpo, g2.dpo));
    EXPECT_NEAR(br.TvMean, (40 * g1.mdot + 75 * g2.mdot) / (g1.mdot + g2.mdot), 1e-3);
    const double pipe = 0.7854 * 0.16 * 0.16 * 10;  // dm³ per m of pipe
    EXPECT_NEAR(br.volume, pipe * (g1.Lt + g2.Lt) + 5 * g2.slot[0].Leff, 1e-3);
    EXPECT_NEAR(p->zone[0].Qhl_z, p->room[1].Qhl + 1500 + 333, 1e-2);
    // Zone sums leave out the remark-only room.
    EXPECT_NEAR(p->zone[2].Qhl_z, 1500, 1e-3);
    EXPECT_NEAR(p->zone[1].Qhl_z, p->room[1].Qhl + 1500, 1e-2);
}

TEST(Ncalc, AnOverflowOfTheTotalsKeepsWhatWasSummedBeforeIt) {
    auto p = BalancedProject();
    for (int r : {1, 3}) {
        p->room[r] = p->room[1];
        p->room[r].BemR = "present";
        p->room[r].group[0].Ci = 20000;  // the second room's circuits overflow int16
    }
    p->results.TvMean = 41;
    const std::optional<std::string> failure = NcalcTotals(*p, DE);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, "Fehler Überlauf");
    const BuildingResults& br = p->results;
    const Room& r1 = p->room[1];
    EXPECT_EQ(br.nRooms, 2);
    EXPECT_EQ(br.nCircuits, 20000);
    EXPECT_FLOAT_EQ(br.AFsum, r1.AFtot + p->room[3].AFtot);  // room 3's area came before its circuits
    EXPECT_FLOAT_EQ(p->zone[0].Qhl_z, r1.Qhl + p->room[3].Qhl);
    EXPECT_FLOAT_EQ(br.LtSum, static_cast<float>(r1.group[0].Lt) * 20000);
    EXPECT_FLOAT_EQ(br.mdotSum, r1.group[0].mdot * 20000);
    EXPECT_EQ(br.dpoMax, r1.group[0].dpo);
    EXPECT_EQ(br.TvMean, 41);  // the means come after the sums and were not reached
}

}  // namespace
}  // namespace qem
