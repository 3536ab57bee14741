#pragma once
// Varied projects drawn from a seed, for the checks that a change leaves every
// result as it was: mostly sound rooms with every kind of circuit group,
// radiator and zone, and among them the faults the calculation reports (bad
// temperatures, missing catalogue types, no insulation below, overloaded
// circuits, failed arithmetic). The same seed gives the same project on every
// machine.

#include <cstdint>

#include "core/Project.h"

namespace qem::testsupport {

void GenerateProject(Project& p, uint32_t seed, int rooms);

}  // namespace qem::testsupport
