/*
 * Tests VOREIN, which turns a group's kv1, or its mass flow when the valve has byMassFlow set,
 * into a presetting label from the project valve's step table. It also tests NcalcWlb, which
 * derives suggested floor values RuW, TuW, aW and bW from a room's imported elements and
 * constructions. The ImportFloor fixture gives room 3 a single 5 × 4 m element over construction
 * 4, and each test changes one input.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/ImportFloorValues.h"
#include "engine/Presetting.h"

namespace qem {
namespace {

TEST(VOREIN, FirstStepCoveringTheValue) {
    auto p = test::MakeProject();
    PresettingValve& v = p->valve;
    v.step[0] = {0.1f, "1"};
    v.step[1] = {0.2f, "2"};
    v.step[2] = {0.35f, "3"};
    CircuitGroup& g = p->room[5].group[2];
    struct Case {
        float kv1;
        const char* expected;
    } cases[] = {{0.05f, "1"}, {0.2f, "2"}, {0.21f, "3"}, {0.35f, "3"}, {0.4f, "MAXI"}, {0, ""}, {-0.1f, "MAXI"}};
    for (const Case& c : cases) {
        g.kv1 = c.kv1;
        EXPECT_EQ(VOREIN(*p, 5, 2), c.expected) << c.kv1;
    }
    // Without a valve table never "MAXI".
    v.fabrikat.clear();
    g.kv1 = 0.4f;
    EXPECT_EQ(VOREIN(*p, 5, 2), "");
    // The step table still applies without the valve name, so 0.15 still maps to the second step.
    g.kv1 = 0.15f;
    EXPECT_EQ(VOREIN(*p, 5, 2), "2");
}

TEST(VOREIN, MassFlowTableAndTableOrder) {
    auto p = test::MakeProject();
    PresettingValve& v = p->valve;
    // With byMassFlow set, the step limits are compared against mdot, so the tiny kv1 below has no
    // effect.
    v.byMassFlow = 1;
    v.step[0] = {100, "A"};
    v.step[1] = {50, "B"};  // not ascending: the first qualifying step wins
    CircuitGroup& g = p->room[1].group[0];
    g.kv1 = 0.01f;
    g.mdot = 40;
    EXPECT_EQ(VOREIN(*p, 1, 0), "A");
    // 120 kg/h exceeds both limits.
    g.mdot = 120;
    EXPECT_EQ(VOREIN(*p, 1, 0), "MAXI");
    // Out-of-range group or room reads as nothing.
    EXPECT_EQ(VOREIN(*p, 1, 4), "");
    EXPECT_EQ(VOREIN(*p, 5001, 0), "");
}

class ImportFloor : public ::testing::Test {
protected:
    // The 20 m² element matches Ar exactly, so it covers the whole floor, with the neighbouring
    // space at Tadj 10 against TiImp 20.
    void SetUp() override {
        p = test::MakeProject();
        Room& rm = p->room[3];
        rm.TiImp = 20;
        rm.Ar = 20;
        rm.nElem = 1;
        ImportedElement& e = rm.elements[1];
        e.kind = 10;
        e.constr = 4;
        e.len = 5;
        e.wid = 4;
        e.count = 1;
        e.Tadj = 10;
        ImportedConstruction& c = p->import.construction[4];
        c.U = 0.5f;
        c.Rs = 0.17f;
    }
    std::unique_ptr<Project> p;
};

TEST_F(ImportFloor, WholeFloorOneElement) {
    const ImportFloorValues w = NcalcWlb(*p, 3);
    // 20/(0.5·20) − 1.3·0.17 = 1.779 → 1.78
    EXPECT_FLOAT_EQ(w.RuW, 1.78f);
    EXPECT_EQ(w.TuW, 10);
}

TEST_F(ImportFloor, RestOfTheFloorAtRoomTemperature) {
    // The 5 m² of floor outside the element count at TiImp in the area-weighted TuW.
    p->room[3].Ar = 25;
    const ImportFloorValues w = NcalcWlb(*p, 3);
    // 25/(10 + 5/0.8) − 0.221 = 1.3174 → 1.32; (10·20 + 20·5)/25 = 12
    EXPECT_FLOAT_EQ(w.RuW, 1.32f);
    EXPECT_EQ(w.TuW, 12);
}

TEST_F(ImportFloor, RuWIsHeldAsASingleBeforeItsRounding) {
    // 20/(0.4·20) − 1.3·0.15 = 2.305 exactly; as a single 2.3050001, so
    // ⌊230.50001 + 0.5⌋/100 = 2.31 (a double 2.3049999… would give 2.30).
    p->import.construction[4].U = 0.4f;
    p->import.construction[4].Rs = 0.15f;
    EXPECT_FLOAT_EQ(NcalcWlb(*p, 3).RuW, 2.31f);
}

TEST_F(ImportFloor, ReducedTemperatureFromTheConstruction) {
    ImportedConstruction& c = p->import.construction[4];
    c.bFactor = 0.5f;
    c.kind = 3;  // ground: Tg
    p->import.Tg = 10;
    EXPECT_EQ(NcalcWlb(*p, 3).TuW, 15);  // 20 − 10·0.5 − 0.01 = 14.99
    c.kind = 6;  // outside: Te and fb
    c.fb = 0.8f;
    p->import.Te = -10;
    EXPECT_EQ(NcalcWlb(*p, 3).TuW, 8);  // 20 − 30·0.5·0.8 = 8
}

TEST_F(ImportFloor, NoSuggestion) {
    // With LamU 0 there is no suggestion: RuW is 0 and TuW falls back to the room's TiImp.
    p->basics.LamU = 0;
    ImportFloorValues w = NcalcWlb(*p, 3);
    EXPECT_EQ(w.RuW, 0);
    EXPECT_EQ(w.TuW, 20);
    p->basics.LamU = 1.2f;
    p->room[3].elements[1].kind = 3;  // a wall, not a floor
    w = NcalcWlb(*p, 3);
    EXPECT_EQ(w.RuW, 0);
    EXPECT_EQ(w.TuW, 20);
}

TEST_F(ImportFloor, FieldSides) {
    Room& rm = p->room[3];
    rm.dimsImp[0] = 5.2f;
    rm.dimsImp[1] = 4;
    ImportFloorValues w = NcalcWlb(*p, 3);
    EXPECT_FLOAT_EQ(w.aW, 5.2f);
    EXPECT_FLOAT_EQ(w.bW, 4);
    // Once dimsImp[6] is set, aW comes out as Ar to one decimal (23.46 → 23.5) and bW as 1, in
    // place of the two imported sides.
    rm.dimsImp[6] = 1;
    rm.Ar = 23.46f;
    w = NcalcWlb(*p, 3);
    EXPECT_FLOAT_EQ(w.aW, 23.5f);
    EXPECT_FLOAT_EQ(w.bW, 1);
}

}  // namespace
}  // namespace qem
