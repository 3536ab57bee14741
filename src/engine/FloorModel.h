#pragma once
// Thermal model of a floor-heating circuit with the pipes in the screed: the
// heat flux density characteristic and the per-zone values the room
// calculation is built from. Every function throws ArithmeticError instead of
// yielding NaN or infinity. Each named value is a single: formulas are
// evaluated in double and rounded to float where their result is held.

#include <cstdint>

#include "core/Project.h"
#include "engine/RoomChecks.h"

namespace qem {

// The intermediate values of one POFB evaluation, for the calculation trace.
struct PofbTerms {
    float T = 0;  // spacing, m
    float aB = 0, aT = 0, mT = 0, aU = 0, mU = 0, aD = 0, mD = 0;
    float B = 0;  // W/m²K
    float q = 0;  // W/m²
};

// Heat flux density (W/m²) of spacing W (mm), temperature difference dT (K) and
// covering resistance R (m²K/W, including dRa). A negative W is taken as 0 and
// the caller's variable is set to 0 as well. `terms`, when given, receives the
// intermediate values.
float POFB(const Basics& b, int16_t& W, float dT, float R, PofbTerms* terms = nullptr);

// Area utilisation factor of spacing W: Fa0 + (Fa300 - Fa0)/300·W, at most 1.
float Fa(const Basics& b, double W);

// Resistance from the pipe plane up into the room; 0 when LamU is 0.
float Rup(const Basics& b, float RB);

// Logarithmic mean temperature difference; 0 unless Tv > Tr > Ti.
float dTln(double Tv, double Tr, double Ti);

// Pipe field of one circuit: zone areas, raw pipe lengths, length factor and
// output factors.
struct CircuitZones {
    bool inner = false, edge = false;  // zone present
    float Aiz = 0, Arz = 0;           // m²
    float Liz0 = 0, Lrz0 = 0;         // m
    float fL = 1;
    float Fqiz = 1, Fqrz = 1;
};
CircuitZones ZonesOfCircuit(const Basics& b, int16_t Wiz, int16_t Wrz, float Faiz, float Farz,
                            const CircuitGroup& g);

// Loss of the connection line of one circuit, W.
float ConnectionLoss(const Zone& z, int16_t Lal, double dTln, int16_t Wiz, double Ti, double Tu);

// Upward output and downward flow of one zone of one circuit.
struct ZoneOutput {
    float q = 0;  // W/m²
    float Q = 0;  // upward, W
    float Qu = 0; // downward, W
};
// Ru <= 0 gives Qu = 0; the caller reports it.
ZoneOutput OutputOfZone(const Basics& b, int16_t& W, double dT, float RB, float Fq, float A, float Rup,
                        double Ti, double Ru, double Tu, PofbTerms* terms = nullptr);

// Transit lines crossing the room, W.
float TransitLineOutput(const Basics& b, int16_t& Wal_tl, float RB, double Ti, double Ltl,
                        PofbTerms* terms = nullptr);

// Inner-zone log mean temperature difference once the radiators of the
// circuit are known (the inner zone sits at the return end). `Tiz`, when
// given, receives the water temperature at the inner zone's entry.
float InnerZoneDeltaT(double Ti, double Tv, double Tr, float Qiz, float Qrz, float Qra, float* Tiz = nullptr);

// Inner-zone surface temperature, not yet rounded; 0 when Aiz is 0.
double SurfaceTemperature(const Basics& b, int16_t& Wiz, float RB, double Ti, float dTiz, double Aiz,
                          PofbTerms* terms = nullptr);

// The rounded surface temperature that the room calculation notes as too high.
inline bool HotSurface(int TF, double Ti) {
    return TF > checks::kMaxSurfaceTemperature && TF > Ti + checks::kMaxSurfaceExcess;
}

}  // namespace qem
