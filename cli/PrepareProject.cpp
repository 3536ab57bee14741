#include "PrepareProject.h"

#include <cstdio>

#include "basics/BasicsCheck.h"
#include "core/Shell.h"
#include "engine/Optimisation.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"

namespace qem::cli {
namespace {

void ReportArithmeticFailure(const std::optional<std::string>& failure) {
    if (failure) std::fprintf(stderr, "%s\n", failure->c_str());
}

}  // namespace

PreparedProject PrepareProject(Workspace& ws, const PrepareRequest& request) {
    PreparedProject out;
    Project& p = ws.project;
    out.readFailure = OpenProjectFile(p, ws.settings, request.project, &out.version);
    out.language = request.lang.value_or(LanguageFromSetting(ws.settings.language));
    if (!out.readFailure.ok) return out;

    if (!request.importFile.empty()) {
        out.readFailure = ImportHeatLoadFile(p, request.importFile, out.language);
        if (!out.readFailure.ok) return out;
    }

    // The basics screen checks only a project with a nominal flow temperature.
    if (p.basics.Tvn != 0) {
        const BasicsCheckOutcome check = CheckBasics(p, out.language);
        out.checkMessage = check.message.text;
        ReportArithmeticFailure(check.arithmeticFailure);
    }

    RoomOutcomes optimised;
    if (request.optimise) {
        optimised.resize(kMaxRoom + 1);
        for (int R = 1; R <= kMaxRoom; ++R) {
            if (!p.roomPresent(R)) continue;
            optimised[R] = OptimiseReturnTemperatures(p, R, out.language).last;
            ReportArithmeticFailure(optimised[R]->arithmeticFailure);
        }
    }

    out.summary = RunBuildingSummary(p, out.language, &out.outcomes, request.trace);
    ReportArithmeticFailure(out.summary.arithmeticFailure);
    // A room that the optimisation left without output is no longer present, so
    // the summary skips it: its last calculation is the optimisation's.
    for (std::size_t R = 0; R < optimised.size() && R < out.outcomes.size(); ++R)
        if (!out.outcomes[R] && optimised[R]) out.outcomes[R] = std::move(optimised[R]);
    return out;
}

}  // namespace qem::cli
