/*
 * Builds a building window's control row (search caption, search box and a label naming the
 * current order) and turns clicks on registered heading labels into sort orders. Typing reparses
 * the search and emits arrangementChanged(-1). A heading click finds the column from the character
 * under the mouse, advances that list's order with NextListOrder and emits arrangementChanged with
 * the list's id. The window then reads order() and search() and rearranges its lists.
 */
#include "building/ListControlsWidget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/QtText.h"

namespace qem {

ListControlsWidget::ListControlsWidget(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(this);
    box_ = new QLineEdit(this);
    box_->setObjectName("listSearch");
    box_->setClearButtonEnabled(true);
    // Wide enough for 36 characters in the box's own font.
    box_->setMinimumWidth(QFontMetrics(box_->font()).horizontalAdvance(QString(36, QChar('x'))));
    orderText_ = new QLabel(this);
    caption_->setBuddy(box_);
    row->addWidget(caption_);
    row->addWidget(box_);
    row->addSpacing(12);
    row->addWidget(orderText_);
    row->addStretch(1);
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The search is parsed once per edit and kept, so every list of the window arranges with
        // the same ListSearch.
        search_ = ParseListSearch(FromQ(text));
        emit arrangementChanged(-1);
    });
    setLanguage(lang_);
}

void ListControlsWidget::addHeading(int id, QLabel* heading, const std::vector<ListColumn>& columns) {
    // Ids may arrive in any order; the vector grows to hold the largest, and slots never
    // registered keep a null label.
    if (id >= static_cast<int>(headings_.size())) headings_.resize(static_cast<std::size_t>(id) + 1);
    headings_[static_cast<std::size_t>(id)] = Heading{heading, columns, {}};
    // The mouse presses of the label are handled by this widget's eventFilter, so a plain QLabel
    // serves as the heading.
    heading->installEventFilter(this);
    heading->setCursor(Qt::PointingHandCursor);
}

void ListControlsWidget::setLanguage(Language lang) {
    lang_ = lang;
    caption_->setText(ToQ(Tr(lang, "&Suchen:", "&Rechercher :")));
    box_->setPlaceholderText(ToQ(Tr(lang, "R von-bis, Bezeichnung oder Verteiler", "R de-à, désignation ou distributeur")));
    const QString tip = ToQ(Tr(lang, "Klick auf eine Spaltenüberschrift sortiert, erneut absteigend, ein dritter Klick "
                                     "stellt die Raumfolge wieder her.",
                               "Un clic sur un titre de colonne trie, un deuxième en ordre décroissant, un troisième "
                               "rétablit l'ordre des locaux."));
    for (Heading& h : headings_)
        if (h.label) h.label->setToolTip(tip);
    // Re-shows the order of the list sorted last, so the order text follows the language too.
    showOrder(lastSorted_);
}

ListOrder ListControlsWidget::order(int id) const {
    return id >= 0 && id < static_cast<int>(headings_.size()) ? headings_[static_cast<std::size_t>(id)].order
                                                                 : ListOrder{};
}

void ListControlsWidget::clickHeading(int id, int at) {
    if (id < 0 || id >= static_cast<int>(headings_.size())) return;
    Heading& h = headings_[static_cast<std::size_t>(id)];
    const int column = ColumnAtCharacter(h.columns, at);
    // A click in a gap between columns changes nothing and emits nothing; lastSorted_ records
    // which list the order label describes.
    if (column < 0) return;
    h.order = NextListOrder(h.order, column);
    lastSorted_ = id;
    showOrder(id);
    emit arrangementChanged(id);
}

void ListControlsWidget::showOrder(int id) {
    if (id < 0 || id >= static_cast<int>(headings_.size())) {
        orderText_->clear();
        return;
    }
    const Heading& h = headings_[static_cast<std::size_t>(id)];
    if (h.order.column < 0) {
        orderText_->setText(ToQ(Tr(lang_, "Raumfolge", "Ordre des locaux")));
        return;
    }
    const ListColumn& c = h.columns[static_cast<std::size_t>(h.order.column)];
    // The column's name is cut from the heading label's own text at the column's character range;
    // a blank slice falls back to the 1-based column number, and the triangle marks ascending or
    // descending.
    QString name = h.label->text().mid(c.first, c.last - c.first + 1).trimmed();
    if (name.isEmpty()) name = QString::number(h.order.column + 1);
    orderText_->setText(ToQ(Tr(lang_, "Sortiert nach ", "Trié par ")) + name +
                        (h.order.descending ? QStringLiteral(" \u25BC") : QStringLiteral(" \u25B2")));
}

bool ListControlsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t i = 0; i < headings_.size(); ++i) {
            QLabel* label = headings_[i].label;
            if (watched != label) continue;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            // Headings use the fixed-pitch list font, so the character under the mouse is the x
            // offset from the content's left edge divided by one digit's width, e.g. 45 px with a
            // 9 px digit gives character 5. The max guards against a zero width.
            const int pitch = std::max(1, QFontMetrics(label->font()).horizontalAdvance(QChar('0')));
            const int x = static_cast<int>(mouse->position().x()) - label->contentsRect().left();
            if (x >= 0) clickHeading(static_cast<int>(i), x / pitch);
            // Every press on a registered heading is consumed, including left presses left of the
            // content; other buttons break out to the default handling.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qem
