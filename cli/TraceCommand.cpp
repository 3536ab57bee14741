// qem-cli trace PROJECT.dq --room R [--lang de|fr]: prepares the project as
// calc does (design-basics check, building summary) with the calculation trace
// attached to room R's recalculation in the summary, and prints that trace as
// JSON: it explains the very numbers calc prints.

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "Commands.h"
#include "PrepareProject.h"
#include "ProjectJson.h"
#include "core/Format.h"
#include "engine/CalculationTrace.h"
#include "engine/RoomCalculation.h"

namespace qem::cli {
namespace {

// Printed to stdout for --help and to stderr after every usage error.
const char* kTraceUsage =
    "Usage: qem-cli trace PROJECT.dq --room R [--lang de|fr]\n"
    "  Prepares the project as calc does with the calculation trace attached to room R and\n"
    "  prints every intermediate value as JSON, one object per group and pass.\n";

// Gives the "stage" name of each record; the empty string is reached only for a value outside the
// listed enumerators.
const char* StageName(TraceStage s) {
    switch (s) {
    case TraceStage::Room: return "room";
    case TraceStage::Pass: return "pass";
    case TraceStage::Hydraulics: return "hydraulics";
    case TraceStage::Judgement: return "judgement";
    case TraceStage::Optimisation: return "optimisation";
    }
    return "";
}

// A value the calculation held as a single is written as one; the few formed
// in double precision keep their digits.
Json ValueJson(double v) {
    // A finite value that survives a round trip through float unchanged goes through SingleJson;
    // for example 0.5 does, while the double nearest 0.1 does not and keeps its double digits. NaN
    // and infinities have no JSON form and become null.
    if (std::isfinite(v) && v == static_cast<double>(static_cast<float>(v))) return SingleJson(static_cast<float>(v));
    return std::isfinite(v) ? Json(v) : Json(nullptr);
}

// One object per record holding stage, J, pass and its steps; each step object holds its key under
// "step" and each value under its own name.
Json RecordsJson(const std::vector<TraceRecord>& records) {
    Json list = Json::array();
    for (const TraceRecord& r : records) {
        Json jr;
        jr["stage"] = StageName(r.stage);
        jr["J"] = r.J;
        jr["pass"] = r.pass;
        Json steps = Json::array();
        for (const TraceStep& s : r.steps) {
            Json js;
            js["step"] = s.key;
            // A later value with the same name in a step replaces the earlier one, since the key
            // is reused.
            for (const TraceValue& v : s.values) js[std::string(v.name())] = ValueJson(v.value);
            Json units = Json::object();
            for (const TraceValue& v : s.values)
                if (!v.unit().empty()) units[std::string(v.name())] = std::string(v.unit());
            // "units" appears only when at least one value of the step carries a unit.
            if (!units.empty()) js["units"] = units;
            if (!s.checks.empty()) {
                Json checks = Json::array();
                for (const TraceCheck& c : s.checks)
                    checks.push_back(
                        {{"condition", c.condition()}, {"holds", c.holds}, {"message", std::string(c.message())}});
                js["checks"] = checks;
            }
            // The step's text is written only for the presetting step.
            if (s.key == "presetting") js["setting"] = s.text;
            if (s.stoppedHere) js["stoppedHere"] = true;
            steps.push_back(std::move(js));
        }
        jr["steps"] = std::move(steps);
        list.push_back(std::move(jr));
    }
    return list;
}

// Prints the message and the usage text to stderr and returns the usage exit status.
int UsageError(const std::string& message) {
    std::fprintf(stderr, "qem-cli trace: %s\n%s", message.c_str(), kTraceUsage);
    return kUsage;
}

}  // namespace

// Options and the project may come in any order; the first word that is not an option is the
// project, and a lone "-" counts as a project name.
int RunTrace(const Args& args) {
    std::string file;
    std::optional<int> room;
    std::optional<Language> lang;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kTraceUsage, stdout);
            return kDone;
        }
        // Both options take the next word as their value; given twice, the later value wins.
        if (a == "--room" || a == "--lang") {
            if (i + 1 >= args.size()) return UsageError(a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--lang") {
                if (value != "de" && value != "fr") return UsageError("--lang takes de or fr");
                lang = value == "de" ? Language::German : Language::French;
                continue;
            }
            double R = 0;
            // R must be a whole number from 1 to kMaxRoom: "3.5" fails because 3.5 differs from 3,
            // and "0" fails the lower bound.
            if (!ParseNumber(value, R) || R != static_cast<int>(R) || R < 1 || R > kMaxRoom)
                return UsageError("--room takes a room number from 1 to " + std::to_string(kMaxRoom));
            room = static_cast<int>(R);
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return UsageError("unknown option '" + a + "'");
        } else if (file.empty()) {
            file = a;
        } else {
            return UsageError("more than one project given");
        }
    }
    if (file.empty()) return UsageError("no project given");
    if (!room) return UsageError("--room is required");

    // The same preparation as calc; the trace is of room R's calculation in it.
    const int R = *room;
    // The trace is passed by address into the preparation and its records are read after it
    // returns, so it must live until the JSON is built.
    CalculationTrace trace;
    auto ws = std::make_unique<Workspace>();
    const PreparedProject prepared =
        PrepareProject(*ws, {.project = file, .lang = lang, .importFile = {}, .optimise = false, .trace = {R, &trace}});
    // A project that cannot be read prints only the failure message to stderr and exits before any
    // JSON is written.
    if (!prepared.readFailure.ok) {
        std::cerr << prepared.readFailure.message << '\n';
        return kFileError;
    }
    const Project* p = &ws->project;
    // Outcomes are indexed by room number; a room absent from the project or without an outcome is
    // a usage error.
    if (!p->roomPresent(R) || !prepared.outcomes[R])
        return UsageError("room " + std::to_string(R) + " is not present in " + file);
    const RoomCalcOutcome& outcome = *prepared.outcomes[R];
    // The language the preparation settled on, reported even when --lang was not given.
    const Language language = prepared.language;

    Json j;
    j["R"] = R;
    j["Rbez"] = p->room[R].Rbez;
    j["language"] = language == Language::German ? "de" : "fr";
    j["errorLine"] = outcome.errorLine.text;
    j["notesLine"] = outcome.notesLine.text;
    // null when the room's calculation ended without an arithmetic failure.
    j["arithmeticFailure"] = outcome.arithmeticFailure ? Json(*outcome.arithmeticFailure) : Json(nullptr);
    j["records"] = RecordsJson(trace.records);
    // Indent of two spaces, non-ASCII text kept as is, and invalid UTF-8 replaced rather than
    // throwing.
    std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    std::cout.flush();
    return kDone;
}

}  // namespace qem::cli
