#pragma once
// The comparison of imported heat loads with the project's values, one line
// per room. Reads only; a double-click opens the room editor on the line's room.

#include <QWidget>

#include "building/ListArrangement.h"
#include "core/Project.h"

class QLabel;

namespace qem {

class FixedListWidget;
class ListControlsWidget;

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    explicit ComparisonWindow(Workspace& ws, QWidget* parent = nullptr);

    // Becoming active: texts, list and totals rebuilt from the stored values.
    void refresh();

    FixedListWidget* list() const { return list_; }
    QLabel* totals() const { return totals_; }
    ListControlsWidget* controls() const { return controls_; }

private:
    void applyLanguage();
    void showArranged();

    Workspace& ws_;
    int savedTop_ = 0;
    SortableList comparison_;
    ListControlsWidget* controls_ = nullptr;
    QLabel* header1_ = nullptr;
    QLabel* header2_ = nullptr;
    FixedListWidget* list_ = nullptr;
    QLabel* totals_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
