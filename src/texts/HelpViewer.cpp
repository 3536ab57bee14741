#include "texts/HelpViewer.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include "core/Format.h"
#include "core/Language.h"
#include "core/Shell.h"
#include "files/SettingsFields.h"
#include "platform/QtText.h"
#include "platform/ReportPainter.h"
#include "platform/ScreenFrame.h"
#include "texts/PictureViewer.h"

namespace qem {

namespace {

struct RunMemory {
    QRect geometry;
    bool known = false;
    int fontSize = 9;
};
RunMemory& HelpMemory() {
    static RunMemory m;
    return m;
}

struct DeskState {
    Platform* platform = nullptr;
    UserSettings* settings = nullptr;
    std::string current;
    QPointer<HelpViewer> help;
    QPointer<PictureViewer> picture;
};
DeskState& Desk() {
    static DeskState d;
    return d;
}

Language Lang(const UserSettings& s) { return LanguageFromSetting(s.language); }

// A closed viewer lingers until the event loop deletes it; forget it at once
// so the next request opens a fresh one.
template <class W>
void CloseViewer(QPointer<W>& w) {
    if (!w) return;
    w->close();
    w = nullptr;
}

}  // namespace

HelpViewer::HelpViewer(Platform& platform, UserSettings& settings, const std::string& path)
    : platform_(platform), settings_(settings), path_(path) {
    setAttribute(Qt::WA_DeleteOnClose);
    const Language l = Lang(settings_);
    setWindowTitle(ToQ(std::string(versionLine) + std::string(Tr(l, "      Hilfe      ", "      Aide      ")) + path));

    view_ = new QPlainTextEdit(this);
    view_->setReadOnly(true);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zoom_ = new QPushButton("+", this);
    print_ = new QPushButton(ToQ(Tr(l, "&Drucken", "Imprimer")), this);
    connect(zoom_, &QPushButton::clicked, this, &HelpViewer::toggleZoom);
    connect(print_, &QPushButton::clicked, this, &HelpViewer::print);

    std::string error;
    if (!ReadHelpText(path, text_, error)) platform_.message(error, "", Icon::Critical);
    view_->setPlainText(ToQ(text_.shown));

    fontSize_ = HelpMemory().fontSize;
    applyFont();
    // Wide enough for the 78 columns the help texts are written in, whatever
    // the fixed-pitch font of this desktop measures.
    const QFontMetrics metrics(view_->font());
    const int columns = metrics.horizontalAdvance(QString(kHelpColumns, QLatin1Char('x'))) +
                        view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() +
                        2 * static_cast<int>(view_->document()->documentMargin()) + TwipsToPixels(300);
    resize(std::max(TwipsToPixels(9000), columns), TwipsToPixels(7000));
    const RunMemory& m = HelpMemory();
    if (m.known) {
        int h = m.geometry.height() > TwipsToPixels(4500) ? m.geometry.height() : height();
        int w = m.geometry.width() > TwipsToPixels(7500) ? m.geometry.width() : width();
        resize(w, h);
        move(m.geometry.topLeft());
    }
    ScreenFrame::keepOnScreen(this);
}

QString HelpViewer::shownText() const { return view_->toPlainText(); }

void HelpViewer::applyFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(fontSize_);
    view_->setFont(f);
    zoom_->setText(fontSize_ == 10 ? "-" : "+");
}

void HelpViewer::toggleZoom() {
    if (fontSize_ == 9) {
        fontSize_ = 10;
        if (width() < TwipsToPixels(11500)) resize(TwipsToPixels(11500), height());
    } else {
        fontSize_ = 9;
    }
    applyFont();
}

void HelpViewer::print() {
    const report::PageSetup setup = HelpPageSetup(settings_);
    if (!PageLeavesRoom(setup.marginTop, setup.left - 1, setup.height, setup.normal.size)) {
        platform_.message(NoRoomOnPageMessage(Lang(settings_)), "", Icon::Critical);
        return;
    }
    QPrinter printer;
    if (!platform_.choosePrinter(printer)) return;
    const LocalDateTime t = platform_.now();
    const report::PrintJob job = LayoutHelpPrint(text_.lines, setup, HelpClosingLine(DateText(t.day, t.month, t.year)));
    QPainter painter;
    if (!painter.begin(&printer)) return;
    report::PaintJob(painter, printer, job);
    painter.end();
}

void HelpViewer::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpViewer::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (height() < TwipsToPixels(1200)) return;
    view_->setGeometry(0, 0, width() - TwipsToPixels(300), height() - TwipsToPixels(825));
    const int y = height() - TwipsToPixels(900) + 4;
    zoom_->setGeometry(8, y, 40, 26);
    print_->setGeometry(56, y, 100, 26);
}

void HelpViewer::closeEvent(QCloseEvent* e) {
    RunMemory& m = HelpMemory();
    m.geometry = QRect(pos(), size());
    m.known = true;
    m.fontSize = fontSize_;
    QWidget::closeEvent(e);
}

// ---- HelpDesk ----------------------------------------------------------------

void HelpDesk::configure(Platform& platform, UserSettings& settings) {
    Desk().platform = &platform;
    Desk().settings = &settings;
}

void HelpDesk::showTopic(HelpTopic topic) {
    DeskState& d = Desk();
    if (!d.platform) return;
    const std::string path = JoinPath(d.platform->helpFolder(), HelpFileName(topic, Lang(*d.settings)));
    if (d.help && d.help->path() != path) CloseViewer(d.help);
    d.current = path;
    if (!d.help) d.help = new HelpViewer(*d.platform, *d.settings, path);
    d.help->show();
    d.help->raise();
    d.help->activateWindow();
}

void HelpDesk::showFile(const std::string& path) {
    DeskState& d = Desk();
    if (!d.platform) return;
    const bool picture = EndsWithNoCase(path, "BMP");
    if (path != d.current) {
        if (EndsWithNoCase(path, "HLP")) CloseViewer(d.help);
        if (picture) CloseViewer(d.picture);
    }
    d.current = path;
    if (picture) {
        if (!d.picture) d.picture = new PictureViewer(*d.platform, *d.settings, path);
        d.picture->show();
        d.picture->raise();
    } else {
        if (d.help && d.help->path() != path) CloseViewer(d.help);
        if (!d.help) d.help = new HelpViewer(*d.platform, *d.settings, path);
        d.help->show();
        d.help->raise();
    }
}

std::string HelpDesk::currentFile() { return Desk().current; }
HelpViewer* HelpDesk::helpViewer() { return Desk().help; }
PictureViewer* HelpDesk::pictureViewer() { return Desk().picture; }

void HelpDesk::closeAll() {
    CloseViewer(Desk().help);
    CloseViewer(Desk().picture);
}

}  // namespace qem
