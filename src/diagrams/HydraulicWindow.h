#pragma once
// "Hydraulik" / "Hydraulique": the circuits of one distributor as bars of their
// pressure loss with the valve open, the distributor's pressure difference as a
// line, the circuit that sets the largest loss marked and each circuit's
// presetting beside its bar. Recalculated as the building window is, each time
// it becomes active; a double-click on a bar opens its room in the editor.

#include <QWidget>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "diagrams/HydraulicView.h"
#include "diagrams/DiagramChartWidget.h"
#include "platform/Platform.h"

class QComboBox;
class QLabel;
class QScrollArea;

namespace qem {

class HydraulicWindow : public QWidget {
    Q_OBJECT
public:
    HydraulicWindow(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    // The building summary, then the distributors and the chosen one's bars rebuilt.
    void refresh();
    // Shows distributor i of the list (0-based).
    void showDistributor(int i);

    QComboBox* distributorChoice() const { return choice_; }
    DiagramChartWidget* chartView() const { return chart_; }
    const std::vector<DistributorHydraulics>& distributors() const { return views_; }
    void applyLanguage();

private:
    Language language() const;

    Workspace& ws_;
    Platform& platform_;
    std::vector<DistributorHydraulics> views_;
    int shown_ = 0;
    QLabel* choiceLabel_ = nullptr;
    QComboBox* choice_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    DiagramChartWidget* chart_ = nullptr;
    ChartButtons buttons_;
    QLabel* help_ = nullptr;
};

}  // namespace qem
