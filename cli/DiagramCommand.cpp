// qem-cli diagram PROJECT.dq --room R | --building [--lang de|fr] -o OUT.svg|.png|.pdf:
// prepares the project as calc does, then writes the room's characteristic
// diagram or the building diagram in the format OUT's extension names. A PDF
// takes its author from the settings report reads (the program folder's
// settings file, else none).

#include <cstdio>
#include <memory>
#include <string>

#include "CommandSettings.h"
#include "Commands.h"
#include "Options.h"
#include "PrepareProject.h"
#include "core/Format.h"
#include "files/SaveBytes.h"

#ifdef QEM_WITH_QT
#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/DiagramChartWidget.h"
#include "diagrams/DiagramTexts.h"
#include "platform/OffscreenApplication.h"
#endif

namespace qem::cli {
namespace {

// The summary that each diagram usage error prints.
const char* kDiagramUsage =
    "Usage: qem-cli diagram PROJECT.dq --room R | --building [--lang de|fr] -o OUT.svg|OUT.png|OUT.pdf\n"
    "  Prepares the project as calc does and writes the characteristic diagram of room R\n"
    "  (q over the temperature difference per pipe spacing, the surface-temperature limit,\n"
    "  the room's operating points) or, with --building, the building diagram.\n"
    "  The format follows OUT's extension.\n";

// The size of the picture written (pixels); a PDF page takes it landscape.
constexpr int kWidth = 1000, kHeight = 640;

}  // namespace

// Checks run in this order: the options, then in a Qt build the output format, the settings, the
// project and the room; the chart is drawn only after all of them pass, so a failure never leaves
// a file behind.
int RunDiagram(const Args& args) {
    ParsedOptions o;
    if (auto status = ParseOptions(args, "diagram", kDiagramUsage,
                                   {{"--room"}, {"--building", false}, {"--lang"}, {"-o"}}, o))
        return *status;
    PrepareRequest request;
    request.project = o.file;
    if (o.has("--lang")) {
        request.lang = LanguageOption(o.value("--lang"));
        if (!request.lang) return UsageError("diagram", "--lang takes de or fr", kDiagramUsage);
    }
    // Equal has() results mean both options or neither were given; exactly one is needed.
    if (o.has("--room") == o.has("--building"))
        return UsageError("diagram", "give either --room R or --building", kDiagramUsage);
    int R = 0;
    if (o.has("--room")) {
        double v = 0;
        // The room must be a whole number from 1 to kMaxRoom: "2.5" parses but differs from its
        // integer part, and "0" is below 1, so both are refused.
        if (!ParseNumber(o.value("--room"), v) || v != static_cast<int>(v) || v < 1 || v > kMaxRoom)
            return UsageError("diagram", "--room takes a room number from 1 to " + std::to_string(kMaxRoom),
                              kDiagramUsage);
        R = static_cast<int>(v);
    }
    const std::string out = o.value("-o");
    if (out.empty()) return UsageError("diagram", "-o OUT is required", kDiagramUsage);
#ifndef QEM_WITH_QT
    (void)R;
    // A build without Qt still checks every option first, then refuses with kUsage.
    std::fputs("qem-cli diagram: this build has no drawing (built without Qt)\n", stderr);
    return kUsage;
#else
    // The format is taken from OUT's extension before the project is read, so a wrong name fails
    // quickly.
    const std::optional<ChartFormat> format = ChartFormatOf(out);
    if (!format) return UsageError("diagram", "OUT must end in .svg, .png or .pdf", kDiagramUsage);

    auto ws = std::make_unique<Workspace>();
    // An empty path means the program folder's settings file, else the defaults; only a file that
    // exists but cannot be read stops the command.
    if (!LoadCommandSettings("", ws->settings)) return kFileError;
    const PreparedProject prepared = PrepareProject(*ws, request);
    if (!prepared.readFailure.ok) {
        std::fprintf(stderr, "%s\n", prepared.readFailure.message.c_str());
        return kFileError;
    }
    const Project& p = ws->project;
    // A room number in the valid range can still be missing from this project, which is also a
    // usage error.
    if (R > 0 && !p.roomPresent(R))
        return UsageError("diagram", "room " + std::to_string(R) + " is not present in " + o.file, kDiagramUsage);

    const Language lang = prepared.language;
    // The view only chooses the caption for the document information.
    const DesignView view = R > 0 ? DesignView::RoomDiagram : DesignView::BuildingDiagram;
    // The offscreen application is made before any chart is built.
    EnsureOffscreenApplication();
    std::unique_ptr<QChart> chart;
    // The unique_ptr owns the chart; the room chart uses the room's record, while the building
    // chart uses the outcomes from the preparation.
    if (R > 0)
        chart.reset(RoomDiagramChart(BuildRoomDiagram(p, R), p.room[R], lang));
    else
        chart.reset(BuildingDiagramChart(BuildBuildingDiagram(p, prepared.outcomes, lang), lang));
    // The chart is rendered at kWidth by kHeight in the chosen format; the document information
    // carries the caption and the settings that give a PDF its author.
    const std::string bytes = ChartFileBytes(chart.get(), *format, QSize(kWidth, kHeight),
                                             ChartDocumentInfo(DesignViewCaption(view, p, R, lang), ws->settings, lang));
    const FileOutcome written = SaveFileBytes(out, bytes);
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.message.c_str());
        return kFileError;
    }
    return kDone;
#endif
}

}  // namespace qem::cli
