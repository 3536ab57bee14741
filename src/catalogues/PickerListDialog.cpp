#include "catalogues/PickerListDialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <exception>

#include "platform/QtText.h"

namespace qem {

namespace {

// Height and position when last closed in this run.
QRect& KeptPlace() {
    static QRect r;
    return r;
}

constexpr int kMargin = TwipsToPixels(120);

}  // namespace

PickerListDialog::PickerListDialog(const PickerContents& contents, QWidget* parent) : QDialog(parent) {
    setModal(true);
    setWindowTitle(ToQ(contents.caption));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    heading_ = new QLabel(ToQ(contents.heading), this);
    heading_->setFont(fixed);
    list_ = new QListWidget(this);
    list_->setFont(fixed);
    for (const std::string& line : contents.lines) list_->addItem(ToQ(line));
    if (list_->count() > 0) list_->setCurrentRow(0);
    choose_ = new QPushButton(ToQ(contents.chooseButton), this);
    choose_->setDefault(true);
    choose_->setAutoDefault(true);
    connect(choose_, &QPushButton::clicked, this, &PickerListDialog::choose);
    connect(list_, &QListWidget::itemDoubleClicked, this, &PickerListDialog::choose);

    resize(TwipsToPixels(6600), TwipsToPixels(8400));
    const QRect kept = KeptPlace();
    if (kept.isValid()) {
        move(kept.topLeft());
        if (PixelsToTwips(kept.height()) > 8400) resize(width(), kept.height());
    }
}

std::string PickerListDialog::pick(PickerMode mode, const Project& p, const RadiatorCatalog& catalogB, Language lang,
                                   Platform& platform, QWidget* parent) {
    PickerContents contents;
    try {
        contents = BuildPickerList(mode, p, catalogB, lang);
    } catch (const std::exception& e) {
        platform.message(std::string("Fehler ") + e.what(), "", Icon::Critical);
    }
    PickerListDialog dialog(contents, parent);
    dialog.exec();
    return dialog.chosen();
}

void PickerListDialog::choose() {
    const QListWidgetItem* item = list_->currentItem();
    chosen_ = item && item->isSelected() ? FromQ(item->text()) : std::string();
    accept();
}

void PickerListDialog::done(int result) {
    // pos() is the frame's corner, as move() takes it; geometry() would lie
    // inside the window manager's frame and drift at every opening.
    KeptPlace() = QRect(pos(), size());
    QDialog::done(result);
}

void PickerListDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    const int w = width();
    const int h = height();
    const int headingHeight = heading_->sizeHint().height();
    // The heading's columns over the lines' columns: past the list's frame and item margin.
    const int indent = list_->frameWidth() + 3;
    heading_->setGeometry(kMargin + indent, kMargin, w - 2 * kMargin - indent, headingHeight);
    // From 2400 twips on the list follows the window and the button keeps its distance to the bottom edge.
    if (PixelsToTwips(h) >= 2400) {
        const int listTop = kMargin + headingHeight;
        list_->setGeometry(kMargin, listTop, w - TwipsToPixels(240), h - TwipsToPixels(1920));
        const QSize b = choose_->sizeHint();
        choose_->setGeometry((w - b.width()) / 2, h - TwipsToPixels(1080), b.width(), b.height());
    }
}

}  // namespace qem
