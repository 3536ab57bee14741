#pragma once
// The pipe, screed and water of the design basics that the test and benchmark
// projects start from: a 16/20 mm pipe in 45 mm of screed, water at 1000 kg/m³.
// Each project then sets its own temperatures, pressures and area factors.

#include "core/Project.h"

namespace qem::testsupport {

inline void FillPipeBasics(Basics& b) {
    b = Basics{};
    b.Di = 16;
    b.De = 20;
    b.LamR = 0.35f;
    b.k = 0.007f;
    b.Su = 45;
    b.LamU = 1.2f;
    b.rho = 1000;
    b.c = 4190;
    b.eta = 0.0006f;
    b.kvs2 = 2;
    b.kvs3 = 2;
    b.dp = 25000;
    b.Fa0 = 1;
    b.Faq = 0.5f;
}

}  // namespace qem::testsupport
