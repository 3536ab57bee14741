#include "building/FixedListWidget.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStyle>
#include <QStringListModel>

#include "platform/QtText.h"

namespace qem {

FixedListWidget::FixedListWidget(QWidget* parent) : QListView(parent), model_(new QStringListModel(this)) {
    setModel(model_);
    setFont(listFont());
    // Equal rows let the view skip measuring every line.
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit lineDoubleClicked(line(index.row()));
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

void FixedListWidget::setLines(const std::vector<std::string>& lines) {
    const int top = firstVisibleRow();
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& s : lines) list.append(ToQ(s));
    model_->setStringList(list);
    scrollToRow(top);
}

QStringList FixedListWidget::lines() const { return model_->stringList(); }

std::string FixedListWidget::line(int row) const {
    if (row < 0 || row >= model_->rowCount()) return {};
    return FromQ(model_->stringList().at(row));
}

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

}  // namespace qem
