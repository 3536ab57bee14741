#pragma once
#include <string>

#include "core/Project.h"

namespace qem {

// The step of the valve table a circuit takes: `x` the value looked up (kv1,
// or the mass flow for a table by mass flow), `step` 0..19, or -1 when no step
// covers it (`setting` is then "MAXI" or empty).
struct PresettingChoice {
    float x = 0;
    int step = -1;
    std::string setting;
};
PresettingChoice ChoosePresetting(const PresettingValve& v, const CircuitGroup& G);

// Presetting text of circuit group g (index 0..3, shown as J = g + 1) of room R:
// the first valve step whose limit covers the circuit's kv1 (or mass flow), "MAXI"
// beyond the last step when a valve table is loaded, else empty. Changes nothing.
std::string VOREIN(const Project& p, int R, int g);

}  // namespace qem
