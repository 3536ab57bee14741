/*
 * Pairs each TraceName enumerator with the symbol and unit shown for it. The table must hold the
 * entry of enumerator i at position i, because TraceNameOf indexes it directly. A static_assert
 * checks that order and that the table ends at TrJ4, so a new enumerator without its entry in the
 * matching place stops the build. OfSlot and TrOfGroup reach a related name by an offset from a
 * base enumerator. This depends on slot names and group names being declared one after another;
 * for example, TrOfGroup(2) is TrJ3.
 */
#pragma once
// The names and units of the values a room calculation records in its trace,
// stated once for the calculation, the "Rechenweg" window and the batch tool.
// A name is the symbol the formulas use, the same in both languages, unless it
// carries words; a unit is a symbol, empty for a pure number.

#include <iterator>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Language.h"

namespace qem {

// The declaration order is the table order. The enumerators fit the uint8_t underlying type, and
// inserting one shifts every later ordinal, so its table entry must be inserted at the same place.
enum class TraceName : std::uint8_t {
    W, dT, R, T, aB, aT, mT, aU, mU, aD, mD, B, q, ZoneIdx, Faiz, Farz, Ltl, Qtl, Qhl, Qar, Qd, Qnet, Rup, Ti, RB,
    Wiz, Wrz, Ru, Tu, J, Leff0, Leff1, dL0, dL1, L0, L1, Tv, Tr, dTln, a, b, arz, brz, Lal, Aiz, Arz, Liz0, Lrz0,
    fL, Fqiz, Fqrz, Liz, Lrz, Lt, Qfl, Qu, Qal, Qiz, Quiz, Qrz, Qurz, Ra, x, fv, Qs, nR, minR, fH, mRel, fm, qRa,
    Qsup, Ci, nRa, LeffComputed, Le, Leff, Qra, Tiz, dTiz, TFiz, Qw, c, mdot, AFtot, Sfl, Sra, v, pdyn, Re, lambda,
    V, dp1o, dp2, dp3, dpRa, dpr, dpo, dp, dpv, kv1, valveStep, upToMassFlow, upToKv, QraShare, Ar, LeffMe, TrJ1,
    TrJ2, TrJ3, TrJ4,
};

// Four entries set words: LeffComputed, valveStep, upToMassFlow and upToKv. Their name is a plain
// word rather than a symbol, so it is given in both languages.
struct TraceNameEntry {
    TraceName id;
    std::string_view name;
    std::string_view unit;
    TextPair words{};  // the name in words, for a name that is not a symbol
};

// upToMassFlow and upToKv share the name "upTo" and differ in unit and id. A lookup by name alone
// would find two entries, while a lookup by id finds one.
inline constexpr TraceNameEntry kTraceNames[] = {
    {TraceName::W, "W", "mm"},
    {TraceName::dT, "dT", "K"},
    {TraceName::R, "R", "m²K/W"},
    {TraceName::T, "T", "m"},
    {TraceName::aB, "aB", ""},
    {TraceName::aT, "aT", ""},
    {TraceName::mT, "mT", ""},
    {TraceName::aU, "aU", ""},
    {TraceName::mU, "mU", ""},
    {TraceName::aD, "aD", ""},
    {TraceName::mD, "mD", ""},
    {TraceName::B, "B", "W/m²K"},
    {TraceName::q, "q", "W/m²"},
    {TraceName::ZoneIdx, "ZoneIdx", ""},
    {TraceName::Faiz, "Faiz", ""},
    {TraceName::Farz, "Farz", ""},
    {TraceName::Ltl, "Ltl", "m"},
    {TraceName::Qtl, "Qtl", "W"},
    {TraceName::Qhl, "Qhl", "W"},
    {TraceName::Qar, "Qar", "W"},
    {TraceName::Qd, "Qd", "W"},
    {TraceName::Qnet, "Qnet", "W"},
    {TraceName::Rup, "Rup", "m²K/W"},
    {TraceName::Ti, "Ti", "°C"},
    {TraceName::RB, "RB", "m²K/W"},
    {TraceName::Wiz, "Wiz", "mm"},
    {TraceName::Wrz, "Wrz", "mm"},
    {TraceName::Ru, "Ru", "m²K/W"},
    {TraceName::Tu, "Tu", "°C"},
    {TraceName::J, "J", ""},
    {TraceName::Leff0, "Leff[0]", "E"},
    {TraceName::Leff1, "Leff[1]", "E"},
    {TraceName::dL0, "dL[0]", "E"},
    {TraceName::dL1, "dL[1]", "E"},
    {TraceName::L0, "L[0]", "E"},
    {TraceName::L1, "L[1]", "E"},
    {TraceName::Tv, "Tv", "°C"},
    {TraceName::Tr, "Tr", "°C"},
    {TraceName::dTln, "dTln", "K"},
    {TraceName::a, "a", "m"},
    {TraceName::b, "b", "m"},
    {TraceName::arz, "arz", "m"},
    {TraceName::brz, "brz", "m"},
    {TraceName::Lal, "Lal", "m"},
    {TraceName::Aiz, "Aiz", "m²"},
    {TraceName::Arz, "Arz", "m²"},
    {TraceName::Liz0, "Liz0", "m"},
    {TraceName::Lrz0, "Lrz0", "m"},
    {TraceName::fL, "fL", ""},
    {TraceName::Fqiz, "Fqiz", ""},
    {TraceName::Fqrz, "Fqrz", ""},
    {TraceName::Liz, "Liz", "m"},
    {TraceName::Lrz, "Lrz", "m"},
    {TraceName::Lt, "Lt", "m"},
    {TraceName::Qfl, "Qfl", "W"},
    {TraceName::Qu, "Qu", "W"},
    {TraceName::Qal, "Qal", "W"},
    {TraceName::Qiz, "Qiz", "W"},
    {TraceName::Quiz, "Quiz", "W"},
    {TraceName::Qrz, "Qrz", "W"},
    {TraceName::Qurz, "Qurz", "W"},
    {TraceName::Ra, "Ra", ""},
    {TraceName::x, "x", ""},
    {TraceName::fv, "fv", "%"},
    {TraceName::Qs, "Qs", "W/E"},
    {TraceName::nR, "nR", ""},
    {TraceName::minR, "minR", ""},
    {TraceName::fH, "fH", ""},
    {TraceName::mRel, "mRel", ""},
    {TraceName::fm, "fm", ""},
    {TraceName::qRa, "qRa", "W/E"},
    {TraceName::Qsup, "Qsup", "W"},
    {TraceName::Ci, "Ci", ""},
    {TraceName::nRa, "nRa", ""},
    {TraceName::LeffComputed, "Leff computed", "E", {"Leff berechnet", "Leff calculé"}},
    {TraceName::Le, "Le", "m/E"},
    {TraceName::Leff, "Leff", "E"},
    {TraceName::Qra, "Qra", "W"},
    {TraceName::Tiz, "Tiz", "°C"},
    {TraceName::dTiz, "dTiz", "K"},
    {TraceName::TFiz, "TFiz", "°C"},
    {TraceName::Qw, "Qw", "W"},
    {TraceName::c, "c", "J/kgK"},
    {TraceName::mdot, "mdot", "kg/h"},
    {TraceName::AFtot, "AFtot", "m²"},
    {TraceName::Sfl, "Sfl", "W"},
    {TraceName::Sra, "Sra", "W"},
    {TraceName::v, "v", "m/s"},
    {TraceName::pdyn, "pdyn", "Pa"},
    {TraceName::Re, "Re", ""},
    {TraceName::lambda, "lambda", ""},
    {TraceName::V, "V", "m³/h"},
    {TraceName::dp1o, "dp1o", "Pa"},
    {TraceName::dp2, "dp2", "Pa"},
    {TraceName::dp3, "dp3", "Pa"},
    {TraceName::dpRa, "dpRa", "Pa"},
    {TraceName::dpr, "dpr", "Pa"},
    {TraceName::dpo, "dpo", "Pa"},
    {TraceName::dp, "dp", "Pa"},
    {TraceName::dpv, "dpv", "Pa"},
    {TraceName::kv1, "kv1", "m³/h"},
    {TraceName::valveStep, "valveStep", "", {"Ventilstufe", "Position de la vanne"}},
    {TraceName::upToMassFlow, "upTo", "kg/h", {"bis", "jusqu'à"}},
    {TraceName::upToKv, "upTo", "m³/h", {"bis", "jusqu'à"}},
    {TraceName::QraShare, "QraShare", "%"},
    {TraceName::Ar, "Ar", "m²"},
    {TraceName::LeffMe, "Leff·Me", "kg"},
    {TraceName::TrJ1, "Tr J=1", "°C"},
    {TraceName::TrJ2, "Tr J=2", "°C"},
    {TraceName::TrJ3, "Tr J=3", "°C"},
    {TraceName::TrJ4, "Tr J=4", "°C"},
};

// Indexes by the enumerator's ordinal, which is right only because TraceNamesInOrder holds. For
// example, TraceName::dT (ordinal 1) yields the entry "dT" in K.
constexpr const TraceNameEntry& TraceNameOf(TraceName id) { return kTraceNames[static_cast<std::size_t>(id)]; }

// The table is indexed by the id: each entry stands at its own place.
constexpr bool TraceNamesInOrder() {
    // Returns false at the first entry whose id differs from its position, so a swapped pair of
    // entries is caught as well as a missing one.
    for (std::size_t i = 0; i < std::size(kTraceNames); ++i)
        if (static_cast<std::size_t>(kTraceNames[i].id) != i) return false;
    return true;
}
// Also checks the table length, so an entry left out at the end or one too many fails the build.
static_assert(TraceNamesInOrder() && std::size(kTraceNames) == static_cast<std::size_t>(TraceName::TrJ4) + 1);

// The slot's own name of a value recorded per slot (s 0 or 1).
constexpr TraceName OfSlot(TraceName slot0, int s) {
    // Relies on each slot-1 enumerator following its slot-0 one (Leff0/Leff1, dL0/dL1, L0/L1). Any
    // s other than 0 selects slot 1, so OfSlot(L0, 1) is L1 and OfSlot(L0, 5) is L1 too.
    return static_cast<TraceName>(static_cast<int>(slot0) + (s == 0 ? 0 : 1));
}
// Tr of group g (0..3) as the optimisation records it.
constexpr TraceName TrOfGroup(int g) { return static_cast<TraceName>(static_cast<int>(TraceName::TrJ1) + g); }

}  // namespace qem
