/*
 * Tunes the return temperatures of one room by repeated room calculations. It runs one plain
 * calculation, then a lowering pass while output holds and supply exceeds need by over 10 W,
 * stepping every group back once output fails. A raising pass follows while hydraulics hold and
 * supply falls short. The calc lambda runs one calculation and traces it; its false result on an
 * arithmetic failure ends the whole run through finish, which sets TrChanged by comparing against
 * the values saved before.
 */
#include "engine/Optimisation.h"

#include <array>
#include <string>

#include "core/Format.h"

namespace qem {

// Example: Tr = 35.0 with step −0.2 gives floor(3480.5)/100 = 34.8.
float StepTr(float Tr, double step) { return static_cast<float>(Floor((Tr + step) * 100 + 0.5) / 100); }

namespace {

OptimisationOutcome Optimise(Project& p, int R, Language lang, CalculationTrace* trace) {
    OptimisationOutcome o;
    // Room 0 and out-of-range rooms return an empty outcome without starting a trace.
    if (R < 1 || R > kMaxRoom) return o;
    if (trace) {
        trace->beginCalculation(R);
        trace->optimisation.clear();
    }
    Room& rm = p.room[R];
    std::array<float, kGroups> before{};
    for (int g = 0; g < kGroups; ++g) before[g] = rm.group[g].Tr;
    const int jmax = GroupsInUse(rm);

    // The zone table stays as it is while Tr is tried out.
    RebuildZoneAssignment(p);
    // Each calculation is traced in full; the step before it is recorded with
    // the values that decided it.
    auto calc = [&](const char* why, int iteration) {
        if (trace) {
            OptimisationTraceScope scope(trace);
            trace->record(TraceStage::Optimisation, 0, iteration);
            trace->step(why);
            for (int g = 0; g < jmax; ++g) trace->value(TrOfGroup(g), rm.group[g].Tr);
        }
        o.last = NcalcRaAssigned(p, R, lang, trace);
        ++o.calculations;
        if (trace) {
            OptimisationTraceScope scope(trace);
            trace->step("result");
            trace->value(TraceName::Qnet, rm.Qnet);
            trace->value(TraceName::Qsup, rm.Qsup);
            trace->check(checks::kOutputOk, o.last.outputOk, lang);
            trace->check(checks::kHydraulicsOk, o.last.hydraulicsOk, lang);
        }
        return !o.last.arithmeticFailure.has_value();
    };
    auto finish = [&] {
        for (int g = 0; g < kGroups; ++g)
            if (rm.group[g].Tr != before[g]) o.TrChanged = true;
        return o;
    };

    if (!calc("calculation", 0)) return finish();

    if (o.last.outputOk && rm.Qnet > 0 && rm.Qsup > 0) {
        for (int it = 0; it < 80 && rm.Qsup > rm.Qnet + 10.0; ++it) {
            for (int g = 0; g < jmax; ++g)
                if (rm.group[g].Tr > rm.Ti + 0.71) rm.group[g].Tr = StepTr(rm.group[g].Tr, -0.2);
            if (!calc("lowering", it + 1)) return finish();
            if (!o.last.outputOk) {
                // One step back, in every group.
                for (int g = 0; g < jmax; ++g) rm.group[g].Tr = StepTr(rm.group[g].Tr, 0.2);
                if (!calc("stepBack", it + 1)) return finish();
                break;
            }
        }
    }

    if (o.last.hydraulicsOk && rm.Qnet > 0 && rm.Qsup > 0 && p.basics.Di > 0) {
        // Both shortfalls must hold: for Qnet = 1000 W that means Qsup below 980 W, and for Qnet =
        // 400 W below 390 W.
        for (int it = 0; it < 40 && rm.Qsup < 0.98 * rm.Qnet && rm.Qsup < rm.Qnet - 10.0; ++it) {
            for (int g = 0; g < jmax; ++g) {
                CircuitGroup& G = rm.group[g];
                // Only groups with over 1.1 K of spread left below Tv and a total loss dpo under
                // kDpoHighPa are raised.
                if (G.Tr < G.Tv - 1.1 && G.dpo < kDpoHighPa) G.Tr = StepTr(G.Tr, 0.2);
            }
            if (!calc("raising", it + 1)) return finish();
        }
    }
    return finish();
}

}  // namespace

OptimisationOutcome OptimiseReturnTemperatures(Project& p, int R, Language lang) {
    return Optimise(p, R, lang, nullptr);
}

OptimisationOutcome OptimiseReturnTemperaturesTraced(Project& p, int R, Language lang, CalculationTrace& trace) {
    return Optimise(p, R, lang, &trace);
}

}  // namespace qem
