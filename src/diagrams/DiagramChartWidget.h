#pragma once
// The chart of a design view, drawn with Qt Charts from the library's values:
// a room's characteristic diagram, the building diagram, or the bars of one
// distributor. Hovering a point or bar shows its values; a double-click on it
// names the room (roomChosen). The same charts are written to PNG, SVG or PDF
// by the windows' export and by the batch tool, so both give the same picture.

#include <QChartView>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "core/Language.h"
#include "core/PageModel.h"
#include "core/Project.h"
#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/HydraulicView.h"

class QPrinter;
class QPushButton;

namespace qem {

class Platform;

enum class ChartFormat { Png, Svg, Pdf };

// The format a file name asks for by its extension (any case); none for another one.
std::optional<ChartFormat> ChartFormatOf(const std::string& path);

// The charts themselves; the caller owns the chart. `onRoom`, when set, runs
// with the room of a point or bar double-clicked.
QChart* RoomDiagramChart(const RoomDiagram& d, const Room& r, Language lang);
QChart* BuildingDiagramChart(const BuildingDiagram& d, Language lang);
QChart* HydraulicChart(const DistributorHydraulics& h, Language lang);

// The chart drawn at `size` (pixels; a PDF page takes it landscape) as the
// bytes of a file of `format`, naming itself by `info` (an SVG by its title).
std::string ChartFileBytes(QChart* chart, ChartFormat format, QSize size, const report::DocumentInfo& info);

// Draws the chart on the printer's page; false when the printer refused the job.
bool PrintChart(QChart* chart, QPrinter& printer);

// What a design window's export is called when it runs: the window caption
// (the document's title) and the file name offered.
struct ChartNames {
    std::string caption;
    std::string fileName;
};

// The export and print buttons of a design window; the window places them.
struct ChartButtons {
    QPushButton* exportButton = nullptr;
    QPushButton* printButton = nullptr;

    void applyLanguage(Language lang) const;
};

class DiagramChartWidget : public QChartView {
    Q_OBJECT
public:
    explicit DiagramChartWidget(QWidget* parent = nullptr);

    void showRoomDiagram(const RoomDiagram& d, const Room& r, Language lang);
    void showBuildingDiagram(const BuildingDiagram& d, Language lang);
    void showHydraulics(const DistributorHydraulics& h, Language lang);

    // Asks for a file (PNG, SVG or PDF by its extension) and writes the chart
    // there as every save is written; `name` is the file name offered.
    void exportChart(Platform& platform, Language lang, const report::DocumentInfo& info, const std::string& name);
    // Asks for a printer and prints the chart on one landscape page.
    void printChart(Platform& platform);

    // The export and print buttons of the window showing this chart, children
    // of `window` in this order, wired to exportChart and printChart in the
    // language and with the author of ws's settings; `names` is asked at each
    // export.
    ChartButtons addButtons(QWidget* window, Workspace& ws, Platform& platform,
                            std::function<ChartNames(Language)> names);

    // The hover text last shown (tests read it without a pointer).
    QString hoverText() const { return hover_; }

signals:
    void roomChosen(int R);

private:
    void replaceChart(QChart* chart);
    void hoverPoint(const std::vector<OperatingPoint>& points, const QPointF& at, bool entered, Language lang);
    void choosePoint(const std::vector<OperatingPoint>& points, const QPointF& at);
    // The bar of a category of the hydraulic chart (the categories run bottom-up).
    const CircuitBar* barAt(int category) const;

    std::vector<OperatingPoint> points_;
    std::vector<CircuitBar> bars_;
    QString hover_;
};

}  // namespace qem
