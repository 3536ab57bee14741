// The bare kernel: the arithmetic of one calculation pass over the rooms of the
// benchmark project (floor zones through the heat flux characteristic,
// radiators, surface temperature, mass flow, friction factor and losses), with
// no records, checks, texts or rounding to stored fields beyond what the
// arithmetic itself needs. Constants of the project and of each catalogue type
// are formed once. BM_Ncalc over the same rooms divided by this is the
// overhead of the real calculation.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "BenchProjects.h"
#include "BenchSizes.h"

namespace {

using namespace qem;

// Added next to the resistances R, dRa and Rsu in Pofb and in the room pass.
constexpr double kSurface = 1 / 10.8;

// Holds the terms that depend only on the basics and the catalogue. fH and fmExp are indexed by
// type number from 1 to kMaxType, and index 0 stays unused.
struct ProjectConstants {
    double pipe = 0;    // pipe wall term of the heat flux characteristic
    double mU = 0, mD = 0;
    double aBnum = 0, aBlam = 0;
    double roughness = 0;  // k/Di/3.71
    double Rsu = 0;        // Su/1000/LamU
    std::array<double, kMaxType + 1> fH{}, fmExp{};
};

ProjectConstants Constants(const Project& p) {
    const Basics& b = p.basics;
    ProjectConstants k;
    // With De 20, Di 16 and LamR 0.35, both terms are (0.5/0.35)·ln 1.25. So pipe is 0, and Pofb's
    // B becomes 6.7.
    k.pipe = 0.5 / b.LamR * std::log(static_cast<double>(b.De) / b.Di) - (0.5 / 0.35) * std::log(b.De / (b.De - 4.0));
    // These exponents are 0 when Su is 45 and De is 20: 100·(0.045 − 0.045) and 250·(0.02 − 0.02).
    k.mU = 100 * (0.045 - b.Su / 1000.0);
    k.mD = 250 * (b.De / 1000.0 - 0.02);
    k.aBnum = kSurface + 0.045;
    k.aBlam = 0.045 / b.LamU;
    k.roughness = static_cast<double>(b.k) / b.Di / 3.71;
    k.Rsu = b.Su / 1000.0 / b.LamU;
    for (int t = 1; t <= kMaxType; ++t) {
        const RadiatorType& r = p.catalogA.type[t];
        const double sR = r.s / 100.0;
        // s is read as a percentage. When b.h is 0 the power is 1, so fH is 1 for any s.
        k.fH[t] = 1.0 / (sR + (1 - sR) * std::pow(0.888, -0.55 * b.h / 1000.0));
        const double minR = r.min == 0 ? 0.35 : r.min / 100.0;
        // A zero min falls back to 0.35, which gives fmExp = ln 0.05 / ln 0.65 ≈ 6.95.
        k.fmExp[t] = std::log(0.05) / std::log(1 - minR);
    }
    return k;
}

inline float Pofb(const ProjectConstants& k, int W, double dT, double R) {
    // T is capped at 0.375 from W 376 up, and above 375 the output is also scaled by 375/W. For
    // example, W 500 keeps T at 0.375 and yields three quarters of the output.
    const double T = W < 376 ? W / 1000.0 : 0.375;
    const double aB = k.aBnum / (kSurface + k.aBlam + R);
    const double aT = 1.23 - 0.34 * std::pow(R, 2.0 / 3.0);
    const double mT = 1 - T / 0.075;
    const double aU = 1 + (0.075 - 0.12 * T) / (1 + 6.0 * R);
    const double aD = 1 + 0.115 * std::pow(T, 2.0 / 3.0) * (1 - 1.6 * R);
    const double factors = aB * std::pow(aT, mT) * std::pow(aU, k.mU) * std::pow(aD, k.mD);
    const double B = 1.0 / (1 / 6.7 + (1.1 / 3.14159) * factors * T * k.pipe);
    double q = B * factors * dT;
    if (W > 375) q = q * 375.0 / W;
    return static_cast<float>(q);
}

inline float Friction(const ProjectConstants& k, double Re) {
    // Re is held at 2320 or above. A Colebrook–White fixed point is then iterated exactly six
    // times from λ = 0.03, with each step rounded to float.
    const double ReC = Re < 2320 ? 2320 : Re;
    double lambda = 0.03;
    for (int i = 0; i < 6; ++i) {
        const double d = -2 * std::log10(k.roughness + 2.51 / (ReC * std::sqrt(lambda)));
        lambda = static_cast<float>(1.0 / (d * d));
    }
    return static_cast<float>(lambda);
}

inline float SizeOf(double Leff, double Le) {
    // With Le 1 the length is rounded in steps: below 0.4 it becomes 0.5, below 0.8 it rounds to
    // 0.05, below 2 to 0.1 and above that to 0.2. For example, 1.15 gives floor(12.38)/10 = 1.2.
    // Other types take whole lengths, so 3.05 gives 4 and 7.05 gives 7.
    if (Le == 1) {
        if (Leff < 0.4) return 0.5f;
        if (Leff < 0.8) return static_cast<float>(std::floor(Leff * 20.0 + 0.86) / 20);
        if (Leff < 2) return static_cast<float>(std::floor(Leff * 10.0 + 0.88) / 10);
        return static_cast<float>(std::floor(Leff * 5.0 + 0.85) / 5);
    }
    return static_cast<float>(Leff > 6 ? std::floor(Leff + 0.91) : std::floor(Leff + 0.99));
}

// One pass over one room; returns a value formed from every result.
double KernelRoom(const Project& p, const ProjectConstants& k, const Room& rm) {
    const Basics& b = p.basics;
    // Relies on ZoneIdx having been set when the project was filled, because the kernel assigns no
    // zones.
    const Zone& zn = p.zone[rm.ZoneIdx];
    const double Ti = rm.Ti, Tu = rm.Tu, R = rm.RB + b.dRa;
    const double faSlope = (static_cast<double>(b.Fa300) - b.Fa0) / 300.0;
    // Fa falls linearly with spacing and is capped at 1. With Fa0 1 and Fa300 0.9, a spacing of
    // 150 gives 0.95.
    const double Faiz = std::fmin(b.Fa0 + faSlope * rm.Wiz, 1.0), Farz = std::fmin(b.Fa0 + faSlope * rm.Wrz, 1.0);
    const double dTtl = (static_cast<double>(b.Tvn) + b.Trn) / 2 - Ti;
    const float Qtl = static_cast<float>(Pofb(k, zn.Wal_tl, dTtl, R) * rm.Ltl * zn.Wal_tl / 1000.0);
    const float Qnet = static_cast<float>(static_cast<double>(rm.Qhl) - rm.Qd - Qtl - rm.Qar);
    const double rup = kSurface + rm.RB + b.dRa + k.Rsu;
    const int jmax = rm.Jmax;
    double Qsup = 0, sum = 0;
    std::array<float, kGroups> mdot{};
    std::array<std::array<float, kSlots>, kGroups> Leff{};
    for (int g = 0; g < jmax; ++g) {
        const CircuitGroup& G = rm.group[g];
        const double Tv = G.Tv, Tr = G.Tr;
        // This logarithmic mean needs Tv and Tr both above Ti and unequal. Tv 55, Tr 45 and Ti 20
        // give 10 / ln(35/25) ≈ 29.7.
        const float dT = static_cast<float>((Tv - Tr) / std::log((Tv - Ti) / (Tr - Ti)));
        // Zones and pipe lengths.
        const double Aiz = static_cast<double>(G.a) * G.b - static_cast<double>(G.arz) * G.brz;
        const double Arz = static_cast<double>(G.arz) * G.brz;
        const float Liz0 = static_cast<float>(1000.0 / rm.Wiz * Aiz * Faiz);
        const float Lrz0 = static_cast<float>(1000.0 / rm.Wrz * Arz * Farz);
        const double Fqiz = 1 - b.Faq * (1 - Faiz), Fqrz = 1 - b.Faq * (1 - Farz);
        // Each zone length is rounded before the sum, so the total can differ from the rounded
        // exact sum.
        const long Lt = std::lround(std::lround(Liz0) + std::lround(Lrz0) + G.Lal);
        // Upward output and downward flow of both zones, the connection line.
        const float qiz = Pofb(k, rm.Wiz, dT, R), qrz = Pofb(k, rm.Wrz, dT, R);
        const float Qiz = static_cast<float>(qiz * Fqiz * Aiz), Qrz = static_cast<float>(qrz * Fqrz * Arz);
        const double Qu = Fqiz * Aiz / rm.Ru * (Ti + rup * qiz - Tu) + Fqrz * Arz / rm.Ru * (Ti + rup * qrz - Tu);
        const float Qfl = static_cast<float>(static_cast<double>(Qiz) + Qrz);
        const double Qal = G.Lal * static_cast<double>(zn.qal) * dT +
                           G.Lal * (zn.Wal_tl / 1000.0) * zn.Fal * (Ti - Tu) / zn.Ru_al;
        // Radiators: unit output, the open slots sized, the circuit's output.
        std::array<double, kSlots> qRa{};
        int nRa = 0;
        for (int s = 0; s < kSlots; ++s) {
            const RadiatorSlot& sl = G.slot[s];
            if (sl.Ra < 1) continue;
            ++nRa;
            const RadiatorType& t = p.catalogA.type[sl.Ra];
            const double rated = std::pow(dT / 49.833, static_cast<double>(t.n));
            const double f = k.fH[sl.Ra] * (sl.fv / 100.0);
            const double mRel = f * rated * 10.0 / (Tv - Tr);
            const double fm = mRel < 1 ? 1 - std::pow(1 - mRel, k.fmExp[sl.Ra]) : 1;
            qRa[s] = static_cast<float>(f * fm * t.Qs * rated);
        }
        double Qra = 0;
        for (int s = 0; s < kSlots; ++s) {
            const RadiatorSlot& sl = G.slot[s];
            Leff[g][s] = sl.Leff;
            if (sl.Ra > 0 && sl.L == 0 && qRa[s] != 0) {
                // Only open slots (L 0) are sized. The last group takes what earlier groups left
                // of Qnet, minus its own floor output. The other groups take the share Qnet/jmax.
                // Either need is then divided by Ci, the unit output, x and the group's radiator
                // count.
                const double need = g == jmax - 1 ? ((Qnet - Qsup) / G.Ci - Qfl) / qRa[s] / sl.x / nRa
                                                  : Qnet / jmax / G.Ci / qRa[s] / sl.x / nRa;
                Leff[g][s] = SizeOf(static_cast<float>(need), p.catalogA.type[sl.Ra].Le);
            }
            Qra += qRa[s] * Leff[g][s] * sl.x;
        }
        // Inner-zone surface temperature.
        const double Qtot = static_cast<double>(Qiz) + Qrz + Qra;
        const double Tiz = static_cast<float>(Tr + (Tv - Tr) * Qiz / Qtot);
        const double dTiz = static_cast<float>((Tiz - Tr) / std::log((Tiz - Ti) / (Tr - Ti)));
        const long TFiz = std::lround(Ti + (kSurface + b.dRa) * Pofb(k, rm.Wiz, dTiz, R));
        // Mass flow and the room's sums.
        const double Qw = g == jmax - 1 ? (Qnet - Qsup) / G.Ci + Qu + Qal : Qfl + Qra + Qu + Qal;
        mdot[g] = static_cast<float>(Qw / b.c / (Tv - Tr) * 3600);
        // Qsup grows group by group and the last group's remainder reads it, so the groups must
        // run in index order.
        Qsup += (Qfl + Qra) * G.Ci;
        // Results are folded into sum so that the optimiser cannot drop the arithmetic.
        sum += Lt + TFiz;
    }
    // Hydraulics of every group.
    const double rho = b.rho, d = b.Di / 1000.0, unit = 100000 * (rho / 1000);
    for (int g = 0; g < jmax; ++g) {
        const CircuitGroup& G = rm.group[g];
        const double v = static_cast<float>(mdot[g] / 3600.0 / rho / 0.7854 / (d * d));
        const double pdyn = static_cast<float>(rho / 2 * v * v);
        const double Re = static_cast<float>(v * d * rho / b.eta);
        const double lambda = Friction(k, Re);
        const double V = static_cast<float>(mdot[g] / rho);
        const double dp1o = unit * (V / p.valve.kvs) * (V / p.valve.kvs);
        const double dp23 = unit * (V / b.kvs2) * (V / b.kvs2) + unit * (V / rm.kvs3) * (V / rm.kvs3);
        double dpRa = 0;
        for (int s = 0; s < kSlots; ++s) {
            const RadiatorSlot& sl = G.slot[s];
            if (sl.Ra <= 0) continue;
            dpRa += 5.0 * sl.x * pdyn;
            // Types with s below 4 lose pressure in proportion to their length Leff. The others
            // take a fixed loss per slot.
            dpRa += p.catalogA.type[sl.Ra].s < 4 ? sl.x * unit * (V / 3) * (V / 3) * Leff[g][s]
                                                 : sl.x * unit * (V / 4) * (V / 4);
        }
        const double dpr = lambda * G.Lt / d * pdyn;
        const double dpv = b.dp - dp23 - dpRa - dpr;
        // kv1 is the kv at which the valve would take up the remaining pressure difference dpv.
        const double kv1 = V * std::sqrt(rho / 1000.0 * 100000 / dpv);
        sum += dp1o + dp23 + dpRa + dpr + kv1;
    }
    return sum + Qsup;
}

void BM_Kernel(benchmark::State& state) {
    auto p = std::make_unique<Project>();
    const int rooms = static_cast<int>(state.range(0));
    testsupport::FillBenchProject(*p, rooms);
    for (auto _ : state) {
        // The project's and types' constants belong to every pass.
        const ProjectConstants k = Constants(*p);
        double sum = 0;
        for (int r = 1; r <= rooms; ++r) sum += KernelRoom(*p, k, p->room[r]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Kernel)->Unit(benchmark::kMillisecond)->Apply(qem::bench::ProjectSizes);

}  // namespace
