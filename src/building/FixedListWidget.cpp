#include "building/FixedListWidget.h"

#include <QAbstractListModel>
#include <QFontDatabase>
#include <QLabel>
#include <QStyle>

#include "building/ListArrangement.h"
#include "platform/QtText.h"

namespace qem {

// Lines and their rooms, read-only.
class FixedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void reset(QStringList lines, std::vector<int> rooms) {
        beginResetModel();
        lines_ = std::move(lines);
        rooms_ = std::move(rooms);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= lines_.size()) return {};
        if (role == Qt::DisplayRole) return lines_.at(index.row());
        if (role == FixedListWidget::kRoomRole) return rooms_[static_cast<std::size_t>(index.row())];
        return {};
    }
    const QStringList& lines() const { return lines_; }
    int room(int row) const {
        return row >= 0 && row < static_cast<int>(rooms_.size()) ? rooms_[static_cast<std::size_t>(row)] : 0;
    }

private:
    QStringList lines_;
    std::vector<int> rooms_;
};

FixedListWidget::FixedListWidget(QWidget* parent) : QListView(parent), model_(new FixedListModel(this)) {
    setModel(model_);
    setFont(listFont());
    // Equal rows let the view skip measuring every line.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit roomDoubleClicked(room(index.row()));
    });
}

QFont FixedListWidget::listFont(double points) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(points);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

QLabel* FixedListWidget::fixedLabel(QWidget* parent, bool framed, double points) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(listFont(points));
    // Long header lines are cut at the window's edge instead of holding the window wide.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (framed) l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; }"));
    return l;
}

void FixedListWidget::alignLabel(QLabel* label) const {
    // Where the item delegate starts a line's text inside the view.
    const int textX = frameWidth() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    label->setContentsMargins(std::max(0, textX - label->frameWidth()), 0, 0, 0);
}

void FixedListWidget::setLines(const SortableList& list, const std::vector<int>& shown) {
    const int top = firstVisibleRow();
    QStringList lines;
    std::vector<int> rooms;
    lines.reserve(static_cast<qsizetype>(shown.size()));
    rooms.reserve(shown.size());
    for (int i : shown) {
        const auto at = static_cast<std::size_t>(i);
        lines.append(ToQ(list.lines[at]));
        rooms.push_back(at < list.lineRooms.size() ? list.lineRooms[at] : 0);
    }
    model_->reset(std::move(lines), std::move(rooms));
    scrollToRow(top);
}

QStringList FixedListWidget::lines() const { return model_->lines(); }

std::string FixedListWidget::line(int row) const {
    if (row < 0 || row >= model_->rowCount()) return {};
    return FromQ(model_->lines().at(row));
}

int FixedListWidget::room(int row) const { return model_->room(row); }

int FixedListWidget::firstVisibleRow() const {
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void FixedListWidget::scrollToRow(int row) {
    if (model_->rowCount() == 0) return;
    row = std::clamp(row, 0, model_->rowCount() - 1);
    // A refill lays the lines out later; the scroll range must know them now.
    doItemsLayout();
    scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
}

int FixedListWidget::selectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int FixedListWidget::selectedRoom() const { return model_->room(selectedRow()); }

}  // namespace qem
