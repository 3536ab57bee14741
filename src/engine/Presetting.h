#pragma once
#include <string>

#include "core/Project.h"

namespace qem {

// Presetting text of circuit group g (index 0..3, shown as J = g + 1) of room R:
// the first valve step whose limit covers the circuit's kv1 (or mass flow), "MAXI"
// beyond the last step when a valve table is loaded, else empty. Changes nothing.
std::string VOREIN(const Project& p, int R, int g);

}  // namespace qem
