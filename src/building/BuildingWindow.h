#pragma once
// The building window: recalculates and evaluates the whole building each time
// it becomes active and shows radiators, distributor sizes, distributor details
// and insulation classes side by side, with the warnings and errors lines.

#include <QWidget>

#include "core/Project.h"
#include "platform/Platform.h"

class QLabel;
class QPushButton;

namespace qem {

class FixedListWidget;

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
    QPushButton* diagramButton() const { return diagram_; }
    QPushButton* hydraulicsButton() const { return hydraulics_; }

private:
    void applyLanguage();
    void openRoomFor(ListId id, const std::string& line);

    Workspace& ws_;
    Platform& platform_;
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
