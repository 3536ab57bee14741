#pragma once
// Radiators in series with the floor circuits: output of one catalogue unit
// under a group's conditions, the rounding of sized lengths to the sizes a type
// is made in, and the exchanges by which an open radiator is sized last.

#include "core/Project.h"

namespace qem {

// The catalogue row of Ra; an out-of-range number reads as an empty row.
const RadiatorType& TypeOf(const RadiatorCatalog& cat, int Ra);

// Altitude factor: only the convective part (1 - s) loses output with height.
float AltitudeFactor(int16_t h, int16_t s);

// The intermediate values of UnitOutput, for the calculation trace.
struct UnitOutputTerms {
    float nR = 0, minR = 0, fH = 0, mRel = 0, fm = 0;
};

// Output of one unit (W/E) of type t at reduction fv (%) in a group with
// flow/return Tv/Tr and log mean difference dT.
float UnitOutput(const RadiatorType& t, int16_t h, int16_t fv, double Tv, double Tr, double dT,
                 UnitOutputTerms* terms = nullptr);

// A computed effective size rounded to the sizes the type is made in (Le = 1:
// metres in steps of 0.05/0.1/0.2 m; otherwise whole units), biased upwards.
float RoundSize(float Leff, float Le);

// Each exchange is its own inverse.
void ExchangeGroups(Room& rm, int p, int q);
void ExchangeSlots(CircuitGroup& g);

}  // namespace qem
