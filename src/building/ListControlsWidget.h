#pragma once
// Sorting and searching for the building windows' lists: clicks on a list's
// heading line cycle its sort (room order, ascending, descending), and one
// search box filters every list of the window. The window asks for the order
// and search and shows what the library arranges; the lists' totals stay as
// they are, counting all rooms.

#include <QWidget>
#include <vector>

#include "building/ListArrangement.h"
#include "core/Language.h"

class QLabel;
class QLineEdit;

namespace qem {

class ListControlsWidget : public QWidget {
    Q_OBJECT
public:
    explicit ListControlsWidget(QWidget* parent = nullptr);

    // Makes `heading` sort list number `id` (0, 1, ...) by `columns`.
    void addHeading(int id, QLabel* heading, const std::vector<ListColumn>& columns);

    void setLanguage(Language lang);

    ListOrder order(int id) const;
    const ListSearch& search() const { return search_; }
    QLineEdit* searchBox() const { return box_; }
    // What a click at character `at` of list `id`'s heading does (as a mouse click would).
    void clickHeading(int id, int at);

signals:
    // The order of list `id`, or the search (id -1), changed.
    void arrangementChanged(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Heading {
        QLabel* label = nullptr;
        std::vector<ListColumn> columns;
        ListOrder order;
    };
    void showOrder(int id);

    Language lang_ = Language::German;
    std::vector<Heading> headings_;
    ListSearch search_;
    QLabel* caption_ = nullptr;
    QLineEdit* box_ = nullptr;
    QLabel* orderText_ = nullptr;
    int lastSorted_ = -1;
};

}  // namespace qem
