#pragma once
// "Rechenweg" / "Calcul détaillé": the calculation trace of one room, read-only,
// beside the room editor. It shows the trace of the editor's last calculation,
// the very one whose results the editor shows, and follows each recalculation
// there (the session's follow of ScreenId::CalculationTrace). The rows and
// texts come from engine/CalculationTraceText.

#include <QWidget>
#include <functional>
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
    // Where the shown traces come from: the trace of the last calculation, or
    // nullptr when nothing calculates.
    using TraceSource = std::function<const CalculationTrace*()>;
    CalculationTraceWindow(Workspace& ws, TraceSource source, QWidget* parent = nullptr);
    // Shows the traces `source` holds as they come.
    CalculationTraceWindow(Workspace& ws, const CalculationTrace& source, QWidget* parent = nullptr);

    // The trace of room R (1..5000) that the source holds; empty when its last
    // calculation was of another room.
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
    TraceSource source_;
    int room_ = 0;
    CalculationTrace trace_;
    QLabel* header_ = nullptr;
    QListWidget* rows_ = nullptr;
    QPushButton* copy_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
