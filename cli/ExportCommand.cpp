// qem-cli export PROJECT.dq --what rooms|materials --format xlsx|csv [--lang de|fr] -o OUT:
// the same preparation as calc, then the room list or the bill of materials
// as a spreadsheet.

#include <cstdio>
#include <memory>

#include "Commands.h"
#include "Options.h"
#include "PrepareProject.h"
#include "exchange/ProjectExport.h"

namespace qem::cli {
namespace {

// The summary that each export usage error prints.
const char* kExportUsage =
    "Usage: qem-cli export PROJECT.dq --what rooms|materials --format xlsx|csv [--lang de|fr]\n"
    "                      [--import FILE.dk|FILE.csv] -o OUT\n"
    "Prepares the project as calc does and writes the room list (a row per circuit group) or the bill of\n"
    "materials (pipe, radiators, valves and presettings, insulation classes) as XLSX or as CSV\n"
    "(UTF-8, \";\" between cells, \",\" as decimal separator). --import first imports heat loads as calc does.\n";

// Shortens the usage errors, which all name the export command.
int Usage(const std::string& message) { return UsageError("export", message, kExportUsage); }

}  // namespace

// Checks --what, --format and -o, then --lang and --import, all before the project is read; only
// then does it prepare the project and write the file.
int RunExport(const Args& args) {
    ParsedOptions o;
    if (auto status = ParseOptions(args, "export", kExportUsage,
                                   {{"--what"}, {"--format"}, {"--lang"}, {"-o"}, {"--import"}}, o))
        return *status;
    // No value comes back for a name other than rooms or materials, and that ends the command as a
    // usage error.
    const std::optional<ExportWhat> what = ExportWhatFromName(o.value("--what"));
    if (!what) return Usage("--what must be rooms or materials");
    const std::optional<ExportFormat> format = ExportFormatFromName(o.value("--format"));
    if (!format) return Usage("--format must be xlsx or csv");
    if (o.value("-o").empty()) return Usage("-o OUT is required");
    PrepareRequest request;
    request.project = o.file;
    if (o.has("--lang")) {
        request.lang = LanguageOption(o.value("--lang"));
        if (!request.lang) return Usage("--lang must be de or fr");
    }
    // An --import with no file is refused; an empty importFile means no import.
    if (o.has("--import") && o.value("--import").empty()) return Usage("--import needs a file");
    request.importFile = o.value("--import");

    auto ws = std::make_unique<Workspace>();
    // When the project cannot be read, only a message goes to stderr and no output file is
    // written.
    const PreparedProject prepared = PrepareProject(*ws, request);
    if (!prepared.readFailure.ok) {
        std::fprintf(stderr, "%s\n", prepared.readFailure.message.c_str());
        return kFileError;
    }
    // The export is written to the -o path in the prepared language, with its failure message sent
    // to stderr.
    const FileOutcome written = WriteExport(ws->project, *what, *format, prepared.language, o.value("-o"));
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.message.c_str());
        return kFileError;
    }
    return kDone;
}

}  // namespace qem::cli
