#include <gtest/gtest.h>

#include <cmath>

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
    EXPECT_TRUE(!(rm.Qsup < 0.98 * rm.Qnet && rm.Qsup < rm.Qnet - 10) || o.calculations == 41 + 1)
        << rm.Qsup << " vs " << rm.Qnet;
}

TEST(Optimisation, NothingToDo) {
    struct Case {
        const char* name;
        double demand;
        void (*change)(Project&);
    } cases[] = {
        {"balanced within 10 W", 1.0, [](Project&) {}},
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
        if (c.demand == 1.0) p->room[1].Qhl += 8;  // Qsup = Qnet − 8 W: inside both margins
        const OptimisationOutcome o = OptimiseReturnTemperatures(*p, 1, DE);
        EXPECT_FALSE(o.TrChanged) << c.name;
        EXPECT_EQ(p->room[1].group[0].Tr, 30) << c.name;
        EXPECT_EQ(p->room[1].group[1].Tr, 33) << c.name;
    }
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
