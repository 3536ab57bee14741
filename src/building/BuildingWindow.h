#pragma once
// The building window: recalculates and evaluates the whole building each time
// it becomes active and shows radiators, distributor sizes, distributor details
// and insulation classes side by side, with the warnings and errors lines.
// Headings sort, the search box filters; "Exportieren..." writes the room list
// or the bill of materials as a spreadsheet.

#include <QWidget>

#include <vector>

#include "building/BuildingLists.h"
#include "core/Project.h"
#include "exchange/ProjectExport.h"
#include "platform/Platform.h"

class QAction;
class QLabel;
class QPushButton;

namespace qem {

class FixedListWidget;
class ListControlsWidget;

class BuildingWindow : public QWidget {
    Q_OBJECT
public:
    BuildingWindow(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    enum ListId { Radiators, Sizes, Details, Classes };

    // Becoming active: the building summary, then the lists rebuilt.
    void refresh();

    FixedListWidget* list(ListId id) const { return lists_[id]; }
    QLabel* total(ListId id) const { return totals_[id]; }
    QLabel* warnings() const { return warnings_; }
    QLabel* errors() const { return errors_; }
    ListControlsWidget* controls() const { return controls_; }
    QPushButton* exportButton() const { return export_; }
    // The export menu's entries: rooms and materials, each as XLSX and CSV.
    void exportTo(ExportWhat what, ExportFormat format);
    QPushButton* diagramButton() const { return diagram_; }
    QPushButton* hydraulicsButton() const { return hydraulics_; }

private:
    void applyLanguage();
    void showArranged(ListId id);

    Workspace& ws_;
    Platform& platform_;
    BuildingListLines built_;
    ListControlsWidget* controls_ = nullptr;
    QPushButton* export_ = nullptr;
    std::vector<QAction*> exportActions_;
    QLabel* headings_[4] = {};
    QLabel* columns_[4] = {};
    QLabel* units_[4] = {};
    FixedListWidget* lists_[4] = {};
    QLabel* totals_[4] = {};
    QLabel* warnings_ = nullptr;
    QLabel* errors_ = nullptr;
    QLabel* help_ = nullptr;
    QPushButton* diagram_ = nullptr;
    QPushButton* hydraulics_ = nullptr;
};

}  // namespace qem
