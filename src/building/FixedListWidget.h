#pragma once
// A fixed-pitch list of text lines for the building windows. The lines are
// handed over in one piece (one model reset), which keeps a list of twenty
// thousand lines quick to fill, and the first visible line survives a refill.

#include <QListView>
#include <QStringList>
#include <string>
#include <vector>

class QLabel;
class QStringListModel;

namespace qem {

class FixedListWidget : public QListView {
    Q_OBJECT
public:
    explicit FixedListWidget(QWidget* parent = nullptr);

    // The fixed-pitch font of the lists, headers and totals.
    static QFont listFont(double points = 9);
    // A label in the list font that shows its text as it is (blanks kept).
    static QLabel* fixedLabel(QWidget* parent, bool framed = false, double points = 9);

    // Indents a header or totals label so that its columns stand over the list's.
    void alignLabel(QLabel* label) const;

    // Replaces the lines; the line that was first visible stays first.
    void setLines(const std::vector<std::string>& lines);
    QStringList lines() const;
    std::string line(int row) const;

    int firstVisibleRow() const;
    void scrollToRow(int row);
    // The selected line, -1 when none.
    int selectedRow() const;

signals:
    void lineDoubleClicked(const std::string& line);

private:
    QStringListModel* model_ = nullptr;
};

}  // namespace qem
