/*
 * Computes the output of one catalogue radiator unit, corrected for altitude and for low relative
 * mass flow. It also rounds sized lengths to the steps a type is made in, and swaps group and slot
 * values in place. UnitOutput reaches the altitude factor and the flow exponent through
 * thread-local FormedOnce slots keyed by the input bits, so each thread holds its own slots. The
 * room calculation makes the exchanges in pairs, one to move values and one to put them back.
 */
#include "engine/Radiators.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/Arithmetic.h"
#include "core/Format.h"
#include "engine/FormedOnce.h"

namespace qem {

const RadiatorType& TypeOf(const RadiatorCatalog& cat, int Ra) {
    static const RadiatorType empty{};
    // Numbers are 1-based. A value of 0, a negative number or one above kMaxType all return the
    // shared value-initialised row.
    if (Ra < 1 || Ra > kMaxType) return empty;
    return cat.type[Ra];
}

namespace {

float FormAltitudeFactor(int16_t h, int16_t s) {
    const float sR = ToSingle(s / 100.0);
    return ToSingle(Div(1.0, sR + (1 - static_cast<double>(sR)) * Pow(0.888, -0.55 * h / 1000.0)));
}

// The exponent of the output reduction at low mass flow, from the type's minimum.
double FormFlowExponent(float minR) { return Div(std::log(0.05), Log(1 - static_cast<double>(minR))); }

}  // namespace

float AltitudeFactor(int16_t h, int16_t s) {
    // A catalogue has a few radiative shares; each keeps its factor.
    thread_local constinit std::array<FormedOnce<float, 2>, 8> kept;
    // Shares with the same remainder modulo 8 use one slot, and its key holds both h and s.
    return kept[static_cast<uint16_t>(s) % kept.size()].get({InputBits(h), InputBits(s)},
                                                           [&] { return FormAltitudeFactor(h, s); });
}

float UnitOutput(const RadiatorType& t, int16_t h, int16_t fv, double Tv, double Tr, double dT,
                 UnitOutputTerms* terms) {
    const float nR = t.n;
    // A type with no minimum entered takes 0.35.
    const float minR = t.min == 0 ? 0.35f : ToSingle(t.min / 100.0);
    const float fH = AltitudeFactor(h, t.s);
    // 49.833 K and 10 K: log mean difference and spread of the rating point 75/65/20.
    const double rated = Pow(dT / 49.833, nR);
    // With Tv equal to Tr no flow ratio can be formed, so mRel is 1 and fm stays 1.
    const float mRel = Tv != Tr ? ToSingle(fH * (fv / 100.0) * rated * 10.0 / (Tv - Tr)) : 1.0f;
    float fm = 1;
    if (mRel < 1) {  // -5 % at mRel = minR
        thread_local constinit std::array<FormedOnce<double, 1>, 8> kept;
        // The exponent is ln 0.05 / ln(1 - minR), which makes (1 - mRel)^exponent equal 0.05 at
        // mRel = minR. For minR 0.35 it is about 6.95, and fm at mRel 0.35 is 0.95.
        const double exponent = kept[static_cast<uint16_t>(t.min) % kept.size()].get(
            {InputBits(minR)}, [&] { return FormFlowExponent(minR); });
        fm = ToSingle(1 - Pow(1 - static_cast<double>(mRel), exponent));
    }
    if (terms) *terms = {nR, minR, fH, mRel, fm};
    return ToSingle(fH * (fv / 100.0) * fm * t.Qs * rated);
}

float RoundSize(float Leff, float Le) {
    // For Le = 1, 0.63 gives Floor(12.6 + 0.86) / 20 = 0.65, 1.23 gives 1.3 and 2.5 gives 2.6.
    // Anything below 0.4 gives 0.5. A value rounded into the next range keeps its step there (0.79
    // gives 0.8, and 0.8 stays 0.8).
    if (Le == 1) {
        if (Leff < 0.4) Leff = 0.5f;
        if (Leff >= 0.4 && Leff < 0.8) Leff = ToSingle(Floor(Leff * 20.0 + 0.86) / 20);
        if (Leff >= 0.8 && Leff < 2) Leff = ToSingle(Floor(Leff * 10.0 + 0.88) / 10);
        if (Leff >= 2) Leff = ToSingle(Floor(Leff * 5.0 + 0.85) / 5);
        return Leff;
    }
    // Above 6 a fraction up to 0.09 is dropped, so 6.05 gives 6. Below that, any fraction above
    // 0.01 rounds up, so 3.02 gives 4.
    return ToSingle(Leff > 6 ? Floor(Leff + 0.91) : Floor(Leff + 0.99));
}

namespace {
void ExchangeSlotValues(RadiatorSlot& s, RadiatorSlot& t) {
    std::swap(s.Ra, t.Ra);
    std::swap(s.x, t.x);
    std::swap(s.fv, t.fv);
    std::swap(s.L, t.L);
    std::swap(s.Leff, t.Leff);
}
}  // namespace

void ExchangeGroups(Room& rm, int p, int q) {
    CircuitGroup& g = rm.group[p];
    CircuitGroup& h = rm.group[q];
    // Liz, Lrz, dpo and kv1 stay: they are computed afresh.
    std::swap(g.Ci, h.Ci);
    std::swap(g.Tv, h.Tv);
    std::swap(g.Tr, h.Tr);
    std::swap(g.Lal, h.Lal);
    std::swap(g.Lt, h.Lt);
    std::swap(g.mdot, h.mdot);
    std::swap(g.a, h.a);
    std::swap(g.b, h.b);
    std::swap(g.arz, h.arz);
    std::swap(g.brz, h.brz);
    std::swap(g.TFiz, h.TFiz);
    for (int s = 0; s < kSlots; ++s) ExchangeSlotValues(g.slot[s], h.slot[s]);
}

void ExchangeSlots(CircuitGroup& g) { ExchangeSlotValues(g.slot[0], g.slot[1]); }

}  // namespace qem
