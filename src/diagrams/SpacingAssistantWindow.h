#pragma once
// "Verlegeabstand" / "Pas de pose": every spacing tried at once on the room the
// editor shows, one line each for the inner and the edge zone. Choosing a line
// (double-click, Enter or the button) hands its spacing to the editor, which
// enters it as if typed into Wiz or Wrz and left. Follows the editor's
// recalculations like the trace.

#include <QWidget>
#include <functional>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "diagrams/SpacingAssistant.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace qem {

class SpacingAssistantWindow : public QWidget {
    Q_OBJECT
public:
    using Choose = std::function<void(bool edge, int W)>;
    SpacingAssistantWindow(Workspace& ws, Choose choose, QWidget* parent = nullptr);

    void showRoom(int R);
    void placeBeside(const QWidget* editor);
    // Hands line `row` to the editor.
    void chooseLine(int row);

    int room() const { return room_; }
    QTableWidget* table() const { return table_; }
    const std::vector<SpacingTrial>& lines() const { return lines_; }
    void applyLanguage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Language language() const;

    Workspace& ws_;
    Choose choose_;
    int room_ = 0;
    std::vector<SpacingTrial> lines_;
    QTableWidget* table_ = nullptr;
    QPushButton* choose_button_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
