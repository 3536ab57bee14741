// qem-cli show FILE [--as KIND]: a file's content as JSON. On a read error the
// JSON of what was read is still printed, with the message under "error".

#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "Commands.h"
#include "ProjectJson.h"
#include "files/CatalogueFile.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"

namespace qem::cli {
namespace {

const char* kShowUsage =
    "Usage: qem-cli show FILE [--as project|import|catalogue|valve|settings]\n"
    "  Without --as the kind follows the file name: .dq project, .dk import, Userf.txt settings,\n"
    "  H*.txt catalogue, V*.txt valve table.\n";

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string KindFromName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = Lower(slash == std::string::npos ? path : path.substr(slash + 1));
    auto endsWith = [&](const std::string& tail) {
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (endsWith(".dq")) return "project";
    if (endsWith(".dk")) return "import";
    if (name == "userf.txt") return "settings";
    if (endsWith(".txt") && name[0] == 'h') return "catalogue";
    if (endsWith(".txt") && name[0] == 'v') return "valve";
    return {};
}

int Print(Json j, const FileOutcome& outcome) {
    if (!outcome.ok) j["error"] = outcome.message;
    std::cout << j.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    std::cout.flush();
    if (!outcome.ok) {
        std::cerr << outcome.message << '\n';
        return kFileError;
    }
    return kDone;
}

}  // namespace

int RunShow(const Args& args) {
    std::string file;
    std::string kind;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kShowUsage, stdout);
            return kDone;
        }
        if (a == "--as") {
            if (i + 1 >= args.size()) {
                std::fputs(kShowUsage, stderr);
                return kUsage;
            }
            kind = args[++i];
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::fprintf(stderr, "qem-cli show: unknown option '%s'\n%s", a.c_str(), kShowUsage);
            return kUsage;
        } else if (file.empty()) {
            file = a;
        } else {
            std::fprintf(stderr, "qem-cli show: more than one file given\n%s", kShowUsage);
            return kUsage;
        }
    }
    if (file.empty()) {
        std::fputs(kShowUsage, stderr);
        return kUsage;
    }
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
        Json j = ProjectToJson(*p, settings.language, version);
        j["name"] = ProjectNameFromPath(file);
        return Print(std::move(j), outcome);
    }
    if (kind == "import") {
        auto p = std::make_unique<Project>();
        ImportReadInfo info;
        const FileOutcome outcome = ReadImportFile(*p, file, info);
        return Print(ImportToJson(*p, info.version, info.rooms), outcome);
    }
    if (kind == "catalogue") {
        auto p = std::make_unique<Project>();
        const FileOutcome outcome = LoadCatalogueA(*p, file);
        return Print(CatalogueFileToJson(p->catalogA), outcome);
    }
    if (kind == "valve") {
        auto p = std::make_unique<Project>();
        const FileOutcome outcome = LoadValveTable(*p, file);
        return Print(ValveFileToJson(p->valve), outcome);
    }
    if (kind == "settings") {
        UserSettings s;
        const FileOutcome outcome = ReadSettingsFile(s, file);
        return Print(SettingsToJson(s), outcome);
    }
    std::fprintf(stderr, "qem-cli show: unknown kind '%s'\n%s", kind.c_str(), kShowUsage);
    return kUsage;
}

}  // namespace qem::cli
