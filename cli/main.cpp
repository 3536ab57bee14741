/*
 * Entry point of qem-cli. It passes everything after the command word to that command's Run
 * function and returns that function's exit status. When QEM_CLI_FRONT is defined, commands
 * accepted by RunsInFullProgram are handed over with the whole argv, and report, diagram and
 * export are not compiled in.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "Commands.h"
#include "HandOver.h"
#include "core/FileIO.h"

namespace {

// Printed to stderr when no command is given or the command is unknown, and to stdout when help is
// asked for.
const char* kUsage =
    "qem-cli - batch tool of the underfloor heating and radiator design program\n"
    "\n"
    "Usage:\n"
    "  qem-cli show FILE [--as project|import|catalogue|valve|settings]\n"
    "      print the content of a project, heat-load import, catalogue, valve or settings file as JSON\n"
    "  qem-cli calc PROJECT.dq [--import FILE.dk|FILE.csv] [--optimise] [--save OUT.dq] [--lang de|fr]\n"
    "      check the design basics, recalculate every room and the building, print the results as JSON;\n"
    "      --import first imports a heat-load file, --optimise optimises every room's return temperatures\n"
    "  qem-cli report PROJECT.dq --part summary|details|labels|catalogue|all [--from R] [--to R]\n"
    "                [--format pdf|txt] [--settings USERF.txt] [--date \"dd.mm.yyyy hh:mm\"]\n"
    "                [--lang de|fr] -o OUT\n"
    "      write a report as PDF or text\n"
    "  qem-cli trace PROJECT.dq --room R [--lang de|fr]\n"
    "      recalculate one room and print every intermediate value of its calculation as JSON\n"
    "  qem-cli diagram PROJECT.dq --room R | --building [--lang de|fr] -o OUT.svg|OUT.png|OUT.pdf\n"
    "      write a room's characteristic diagram or the building diagram as SVG, PNG or PDF\n"
    "  qem-cli export PROJECT.dq --what rooms|materials --format xlsx|csv [--lang de|fr] -o OUT\n"
    "      write the room list or the bill of materials as a spreadsheet (XLSX or CSV)\n"
    "  qem-cli --help, qem-cli COMMAND --help\n"
    "\n"
    "Exit status: 0 done, 1 usage error, 2 a file could not be read or written, 3 a report was refused.\n";

}  // namespace

int main(int argc, char** argv) {
    // Runs before any command reads or writes a file.
    qem::files::IgnoreFileSizeLimitSignal();
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return qem::cli::kUsage;
    }
    const std::string command = argv[1];
    // Only the program-wide help is handled here; each command answers its own --help.
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return qem::cli::kDone;
    }
#ifdef QEM_CLI_FRONT
    // The handover takes the untouched argv, program name included, and happens before Args is
    // built.
    if (qem::cli::RunsInFullProgram(command)) return qem::cli::HandOverToFullProgram(argv);
#endif
    // Commands see only the words after the command, never the program name or the command itself.
    qem::cli::Args args(argv + 2, argv + argc);
    if (command == "show") return qem::cli::RunShow(args);
    if (command == "calc") return qem::cli::RunCalc(args);
    if (command == "trace") return qem::cli::RunTrace(args);
#ifndef QEM_CLI_FRONT
    if (command == "report") return qem::cli::RunReport(args);
    if (command == "diagram") return qem::cli::RunDiagram(args);
    if (command == "export") return qem::cli::RunExport(args);
#endif
    // In a front build, report, diagram or export ends here unless it was handed over above.
    std::fprintf(stderr, "qem-cli: unknown command '%s'\n\n%s", command.c_str(), kUsage);
    return qem::cli::kUsage;
}
