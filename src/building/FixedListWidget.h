#pragma once
// A fixed-pitch list of text lines for the building windows. The lines are
// handed over in one piece (one model reset) and each is formed only when it
// is first shown, which keeps a list of forty thousand lines quick to fill;
// the first visible line survives a refill.
// Each line carries the room it opens in its item data, so a sorted or
// filtered list leads to the same rooms as the full one.

#include <QListView>
#include <QStringList>
#include <string>
#include <vector>

class QLabel;

namespace qem {

struct SortableList;
class FixedListModel;

class FixedListWidget : public QListView {
    Q_OBJECT
public:
    explicit FixedListWidget(QWidget* parent = nullptr);

    // The role under which a line keeps its room (0: none).
    static constexpr int kRoomRole = Qt::UserRole + 1;

    // The fixed-pitch font of the lists, headers and totals.
    static QFont listFont(double points = 9);
    // A label in the list font that shows its text as it is (blanks kept).
    static QLabel* fixedLabel(QWidget* parent, bool framed = false, double points = 9);

    // Indents a header or totals label so that its columns stand over the list's.
    void alignLabel(QLabel* label) const;

    // Shows the lines `shown` (indices into the list's lines) with their rooms;
    // the line that was first visible stays first. A list with a former must
    // stay able to form its lines (its project alive) until the next setLines.
    void setLines(const SortableList& list, const std::vector<int>& shown);
    // Every shown line, formed.
    QStringList lines() const;
    std::string line(int row) const;
    int room(int row) const;

    int firstVisibleRow() const;
    void scrollToRow(int row);
    // The selected line, -1 when none.
    int selectedRow() const;
    // The room of the selected line, 0 when none.
    int selectedRoom() const;

signals:
    void roomDoubleClicked(int room);

private:
    FixedListModel* model_ = nullptr;
};

}  // namespace qem
