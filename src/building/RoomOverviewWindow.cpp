/*
 * Builds the room overview window and connects its widgets to the free functions of
 * RoomOverview.h. The list, headers and totals are filled from the project, and the three boxes
 * update OverviewBoxes on every edit. OK passes those boxes to OverviewOk inside one recorded
 * history step. Each refresh reapplies the texts, runs Ncalc over the project, rebuilds the
 * sortable list and scrolls back to the row last stored by ActivationRefresh's second callback.
 * rebuild forms overview_ anew, while showArranged only reorders and filters it, so a sort or
 * search change needs no rebuild.
 */
#include "building/RoomOverviewWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "building/FixedListWidget.h"
#include "building/ListControlsWidget.h"
#include "engine/RoomCalculation.h"
#include "platform/ActivationRefresh.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

RoomOverviewWindow::RoomOverviewWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    // Closing the window deletes it, so a pointer held to it must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("roomOverview");

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    header1_ = FixedListWidget::fixedLabel(this);
    header2_ = FixedListWidget::fixedLabel(this);
    list_ = new FixedListWidget(this);
    totals_ = FixedListWidget::fixedLabel(this, true);
    controls_ = new ListControlsWidget(this);
    controls_->addHeading(0, header1_, RoomOverviewColumns());
    connect(controls_, &ListControlsWidget::arrangementChanged, this, [this] { showArranged(); });
    grid->addWidget(controls_, 0, 0, 1, 8);
    grid->addWidget(header1_, 1, 0, 1, 8);
    grid->addWidget(header2_, 2, 0, 1, 8);
    grid->addWidget(list_, 3, 0, 1, 8);
    grid->addWidget(totals_, 4, 0, 1, 8);
    grid->setVerticalSpacing(2);

    // Box i must match static_cast<int> of its OverviewBox, because box() indexes boxEdits_ that
    // way, so this order follows the enum's order.
    const OverviewBox order[3] = {OverviewBox::R0, OverviewBox::R1, OverviewBox::R0neu};
    for (int i = 0; i < 3; ++i) {
        labels_[i] = new QLabel(this);
        auto* edit = new QLineEdit(this);
        edit->setFixedWidth(TwipsToPixels(900));
        edit->installEventFilter(this);
        const OverviewBox b = order[i];
        // Every keystroke goes through typed, so boxes_ follows each edit rather than being read
        // from the boxes at OK time.
        connect(edit, &QLineEdit::textEdited, this, [this, b](const QString& t) { typed(b, t); });
        connect(edit, &QLineEdit::returnPressed, this, &RoomOverviewWindow::ok);
        boxEdits_[i] = edit;
        // Columns 0 to 5 hold the label and edit pairs, OK sits in column 6, and column 7 takes
        // the spare width.
        grid->addWidget(labels_[i], 5, 2 * i, Qt::AlignRight);
        grid->addWidget(edit, 5, 2 * i + 1);
    }
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    ok_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &RoomOverviewWindow::ok);
    grid->addWidget(ok_, 5, 6);
    grid->setColumnStretch(7, 1);
    help_ = new QLabel(this);
    help_->setTextFormat(Qt::PlainText);
    // The ignored horizontal policy keeps a long help or history line from widening the window.
    help_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(help_, 6, 0, 1, 8);
    grid->setRowStretch(3, 1);

    for (QLabel* l : {header1_, header2_, totals_}) list_->alignLabel(l);
    list_->installEventFilter(this);

    // A double-click opens the room directly, without the boxes or a history step.
    connect(list_, &FixedListWidget::roomDoubleClicked, this,
            [this](int room) { ws_.session.open(ScreenId::RoomEditor, room); });

    // The designed width, or wider when the font needs it for the columns up to the remark.
    const int lineWidth = QFontMetrics(list_->font()).horizontalAdvance(QString(136, QChar('0'))) + 48 +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    resize(std::max(TwipsToPixels(14160), lineWidth), TwipsToPixels(8415));
    ScreenFrame::attach(this, ws_.session, "roomOverview",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Rooms,
                         .beforeEscape = nullptr,
                         .autosaveOnDeactivate = false,
                         .historyShown = [this](const std::string& line) {
                             // A shown history step may have changed the project under the window,
                             // so the lines are formed again before the step's line replaces the
                             // help text.
                             rebuild();
                             help_->setText(ToQ(line));
                         }});
    // skipNext keeps the first activation after opening from repeating this refresh at once.
    refresh();
    ActivationRefresh::attach(
        this, [this] { refresh(); }, [this] { savedTop_ = list_->firstVisibleRow(); })
        ->skipNext();
}

