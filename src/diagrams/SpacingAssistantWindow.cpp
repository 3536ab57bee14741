/*
 * Table window that lists every spacing trial for the editor's room. showRoom reruns TrySpacings
 * on the project, fills one coloured line per trial and keeps the selected row. Choosing a line by
 * double-click, Enter or the button goes through chooseLine to the Choose callback with that
 * line's zone and spacing. applyLanguage sets the column headings, so it runs after each fill.
 */
#include "diagrams/SpacingAssistantWindow.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "diagrams/DiagramTexts.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {
constexpr const char* kPlaceKey = "spacingAssistant";
// Line colours: a trial with an error message is red, one with only a note is orange, and the
// room's current spacing is light blue.
const QColor kError(255, 160, 160);
const QColor kNote(255, 220, 170);
const QColor kCurrent(200, 230, 255);
}  // namespace

SpacingAssistantWindow::SpacingAssistantWindow(Workspace& ws, Choose choose, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), choose_(std::move(choose)) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    table_ = new QTableWidget(this);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    // The filter lets Enter on the table choose a line instead of going to the table's own key
    // handling.
    table_->installEventFilter(this);
    choose_button_ = new QPushButton(this);
    help_ = new QLabel(this);
    grid->addWidget(table_, 0, 0, 1, 2);
    grid->addWidget(choose_button_, 1, 0);
    grid->addWidget(help_, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { chooseLine(row); });
    connect(choose_button_, &QPushButton::clicked, this, [this] { chooseLine(table_->currentRow()); });

    resize(TwipsToPixels(15000), TwipsToPixels(6600));
    ScreenFrame::attach(this, ws_.session, kPlaceKey,
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Diagrams,
                         .beforeEscape = {},
                         .autosaveOnDeactivate = false});
}

Language SpacingAssistantWindow::language() const { return LanguageFromSetting(ws_.settings.language); }

void SpacingAssistantWindow::showRoom(int R) {
    room_ = R;
    lines_ = TrySpacings(ws_.project, R, language());
    // Read before the row count changes, so the same row can be selected again after the table is
    // refilled.
    const int keep = table_->currentRow();
    table_->setRowCount(static_cast<int>(lines_.size()));
    const int columns = static_cast<int>(SpacingColumns(language()).size());
    table_->setColumnCount(columns);
    for (int row = 0; row < static_cast<int>(lines_.size()); ++row) {
        const SpacingTrial& t = lines_[row];
        const std::vector<std::string> cells = SpacingCells(t);
        // An error outranks a note, so a trial with both messages is coloured as an error.
        const QColor colour = !t.errorLine.empty() ? kError : !t.notesLine.empty() ? kNote : QColor(Qt::white);
        // Reads cells[c] for every column, so SpacingCells must give at least as many cells as
        // SpacingColumns gives headings.
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(ToQ(cells[c]));
            // The first column and the last two are left-aligned, and all the ones between are
            // right-aligned.
            if (c > 0 && c < columns - 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // On the current spacing's line only the first two cells get the current colour, so
            // its error or note colour still shows in the rest.
            item->setBackground(c < 2 && t.current ? kCurrent : colour);
            if (t.current) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            table_->setItem(row, c, item);
        }
    }
    table_->resizeColumnsToContents();
    // If the new list is shorter, the kept row is dropped and nothing is selected.
    if (keep >= 0 && keep < table_->rowCount()) table_->selectRow(keep);
    applyLanguage();
}

void SpacingAssistantWindow::placeBeside(const QWidget* editor) {
    if (!editor || ScreenFrame::keptPlace(ws_.session, kPlaceKey).isValid()) return;
    // One pixel below the editor's outer frame, left edges aligned.
    move(editor->frameGeometry().bottomLeft() + QPoint(0, 1));
    ScreenFrame::keepOnScreen(this);
}

void SpacingAssistantWindow::chooseLine(int row) {
    // Ignores an empty selection (row -1), a stale row and a window created without a callback.
    if (row < 0 || row >= static_cast<int>(lines_.size()) || !choose_) return;
    choose_(lines_[row].edge, lines_[row].W);
}

bool SpacingAssistantWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseLine(table_->currentRow());
            // Returning true consumes the key so the table does not also move its current row.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpacingAssistantWindow::applyLanguage() {
    const Language l = language();
    setWindowTitle(ToQ(DesignViewCaption(DesignView::SpacingAssistant, ws_.project, room_, l)));
    QStringList headings;
    for (const std::string& h : SpacingColumns(l)) headings << ToQ(h);
    table_->setColumnCount(headings.size());
    table_->setHorizontalHeaderLabels(headings);
    choose_button_->setText(ToQ(ChooseButtonText(l)));
    help_->setText(ToQ(HelpLineText(l)));
}

}  // namespace qem
