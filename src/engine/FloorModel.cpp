#include "engine/FloorModel.h"

#include <array>

#include "core/Arithmetic.h"
#include "engine/FormedOnce.h"

namespace qem {

namespace {
constexpr double kSurface = 1 / 10.8;  // W/m²K of the heat transfer at the floor surface, inverted

// Pipe wall against the reference pipe (0.35 W/mK, 2 mm wall): the basics'
// pipe alone decides it.
double PipeTerm(const Basics& b) {
    thread_local constinit FormedOnce<double, 3> kept;
    return kept.get({InputBits(b.LamR), InputBits(b.De), InputBits(b.Di)}, [&] {
        return Div(0.5, b.LamR) * Log(Div(b.De, b.Di)) - (0.5 / 0.35) * Log(Div(b.De, b.De - 4.0));
    });
}
// Everything of the characteristic but the temperature difference.
struct PofbFactors {
    float T = 0, aB = 0, aT = 0, mT = 0, aU = 0, mU = 0, aD = 0, mD = 0;
    double factors = 0;
    float B = 0;
};

PofbFactors FormFactors(const Basics& b, int16_t W, float R) {
    PofbFactors f;
    f.T = W < 376 ? ToSingle(W / 1000.0) : 0.375f;
    const float T = f.T;
    f.aB = b.LamU != 0 ? ToSingle(Div(kSurface + 0.045, kSurface + Div(0.045, b.LamU) + R)) : 0.0f;
    f.aT = ToSingle(1.23 - 0.34 * Pow(R, 2.0 / 3.0));
    f.mT = ToSingle(1 - T / 0.075);
    f.aU = ToSingle(1 + Div(0.075 - 0.12 * T, 1 + 6.0 * R));
    f.mU = ToSingle(100 * (0.045 - b.Su / 1000.0));
    f.aD = ToSingle(1 + 0.115 * Pow(T, 2.0 / 3.0) * (1 - 1.6 * R));
    f.mD = ToSingle(250 * (b.De / 1000.0 - 0.02));
    f.factors = f.aB * Pow(f.aT, f.mT) * Pow(f.aU, f.mU) * Pow(f.aD, f.mD);
    if (!(b.LamR == 0 || b.Di == 0 || b.De <= 4)) {
        const double pipe = PipeTerm(b);
        f.B = ToSingle(Div(1.0, 1 / 6.7 + (1.1 / 3.14159) * f.factors * T * pipe));
    }
    return f;
}

// The factors depend on the spacing, the covering and the basics' pipe and
// screed, not on the temperature difference: a room asks for the same few
// spacings and coverings in every circuit, so each combination is formed once.
PofbFactors FactorsOf(const Basics& b, int16_t W, float R) {
    thread_local constinit std::array<FormedOnce<PofbFactors, 7>, 16> kept;
    const uint32_t w = InputBits(W), r = InputBits(R);
    FormedOnce<PofbFactors, 7>& slot = kept[((w * 31u + r) * 2654435761u) >> 28];
    return slot.get({w, r, InputBits(b.LamU), InputBits(b.Su), InputBits(b.De), InputBits(b.Di), InputBits(b.LamR)},
                    [&] { return FormFactors(b, W, R); });
}

}  // namespace

float POFB(const Basics& b, int16_t& W, float dT, float R, PofbTerms* terms) {
    if (W < 0) W = 0;
    const PofbFactors f = FactorsOf(b, W, R);
    float q = ToSingle(f.B * f.factors * dT);
    if (W > 375) q = ToSingle(q * 375.0 / W);
    if (terms) *terms = {f.T, f.aB, f.aT, f.mT, f.aU, f.mU, f.aD, f.mD, f.B, q};
    return q;
}

float Fa(const Basics& b, double W) {
    const double f = b.Fa0 + ((static_cast<double>(b.Fa300) - b.Fa0) / 300.0) * W;
    return ToSingle(f < 1 ? f : 1.0);
}

float Rup(const Basics& b, float RB) {
    if (b.LamU == 0) return 0;
    return ToSingle(kSurface + RB + b.dRa + Div(b.Su / 1000.0, b.LamU));
}

float dTln(double Tv, double Tr, double Ti) {
    if (!(Tv > Tr && Tr > Ti)) return 0;
    return ToSingle(Div(Tv - Tr, Log(Div(Tv - Ti, Tr - Ti))));
}

CircuitZones ZonesOfCircuit(const Basics& b, int16_t Wiz, int16_t Wrz, float Faiz, float Farz,
                            const CircuitGroup& g) {
    CircuitZones z;
    if (Wiz >= 1 && g.a > 0 && g.b > 0) {
        z.inner = true;
        z.Aiz = ToSingle(static_cast<double>(g.a) * g.b - static_cast<double>(g.arz) * g.brz);
        z.Liz0 = ToSingle((1000.0 / Wiz) * z.Aiz * Faiz);
    }
    if (Wrz != 0 && g.arz != 0 && g.brz != 0) {
        z.edge = true;
        z.Arz = ToSingle(static_cast<double>(g.arz) * g.brz);
        z.Lrz0 = ToSingle(Div(1000.0, Wrz) * z.Arz * Farz);
    }
    const double raw = static_cast<double>(z.Liz0) + z.Lrz0;
    // A negative connection length is pipe taken off the zones.
    z.fL = (g.Lal < 0 && raw > 0) ? ToSingle((raw + g.Lal) / raw) : 1.0f;
    // Faq: the share of the utilisation loss that also costs output.
    z.Fqiz = ToSingle(1 - b.Faq * (1 - static_cast<double>(Faiz) * z.fL));
    z.Fqrz = ToSingle(1 - b.Faq * (1 - static_cast<double>(Farz) * z.fL));
    return z;
}

float ConnectionLoss(const Zone& z, int16_t Lal, double dT, int16_t Wiz, double Ti, double Tu) {
    if (Lal < 1) return 0;
    double Q = Lal * static_cast<double>(z.qal) * dT;
    if (Wiz > 0 && z.Ru_al > 0) Q += Lal * (z.Wal_tl / 1000.0) * z.Fal * Div(Ti - Tu, z.Ru_al);
    return ToSingle(Q);
}

ZoneOutput OutputOfZone(const Basics& b, int16_t& W, double dT, float RB, float Fq, float A, float rup,
                        double Ti, double Ru, double Tu, PofbTerms* terms) {
    ZoneOutput o;
    o.q = POFB(b, W, static_cast<float>(dT), RB + b.dRa, terms);
    o.Q = ToSingle(static_cast<double>(o.q) * Fq * A);
    // The pipe plane at Ti + Rup·q drives the downward flow through Ru.
    if (Ru > 0) o.Qu = ToSingle((static_cast<double>(Fq) * A / Ru) * (Ti + static_cast<double>(rup) * o.q - Tu));
    return o;
}

float TransitLineOutput(const Basics& b, int16_t& Wal_tl, float RB, double Ti, double Ltl, PofbTerms* terms) {
    const double dT = (static_cast<double>(b.Tvn) + b.Trn) / 2 - Ti;
    const double q = POFB(b, Wal_tl, static_cast<float>(dT), RB + b.dRa, terms);
    return ToSingle(q * Ltl * Wal_tl / 1000.0);
}

float InnerZoneDeltaT(double Ti, double Tv, double Tr, float Qiz, float Qrz, float Qra, float* TizOut) {
    const float Qtot = ToSingle(static_cast<double>(Qiz) + Qrz + Qra);
    const float Tiz = Qtot > 0 ? ToSingle(Tr + (Tv - Tr) * Qiz / Qtot) : 0.0f;
    if (TizOut) *TizOut = Tiz;
    if (Tiz == Tr || Tr == Ti) return 0;
    const double ratio = (Tiz - Ti) / (Tr - Ti);
    if (!(ratio > 0)) return 0;
    return ToSingle(Div(Tiz - Tr, Log(ratio)));
}

double SurfaceTemperature(const Basics& b, int16_t& Wiz, float RB, double Ti, float dTiz, double Aiz,
                          PofbTerms* terms) {
    if (!(Aiz > 0)) return 0;
    return Ti + (kSurface + b.dRa) * POFB(b, Wiz, dTiz, RB + b.dRa, terms);
}

}  // namespace qem
