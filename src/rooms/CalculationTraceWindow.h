#pragma once
// "Rechenweg" / "Calcul détaillé": the calculation trace of one room, read-only,
// beside the room editor. It follows the editor: each recalculation there
// (the session's follow of ScreenId::CalculationTrace) shows the room's trace afresh. The
// rows and texts come from engine/CalculationTraceText.

#include <QWidget>
#include <string>

#include "core/Language.h"
#include "core/Project.h"
#include "engine/CalculationTrace.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qem {

class CalculationTraceWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculationTraceWindow(Workspace& ws, QWidget* parent = nullptr);

    // Traces room R (1..5000) as the editor calculates it, on a copy of the project.
    void showRoom(int R);
    // Placed to the right of `editor` when the run has kept no place for this window.
    void placeBeside(const QWidget* editor);

    int room() const { return room_; }
    const CalculationTrace& trace() const { return trace_; }
    // Widgets reached by the tests.
    QListWidget* rows() const { return rows_; }
    QLabel* header() const { return header_; }
    QPushButton* copyButton() const { return copy_; }
    QString helpLine() const;

    void copyAsText();
    void applyLanguage();

private:
    void fill();
    Language language() const;

    Workspace& ws_;
    int room_ = 0;
    CalculationTrace trace_;
    QLabel* header_ = nullptr;
    QListWidget* rows_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
