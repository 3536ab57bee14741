#include "engine/FloorModel.h"

#include "core/Arithmetic.h"

namespace qem {

namespace {
constexpr double kSurface = 1 / 10.8;  // W/m²K of the heat transfer at the floor surface, inverted
}

float POFB(const Basics& b, int16_t& W, float dT, float R) {
    if (W < 0) W = 0;
    const double T = W < 376 ? W / 1000.0 : 0.375;
    const double aB = b.LamU != 0 ? Div(kSurface + 0.045, kSurface + Div(0.045, b.LamU) + R) : 0.0;
    const double aT = 1.23 - 0.34 * Pow(R, 2.0 / 3.0);
    const double mT = 1 - T / 0.075;
    const double aU = 1 + Div(0.075 - 0.12 * T, 1 + 6.0 * R);
    const double mU = 100 * (0.045 - b.Su / 1000.0);
    const double aD = 1 + 0.115 * Pow(T, 2.0 / 3.0) * (1 - 1.6 * R);
    const double mD = 250 * (b.De / 1000.0 - 0.02);
    const double factors = aB * Pow(aT, mT) * Pow(aU, mU) * Pow(aD, mD);
    double B = 0;
    if (!(b.LamR == 0 || b.Di == 0 || b.De <= 4)) {
        // Pipe wall against the reference pipe (0.35 W/mK, 2 mm wall).
        const double pipe =
            Div(0.5, b.LamR) * Log(Div(b.De, b.Di)) - (0.5 / 0.35) * Log(Div(b.De, b.De - 4.0));
        B = Div(1.0, 1 / 6.7 + (1.1 / 3.14159) * factors * T * pipe);
    }
    double q = B * factors * dT;
    if (W > 375) q = q * 375.0 / W;
    return ToSingle(q);
}

double Fa(const Basics& b, double W) {
    const double f = b.Fa0 + ((static_cast<double>(b.Fa300) - b.Fa0) / 300.0) * W;
    return f < 1 ? f : 1.0;
}

double Rup(const Basics& b, float RB) {
    if (b.LamU == 0) return 0;
    return kSurface + RB + b.dRa + Div(b.Su / 1000.0, b.LamU);
}

double dTln(double Tv, double Tr, double Ti) {
    if (!(Tv > Tr && Tr > Ti)) return 0;
    return Div(Tv - Tr, Log(Div(Tv - Ti, Tr - Ti)));
}

CircuitZones ZonesOfCircuit(const Basics& b, int16_t Wiz, int16_t Wrz, double Faiz, double Farz,
                            const CircuitGroup& g) {
    CircuitZones z;
    const double edgeArea = static_cast<double>(g.arz) * g.brz;
    if (Wiz >= 1 && g.a > 0 && g.b > 0) {
        z.inner = true;
        z.Aiz = static_cast<double>(g.a) * g.b - edgeArea;
        z.Liz0 = (1000.0 / Wiz) * z.Aiz * Faiz;
    }
    if (Wrz != 0 && g.arz != 0 && g.brz != 0) {
        z.edge = true;
        z.Arz = edgeArea;
        z.Lrz0 = Div(1000.0, Wrz) * z.Arz * Farz;
    }
    const double raw = z.Liz0 + z.Lrz0;
    // A negative connection length is pipe taken off the zones.
    z.fL = (g.Lal < 0 && raw > 0) ? (raw + g.Lal) / raw : 1.0;
    // Faq: the share of the utilisation loss that also costs output.
    z.Fqiz = 1 - b.Faq * (1 - Faiz * z.fL);
    z.Fqrz = 1 - b.Faq * (1 - Farz * z.fL);
    return z;
}

double ConnectionLoss(const Zone& z, int16_t Lal, double dT, int16_t Wiz, double Ti, double Tu) {
    if (Lal < 1) return 0;
    double Q = Lal * static_cast<double>(z.qal) * dT;
    if (Wiz > 0 && z.Ru_al > 0) Q += Lal * (z.Wal_tl / 1000.0) * z.Fal * Div(Ti - Tu, z.Ru_al);
    return Finite(Q);
}

ZoneOutput OutputOfZone(const Basics& b, int16_t& W, double dT, float RB, double Fq, double A, double rup,
                        double Ti, double Ru, double Tu) {
    ZoneOutput o;
    o.q = POFB(b, W, static_cast<float>(dT), RB + b.dRa);
    o.Q = o.q * Fq * A;
    // The pipe plane at Ti + Rup·q drives the downward flow through Ru.
    if (Ru > 0) o.Qu = Finite((Fq * A / Ru) * (Ti + rup * o.q - Tu));
    return o;
}

double TransitLineOutput(const Basics& b, int16_t& Wal_tl, float RB, double Ti, double Ltl) {
    const double dT = (static_cast<double>(b.Tvn) + b.Trn) / 2 - Ti;
    const double q = POFB(b, Wal_tl, static_cast<float>(dT), RB + b.dRa);
    return Finite(q * Ltl * Wal_tl / 1000.0);
}

double InnerZoneDeltaT(double Ti, double Tv, double Tr, double Qiz, double Qrz, double Qra) {
    const double Qtot = Qiz + Qrz + Qra;
    const double Tiz = Qtot > 0 ? Tr + (Tv - Tr) * Qiz / Qtot : 0.0;
    if (Tiz == Tr || Tr == Ti) return 0;
    const double ratio = (Tiz - Ti) / (Tr - Ti);
    if (!(ratio > 0)) return 0;
    return Div(Tiz - Tr, Log(ratio));
}

double SurfaceTemperature(const Basics& b, int16_t& Wiz, float RB, double Ti, double dTiz, double Aiz) {
    if (!(Aiz > 0)) return 0;
    return Ti + (kSurface + b.dRa) * POFB(b, Wiz, static_cast<float>(dTiz), RB + b.dRa);
}

}  // namespace qem
