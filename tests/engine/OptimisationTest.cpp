#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

#include "engine/EngineFixture.h"
#include "engine/Optimisation.h"

namespace qem {
namespace {

constexpr Language DE = Language::German;

// A floor room in two groups; its demand is set relative to its output at 40/30.
std::unique_ptr<Project> TwoGroupRoom(double demandFactor) {
    auto p = test::MakeProject();
    Room& rm = p->room[1];
    rm.Jmax = 2;
    rm.group[1] = rm.group[0];
    rm.group[1].a = 3;
    rm.group[1].Tr = 33;
    rm.Qhl = 100000;
    NcalcRa(*p, 1, DE);
    rm.Qhl = static_cast<float>(rm.Qsup * demandFactor);
    return p;
}

// Tr moved by a whole number of 0.2 K steps and held to 0.01 K.
void ExpectSteps(float now, float before) {
    const double steps = (now - before) / 0.2;
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << now << " from " << before;
    EXPECT_NEAR(now * 100, std::round(now * 100), 1e-3);
}

TEST(Optimisation, StepRounding) {
    EXPECT_FLOAT_EQ(StepTr(30, -0.2), 29.8f);
    EXPECT_FLOAT_EQ(StepTr(29.8f, 0.2), 30.0f);
    EXPECT_FLOAT_EQ(StepTr(30.004f, -0.2), 29.8f);
}

TEST(Optimisation, OversuppliedRoomIsLoweredUntilTheMarginHolds) {
    auto p = TwoGroupRoom(0.8);
    Room& rm = p->room[1];
    const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
    EXPECT_TRUE(o.TrChanged);
    EXPECT_TRUE(o.last.outputOk);
    EXPECT_LT(rm.group[0].Tr, 30);
    EXPECT_LT(rm.group[1].Tr, 33);
    ExpectSteps(rm.group[0].Tr, 30);
    ExpectSteps(rm.group[1].Tr, 33);
    // Either the margin of 10 W is reached or no group can go lower.
    const bool floorReached = rm.group[0].Tr <= rm.Ti + 0.71 + 0.2 && rm.group[1].Tr <= rm.Ti + 0.71 + 0.2;
    EXPECT_TRUE(rm.Qsup <= rm.Qnet + 10 || floorReached) << rm.Qsup << " vs " << rm.Qnet;
    EXPECT_GT(rm.group[0].Tr, rm.Ti + 0.71 - 1e-4);
}

TEST(Optimisation, ShortRoomIsRaisedWhileHydraulicsAllow) {
    auto p = TwoGroupRoom(1.04);  // short, but not insufficient
    Room& rm = p->room[1];
    const float Qbefore = rm.Qsup;
    const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
    EXPECT_TRUE(o.TrChanged);
    EXPECT_GT(rm.group[0].Tr, 30);
    ExpectSteps(rm.group[0].Tr, 30);
    EXPECT_LT(rm.group[0].Tr, rm.group[0].Tv - 1.1 + 0.2 + 1e-4);
    EXPECT_GT(rm.Qsup, Qbefore);
    EXPECT_TRUE(!(rm.Qsup < 0.98 * rm.Qnet && rm.Qsup < rm.Qnet - 10) || o.calculations == 1 + 40)
        << rm.Qsup << " vs " << rm.Qnet;
}

TEST(Optimisation, NothingToDo) {
    struct Case {
        const char* name;
        double demand;
        void (*change)(Project&);
    } cases[] = {
        {"no pipe: no raising", 1.04, [](Project& p) { p.basics.Di = 0; }},
        {"failed room", 0.8, [](Project& p) { p.basics.ok = 0; }},
        {"hydraulics error: no raising", 1.04,
         [](Project& p) {
             p.basics.dp = 0;
             p.room[1].kvs3 = 0.05f;
         }},
    };
    for (const Case& c : cases) {
        auto p = TwoGroupRoom(c.demand);
        c.change(*p);
        const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
        EXPECT_FALSE(o.TrChanged) << c.name;
        EXPECT_EQ(p->room[1].group[0].Tr, 30) << c.name;
        EXPECT_EQ(p->room[1].group[1].Tr, 33) << c.name;
    }
}

// Qsup of room 1 with the given return temperatures, from a plain calculation on a copy.
float SupplyAt(const Project& p, std::initializer_list<float> Tr) {
    auto copy = std::make_unique<Project>(p);
    int g = 0;
    for (float t : Tr) copy->room[1].group[g++].Tr = t;
    NcalcRa(*copy, 1, DE);
    return copy->room[1].Qsup;
}

// Sets Qhl so that the room's net demand comes out at Qnet.
void SetDemand(Project& p, double Qnet) {
    Room& rm = p.room[1];
    NcalcRa(p, 1, DE);
    rm.Qhl = static_cast<float>(Qnet + (static_cast<double>(rm.Qhl) - rm.Qnet));
}

TEST(Optimisation, MarginsDecideWhetherTrMoves) {
    // One group at 40/30; Qnet is set relative to the room's output there.
    struct Case {
        const char* name;
        double QsupOverQnet;  // W
        float Tr;             // expected
        int calculations;
    } cases[] = {
        {"Qsup = Qnet + 8: inside the lowering margin", 8, 30, 1},
        {"Qsup = Qnet - 8: inside the raising margin", -8, 30, 1},
        {"Qsup = Qnet - 12 but above 0.98 Qnet: both raising conditions needed", -12, 30, 1},
        {"Qsup = Qnet + 12: one step down", 12, 29.8f, 2},
    };
    for (const Case& c : cases) {
        auto p = test::MakeProject();
        const double Q30 = SupplyAt(*p, {30}), Qnet = Q30 - c.QsupOverQnet;
        ASSERT_GE(Q30, 0.98 * Qnet) << c.name;
        SetDemand(*p, Qnet);
        if (c.Tr != 30) {
            // One step down brings the output within 10 W of the demand either way.
            const double Q298 = SupplyAt(*p, {29.8f});
            ASSERT_LE(Q298, Qnet + 10) << c.name;
            ASSERT_GE(Q298, Qnet - 10) << c.name;
        }
        const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
        EXPECT_FLOAT_EQ(p->room[1].group[0].Tr, c.Tr) << c.name;
        EXPECT_EQ(o.calculations, c.calculations) << c.name;
    }
}

TEST(Optimisation, LoweringStopsWithin071KOfTheRoomAndAfter80Iterations) {
    // Far over-supplied all the way down: every one of the 80 iterations calculates,
    // and a group is lowered only while Tr > Ti + 0.71 (Ti = 20).
    struct Case {
        float Tr, expected;
    } cases[] = {{30, 20.6f}, {20.72f, 20.52f}, {20.7f, 20.7f}};
    for (const Case& c : cases) {
        auto p = test::MakeProject();
        Room& rm = p->room[1];
        rm.group[0].Tr = c.Tr;
        SetDemand(*p, 30);
        const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
        ASSERT_GT(rm.Qsup, rm.Qnet + 10) << c.Tr;
        EXPECT_TRUE(o.last.outputOk) << c.Tr;
        EXPECT_FLOAT_EQ(rm.group[0].Tr, c.expected) << c.Tr;
        EXPECT_EQ(o.calculations, 1 + 80) << c.Tr;
        EXPECT_EQ(o.TrChanged, c.Tr != c.expected) << c.Tr;
    }
}

TEST(Optimisation, InsufficientOutputStepsBackInEveryGroup) {
    // Group 1 (Tr 21.72) is lowered each iteration; group 2 (Tr 20.7, not above
    // Ti + 0.71) never is. Qnet is chosen so that iteration 6 (group 1 at 20.52)
    // leaves the output insufficient while iteration 5 (20.72) still over-supplies.
    auto p = test::MakeProject();
    Room& rm = p->room[1];
    rm.Jmax = 2;
    rm.group[1] = rm.group[0];
    rm.group[1].a = 1;
    rm.group[1].b = 1;
    rm.group[1].arz = rm.group[1].brz = 0;
    rm.group[0].Ci = 3;  // enough output for a 10 W margin to be small against one step
    rm.group[0].Tv = rm.group[1].Tv = 30;
    rm.group[0].Tr = 21.72f;
    rm.group[1].Tr = 20.7f;
    const double X = SupplyAt(*p, {20.72f, 20.7f}), Y = SupplyAt(*p, {20.52f, 20.7f});
    const double low = std::max(Y / 0.94, Y + 10), high = X - 10;
    ASSERT_LT(low, high);
    SetDemand(*p, (low + high) / 2);

    const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
    EXPECT_FLOAT_EQ(rm.group[0].Tr, 20.72f);  // back at its iteration-5 value
    EXPECT_FLOAT_EQ(rm.group[1].Tr, 20.9f);   // 0.2 K above where it stood
    EXPECT_EQ(o.calculations, 1 + 6 + 1);
    EXPECT_TRUE(o.last.outputOk);
}

// A small floor room (1 m², no edge zone) far short of its demand: the output
// is insufficient (outputOk false) while the hydraulics stay sound.
std::unique_ptr<Project> ShortSmallRoom(float Tr) {
    auto p = test::MakeProject();
    p->basics.dp = 0;  // no distributor check
    Room& rm = p->room[1];
    rm.Wrz = 0;
    CircuitGroup& G = rm.group[0];
    G.a = 1;
    G.b = 1;
    G.arz = G.brz = 0;
    G.Tr = Tr;
    SetDemand(*p, 2 * SupplyAt(*p, {30}));
    return p;
}

TEST(Optimisation, RaisingStopsWithin11KOfTheFlowAndAfter40Iterations) {
    // Short all the way up (Tv = 40): every one of the 40 iterations calculates.
    struct Case {
        float Tr, expected;
    } cases[] = {{30, 38}, {33, 39}, {38.89f, 39.09f}, {38.91f, 38.91f}};
    for (const Case& c : cases) {
        auto p = ShortSmallRoom(c.Tr);
        Room& rm = p->room[1];
        const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
        ASSERT_LT(rm.Qsup, 0.98 * rm.Qnet) << c.Tr;
        ASSERT_LT(rm.group[0].dpo, kDpoHighPa) << c.Tr;
        EXPECT_FALSE(o.last.outputOk) << c.Tr;
        EXPECT_FLOAT_EQ(rm.group[0].Tr, c.expected) << c.Tr;
        EXPECT_EQ(o.calculations, 1 + 40) << c.Tr;
    }
}

TEST(Optimisation, GroupAt18000PaOrMoreIsNotRaised) {
    auto p = ShortSmallRoom(30);
    Room& rm = p->room[1];
    // The third valve alone takes 25000 Pa at the room's mass flow.
    NcalcRa(*p, 1, DE);
    rm.kvs3 = static_cast<float>(2 * rm.group[0].mdot / p->basics.rho);
    NcalcRa(*p, 1, DE);
    ASSERT_GE(rm.group[0].dpo, kDpoHighPa);
    ASSERT_LE(rm.group[0].dpo, kDpoLimitPa);
    const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
    EXPECT_TRUE(o.last.hydraulicsOk);
    EXPECT_EQ(rm.group[0].Tr, 30);
    EXPECT_EQ(o.calculations, 1 + 40);  // raising ran, with nothing to raise
}

TEST(Optimisation, StopsAtAnArithmeticFailure) {
    auto p = TwoGroupRoom(0.8);
    p->room[1].group[1].Ci = 0;
    const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
    EXPECT_TRUE(o.last.arithmeticFailure.has_value());
    EXPECT_EQ(o.calculations, 1);
    EXPECT_FALSE(o.TrChanged);
}

}  // namespace
}  // namespace qem
