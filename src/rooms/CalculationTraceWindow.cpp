/*
 * Shows one room's calculation trace as a read-only list in a fixed-width font. showRoom computes
 * the trace on a copy of the project, and fill turns it into list rows. Level-0 rows are bold and
 * stop rows are red. applyLanguage then sets the caption, the header, the button text and the help
 * text. The copy button puts the whole trace text on the clipboard. Placement and language
 * switching go through ScreenFrame under kPlaceKey.
 */
#include "rooms/CalculationTraceWindow.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "core/Language.h"
#include "engine/CalculationTraceText.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {
constexpr const char* kPlaceKey = "calculationTrace";
}

CalculationTraceWindow::CalculationTraceWindow(Workspace& ws, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws) {
    // The window deletes itself when closed, so any pointer kept to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);

    auto* grid = new QGridLayout(this);
    header_ = new QLabel(this);
    header_->setFont(fixed);
    header_->setContentsMargins(4, 0, 0, 0);
    rows_ = new QListWidget(this);
    rows_->setFont(fixed);
    rows_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    copy_ = new QPushButton(this);
    connect(copy_, &QPushButton::clicked, this, &CalculationTraceWindow::copyAsText);
    help_ = new QLabel(this);
    grid->addWidget(header_, 0, 0, 1, 2);
    grid->addWidget(rows_, 1, 0, 1, 2);
    grid->addWidget(copy_, 2, 0);
    grid->addWidget(help_, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    resize(TwipsToPixels(13200), TwipsToPixels(12000));
    ScreenFrame::attach(this, ws_.session, kPlaceKey,
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Rooms,
                         .beforeEscape = {},
                         .autosaveOnDeactivate = false});
}

Language CalculationTraceWindow::language() const { return LanguageFromSetting(ws_.settings.language); }

void CalculationTraceWindow::showRoom(int R) {
    room_ = R;
    // The order matters because the caption set in applyLanguage reads room_, and fill reads
    // trace_.
    trace_ = TraceRoomOnCopy(ws_.project, R, language());
    fill();
    applyLanguage();
}

void CalculationTraceWindow::placeBeside(const QWidget* editor) {
    if (!editor || ScreenFrame::keptPlace(ws_.session, kPlaceKey).isValid()) return;
    move(editor->frameGeometry().topRight() + QPoint(1, 0));
    ScreenFrame::keepOnScreen(this);
}

void CalculationTraceWindow::fill() {
    // Row and scroll position are saved before clearing. The row is restored only if it still
    // exists. Example: row 40 on a 30-row trace leaves nothing selected.
    const int keep = rows_->currentRow();
    const int scroll = rows_->verticalScrollBar()->value();
    rows_->clear();
    for (const TraceRow& r : TraceRows(trace_, language())) {
        auto* item = new QListWidgetItem(ToQ(TraceRowLine(r)), rows_);
        if (r.level == 0) {
            QFont f = rows_->font();
            f.setBold(true);
            item->setFont(f);
        }
        if (r.stop) item->setForeground(QColor(255, 0, 0));
    }
    // A refresh keeps the reader's place.
    if (keep >= 0 && keep < rows_->count()) rows_->setCurrentRow(keep);
    rows_->verticalScrollBar()->setValue(scroll);
}

void CalculationTraceWindow::copyAsText() {
    // The text comes from trace_, not from the list, so the whole trace is copied whatever rows
    // are selected.
    QGuiApplication::clipboard()->setText(ToQ(TraceAsText(trace_, language())));
}

QString CalculationTraceWindow::helpLine() const { return help_->text(); }

void CalculationTraceWindow::applyLanguage() {
    const Language l = language();
    setWindowTitle(ToQ(TraceWindowCaption(ws_.project, room_, l)));
    header_->setText(ToQ(TraceHeaderLine(l)));
    copy_->setText(ToQ(TraceCopyButtonText(l)));
    help_->setText(ToQ(Tr(l, " F1 = Hilfe", " F1 = Aide")));
}

}  // namespace qem
