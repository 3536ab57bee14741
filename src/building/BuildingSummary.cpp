#include "building/BuildingSummary.h"

#include "core/Arithmetic.h"

namespace qem {

BuildingSummaryOutcome RunBuildingSummary(Project& p, Language lang,
                                          RoomOutcomes* roomOutcomes,
                                          RoomTraceSink sink) {
    p.results.valid = kTrue;
    // Ncalc alone would swallow a failure of the building totals; it must end
    // the summary and invalidate it like any other failure of the computation.
    std::optional<std::string> failure;
    try {
        failure = NcalcTotals(p, lang, roomOutcomes, sink);
    } catch (const ArithmeticError& e) {
        failure = ArithmeticFailureMessage(e, lang);
    }
    if (failure) {
        BuildingSummaryOutcome out;
        out.arithmeticFailure = std::move(failure);
        p.results.valid = kFalse;
        return out;
    }
    return EvaluateBuilding(p, lang);
}

}  // namespace qem
