/*
 * Tests pipe hydraulics and radiator formulas. The friction factor is checked against a Colebrook
 * iteration, along with the mass flow, the pressure losses of one circuit, and the presetting kv
 * that takes up the distributor pressure left over. The radiator tests cover the altitude factor,
 * the unit output with its low-flow reduction, the rounding of sizes, and swapping groups and
 * slots. Expectations are formed in double and compared to float precision where the engine holds
 * singles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Arithmetic.h"
#include "engine/EngineFixture.h"
#include "engine/Hydraulics.h"
#include "engine/Radiators.h"

namespace qem {
namespace {

// Six fixed-point iterations of the Colebrook equation, starting from 0.03.
double Colebrook(double Re, double kOverDi) {
    double lam = 0.03;
    for (int i = 0; i < 6; ++i) {
        const double d = -2 * std::log10(kOverDi / 3.71 + 2.51 / (Re * std::sqrt(lam)));
        lam = 1 / (d * d);
    }
    return lam;
}

TEST(Hydraulics, FrictionFactor) {
    const double k = 0.007, Di = 16;
    struct Case {
        double Re, expected;
    } cases[] = {
        {5000, Colebrook(5000, k / Di)},
        {50000, Colebrook(50000, k / Di)},
        {1000, std::max(Colebrook(2320, k / Di), 0.064)},  // laminar: 64/Re wins
        {2000, std::max(Colebrook(2320, k / Di), 0.032)},  // the iterate at 2320 wins
        {0, 0},
    };
    // lambda is a single; the iterate is held as float between iterations.
    for (const Case& c : cases) EXPECT_NEAR(FrictionFactor(c.Re, k, Di), c.expected, 1e-6 * c.expected) << c.Re;
    EXPECT_FLOAT_EQ(FrictionFactor(1000, k, Di), 0.064f);
}

TEST(Hydraulics, MassFlow) {
    // The mass flow is Q/(c·(Tv−Tr))·3600, e.g. 1000 W at 10 K gives 85.9 kg/h; it is 0 for Tv =
    // Tr, c = 0, a false flag or a negative Q.
    EXPECT_FLOAT_EQ(MassFlow(1000, 4190, 40, 30, true), static_cast<float>(1000.0 / 4190 / 10 * 3600));
    EXPECT_EQ(MassFlow(1000, 4190, 30, 30, true), 0);
    EXPECT_EQ(MassFlow(1000, 0, 40, 30, true), 0);
    EXPECT_EQ(MassFlow(1000, 4190, 40, 30, false), 0);
    EXPECT_EQ(MassFlow(-50, 4190, 40, 30, true), 0);
}

TEST(Hydraulics, LossesOfOneCircuit) {
    auto p = test::MakeProject();
    const Basics& b = p->basics;
    CircuitGroup g;
    g.mdot = 120;
    g.Lt = 80;
    g.slot[0] = RadiatorSlot{2, 1, 100, 2.5f, 2.5f};  // convector, s = 2: per unit of length
    g.slot[1] = RadiatorSlot{1, 2, 100, 1, 1};        // panel, s = 30: per radiator
    // The circuit's kv values are 1.5 and 2; each valve loss is 1 bar·(V/kv)², with V in m³/h.
    const PressureLosses l = CircuitLosses(b, 1.5f, 2.0f, p->catalogA, g);

    const double V = 120.0 / 1000;
    const double unit = 100000.0;
    // The velocity in the 16 mm pipe gives pdyn = rho·v²/2 with rho 1000, and Re for a viscosity
    // of 0.0006.
    const double v = 120.0 / 3600 / 1000 / 0.7854 / (0.016 * 0.016);
    const double pdyn = 500 * v * v;
    const double Re = v * 0.016 * 1000 / 0.0006;
    const double lambda = Colebrook(Re, 0.007 / 16);
    // V = mdot/rho is held as a single before the losses are formed.
    EXPECT_FLOAT_EQ(l.dp1o, static_cast<float>(unit * (V / 1.5) * (V / 1.5)));
    EXPECT_FLOAT_EQ(l.dp2, static_cast<float>(unit * (V / 2) * (V / 2)));
    EXPECT_FLOAT_EQ(l.dp3, static_cast<float>(unit * (V / 2) * (V / 2)));
    // The convector's loss scales with its length of 2.5, while the panel's counts twice for its x
    // = 2.
    const double conv = 5 * pdyn + unit * (V / 3) * (V / 3) * 2.5;
    const double panel = 2 * (5 * pdyn + unit * (V / 4) * (V / 4));
    EXPECT_NEAR(l.dpRa, conv + panel, 1e-3);
    EXPECT_NEAR(l.dpr, lambda * 80 / 0.016 * pdyn, 1e-3 * l.dpr);
    EXPECT_NEAR(l.dpo, l.dp1o + l.dp2 + l.dp3 + l.dpRa + l.dpr, 1e-6);

    // kv1 takes up exactly what the distributor leaves.
    bool covered = false;
    // The pressure left for the first valve is the distributor's 20000 Pa minus every other loss;
    // kv1 is the kv that uses exactly that.
    const double dpv = 20000 - l.dp2 - l.dp3 - l.dpRa - l.dpr;
    EXPECT_FLOAT_EQ(PresettingKv(b, l, covered), static_cast<float>(V * std::sqrt(100000 / dpv)));
    EXPECT_TRUE(covered);
}

TEST(Hydraulics, MissingValveGivesNoLossesAndNoFlowNoFriction) {
    auto p = test::MakeProject();
    CircuitGroup g;
    g.mdot = 120;
    g.Lt = 80;
    // With kvs3 = 0 the circuit gets no losses at all; with mdot = 0 it gets no friction.
    PressureLosses l = CircuitLosses(p->basics, 1.5f, 0.0f, p->catalogA, g);  // kvs3 = 0
    EXPECT_EQ(l.dpo, 0);
    g.mdot = 0;
    l = CircuitLosses(p->basics, 1.5f, 2.0f, p->catalogA, g);
    EXPECT_EQ(l.dpr, 0);
    EXPECT_EQ(l.dpo, 0);
}

TEST(Hydraulics, DistributorPressureDifference) {
    Basics b;
    b.rho = 1000;
    PressureLosses l;
    l.V = 0.1;
    l.dp1o = 500;
    l.dpr = 9000;
    bool covered = true;
    b.dp = 0;  // no distributor: no kv and no check
    // With no distributor pressure, covered is left as it was.
    EXPECT_EQ(PresettingKv(b, l, covered), 0);
    EXPECT_TRUE(covered);
    // With dp = 9400, 9400 − 9000 leaves 400 Pa, below dp1o = 500, so no kv is given and covered
    // turns false.
    b.dp = 9400;  // 400 left < 500 needed with the valve open
    EXPECT_EQ(PresettingKv(b, l, covered), 0);
    EXPECT_FALSE(covered);
}

TEST(Radiators, AltitudeFactor) {
    EXPECT_DOUBLE_EQ(AltitudeFactor(0, 30), 1.0);
    // The factor is 1/(0.3 + 0.7·0.888^(−0.55·h/1000)); it is 1 at h = 0 and below 1 higher up.
    EXPECT_FLOAT_EQ(AltitudeFactor(1000, 30), static_cast<float>(1 / (0.3 + 0.7 * std::pow(0.888, -0.55))));
    EXPECT_LT(AltitudeFactor(1000, 30), 1.0);
}

TEST(Radiators, UnitOutput) {
    RadiatorType t;
    t.Qs = 1000;
    t.n = 1.3f;
    t.s = 30;
    const double n = t.n;
    struct Case {
        int16_t h, fv;
        double Tv, Tr, Ti;
        int16_t min;
    } cases[] = {{0, 100, 75, 65, 20, 0}, {0, 100, 55, 45, 20, 0}, {1000, 90, 70, 50, 20, 0},
                 {500, 100, 45, 43, 20, 20}, {0, 100, 35, 34, 22, 50}};
    for (const Case& c : cases) {
        t.min = c.min;
        const double dT = (c.Tv - c.Tr) / std::log((c.Tv - c.Ti) / (c.Tr - c.Ti));
        const double sR = 0.3;
        const double fH = 1 / (sR + (1 - sR) * std::pow(0.888, -0.55 * c.h / 1000.0));
        const double rated = std::pow(dT / 49.833, n);
        const double mRel = fH * c.fv / 100.0 * rated * 10 / (c.Tv - c.Tr);
        // min = 0 stands for 35 %; otherwise min is a percentage, and the low-flow factor fm only
        // reduces output when mRel < 1.
        const double minR = c.min == 0 ? 0.35 : c.min / 100.0;
        const double fm = mRel < 1 ? 1 - std::pow(1 - mRel, std::log(0.05) / std::log(1 - minR)) : 1;
        const double expected = fH * c.fv / 100.0 * fm * 1000 * rated;
        // fH, mRel, fm and qRa are singles: agreement to float precision.
        EXPECT_NEAR(UnitOutput(t, c.h, c.fv, c.Tv, c.Tr, dT), expected, 1e-6 * expected) << c.Tv << "/" << c.Tr;
    }
    // Low-flow factor at mRel = 0.5 with min 0 (35 %): exponent ln 0.05/ln 0.65 = 6.954.
    EXPECT_NEAR(std::log(0.05) / std::log(0.65), 6.954, 1e-3);
    // Tv = Tr: no difference, no output.
    EXPECT_EQ(UnitOutput(t, 0, 100, 40, 40, 0), 0);
}

TEST(Radiators, SizeRounding) {
    struct Case {
        double Leff;
        float Le;
        double expected;
    } cases[] = {
        {0.37, 1, 0.5},  {-0.2, 1, 0.5},  {0.61, 1, 0.65}, {0.605, 1, 0.60}, {0.79, 1, 0.8},
        {1.21, 1, 1.2},  {1.23, 1, 1.3},  {2.05, 1, 2.2},  {2.01, 1, 2.0},   {4.02, 0.05f, 5},
        {4.005, 0.05f, 4}, {7.1, 0.05f, 8}, {7.08, 0.05f, 7}, {-0.5, 0.05f, 0}, {-1.5, 0.05f, -1},
    };
    // Sizes round up past a small tolerance, e.g. 4.02 sections become 5 but 4.005 stays 4; with
    // Le 1, negative lengths get 0.5, while with Le 0.05, −1.5 gives −1.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(RoundSize(static_cast<float>(c.Leff), c.Le), static_cast<float>(c.expected)) << c.Leff;
}

TEST(Radiators, ExchangesAreTheirOwnInverse) {
    auto p = test::MakeProject();
    Room& rm = p->room[2];
    rm.group[0].Tr = 61;
    rm.group[0].Liz = 7;
    rm.group[0].slot[1] = RadiatorSlot{2, 3, 80, 4, 4};
    rm.group[2].Ci = 3;
    const Room before = rm;
    // Groups swap their inputs but not computed values such as Liz; swapping twice, and swapping
    // slots twice, restores the room.
    ExchangeGroups(rm, 0, 2);
    EXPECT_EQ(rm.group[2].Tr, 61);
    EXPECT_EQ(rm.group[2].slot[1].Ra, 2);
    EXPECT_EQ(rm.group[0].Ci, 3);
    EXPECT_EQ(rm.group[0].Liz, 7);  // computed afresh, not exchanged
    ExchangeGroups(rm, 0, 2);
    ExchangeSlots(rm.group[0]);
    EXPECT_EQ(rm.group[0].slot[0].x, 3);
    ExchangeSlots(rm.group[0]);
    for (int g = 0; g < kGroups; ++g) {
        EXPECT_EQ(rm.group[g].Tr, before.group[g].Tr);
        EXPECT_EQ(rm.group[g].Ci, before.group[g].Ci);
        for (int s = 0; s < kSlots; ++s) EXPECT_EQ(rm.group[g].slot[s].Ra, before.group[g].slot[s].Ra);
    }
}

}  // namespace
}  // namespace qem
