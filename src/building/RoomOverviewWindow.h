#pragma once
// The room overview: every present room as fixed-pitch lines, the totals, and
// the boxes R0, R1 and R0neu with OK to open, delete or copy rooms. All rooms
// are recalculated each time the window becomes active. A click on header
// line 1 sorts by that column; the search box filters the lines.

#include <QWidget>

#include "building/RoomOverview.h"
#include "core/Project.h"
#include "platform/Platform.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qem {

class FixedListWidget;
class ListControlsWidget;

class RoomOverviewWindow : public QWidget {
    Q_OBJECT
public:
    RoomOverviewWindow(Workspace& ws, Platform& platform, QWidget* parent = nullptr);

    // Becoming active: Ncalc, then the list and totals rebuilt.
    void refresh();
    void ok();

    FixedListWidget* list() const { return list_; }
    QLabel* totals() const { return totals_; }
    QLineEdit* box(OverviewBox b) const;
    QPushButton* okButton() const { return ok_; }
    const OverviewBoxes& boxes() const { return boxes_; }
    ListControlsWidget* controls() const { return controls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Language lang() const;
    void applyLanguage();
    void rebuild();
    void showArranged();
    void typed(OverviewBox b, const QString& text);
    void showBoxes(bool all);

    Workspace& ws_;
    Platform& platform_;
    OverviewBoxes boxes_;
    int savedTop_ = 0;
    SortableList overview_;  // the lines as built, before sorting and searching
    ListControlsWidget* controls_ = nullptr;
    QLabel* header1_ = nullptr;
    QLabel* header2_ = nullptr;
    FixedListWidget* list_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* labels_[3] = {};
    QLineEdit* boxEdits_[3] = {};
    QPushButton* ok_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
