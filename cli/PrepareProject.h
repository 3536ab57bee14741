#pragma once
// The preparation that calc, report and trace share: open the project, import a
// heat-load file into it, check the design basics, optimise return
// temperatures, then the building summary (which recalculates every present room).

#include <optional>
#include <string>
#include <vector>

#include "building/BuildingSummary.h"
#include "core/Language.h"
#include "core/Project.h"
#include "engine/RoomCalculation.h"
#include "files/FileOutcome.h"

namespace qem::cli {

struct PrepareRequest {
    std::string project;
    std::optional<Language> lang;  // else the project's language
    std::string importFile;        // empty: no import
    bool optimise = false;
    // The trace of one room's last calculation: its recalculation in the
    // building summary, so that it explains the numbers calc prints.
    RoomTraceSink trace;
};

struct PreparedProject {
    int version = 0;  // format version of the project file read
    Language language = Language::German;
    // A failed open or import; the project then holds what was read and
    // nothing was calculated.
    FileOutcome readFailure;
    std::string checkMessage;  // the basics screen's message line after the check
    BuildingSummaryOutcome summary;
    // Per room, of its last calculation: the summary's recalculation, else the optimisation's.
    RoomOutcomes outcomes;
};

// Arithmetic failures of the steps go to standard error as they occur; read
// failures are only returned. `ws.settings` may hold settings read before.
PreparedProject PrepareProject(Workspace& ws, const PrepareRequest& request);

}  // namespace qem::cli
