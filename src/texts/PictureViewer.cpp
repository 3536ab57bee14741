/*
 * Shows one bitmap of the manual in a viewport, scrolled by two separate scroll bars that move the
 * picture label, with "<" ">" buttons for a numbered series and a print button. load reads the
 * picture, pads it onto a white page of at least 760 by 533 pixels, resets both bars and calls
 * layoutParts. layoutParts sizes the viewport, shows a bar only where the picture overflows and
 * sets that bar's range to the overflow. previous and next reload through load with the series
 * path; the window's place is kept in the session, with no zoom.
 */
#include "texts/PictureViewer.h"

#include <QCloseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include "core/Language.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

constexpr const char* kPicturePlace = "pictureViewer";

// In pixels: a smaller picture is drawn at the top left of a white page of this size.
constexpr int kMinPictureWidth = 760;
constexpr int kMinPictureHeight = 533;

}  // namespace

PictureViewer::PictureViewer(Platform& platform, UserSettings& settings, Session& session,
                             const std::string& path)
    : platform_(platform), settings_(settings), session_(session) {
    setAttribute(Qt::WA_DeleteOnClose);
    const Language l = LanguageFromSetting(settings_.language);

    viewport_ = new QWidget(this);
    viewport_->setAutoFillBackground(true);
    picture_ = new QLabel(viewport_);
    picture_->move(0, 0);
    hbar_ = new QScrollBar(Qt::Horizontal, this);
    vbar_ = new QScrollBar(Qt::Vertical, this);
    // Both bars scroll 15 pixels per arrow step and 150 per page; they take no focus, and every
    // value change moves the picture.
    for (QScrollBar* bar : {hbar_, vbar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(15);
        bar->setPageStep(150);
        connect(bar, &QScrollBar::valueChanged, this, &PictureViewer::scrolled);
    }
    prev_ = new QPushButton("<", this);
    next_ = new QPushButton(">", this);
    print_ = new QPushButton(ToQ(Tr(l, "&Drucken", "Im&primer")), this);
    connect(prev_, &QPushButton::clicked, this, &PictureViewer::previous);
    connect(next_, &QPushButton::clicked, this, &PictureViewer::next);
    connect(print_, &QPushButton::clicked, this, &PictureViewer::print);

    // 12000 by 9000 twips unless a kept place replaces it, by the same rules as the help viewer.
    resize(TwipsToPixels(12000), TwipsToPixels(9000));
    const QRect kept = ScreenFrame::keptPlace(session_, kPicturePlace);
    if (kept.isValid()) {
        int h = kept.height() > TwipsToPixels(4500) ? kept.height() : height();
        int w = kept.width() > TwipsToPixels(7500) ? kept.width() : width();
        resize(w, h);
        move(kept.topLeft());
    }
    ScreenFrame::keepOnScreen(this);
    // Loaded last, so layoutParts works from the window's final size.
    load(path);
}

void PictureViewer::load(const std::string& path) {
    // The path and the series are set even when the picture cannot be read, so "<" and ">" still
    // step on from a picture that failed.
    path_ = path;
    const Language l = LanguageFromSetting(settings_.language);
    setWindowTitle(ToQ(std::string(versionLine) + std::string(Tr(l, "      Hilfe      ", "      Aide      ")) + path));
    series_ = PictureSeriesOf(path);
    prev_->setVisible(series_.isSeries);
    next_->setVisible(series_.isSeries);

    QImageReader reader(ToQ(path));
    QImage image = reader.read();
    // On failure the label is emptied and given size 0, so layoutParts shows neither bar.
    if (image.isNull()) {
        platform_.message(PictureOpenError(path), "", Icon::Critical);
        picture_->clear();
        picture_->resize(0, 0);
    } else {
        // Small pictures sit top left on a white page of the usual size.
        QImage page(std::max(image.width(), kMinPictureWidth), std::max(image.height(), kMinPictureHeight),
                    QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.drawImage(0, 0, image);
        painter.end();
        picture_->setPixmap(QPixmap::fromImage(page));
        picture_->resize(page.size());
    }
    // Each new picture starts at its top left; the ranges are set afterwards by layoutParts.
    hbar_->setValue(0);
    vbar_->setValue(0);
    layoutParts();
}

QSize PictureViewer::pictureSize() const { return picture_->size(); }

// True only when both buttons are shown, which load keeps in step with series_.isSeries.
bool PictureViewer::seriesButtonsVisible() const { return !prev_->isHidden() && !next_->isHidden(); }

void PictureViewer::previous() {
    // Guards calls from outside; the buttons are hidden when the picture is not part of a series.
    if (!series_.isSeries) return;
    load(PictureSeriesPath(path_, PreviousInSeries(series_)));
}

void PictureViewer::next() {
    if (!series_.isSeries) return;
    load(PictureSeriesPath(path_, NextInSeries(series_)));
}

void PictureViewer::layoutParts() {
    // Below 1200 twips of height the parts keep their last geometry, so the sizes below never turn
    // negative.
    if (height() < TwipsToPixels(1200)) return;
    // The viewport leaves 120 twips at the right and 840 at the bottom for the buttons.
    const QSize view(width() - TwipsToPixels(120), height() - TwipsToPixels(840));
    viewport_->setGeometry(0, 0, view.width(), view.height());
    const int bar = 16;
    const QSize pic = picture_->size();
    const bool wide = pic.width() > view.width();
    const bool tall = pic.height() > view.height();
    hbar_->setVisible(wide);
    vbar_->setVisible(tall);
    // The bars lie over the viewport's bottom and right edges; each is 16 pixels shorter when the
    // other bar is also shown, so they do not cross at the corner.
    hbar_->setGeometry(0, view.height() - bar, view.width() - (tall ? bar : 0), bar);
    vbar_->setGeometry(view.width() - bar, 0, bar, view.height() - (wide ? bar : 0));
    // The range is the overflow: a 1000 pixel wide picture in an 800 pixel view scrolls 0..200.
    // Shrinking a range pulls the value back inside it.
    hbar_->setRange(0, wide ? pic.width() - view.width() : 0);
    vbar_->setRange(0, tall ? pic.height() - view.height() : 0);
    const int y = view.height() + 6;
    prev_->setGeometry(8, y, 32, 26);
    next_->setGeometry(44, y, 32, 26);
    print_->setGeometry(90, y, 100, 26);
    // Applies values that setRange may have clamped, and places the picture after a load.
    scrolled();
}

// Moving the label by minus the bar values shows the picture from that offset.
void PictureViewer::scrolled() { picture_->move(-hbar_->value(), -vbar_->value()); }

void PictureViewer::print() {
    QPrinter printer;
    if (!platform_.choosePrinter(printer)) return;
    // The picture as shown, scaled to fit the page.
    const QPixmap shot = viewport_->grab();
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const QRect page = painter.viewport();
    QSize size = shot.size();
    // For example, an 800 by 600 grab on a 4800 by 6800 page prints at 4800 by 3600, from the
    // page's top left.
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    // With the window in grab pixels, drawing at 0,0 fills the scaled viewport exactly.
    painter.setWindow(shot.rect());
    painter.drawPixmap(0, 0, shot);
    painter.end();
}

void PictureViewer::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PictureViewer::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutParts();
}

void PictureViewer::closeEvent(QCloseEvent* e) {
    // Only the place is kept; a new viewer starts at the top left of its picture.
    session_.places[kPicturePlace] = {pos().x(), pos().y(), width(), height()};
    QWidget::closeEvent(e);
}

}  // namespace qem
