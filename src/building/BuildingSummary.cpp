#include "building/BuildingSummary.h"

#include "core/Arithmetic.h"

namespace qem {

BuildingSummaryOutcome RunBuildingSummary(Project& p, Language lang,
                                          std::vector<std::optional<RoomCalcOutcome>>* roomOutcomes) {
    p.results.valid = kTrue;
    try {
        Ncalc(p, lang, roomOutcomes);
    } catch (const ArithmeticError& e) {
        BuildingSummaryOutcome out;
        out.arithmeticFailure = ArithmeticFailureMessage(e, lang);
        p.results.valid = kFalse;
        return out;
    }
    return EvaluateBuilding(p, lang);
}

}  // namespace qem
