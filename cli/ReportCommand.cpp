// qem-cli report: the same preparation as calc, the print window's refusal
// rules, then one report (or all parts) as PDF or as the page model's text.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "Commands.h"
#include "basics/BasicsCheck.h"
#include "building/BuildingSummary.h"
#include "core/Format.h"
#include "engine/Presetting.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "reports/Reports.h"
#ifdef QEM_WITH_QT
#include "platform/ReportPainter.h"
#endif

namespace qem::cli {
namespace {

const char* kReportUsage =
    "Usage: qem-cli report PROJECT.dq --part summary|details|labels|catalogue|all [--from R] [--to R]\n"
    "                      [--format pdf|txt] [--settings USERF.txt] [--date \"dd.mm.yyyy hh:mm\"]\n"
    "                      [--lang de|fr] -o OUT\n"
    "Prepares the project as calc does and writes the report into OUT.\n";

struct ReportOptions {
    std::string project;
    std::optional<report::ReportPart> part;
    int16_t from = 1;
    int16_t to = kMaxRoom;
    bool pdf = true;
    std::string settingsPath;
    std::string date;
    std::optional<Language> lang;
    std::string output;
};

int Usage(const std::string& message) {
    std::fprintf(stderr, "qem-cli report: %s\n\n%s", message.c_str(), kReportUsage);
    return kUsage;
}

bool ParseRoom(const std::string& text, int16_t& value) {
    double v = 0;
    if (!ParseNumber(text, v) || v != Floor(v) || v < -32768 || v > 32767) return false;
    value = static_cast<int16_t>(v);
    return true;
}

bool IsDigitAt(const std::string& s, std::size_t i) { return s[i] >= '0' && s[i] <= '9'; }

// "dd.mm.yyyy hh:mm"
bool ValidPrintDate(const std::string& s) {
    if (s.size() != 16 || s[2] != '.' || s[5] != '.' || s[10] != ' ' || s[13] != ':') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15})
        if (!IsDigitAt(s, i)) return false;
    return true;
}

std::string CurrentPrintDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return report::PrintDateText(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min);
}

std::optional<report::ReportPart> PartFromName(const std::string& name) {
    if (name == "summary") return report::ReportPart::Summary;
    if (name == "details") return report::ReportPart::Details;
    if (name == "labels") return report::ReportPart::Labels;
    if (name == "catalogue") return report::ReportPart::Catalogue;
    if (name == "all") return report::ReportPart::All;
    return std::nullopt;
}

// Returns an exit status when parsing ends the command.
std::optional<int> ParseOptions(const Args& args, ReportOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kReportUsage, stdout);
            return kDone;
        }
        const bool takesValue = a == "--part" || a == "--from" || a == "--to" || a == "--format" ||
                                a == "--settings" || a == "--date" || a == "--lang" || a == "-o";
        if (!takesValue) {
            if (!a.empty() && a[0] == '-') return Usage("unknown option '" + a + "'");
            if (!o.project.empty()) return Usage("more than one project file given");
            o.project = a;
            continue;
        }
        if (i + 1 >= args.size()) return Usage("option '" + a + "' needs a value");
        const std::string& v = args[++i];
        if (a == "--part") {
            o.part = PartFromName(v);
            if (!o.part) return Usage("unknown part '" + v + "'");
        } else if (a == "--from" || a == "--to") {
            if (!ParseRoom(v, a == "--from" ? o.from : o.to)) return Usage("'" + v + "' is no room number");
        } else if (a == "--format") {
            if (v != "pdf" && v != "txt") return Usage("unknown format '" + v + "'");
            o.pdf = v == "pdf";
        } else if (a == "--settings") {
            o.settingsPath = v;
        } else if (a == "--date") {
            if (!ValidPrintDate(v)) return Usage("the date must read \"dd.mm.yyyy hh:mm\"");
            o.date = v;
        } else if (a == "--lang") {
            if (v == "de")
                o.lang = Language::German;
            else if (v == "fr")
                o.lang = Language::French;
            else
                return Usage("unknown language '" + v + "'");
        } else {
            o.output = v;
        }
    }
    if (o.project.empty()) return Usage("no project file given");
    if (!o.part) return Usage("--part is required");
    if (o.output.empty()) return Usage("-o OUT is required");
    return std::nullopt;
}

std::string ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

// --settings, else "Userf.txt" beside the program, else the built-in defaults.
bool LoadSettings(const ReportOptions& o, UserSettings& s) {
    std::string path = o.settingsPath;
    if (path.empty()) {
        const std::string folder = ProgramFolder();
        std::error_code ec;
        if (!folder.empty() && std::filesystem::is_regular_file(folder + "/Userf.txt", ec))
            path = folder + "/Userf.txt";
    }
    s = DefaultUserSettings();
    if (path.empty()) return true;
    const FileOutcome read = ReadSettingsFile(s, path);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return false;
    }
    return true;
}

bool WriteOutput(const std::string& path, const std::string& bytes, Language lang) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f != nullptr;
    if (ok) ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int err = errno;
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "%s%s: %s\n", std::string(Tr(lang, "Fehler beim Schreiben von ", "Erreur d'écriture de ")).c_str(),
                     path.c_str(), std::strerror(err ? err : EIO));
    }
    return ok;
}

}  // namespace

int RunReport(const Args& args) {
    ReportOptions o;
    if (auto status = ParseOptions(args, o)) return *status;
#ifndef QEM_WITH_QT
    if (o.pdf) {
        std::fputs("qem-cli report: this build writes text only (--format txt)\n", stderr);
        return kUsage;
    }
#endif

    Workspace ws;
    if (!LoadSettings(o, ws.settings)) return kFileError;
    Project& p = ws.project;
    const FileOutcome opened = OpenProjectFile(p, ws.settings, o.project);
    if (!opened.ok) {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return kFileError;
    }
    const Language lang = o.lang.value_or(LanguageFromSetting(ws.settings.language));

    if (p.basics.Tvn != 0) CheckBasics(p, lang);
    RunBuildingSummary(p, lang);

    std::string reasons;
    if (!report::ReportAllowed(*o.part, p, lang, &reasons)) {
        std::fprintf(stderr, "%s\n", reasons.c_str());
        return kReportRefused;
    }

    report::ReportContext ctx;
    ctx.project = &p;
    ctx.setup = report::PageSetupFromSettings(ws.settings);
    ctx.lang = lang;
    ctx.printDate = o.date.empty() ? CurrentPrintDate() : o.date;
    ctx.fromRoom = o.from;
    ctx.toRoom = o.to;
    ctx.presetting = [](const Project& project, int R, int g) { return VOREIN(project, R, g); };
    const report::PrintOutcome printed = report::PrintReports(*o.part, ctx);
    for (const std::string& failure : printed.failures) std::fprintf(stderr, "%s\n", failure.c_str());

    std::string bytes;
#ifdef QEM_WITH_QT
    bytes = o.pdf ? report::PdfBytes(printed.job) : report::RenderText(printed.job);
#else
    bytes = report::RenderText(printed.job);
#endif
    return WriteOutput(o.output, bytes, lang) ? kDone : kFileError;
}

}  // namespace qem::cli
