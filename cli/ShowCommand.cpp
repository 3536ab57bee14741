// qem-cli show FILE [--as KIND]: a file's content as JSON. On a read error the
// JSON of what was read is still printed, with the message under "error".

#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "Commands.h"
#include "Options.h"
#include "ProjectJson.h"
#include "files/CatalogueFile.h"
#include "files/ImportFile.h"
#include "core/Paths.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"

namespace qem::cli {
namespace {

const char* kShowUsage =
    "Usage: qem-cli show FILE [--as project|import|catalogue|valve|settings]\n"
    "  Without --as the kind follows the file name: .dq project, .dk import, Userf.txt settings,\n"
    "  H*.txt catalogue, V*.txt valve table.\n";

// Case is ignored. For example, "PLAN.DQ" gives project, "Userf.txt" gives settings because that
// test comes before the first-letter tests, and "H12.txt" gives catalogue. Any other name gives an
// empty text.
std::string KindFromName(const std::string& path) {
    const std::string name = FileNameOfPath(path);
    if (EndsWithNoCase(name, ".dq")) return "project";
    if (EndsWithNoCase(name, ".dk")) return "import";
    if (EqualsNoCase(name, "userf.txt")) return "settings";
    const char first = name.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (EndsWithNoCase(name, ".txt") && first == 'h') return "catalogue";
    if (EndsWithNoCase(name, ".txt") && first == 'v') return "valve";
    return {};
}

// The read error goes into the JSON and to standard error.
int Finish(const FileOutcome& outcome) {
    // Standard output is flushed before the message goes to standard error, so the JSON comes out
    // first when both reach one terminal.
    std::cout.flush();
    if (outcome.ok) return kDone;
    std::cerr << outcome.message << '\n';
    return kFileError;
}

std::optional<std::string> ErrorOf(const FileOutcome& outcome) {
    return outcome.ok ? std::nullopt : std::optional<std::string>(outcome.message);
}

int Print(Json j, const FileOutcome& outcome) {
    // Here the error is added to a value already built in memory, whereas the streaming writers
    // take it as a parameter.
    if (!outcome.ok) j["error"] = outcome.message;
    WriteJson(std::cout, j);
    return Finish(outcome);
}

}  // namespace

int RunShow(const Args& args) {
    ParsedOptions o;
    if (auto status = ParseOptions(args, "show", kShowUsage, {{"--as"}}, o)) return *status;
    const std::string& file = o.file;
    // --as takes precedence, and the file name decides only when --as is absent.
    std::string kind = o.value("--as");
    if (kind.empty()) kind = KindFromName(file);
    if (kind.empty()) {
        std::fprintf(stderr, "qem-cli show: cannot tell the kind of '%s'; use --as\n%s", file.c_str(), kShowUsage);
        return kUsage;
    }

    if (kind == "project") {
        auto p = std::make_unique<Project>();
        UserSettings settings;
        int version = 0;
        const FileOutcome outcome = OpenProjectFile(*p, settings, file, &version);
        ProjectJsonAdditions additions;
        // A failed open still prints what was read, with "error" placed after "rooms" as a
        // trailing member.
        if (!outcome.ok) additions.trailing.emplace_back("error", outcome.message);
        WriteProjectJson(std::cout, *p, settings.language, version, additions);
        return Finish(outcome);
    }
    if (kind == "import") {
        auto p = std::make_unique<Project>();
        ImportReadInfo info;
        const FileOutcome outcome = ReadImportFile(*p, file, info);
        WriteImportJson(std::cout, *p, info.version, info.rooms, ErrorOf(outcome));
        return Finish(outcome);
    }
    if (kind == "catalogue") {
        auto p = std::make_unique<Project>();
        const FileOutcome outcome = LoadCatalogueA(*p, file);
        WriteCatalogueFileJson(std::cout, p->catalogA, ErrorOf(outcome));
        return Finish(outcome);
    }
    if (kind == "valve") {
        auto p = std::make_unique<Project>();
        const FileOutcome outcome = LoadValveTable(*p, file);
        WriteValveFileJson(std::cout, p->valve, ErrorOf(outcome));
        return Finish(outcome);
    }
    if (kind == "settings") {
        UserSettings s;
        const FileOutcome outcome = ReadSettingsFile(s, file);
        return Print(SettingsToJson(s), outcome);
    }
    // A value of --as outside the five kinds is reported here with the usage text.
    std::fprintf(stderr, "qem-cli show: unknown kind '%s'\n%s", kind.c_str(), kShowUsage);
    return kUsage;
}

}  // namespace qem::cli
