/*
 * Tests the floor-heating formulas of the engine. POFB's heat flux is checked against ReferenceQ,
 * a double-precision rewrite of the characteristic, across spacings and coverings, along with its
 * edge cases for wide, negative and degenerate inputs. Further tests cover the area factor Fa, the
 * log mean difference dTln, the resistance Rup, the zone split from ZonesOfCircuit, the connection
 * loss and the inner zone's temperature difference. Each test builds its own Basics or takes the
 * fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Arithmetic.h"
#include "engine/FloorModel.h"
#include "engine/EngineFixture.h"

namespace qem {
namespace {

// The characteristic written out once more, in double, straight from the
// screed-system structure: 6.7 W/m²K base, pipe correction against 0.35 W/mK
// and a 2 mm wall, factors aB, aT^mT, aU^mU, aD^mD.
double ReferenceQ(const Basics& b, int W, double dT, double R) {
    // T is the spacing in metres, held at 0.375 for W of 376 mm and above.
    const double T = W >= 376 ? 0.375 : W / 1000.0;
    const double aB = (1 / 10.8 + 0.045) / (1 / 10.8 + 0.045 / b.LamU + R);
    const double aT = 1.23 - 0.34 * std::cbrt(R * R);
    const double mT = 1 - T / 0.075;
    const double aU = 1 + (0.075 - 0.12 * T) / (1 + 6 * R);
    const double mU = 100 * (0.045 - b.Su / 1000.0);
    const double aD = 1 + 0.115 * std::cbrt(T * T) * (1 - 1.6 * R);
    const double mD = 250 * (b.De / 1000.0 - 0.02);
    const double prod = aB * std::pow(aT, mT) * std::pow(aU, mU) * std::pow(aD, mD);
    // The second term cancels the first when LamR is 0.35 and the wall is 2 mm, so only an unlike
    // pipe contributes a correction.
    const double pipe = 0.5 / b.LamR * std::log(b.De / b.Di) - 0.5 / 0.35 * std::log(b.De / (b.De - 4.0));
    const double B = 1 / (1 / 6.7 + 1.1 / 3.14159 * prod * T * pipe);
    double q = B * prod * dT;
    // Above 375 mm the output falls in proportion, e.g. W = 450 keeps 375/450 = 0.833 of it.
    if (W > 375) q *= 375.0 / W;
    return q;
}

TEST(POFB, MatchesTheCharacteristicOverSpacingsAndCoverings) {
    auto p = test::MakeProject();
    Basics& b = p->basics;
    b.LamR = 0.41f;  // a pipe wall unlike the reference, so the correction term counts
    struct Case {
        int W;
        float dT;
        float R;
    } cases[] = {{0, 10, 0.0f}, {50, 15, 0.05f}, {100, 14.427f, 0.1f}, {150, 20, 0.15f},
                 {300, 8, 0.0f}, {375, 12, 0.1f}, {376, 12, 0.1f}, {450, 12, 0.1f}};
    for (const Case& c : cases) {
        // A variable spacing, since POFB may rewrite it; the check below shows non-negative
        // spacings stay unchanged.
        int16_t W = static_cast<int16_t>(c.W);
        const double expected = ReferenceQ(b, c.W, c.dT, c.R);
        // The relative tolerance of 1e-4 allows for POFB computing in float.
        EXPECT_NEAR(POFB(b, W, c.dT, c.R), expected, 1e-4 * expected) << "W=" << c.W << " R=" << c.R;
        EXPECT_EQ(W, c.W);
    }
}

TEST(POFB, SpacingZeroHasTheBaseCoefficient) {
    auto p = test::MakeProject();
    const Basics& b = p->basics;
    // T = 0: mT = 1, aD = 1, the pipe term vanishes, B = 6.7.
    const double R = 0.1;
    // The literal 1.2 and the zero aU exponent in this expectation depend on the fixture basics
    // having LamU 1.2 and Su 45.
    const double aB = (1 / 10.8 + 0.045) / (1 / 10.8 + 0.045 / 1.2 + R);
    const double aT = 1.23 - 0.34 * std::pow(R, 2.0 / 3.0);
    const double aU = std::pow(1 + 0.075 / (1 + 6 * R), 100 * (0.045 - 0.045));
    int16_t W = 0;
    EXPECT_NEAR(POFB(b, W, 10, 0.1f), 6.7 * aB * aT * aU * 10, 1e-3);
}

TEST(POFB, WideSpacingsScaleDownFromTheWidestPitch) {
    auto p = test::MakeProject();
    int16_t w375 = 375, w376 = 376, w450 = 450;
    const float q375 = POFB(p->basics, w375, 12, 0.1f);
    // Each wide spacing equals the 375 mm output scaled by 375/W, e.g. 376 gives q375·375/376.
    EXPECT_NEAR(POFB(p->basics, w376, 12, 0.1f), q375 * 375.0 / 376.0, 1e-4);
    EXPECT_NEAR(POFB(p->basics, w450, 12, 0.1f), q375 * 375.0 / 450.0, 1e-4);
}

TEST(POFB, NegativeSpacingIsStoredAsZero) {
    auto p = test::MakeProject();
    // A negative spacing is computed as 0 and written back as 0.
    int16_t W = -20;
    int16_t zero = 0;
    EXPECT_FLOAT_EQ(POFB(p->basics, W, 10, 0.1f), POFB(p->basics, zero, 10, 0.1f));
    EXPECT_EQ(W, 0);
}

TEST(POFB, DegeneratePipeOrScreedGivesNoOutput) {
    auto p = test::MakeProject();
    int16_t W = 150;
    Basics b = p->basics;
    // De = 4 zeroes De - 4, LamU = 0 divides by zero, and Di = 0 does the same in De/Di; each case
    // returns 0 output.
    b.De = 4;
    EXPECT_EQ(POFB(b, W, 10, 0.1f), 0.0f);
    b = p->basics;
    b.LamU = 0;
    EXPECT_EQ(POFB(b, W, 10, 0.1f), 0.0f);
    b = p->basics;
    b.Di = 0;
    EXPECT_EQ(POFB(b, W, 10, 0.1f), 0.0f);
}

TEST(POFB, NegativeCoveringIsAnArithmeticFailure) {
    auto p = test::MakeProject();
    int16_t W = 150;
    // A negative covering resistance throws rather than returning 0.
    EXPECT_THROW(POFB(p->basics, W, 10, -0.05f), ArithmeticError);
}

TEST(FloorModel, AreaUtilisationFactor) {
    Basics b;
    struct Case {
        float Fa0, Fa300;
        double W, expected;
    } cases[] = {{1, 0.9f, 150, 0.95}, {1, 0.9f, 300, 0.9}, {1, 0.9f, 0, 1}, {1.1f, 1.1f, 150, 1}, {0.8f, 0.9f, 75, 0.825}};
    for (const Case& c : cases) {
        b.Fa0 = c.Fa0;
        b.Fa300 = c.Fa300;
        EXPECT_NEAR(Fa(b, c.W), c.expected, 1e-6);
    }
}

TEST(FloorModel, LogMeanTemperatureDifference) {
    struct Case {
        double Tv, Tr, Ti, expected;
    } cases[] = {{40, 30, 20, 10 / std::log(2.0)},
                 {75, 65, 20, 10 / std::log(55.0 / 45.0)},
                 {35, 28, 22, 7 / std::log(13.0 / 6.0)},
                 {30, 30, 20, 0},
                 {30, 35, 20, 0},
                 {40, 20, 20, 0}};
    // dTln is a single: the value derived in double, held as float.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(dTln(c.Tv, c.Tr, c.Ti), static_cast<float>(c.expected));
    // 14.427 K for 40/30/20 is the dT also used in the POFB cases.
    EXPECT_NEAR(dTln(40, 30, 20), 14.427, 1e-3);
}

TEST(FloorModel, ResistanceAboveThePipePlane) {
    Basics b;
    b.LamU = 1.2f;
    b.Su = 45;
    b.dRa = 0.03f;
    // The sum of 1/10.8, the covering, dRa and the screed above the pipe at 0.045 m/1.2; LamU = 0
    // gives 0.
    EXPECT_NEAR(Rup(b, 0.1f), 1 / 10.8 + 0.1 + 0.03 + 0.045 / 1.2, 1e-6);
    b.LamU = 0;
    EXPECT_EQ(Rup(b, 0.1f), 0);
}

TEST(FloorModel, ZonesLengthFactorAndOutputFactors) {
    Basics b;
    b.Faq = 0.5f;
    CircuitGroup g;
    // Inner 10 m² at 100 mm (100 m), no edge; Lal -10 takes 10 % off.
    g.a = 5;
    g.b = 2;
    g.Lal = -10;
    CircuitZones z = ZonesOfCircuit(b, 100, 0, 1.0, 1.0, g);
    EXPECT_TRUE(z.inner);
    EXPECT_FALSE(z.edge);
    EXPECT_NEAR(z.Aiz, 10, 1e-6);
    EXPECT_NEAR(z.Liz0, 100, 1e-6);
    EXPECT_FLOAT_EQ(z.fL, 0.9f);
    EXPECT_FLOAT_EQ(z.Fqiz, static_cast<float>(1 - 0.5 * (1 - 0.9)));

    // Edge zone inside the field, Fa 0.95 for both.
    g.Lal = 3;
    g.arz = 1;
    g.brz = 2;
    // The 1 × 2 edge zone comes out of the 10 m² field, leaving 8 m² inner; the edge pipe is 10 m
    // per m² at 100 mm, times Fa, giving 19 m. A positive Lal leaves fL at 1.
    z = ZonesOfCircuit(b, 150, 100, 0.95, 0.95, g);
    EXPECT_TRUE(z.edge);
    EXPECT_NEAR(z.Aiz, 8, 1e-6);
    EXPECT_NEAR(z.Arz, 2, 1e-6);
    EXPECT_NEAR(z.Liz0, 1000.0 / 150 * 8 * 0.95, 1e-5);
    EXPECT_NEAR(z.Lrz0, 10 * 2 * 0.95, 1e-5);
    EXPECT_EQ(z.fL, 1);
    EXPECT_FLOAT_EQ(z.Fqrz, static_cast<float>(1 - 0.5 * 0.05));
}

TEST(FloorModel, ConnectionLineLoss) {
    Zone z;
    z.qal = 0.2f;
    z.Wal_tl = 100;
    z.Fal = 0.5f;
    z.Ru_al = 2;
    // A zero length gives no loss; when the fourth argument is non-zero, the expected values add a
    // second term, 10·0.1·0.5·(20−10)/2 from Wal_tl/1000, Fal and Ru_al.
    EXPECT_EQ(ConnectionLoss(z, 0, 14.4, 150, 20, 10), 0);
    EXPECT_NEAR(ConnectionLoss(z, 10, 14.4, 0, 20, 10), 10 * 0.2 * 14.4, 1e-5);
    EXPECT_NEAR(ConnectionLoss(z, 10, 14.4, 150, 20, 10), 10 * 0.2 * 14.4 + 10 * 0.1 * 0.5 * 10 / 2, 1e-5);
}

TEST(FloorModel, InnerZoneTakesItsShareOfTheDropAtTheReturnEnd) {
    // Inner zone gives half the circuit's output: it sits between 35 and 30 °C.
    EXPECT_FLOAT_EQ(InnerZoneDeltaT(20, 40, 30, 500, 200, 300), static_cast<float>(5 / std::log(15.0 / 10.0)));
    EXPECT_EQ(InnerZoneDeltaT(20, 40, 30, 0, 0, 0), 0);
}

}  // namespace
}  // namespace qem
