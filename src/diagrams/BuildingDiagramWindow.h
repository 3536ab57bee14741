#pragma once
// The building diagram: the inner-zone operating point of every calculated
// room, coloured by distributor, with the rooms beyond the surface-temperature
// limit or short of output listed beside it. Recalculated as the building
// window is, each time it becomes active; a double-click on a point or a listed
// room opens that room in the editor.

#include <QWidget>
#include <optional>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/DiagramChartWidget.h"
#include "platform/Platform.h"

class QLabel;
class QListWidget;

namespace qem {

class BuildingDiagramWindow : public QWidget {
    Q_OBJECT
public:
    BuildingDiagramWindow(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    // The building summary, then the diagram and the list rebuilt.
    void refresh();

    DiagramChartWidget* chartView() const { return chart_; }
    QListWidget* flaggedList() const { return flagged_; }
    const BuildingDiagram& diagram() const { return diagram_; }
    void applyLanguage();

private:
    Language language() const;

    Workspace& ws_;
    Platform& platform_;
    BuildingDiagram diagram_;
    DiagramChartWidget* chart_ = nullptr;
    QLabel* heading_ = nullptr;
    QListWidget* flagged_ = nullptr;
    ChartButtons buttons_;
    QLabel* help_ = nullptr;
};

}  // namespace qem
