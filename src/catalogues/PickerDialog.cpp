/*
 * Shows a modal list of lines to choose from, with a heading and a choose button, and returns the
 * chosen line or an empty string. A place kept statically for the whole run stores the geometry at
 * every close. The next dialog reopens there, keeping that height only when it is taller than the
 * default of 8400 twips. resizeEvent lays out the list and the button from the dialog's height.
 */
#include "catalogues/PickerDialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

#include "platform/QtText.h"

namespace qem {
namespace {

// Height and place when last closed in this run.
QRect& LastPlace() {
    // A default QRect is invalid, so the first dialog of a run keeps its default size and place.
    static QRect r;
    return r;
}

constexpr int kKeptHeightFrom = 8400;
constexpr int kFollowFrom = 2400;

}  // namespace

PickerDialog::PickerDialog(const PickerContents& contents, QWidget* parent) : QDialog(parent) {
    setWindowTitle(ToQ(contents.caption));
    setModal(true);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    auto* heading = new QLabel(ToQ(contents.heading), this);
    heading->setFont(fixed);
    heading->move(TwipsToPixels(120), TwipsToPixels(120));
    list_ = new QListWidget(this);
    list_->setFont(fixed);
    for (const std::string& line : contents.lines) list_->addItem(ToQ(line));
    if (list_->count() > 0) list_->setCurrentRow(0);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
    auto* button = new QPushButton(ToQ(contents.chooseButton), this);
    button->setObjectName("choose");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { choose(); });

    resize(TwipsToPixels(6000), TwipsToPixels(kKeptHeightFrom));
    const QRect kept = LastPlace();
    if (kept.isValid()) {
        // A smaller kept height is dropped, so the dialog never opens shorter than the default;
        // the position is always restored.
        if (PixelsToTwips(kept.height()) > kKeptHeightFrom) resize(width(), kept.height());
        move(kept.topLeft());
    }
}

std::string PickerDialog::pick(PickerMode mode, const Workspace& ws, QWidget* parent) {
    PickerDialog d(BuildPickerList(mode, ws.project, ws.catalogB, LanguageFromSetting(ws.settings.language)), parent);
    d.exec();
    return d.chosen();
}

void PickerDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Below 2400 twips the layout is left unchanged, which keeps the list height (height minus
    // 1920 twips) positive.
    if (PixelsToTwips(height()) < kFollowFrom) return;
    const int top = TwipsToPixels(360);
    // At 8400 twips the list is 6480 twips high, from 360 twips down, and the button's top is at
    // 7320 twips.
    list_->setGeometry(TwipsToPixels(120), top, width() - TwipsToPixels(240), height() - TwipsToPixels(1920));
    auto* button = findChild<QPushButton*>("choose");
    button->move(TwipsToPixels(120), height() - TwipsToPixels(1080));
}

void PickerDialog::choose() {
    QListWidgetItem* item = list_->currentItem();
    // A current item that is not also selected counts as no choice, and the dialog still closes.
    chosen_ = item && item->isSelected() ? FromQ(item->text()) : std::string();
    accept();
}

void PickerDialog::done(int result) {
    // The geometry is recorded for both accept and reject, so any close sets the next dialog's
    // place.
    LastPlace() = geometry();
    QDialog::done(result);
}

}  // namespace qem
