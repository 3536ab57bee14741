#pragma once
// "Kennlinien" / "Courbes caractéristiques": the characteristic diagram of the
// room the editor shows, beside it. Like the calculation trace it follows the
// editor: each recalculation there shows the room's diagram afresh.

#include <QWidget>

#include "core/Language.h"
#include "core/Project.h"
#include "diagrams/DiagramChartWidget.h"
#include "platform/Platform.h"

class QLabel;
class QPushButton;

namespace qem {

class RoomDiagramWindow : public QWidget {
    Q_OBJECT
public:
    RoomDiagramWindow(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    void showRoom(int R);
    // Placed to the right of `editor` when the run has kept no place for this window.
    void placeBeside(const QWidget* editor);

    int room() const { return room_; }
    DiagramChartWidget* chartView() const { return chart_; }
    QPushButton* exportButton() const { return buttons_.exportButton; }
    QPushButton* printButton() const { return buttons_.printButton; }
    void applyLanguage();

private:
    Language language() const;

    Workspace& ws_;
    Platform& platform_;
    int room_ = 0;
    DiagramChartWidget* chart_ = nullptr;
    ChartButtons buttons_;
    QLabel* help_ = nullptr;
};

}  // namespace qem
