#pragma once
// Thermal model of a floor-heating circuit with the pipes in the screed: the
// heat flux density characteristic and the per-zone values the room
// calculation is built from. Every function throws ArithmeticError instead of
// yielding NaN or infinity.

#include <cstdint>

#include "core/Project.h"

namespace qem {

// Heat flux density (W/m²) of spacing W (mm), temperature difference dT (K) and
// covering resistance R (m²K/W, including dRa). A negative W is taken as 0 and
// the caller's variable is set to 0 as well.
float POFB(const Basics& b, int16_t& W, float dT, float R);

// Area utilisation factor of spacing W: Fa0 + (Fa300 - Fa0)/300·W, at most 1.
float Fa(const Basics& b, float W);

// Resistance from the pipe plane up into the room; 0 when LamU is 0.
float Rup(const Basics& b, float RB);

// Logarithmic mean temperature difference; 0 unless Tv > Tr > Ti.
float dTln(float Tv, float Tr, float Ti);

// Pipe-field values of one circuit before hydraulics.
struct CircuitZones {
    float Aiz = 0, Arz = 0;    // m²
    float Liz0 = 0, Lrz0 = 0;  // m
    float fL = 1;
    float Fqiz = 1, Fqrz = 1;
};
CircuitZones ZonesOfCircuit(const Basics& b, int16_t Wiz, int16_t Wrz, float Faiz, float Farz,
                            const CircuitGroup& g);

// Loss of the connection line of one circuit, W.
float ConnectionLoss(const Zone& z, int16_t Lal, float qal, float dTln, int16_t Wiz, float Ti, float Tu);

// Inner-zone surface temperature before rounding, °C (0 when Aiz = 0).
float SurfaceTemperature(const Basics& b, int16_t& Wiz, float RB, float Ti, float Tv, float Tr, float Qiz,
                         float Qrz, float Qra, float Aiz);

}  // namespace qem
