/*
 * Shows one manual text file in a read-only, non-wrapping, fixed-pitch view, with a zoom button
 * that switches between 9 and 10 points and a print button. The constructor reads the file through
 * ReadHelpText and shows its prepared text. It takes the font size from the session, sizes the
 * window for the 78 columns and then to the place kept in the session; closeEvent writes the place
 * and the font size back. Printing lays the text out with LayoutHelpPrint, then paints it on the
 * chosen printer or writes it as a PDF file.
 */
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

namespace qem {

namespace {

// Key of this window's entry in the session's places: the constructor reads it and closeEvent
// writes it.
constexpr const char* kHelpPlace = "helpViewer";

Language Lang(const UserSettings& s) { return LanguageFromSetting(s.language); }

}  // namespace

HelpViewer::HelpViewer(Platform& platform, UserSettings& settings, Session& session, const std::string& path)
    : platform_(platform), settings_(settings), session_(session), path_(path) {
    // Closing destroys the widget, so closeEvent is the last point at which its place and font
    // size can reach the session.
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
    // A file that cannot be read is reported, but the window still opens and shows whatever
    // ReadHelpText left in text_.shown.
    if (!ReadHelpText(path, text_, error)) platform_.message(error, "", Icon::Critical);
    view_->setPlainText(ToQ(text_.shown));

    // The font has to be applied before the column width is measured below, because the
    // measurement uses the view's current font.
    fontSize_ = session_.helpFontSize;
    applyFont();
    // Wide enough for the 78 columns the help texts are written in, whatever
    // the fixed-pitch font of this desktop measures.
    const QFontMetrics metrics(view_->font());
    // Width of 78 'x' in the desktop's fixed font, plus the vertical bar, both frame edges, both
    // document margins and 300 twips of slack.
    const int columns = metrics.horizontalAdvance(QString(kHelpColumns, QLatin1Char('x'))) +
                        view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth() +
                        2 * static_cast<int>(view_->document()->documentMargin()) + TwipsToPixels(300);
    // At least 9000 twips wide and 7000 high; a font whose 78 columns need more widens the window.
    resize(std::max(TwipsToPixels(9000), columns), TwipsToPixels(7000));
    const QRect kept = ScreenFrame::keptPlace(session_, kHelpPlace);
    if (kept.isValid()) {
        // A kept size replaces the computed one only when it is above 4500 twips high or 7500
        // twips wide, each side judged on its own, so a kept width can be narrower than the 78
        // columns; the kept position is always used.
        int h = kept.height() > TwipsToPixels(4500) ? kept.height() : height();
        int w = kept.width() > TwipsToPixels(7500) ? kept.width() : width();
        resize(w, h);
        move(kept.topLeft());
    }
    // Runs after the move, so a place kept on a screen that has since gone is pulled back into
    // view.
    ScreenFrame::keepOnScreen(this);
}

QString HelpViewer::shownText() const { return view_->toPlainText(); }

void HelpViewer::applyFont() {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSize(fontSize_);
    view_->setFont(f);
    // The button names the next step: "-" while zoomed to 10 points, "+" otherwise.
    zoom_->setText(fontSize_ == 10 ? "-" : "+");
}

void HelpViewer::toggleZoom() {
    // Any size other than 9, including one taken from the session, goes back to 9. Zooming in
    // widens the window to 11500 twips when it is narrower; zooming out never shrinks it.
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
    // Checked before the printer dialog, so margins that leave no room on the page end the print
    // with a message and no dialog.
    if (!PageLeavesRoom(setup.marginTop, setup.left - 1, setup.height, setup.normal.size)) {
        platform_.message(NoRoomOnPageMessage(Lang(settings_)), "", Icon::Critical);
        return;
    }
    QPrinter printer;
    // A cancelled printer choice ends the print without a message.
    if (!platform_.choosePrinter(printer)) return;
    const LocalDateTime t = platform_.now();
    // The closing line carries today's date from the platform's clock, so a print shows the day it
    // was made.
    const report::PrintJob job = LayoutHelpPrint(text_.lines, setup, HelpClosingLine(DateText(t.day, t.month, t.year)));
    // Choosing PDF output gives a file name instead of a printer; WritePdfFile returns an empty
    // string on success and a description otherwise.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // No printer: the PDF is written as the reports' is.
        const std::string path = FromQ(printer.outputFileName());
        const std::string failure = report::WritePdfFile(path, job, HelpDocumentInfo(path_, settings_, Lang(settings_)));
        if (!failure.empty())
            platform_.message(PdfWriteFailure(Lang(settings_), path, failure), "", Icon::Critical);
        return;
    }
    QPainter painter;
    // If the painter cannot start on the printer, nothing is printed and no message is shown.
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
    // Below 1200 twips of height the children keep their last geometry, so the sizes below never
    // turn negative.
    if (height() < TwipsToPixels(1200)) return;
    // The view leaves 300 twips at the right and 825 at the bottom, where the two buttons sit.
    view_->setGeometry(0, 0, width() - TwipsToPixels(300), height() - TwipsToPixels(825));
    const int y = height() - TwipsToPixels(900) + 4;
    zoom_->setGeometry(8, y, 40, 26);
    print_->setGeometry(56, y, 100, 26);
}

void HelpViewer::closeEvent(QCloseEvent* e) {
    // Stored on every close, whether by Escape or by the window frame; the session holds it for
    // the run only.
    session_.places[kHelpPlace] = {pos().x(), pos().y(), width(), height()};
    session_.helpFontSize = fontSize_;
    QWidget::closeEvent(e);
}

}  // namespace qem