Language RoomOverviewWindow::lang() const { return LanguageFromSetting(ws_.settings.language); }

QLineEdit* RoomOverviewWindow::box(OverviewBox b) const { return boxEdits_[static_cast<int>(b)]; }

void RoomOverviewWindow::applyLanguage() {
    const OverviewTexts t = RoomOverviewTexts(ws_.project, lang());
    setWindowTitle(ToQ(t.title));
    header1_->setText(ToQ(t.header1));
    header2_->setText(ToQ(t.header2));
    labels_[0]->setText(ToQ(t.labelR0));
    labels_[1]->setText(ToQ(t.labelR1));
    labels_[2]->setText(ToQ(t.labelR0neu));
    help_->setText(ToQ(t.helpLine));
    controls_->setLanguage(lang());
}

// Ncalc must run before rebuild, because the lines and the totals read its results; savedTop_
// starts at 0, so the first refresh shows the top.
void RoomOverviewWindow::refresh() {
    applyLanguage();
    Ncalc(ws_.project, lang());
    rebuild();
    list_->scrollToRow(savedTop_);
}

void RoomOverviewWindow::rebuild() {
    // The built list keeps a reference to ws_.project and forms lines on demand, so the project
    // must outlive overview_.
    overview_ = BuildRoomOverview(ws_.project);
    showArranged();
    totals_->setText(ToQ(RoomOverviewTotals(ws_.project)));
}

void RoomOverviewWindow::showArranged() {
    // Sorting and searching only choose line indices, and overview_ itself stays in built order.
    list_->setLines(overview_, ArrangeRoomOverview(ws_.project, overview_, controls_->order(0), controls_->search()));
}

void RoomOverviewWindow::typed(OverviewBox b, const QString& text) {
    const BoxInput in = ReadOverviewBox(b, FromQ(text));
    int16_t& value = b == OverviewBox::R0 ? boxes_.R0 : b == OverviewBox::R1 ? boxes_.R1 : boxes_.R0neu;
    value = in.value;
    // Qt does not emit textEdited for setText, so writing the replacement text does not call typed
    // a second time.
    if (in.replaced) box(b)->setText(ToQ(in.text));
}

void RoomOverviewWindow::showBoxes(bool all) {
    // With all false, only index 0 (R0) is blanked; a single blank is how a box shows the value 0.
    for (int i = 0; i < (all ? 3 : 1); ++i) boxEdits_[i]->setText(" ");
}

void RoomOverviewWindow::ok() {
    // The selection is read before OverviewOk can change the rooms that the list shows.
    const int selectedRoom = list_->selectedRoom();
    OverviewOkResult r;
    // The scope and label are formed from the boxes as typed, before OverviewOk can clear boxes_.
    const OverviewBoxes typed = boxes_;
    // The whole OK action runs inside one history step, and r is filled through the reference
    // capture.
    ws_.history->record(ws_.project, OverviewOkScope(typed), OverviewOkLabel(typed),
                        [&] { r = OverviewOk(ws_.project, boxes_, selectedRoom, platform_, lang()); });
    // boxesCleared takes precedence; r0Cleared only matters when the other boxes keep their text.
    if (r.boxesCleared) showBoxes(true);
    else if (r.r0Cleared) showBoxes(false);
    if (r.rebuildList) {
        // The totals line counts the rooms now there, as the next activation would.
        Ncalc(ws_.project, lang());
        rebuild();
    }
    // The editor opens last, after any rebuild; openRoom 0 leaves it on its last room.
    if (r.action == OverviewAction::Open) ws_.session.open(ScreenId::RoomEditor, r.openRoom);
}

bool RoomOverviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // qobject_cast yields null for the list and the OK button, so only the three boxes select
        // their text on focus.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            SelectAllSoon(edit);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // OK is the window's default button: Enter on the list takes the selected line's room.
        if (watched == list_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            ok();
            // Returning true keeps the list from also handling the key.
            return true;
        }
        // Down walks R0, R1, R0neu, OK; Up walks back to R0.
        QWidget* chain[4] = {boxEdits_[0], boxEdits_[1], boxEdits_[2], ok_};
        for (int i = 0; i < 4; ++i) {
            if (watched != chain[i]) continue;
            if (key == Qt::Key_Down && i < 3) {
                chain[i + 1]->setFocus();
                return true;
            }
            // i < 3 leaves Up on OK to default handling, and i > 0 does the same for Up on R0.
            if (key == Qt::Key_Up && i > 0 && i < 3) {
                chain[i - 1]->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qem
