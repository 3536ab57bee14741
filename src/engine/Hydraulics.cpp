/*
 * Turns a circuit's heat into a mass flow and works out its hydraulics. CircuitLosses derives
 * velocity, dynamic pressure and Reynolds number from the group's mass flow, gets the friction
 * factor from FrictionFactor, and sums the losses of the three valves, the radiators and the pipe.
 * PresettingKv then sizes the presetting valve from those losses and the distributor pressure, so
 * it needs CircuitLosses' result first.
 */
#include "engine/Hydraulics.h"

#include <cmath>

#include "core/Arithmetic.h"
#include "engine/Radiators.h"

namespace qem {

float MassFlow(double Qw, double c, double Tv, double Tr, bool carries) {
    if (Tv <= Tr || c == 0 || !carries) return 0;
    // Example: Qw = 1163 W, c = 4186 and Tv - Tr = 10 K give 1163 / 4186 / 10 · 3600 ≈ 100 kg/h.
    const float m = ToSingle(Qw / c / (Tv - Tr) * 3600);
    return m < 0 ? 0 : m;
}

float FrictionFactor(double Re, double k, double Di) {
    const double ReC = Re < 2320 ? 2320 : Re;
    float lambda = 0.03f;
    const double roughness = Div(k, Di) / 3.71;
    for (int i = 0; i < 6; ++i) {
        const double arg = roughness + Div(2.51, ReC * Sqrt(lambda));
        const double d = -2 * Log(arg) / std::log(10.0);
        lambda = ToSingle(Div(1.0, d * d));
    }
    // The Colebrook value above was formed with Re raised to 2320. Below that, the laminar 64/Re
    // replaces it only when larger; for example, Re = 1000 gives 0.064.
    if (Re < 2320) {
        if (Re > 0) {
            const float lam = ToSingle(64 / Re);
            if (lam > lambda) lambda = lam;
        } else {
            lambda = 0;
        }
    }
    return lambda;
}

PressureLosses CircuitLosses(const Basics& b, float kvs1, float kvs3, const RadiatorCatalog& cat,
                             const CircuitGroup& g) {
    PressureLosses l;
    const double rho = b.rho, Di = b.Di;
    float pdyn = 0, lambda = 0;
    if (Di > 0 && rho > 0 && b.eta > 0) {
        const double d = Di / 1000;
        // Example: 100 kg/h, ρ = 1000 and Di = 10 mm give 2.78e-5 m³/s over 7.85e-5 m², so v ≈
        // 0.354 m/s and pdyn ≈ 62.6 Pa.
        const float v = ToSingle(g.mdot / 3600.0 / rho / 0.7854 / (d * d));  // 0.7854 = pi/4
        pdyn = ToSingle(rho / 2 * v * v);
        const float Re = ToSingle(v * d * rho / b.eta);
        lambda = FrictionFactor(Re, b.k, Di);
        l.v = v;
        l.Re = Re;
    }
    l.pdyn = pdyn;
    l.lambda = lambda;
    if (rho > 0) l.V = ToSingle(g.mdot / rho);
    if (Di > 0 && rho > 0 && kvs1 > 0 && b.kvs2 > 0 && kvs3 > 0) {
        // kv is defined against 1000 kg/m³ and 1 bar.
        const double unit = 100000 * (rho / 1000);
        const double V = l.V;
        l.dp1o = ToSingle(unit * (V / kvs1) * (V / kvs1));
        l.dp2 = ToSingle(unit * (V / b.kvs2) * (V / b.kvs2));
        l.dp3 = ToSingle(unit * (V / kvs3) * (V / kvs3));
        for (int s = 0; s < kSlots; ++s) {
            const RadiatorSlot& sl = g.slot[s];
            if (sl.Ra <= 0) continue;
            l.dpRa = ToSingle(l.dpRa + 5.0 * sl.x * pdyn);
            // Convectors lose per unit of length, panels per radiator.
            if (TypeOf(cat, sl.Ra).s < 4)
                l.dpRa = ToSingle(l.dpRa + sl.x * unit * (V / 3) * (V / 3) * sl.Leff);
            else
                l.dpRa = ToSingle(l.dpRa + sl.x * unit * (V / 4) * (V / 4));
        }
        l.dpr = ToSingle(static_cast<double>(lambda) * g.Lt / (Di / 1000) * pdyn);
    }
    l.dpo = ToSingle(static_cast<double>(l.dp1o) + l.dp2 + l.dp3 + l.dpRa + l.dpr);
    return l;
}

float PresettingKv(const Basics& b, const PressureLosses& l, bool& covered, float* dpvOut) {
    covered = true;
    if (b.dp <= 0) return 0;
    const float dpv = ToSingle(static_cast<double>(b.dp) - l.dp2 - l.dp3 - l.dpRa - l.dpr);
    if (dpvOut) *dpvOut = dpv;
    // Valve 1 must still be able to take at least its fully open loss dp1o. Then kv =
    // V·sqrt(unit/dpv); for example, V = 0.1 m³/h, dpv = 10000 Pa and ρ = 1000 give 0.316.
    if (dpv < l.dp1o) {
        covered = false;
        return 0;
    }
    if (b.rho > 0 && dpv > 0) return ToSingle(l.V * Sqrt(b.rho / 1000.0 * 100000 / dpv));
    return 0;
}

}  // namespace qem
