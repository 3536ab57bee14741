// qem-cli report: the same preparation as calc, the print window's refusal
// rules, then one report (or all parts) as PDF or as the page model's text.

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "CommandSettings.h"
#include "Commands.h"
#include "Options.h"
#include "PrepareProject.h"
#include "core/Format.h"
#include "core/Shell.h"
#include "engine/Presetting.h"
#include "files/SaveBytes.h"
#include "files/SettingsFields.h"
#include "reports/PrintPanel.h"
#include "reports/Reports.h"
#ifdef QEM_WITH_QT
#include "platform/QtText.h"
#include "platform/ReportPainter.h"
#endif

namespace qem::cli {
namespace {

// This text is printed to standard output for --help and after every usage error.
const char* kReportUsage =
    "Usage: qem-cli report PROJECT.dq --part summary|details|labels|catalogue|all [--from R] [--to R]\n"
    "                      [--format pdf|txt] [--settings USERF.txt] [--date \"dd.mm.yyyy hh:mm\"]\n"
    "                      [--lang de|fr] -o OUT\n"
    "Prepares the project as calc does and writes the report into OUT.\n";

// When only -o and --part are given, the defaults are rooms 1 through kMaxRoom and PDF output.
struct ReportOptions {
    PrepareRequest prepare;
    report::ReportPart part = report::ReportPart::All;
    int16_t from = 1;
    int16_t to = kMaxRoom;
    bool pdf = true;
    std::string settingsPath;
    std::string date;
    std::string output;
};

int Usage(const std::string& message) { return UsageError("report", message, kReportUsage); }

bool ParseRoom(const std::string& text, int16_t& value) {
    double v = 0;
    // Accepts only whole numbers within int16 range. For example, "12" gives 12, while "12.5" and
    // "40000" are refused. Nothing here checks the value against kMaxRoom.
    if (!ParseNumber(text, v) || v != Floor(v) || v < -32768 || v > 32767) return false;
    value = static_cast<int16_t>(v);
    return true;
}

bool IsDigitAt(const std::string& s, std::size_t i) { return s[i] >= '0' && s[i] <= '9'; }

// "dd.mm.yyyy hh:mm"
bool ValidPrintDate(const std::string& s) {
    // Only the shape is checked: a length of 16, fixed separators, and digits elsewhere. A month
    // of 13 or an hour of 25 still passes.
    if (s.size() != 16 || s[2] != '.' || s[5] != '.' || s[10] != ' ' || s[13] != ':') return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15})
        if (!IsDigitAt(s, i)) return false;
    return true;
}

std::string CurrentPrintDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_mon counts from 0 and tm_year from 1900, hence the two corrections.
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
std::optional<int> ParseReportOptions(const Args& args, ReportOptions& o) {
    ParsedOptions parsed;
    if (auto status = ParseOptions(args, "report", kReportUsage,
                                   {{"--part"}, {"--from"}, {"--to"}, {"--format"}, {"--settings"}, {"--date"},
                                    {"--lang"}, {"-o"}},
                                   parsed))
        return status;
    o.prepare.project = parsed.file;
    if (!parsed.has("--part")) return Usage("--part is required");
    const std::optional<report::ReportPart> part = PartFromName(parsed.value("--part"));
    if (!part) return Usage("unknown part '" + parsed.value("--part") + "'");
    o.part = *part;
    // Pairing each option name with its target lets --from and --to share one check. The first bad
    // value ends parsing.
    for (const auto& [name, room] : {std::pair{"--from", &o.from}, std::pair{"--to", &o.to}}) {
        if (parsed.has(name) && !ParseRoom(parsed.value(name), *room))
            return Usage("'" + parsed.value(name) + "' is no room number");
    }
    if (parsed.has("--format")) {
        const std::string format = parsed.value("--format");
        if (format != "pdf" && format != "txt") return Usage("unknown format '" + format + "'");
        o.pdf = format == "pdf";
    }
    o.settingsPath = parsed.value("--settings");
    if (parsed.has("--date")) {
        o.date = parsed.value("--date");
        if (!ValidPrintDate(o.date)) return Usage("the date must read \"dd.mm.yyyy hh:mm\"");
    }
    if (parsed.has("--lang")) {
        o.prepare.lang = LanguageOption(parsed.value("--lang"));
        if (!o.prepare.lang) return Usage("unknown language '" + parsed.value("--lang") + "'");
    }
    o.output = parsed.value("-o");
    // A missing -o and an -o given as an empty text are refused alike.
    if (o.output.empty()) return Usage("-o OUT is required");
    return std::nullopt;
}

}  // namespace

int RunReport(const Args& args) {
    ReportOptions o;
    if (auto status = ParseReportOptions(args, o)) return *status;
#ifndef QEM_WITH_QT
    // Without Qt, a PDF request is refused before any file is read. Because PDF is the default,
    // such builds need --format txt.
    if (o.pdf) {
        std::fputs("qem-cli report: this build writes text only (--format txt)\n", stderr);
        return kUsage;
    }
#endif

    auto ws = std::make_unique<Workspace>();
    // Settings must be loaded before preparation, because PrepareProject, the page check and the
    // page setup all read ws->settings.
    if (!LoadCommandSettings(o.settingsPath, ws->settings)) return kFileError;
    Project& p = ws->project;
    // Arithmetic failures were already printed on standard error inside PrepareProject; only read
    // failures come back here.
    const PreparedProject prepared = PrepareProject(*ws, o.prepare);
    if (!prepared.readFailure.ok) {
        std::fprintf(stderr, "%s\n", prepared.readFailure.message.c_str());
        return kFileError;
    }
    const Language lang = prepared.language;

    std::string reasons;
    // A refusal prints the collected reasons and writes no output file.
    if (!report::ReportAllowed(o.part, p, lang, &reasons)) {
        std::fprintf(stderr, "%s\n", reasons.c_str());
        return kReportRefused;
    }

    // Margins that leave no room for a line refuse every report, as on screen.
    if (!PageLeavesRoom(ws->settings)) {
        std::fprintf(stderr, "%s\n", NoRoomOnPageMessage(lang).c_str());
        return kReportRefused;
    }

    report::ReportContext ctx;
    ctx.project = &p;
    ctx.setup = report::PageSetupFromSettings(ws->settings);
    ctx.lang = lang;
    ctx.printDate = o.date.empty() ? CurrentPrintDate() : o.date;
    ctx.fromRoom = o.from;
    ctx.toRoom = o.to;
    // Unlike the JSON writer's Presetting, this lambda does not catch VOREIN's ArithmeticError.
    ctx.presetting = [](const Project& project, int R, int g) { return VOREIN(project, R, g); };
    const report::PrintOutcome printed = report::PrintReports(o.part, ctx);
    // Per-part failures are only reported. The rest of the job is still rendered and saved, and
    // the command ends with kDone.
    for (const std::string& failure : printed.failures) std::fprintf(stderr, "%s\n", failure.c_str());

#ifdef QEM_WITH_QT
    const std::string bytes =
        o.pdf ? report::PdfBytes(printed.job, report::ReportDocumentInfo(p, ws->settings, o.part, lang))
              : report::RenderText(printed.job);
#else
    const std::string bytes = report::RenderText(printed.job);
#endif
    // The whole report is built in memory and then written in one call; a save failure returns
    // kFileError.
    const FileOutcome written = SaveFileBytes(o.output, bytes);
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.message.c_str());
        return kFileError;
    }
    return kDone;
}

}  // namespace qem::cli
