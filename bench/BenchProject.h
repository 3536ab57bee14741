#pragma once
// A full-size project for the benchmarks: 5000 rooms of four circuit groups,
// each with inner and edge zone, one fixed and one open radiator, calculated
// once so that every room is present.

#include "core/Project.h"

namespace qem {

void FillBenchProject(Project& p);

}  // namespace qem
