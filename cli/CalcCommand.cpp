// qem-cli calc PROJECT.dq [--import FILE.dk] [--optimise] [--save OUT.dq] [--lang de|fr]:
// the shared preparation, then the project with its results and messages as JSON.

#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "Options.h"
#include "PrepareProject.h"
#include "ProjectJson.h"
#include "building/HeatLoadComparison.h"
#include "core/Format.h"
#include "files/ProjectFile.h"

namespace qem::cli {
namespace {

// The usage text that ParseOptions and UsageError print when the options are wrong, so every calc
// usage error shows the same summary.
const char* kCalcUsage =
    "Usage: qem-cli calc PROJECT.dq [--import FILE.dk] [--optimise] [--save OUT.dq] [--lang de|fr]\n"
    "  Checks the design basics, recalculates every room and the building and prints the\n"
    "  project with its results and messages as JSON; --save writes the recalculated project.\n"
    "  --import first imports a heat-load file into the project and adds the comparison list;\n"
    "  --optimise optimises the return temperatures of every present room before the summary.\n";

// The save date in local time: tm_mon counts from 0 and tm_year from 1900, so tm_mon 0 becomes
// month 1 before DateText formats the day, month and year.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateText(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

// Builds an object with "lines", the comparison texts in the order HeatLoadComparisonLines returns
// them, and "totals"; each line is moved out of the temporary vector rather than copied.
Json ComparisonJson(const Project& p) {
    Json lines = Json::array();
    for (std::string& line : HeatLoadComparisonLines(p)) lines.push_back(std::move(line));
    return Json{{"lines", std::move(lines)}, {"totals", HeatLoadComparisonTotals(p)}};
}

}  // namespace

// Every option is checked before any file is read, so a usage error never touches the project;
// after that the JSON is printed even when the project fails to read or the save fails, and only
// the exit status tells these cases apart.
int RunCalc(const Args& args) {
    ParsedOptions o;
    // A status from ParseOptions means the command has already ended, for example on a usage
    // error; options given as false, like --optimise, take no value.
    if (auto status =
            ParseOptions(args, "calc", kCalcUsage, {{"--save"}, {"--lang"}, {"--import"}, {"--optimise", false}}, o))
        return *status;
    PrepareRequest request;
    request.project = o.file;
    if (o.has("--lang")) {
        request.lang = LanguageOption(o.value("--lang"));
        if (!request.lang) return UsageError("calc", "--lang takes de or fr", kCalcUsage);
    }
    // An --import given without a file is refused; when --import is absent, importFile stays
    // empty, and the comparison list below depends on that.
    if (o.has("--import") && o.value("--import").empty())
        return UsageError("calc", "--import needs a file", kCalcUsage);
    request.importFile = o.value("--import");
    request.optimise = o.has("--optimise");
    const std::string saveTo = o.value("--save");

    auto ws = std::make_unique<Workspace>();
    Project& p = ws->project;
    const PreparedProject prepared = PrepareProject(*ws, request);
    // A project that cannot be read still gives a JSON object, with its message as a trailing
    // "error" member; stdout is flushed before the message goes to stderr, so the JSON comes first
    // when both share one terminal.
    if (!prepared.readFailure.ok) {
        ProjectJsonAdditions failed;
        failed.trailing.emplace_back("error", prepared.readFailure.message);
        WriteProjectJson(std::cout, p, ws->settings.language, prepared.version, failed);
        std::cout.flush();
        std::cerr << prepared.readFailure.message << '\n';
        return kFileError;
    }

    // The saved file and the printed object then agree, object line 35 included.
    FileOutcome saved;
    if (!saveTo.empty()) {
        // A file that cannot hold a text is not written: "?" in place of a
        // character is damage no one asked for.
        const std::vector<std::string> losing = TextsLosingCharacters(p, prepared.language);
        // The file is saved only when no project text would lose characters in the prepared
        // language; otherwise a failed outcome is made, which the check at the end reports like
        // any other save failure.
        if (losing.empty()) {
            // filePath is set before saving, so the JSON printed below also shows the new path.
            p.filePath = saveTo;
            saved = SaveProjectFile(p, ws->settings, Today());
        } else {
            saved = FileOutcome::Failed("Fehler beim Speichern von " + saveTo + ": " +
                                        LosingCharactersText(losing, prepared.language));
        }
    }

    // These hooks let WriteProjectJson add members into the basics, the results and each room
    // object; they capture prepared by reference, which stays valid because the JSON is written
    // within this function.
    ProjectJsonAdditions calc;
    calc.basics = [&](JsonWriter& basics) { basics.member("checkMessage", prepared.checkMessage); };
    calc.results = [&](JsonWriter& results) {
        results.member("warnings", prepared.summary.warnings);
        results.member("errors", prepared.summary.errors);
    };
    calc.room = [&](JsonWriter& room, int R) {
        // A room has an outcome only when its index lies inside outcomes and that entry is set;
        // otherwise it gets empty texts and a null arithmeticFailure, so every room object carries
        // the same three members.
        const std::optional<RoomCalcOutcome>* outcome =
            static_cast<std::size_t>(R) < prepared.outcomes.size() && prepared.outcomes[R] ? &prepared.outcomes[R]
                                                                                           : nullptr;
        room.member("errorLine", outcome ? (*outcome)->errorLine.text : std::string());
        room.member("notesLine", outcome ? (*outcome)->notesLine.text : std::string());
        room.key("arithmeticFailure");
        if (outcome && (*outcome)->arithmeticFailure)
            room.text(*(*outcome)->arithmeticFailure);
        else
            room.null();
    };
    // The comparison list is added only when a heat-load file was imported.
    if (!request.importFile.empty()) calc.trailing.emplace_back("comparison", ComparisonJson(p));
    WriteProjectJson(std::cout, p, ws->settings.language, prepared.version, calc);
    std::cout.flush();

    // A failed save is reported only after the JSON has been printed, and it ends with kFileError.
    if (!saved.ok) {
        std::cerr << saved.message << '\n';
        return kFileError;
    }
    return kDone;
}

}  // namespace qem::cli
