#include "engine/Optimisation.h"

#include <array>

#include "core/Format.h"

namespace qem {

float StepTr(float Tr, double step) { return static_cast<float>(Floor((Tr + step) * 100 + 0.5) / 100); }

OptimisationOutcome OptimiseReturnTemperatures(Project& p, int R, Language lang) {
    OptimisationOutcome o;
    if (R < 1 || R > kMaxRoom) return o;
    Room& rm = p.room[R];
    std::array<float, kGroups> before{};
    for (int g = 0; g < kGroups; ++g) before[g] = rm.group[g].Tr;
    const int jmax = rm.Jmax < 0 ? 0 : (rm.Jmax > kGroups ? kGroups : rm.Jmax);

    // The zone table stays as it is while Tr is tried out.
    RebuildZoneAssignment(p);
    auto calc = [&] {
        o.last = NcalcRaAssigned(p, R, lang);
        ++o.calculations;
        return !o.last.arithmeticFailure.has_value();
    };
    auto finish = [&] {
        for (int g = 0; g < kGroups; ++g)
            if (rm.group[g].Tr != before[g]) o.TrChanged = true;
        return o;
    };

    if (!calc()) return finish();

    if (o.last.outputOk && rm.Qnet > 0 && rm.Qsup > 0) {
        for (int it = 0; it < 80 && rm.Qsup > rm.Qnet + 10.0; ++it) {
            for (int g = 0; g < jmax; ++g)
                if (rm.group[g].Tr > rm.Ti + 0.71) rm.group[g].Tr = StepTr(rm.group[g].Tr, -0.2);
            if (!calc()) return finish();
            if (!o.last.outputOk) {
                // One step back, in every group.
                for (int g = 0; g < jmax; ++g) rm.group[g].Tr = StepTr(rm.group[g].Tr, 0.2);
                if (!calc()) return finish();
                break;
            }
        }
    }

    if (o.last.hydraulicsOk && rm.Qnet > 0 && rm.Qsup > 0 && p.basics.Di > 0) {
        for (int it = 0; it < 40 && rm.Qsup < 0.98 * rm.Qnet && rm.Qsup < rm.Qnet - 10.0; ++it) {
            for (int g = 0; g < jmax; ++g) {
                CircuitGroup& G = rm.group[g];
                if (G.Tr < G.Tv - 1.1 && G.dpo < kDpoHighPa) G.Tr = StepTr(G.Tr, 0.2);
            }
            if (!calc()) return finish();
        }
    }
    return finish();
}

}  // namespace qem
