// qem-cli calc PROJECT.dq [--save OUT.dq] [--lang de|fr]: the design-basics
// check, the building summary (which recalculates every present room), then
// the project with its results and messages as JSON.

#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "ProjectJson.h"
#include "basics/BasicsCheck.h"
#include "building/BuildingSummary.h"
#include "core/Format.h"
#include "files/ProjectFile.h"

namespace qem::cli {
namespace {

const char* kCalcUsage =
    "Usage: qem-cli calc PROJECT.dq [--save OUT.dq] [--lang de|fr]\n"
    "  Checks the design basics, recalculates every room and the building and prints the\n"
    "  project with its results and messages as JSON; --save writes the recalculated project.\n";

std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateText(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

void Print(const Json& j) {
    std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    std::cout.flush();
}

}  // namespace

int RunCalc(const Args& args) {
    std::string file, saveTo;
    std::optional<Language> lang;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kCalcUsage, stdout);
            return kDone;
        }
        if (a == "--save" || a == "--lang") {
            if (i + 1 >= args.size()) {
                std::fputs(kCalcUsage, stderr);
                return kUsage;
            }
            const std::string& value = args[++i];
            if (a == "--save") {
                saveTo = value;
            } else if (value == "de") {
                lang = Language::German;
            } else if (value == "fr") {
                lang = Language::French;
            } else {
                std::fprintf(stderr, "qem-cli calc: --lang takes de or fr\n%s", kCalcUsage);
                return kUsage;
            }
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::fprintf(stderr, "qem-cli calc: unknown option '%s'\n%s", a.c_str(), kCalcUsage);
            return kUsage;
        } else if (file.empty()) {
            file = a;
        } else {
            std::fprintf(stderr, "qem-cli calc: more than one project given\n%s", kCalcUsage);
            return kUsage;
        }
    }
    if (file.empty()) {
        std::fputs(kCalcUsage, stderr);
        return kUsage;
    }

    auto p = std::make_unique<Project>();
    UserSettings settings;
    int version = 0;
    const FileOutcome opened = OpenProjectFile(*p, settings, file, &version);
    if (!opened.ok) {
        Json j = ProjectToJson(*p, settings.language, version);
        j["name"] = ProjectNameFromPath(file);
        j["error"] = opened.message;
        Print(j);
        std::cerr << opened.message << '\n';
        return kFileError;
    }
    const Language language = lang.value_or(LanguageFromSetting(settings.language));

    std::string checkMessage;
    if (p->basics.Tvn != 0) {
        const BasicsCheckOutcome check = CheckBasics(*p, language);
        checkMessage = check.message.text;
        if (check.arithmeticFailure) std::cerr << *check.arithmeticFailure << '\n';
    }

    std::vector<std::optional<RoomCalcOutcome>> outcomes;
    const BuildingSummaryOutcome summary = RunBuildingSummary(*p, language, &outcomes);
    if (summary.arithmeticFailure) std::cerr << *summary.arithmeticFailure << '\n';

    // The saved file and the printed object then agree, object line 35 included.
    FileOutcome saved;
    if (!saveTo.empty()) {
        p->filePath = saveTo;
        saved = SaveProjectFile(*p, settings, Today());
    }

    Json j = ProjectToJson(*p, settings.language, version);
    j["name"] = ProjectNameFromPath(file);
    j["basics"]["checkMessage"] = checkMessage;
    j["results"]["warnings"] = summary.warnings;
    j["results"]["errors"] = summary.errors;
    for (Json& room : j["rooms"]) {
        const int R = room["R"].get<int>();
        const std::optional<RoomCalcOutcome>* outcome =
            R >= 0 && static_cast<std::size_t>(R) < outcomes.size() && outcomes[R] ? &outcomes[R] : nullptr;
        room["errorLine"] = outcome ? (*outcome)->errorLine.text : std::string();
        room["notesLine"] = outcome ? (*outcome)->notesLine.text : std::string();
        if (outcome && (*outcome)->arithmeticFailure)
            room["arithmeticFailure"] = *(*outcome)->arithmeticFailure;
        else
            room["arithmeticFailure"] = nullptr;
    }
    Print(j);

    if (!saved.ok) {
        std::cerr << saved.message << '\n';
        return kFileError;
    }
    return kDone;
}

}  // namespace qem::cli
