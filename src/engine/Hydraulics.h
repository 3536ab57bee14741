#pragma once
// Circuit hydraulics: mass flow of one circuit, the friction factor, the
// pressure losses with the presetting valve fully open and the kv to which the
// presetting valve must be throttled.

#include "core/Project.h"

namespace qem {

// Mass flow (kg/h) carrying Qw (W) from Tv to Tr; 0 without spread, without
// specific heat, and never negative. `carries` is false for a group with no
// radiator and no pipe field.
float MassFlow(double Qw, double c, double Tv, double Tr, bool carries);

// Colebrook-White, six iterations from 0.03 with Re at least 2320; in the
// laminar range 64/Re when larger, 0 without flow. k and Di in mm.
float FrictionFactor(double Re, double k, double Di);

struct PressureLosses {
    float dp1o = 0, dp2 = 0, dp3 = 0, dpRa = 0, dpr = 0;
    float dpo = 0;
    float V = 0;  // m³/h
    // The flow state the losses come from.
    float v = 0;       // m/s
    float pdyn = 0;    // Pa
    float Re = 0;
    float lambda = 0;
};

// Losses of one circuit of group g (after the last pass).
PressureLosses CircuitLosses(const Basics& b, float kvs1, float kvs3, const RadiatorCatalog& cat,
                             const CircuitGroup& g);

// Presetting-valve kv; `covered` false when the distributor cannot drive the
// circuit even with the valve fully open (kv1 is then 0).
// `dpv`, when given, receives the pressure left for the presetting valve.
float PresettingKv(const Basics& b, const PressureLosses& l, bool& covered, float* dpv = nullptr);

}  // namespace qem
