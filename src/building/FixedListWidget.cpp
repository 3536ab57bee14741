#include "building/FixedListWidget.h"

#include <QAbstractListModel>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <functional>
#include <optional>

#include "building/ListArrangement.h"
#include "platform/QtText.h"

namespace qem {

// Lines and their rooms, read-only. A line is formed when the view first asks
// for it and kept until the next reset, so what the user has seen stays as it
// was until the list is refilled; a full project then costs the lines on
// screen, not tens of thousands.
class FixedListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    using Former = std::function<std::string(std::size_t)>;

    // Row r shows line shown[r] of `form`.
    void reset(Former form, std::vector<int> shown, std::vector<int> rooms) {
        beginResetModel();
        form_ = std::move(form);
        shown_ = std::move(shown);
        rooms_ = std::move(rooms);
        formed_.assign(shown_.size(), std::nullopt);
        itemSize_ = QSize();
        endResetModel();
    }
    // The size every row reports (none: the delegate measures row 0).
    void setItemSize(QSize size) { itemSize_ = size; }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(shown_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        if (role == Qt::DisplayRole) return line(index.row());
        if (role == FixedListWidget::kRoomRole) return rooms_[static_cast<std::size_t>(index.row())];
        if (role == Qt::SizeHintRole && itemSize_.isValid()) return itemSize_;
        return {};
    }
    const QString& line(int row) const {
        std::optional<QString>& kept = formed_[static_cast<std::size_t>(row)];
        if (!kept) kept = ToQ(form_(static_cast<std::size_t>(shown_[static_cast<std::size_t>(row)])));
        return *kept;
    }
    int room(int row) const {
        return row >= 0 && row < static_cast<int>(rooms_.size()) ? rooms_[static_cast<std::size_t>(row)] : 0;
    }

private:
    Former form_;
    std::vector<int> shown_;
    std::vector<int> rooms_;
    mutable std::vector<std::optional<QString>> formed_;
    QSize itemSize_;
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
    std::vector<int> rooms;
    rooms.reserve(shown.size());
    for (int i : shown) {
        const auto at = static_cast<std::size_t>(i);
        rooms.push_back(at < list.lineRooms.size() ? list.lineRooms[at] : 0);
    }
    // A list of formed lines is short: the model keeps its own copy.
    FixedListModel::Former form = list.former;
    if (!form) form = [lines = list.lines](std::size_t i) { return lines[i]; };
    model_->reset(std::move(form), shown, std::move(rooms));
    // Equal rows take their size from row 0; the widest line must fit, or a
    // long remark further down would be cut with no way to scroll to it.
    if (model_->rowCount() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QSize natural = itemDelegate()->sizeHint(option, model_->index(0));
        const QFontMetrics metrics(font());
        const int textWidth = [&] {
            const auto chars = static_cast<int>(std::min<std::size_t>(list.widestLineChars(), 4096));
            return metrics.horizontalAdvance(QString(chars, QChar('0')));
        }();
        const int padding = natural.width() - metrics.horizontalAdvance(model_->line(0));
        model_->setItemSize(QSize(std::max(natural.width(), textWidth + padding), natural.height()));
    }
    scrollToRow(top);
}

QStringList FixedListWidget::lines() const {
    QStringList all;
    all.reserve(model_->rowCount());
    for (int row = 0; row < model_->rowCount(); ++row) all.append(model_->line(row));
    return all;
}

std::string FixedListWidget::line(int row) const {
    if (row < 0 || row >= model_->rowCount()) return {};
    return FromQ(model_->line(row));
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
