#pragma once
// Floor values suggested from the heat-load import: the resistance from the
// pipe plane downwards, the temperature below and the sides of the first
// group's pipe field. Computed afresh whenever a room is shown; never saved.

#include <cstdint>

#include "core/Project.h"

namespace qem {

struct ImportFloorValues {
    float RuW = 0;    // m²K/W, 0 = none
    int16_t TuW = 0;  // °C
    float aW = 0, bW = 0;  // m
};

// Throws ArithmeticError on an arithmetic failure.
ImportFloorValues NcalcWlb(const Project& p, int R);

}  // namespace qem
