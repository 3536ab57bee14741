#pragma once
// Return temperature optimisation ("opti"): lowers the return temperatures of
// an over-supplied room and raises them in a short one, in steps of 0.2 K,
// recalculating the room after each step. Works on the project directly.

#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"

namespace qem {

struct OptimisationOutcome {
    RoomCalcOutcome last;     // messages and flags of the last calculation, to be shown
    bool TrChanged = false;   // some group's Tr differs from before
    int calculations = 0;     // number of room calculations run
};

OptimisationOutcome OptimiseReturnTemperatures(Project& p, int R, Language lang);
// The optimisation recording its steps and the last calculation's values in `trace`.
OptimisationOutcome OptimiseReturnTemperaturesTraced(Project& p, int R, Language lang, CalculationTrace& trace);

// Tr moved by `step` K and rounded to 0.01 K as the editor's field stores it.
float StepTr(float Tr, double step);

}  // namespace qem
