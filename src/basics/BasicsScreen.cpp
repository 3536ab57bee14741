/*
 * The basics window: a grid of value fields, a message line, a zone table with one editable line,
 * and a help line. One event filter, installed on the fields, the zone edits, the move buttons,
 * the combo box and the message line, turns Qt focus, key and mouse events into calls to the
 * project rules. Entering a field begins a history step. Leaving it stores the text, runs the
 * checks via commit(), redraws and commits the history step. edit_ holds the zone editing state,
 * with edit_.c the current zone row. shown_ keeps each field's displayed text so a step can record
 * its before and after values.
 */
#include "basics/BasicsScreen.h"

#include <algorithm>

#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "basics/BasicsLabels.h"
#include "core/Format.h"
#include "core/ProjectHistory.h"
#include "core/Text.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

// Character widths of the zone table's columns: number, Zon, R1, R2, Dis,
// Wal,tl, RBal, Ru,al, Fal, qal (the headers fit over them).
constexpr std::array<int, kZoneColumns> kZoneColumnChars{5, 10, 7, 7, 8, 11, 11, 12, 10, 12};
// Width of a basics field in digit widths; buildBasics adds 10 pixels for the frame.
constexpr int kBasicsFieldChars = 10;
constexpr int kZoneCellMargin = 8;  // a line edit's frame and text margins

// Column 0 holds the row number, so zone field i sits in grid column i + 1; zoneRowCells and
// showZoneRows undo this with zoneFields_[c - 1].
int ColumnOfZoneField(ZoneField f) { return 1 + static_cast<int>(f); }

// On the edit line the zone's fields stand in place of the cells.
bool HoldsZoneEditField(int row, int col) { return row == kZoneEditRow && col >= 1 && col <= kZoneFieldCount; }

int ZoneCellWidth(const QFontMetrics& fm, int col) {
    // For example, with a '0' 8 pixels wide, the 5-character number column is 5 * 8 + 8 = 48
    // pixels.
    return fm.horizontalAdvance('0') * kZoneColumnChars[col] + kZoneCellMargin;
}

// Focus that comes and goes with the window (another window activated, a
// menu popping up) is not the user entering or leaving a field.
bool UserMovedFocus(const QEvent* e) {
    // The cast holds because this is only called for FocusIn and FocusOut events.
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

// Entering a field selects its text; a click would undo an immediate selection.

// The arrow pictures of the move buttons: a bar marks the ends, two heads ten rows.
QIcon MoveIcon(ZoneMove m) {
    // Each head is a triangle with its tip at tipY and its base 6 rows further on. Top draws a tip
    // at 4, base at 10 and a bar on rows 1–2. TenDown draws tips at 13 and 7, pointing down.
    const bool up = m == ZoneMove::Top || m == ZoneMove::TenUp || m == ZoneMove::OneUp;
    const bool bar = m == ZoneMove::Top || m == ZoneMove::Bottom;
    const bool twoHeads = m == ZoneMove::TenUp || m == ZoneMove::TenDown;
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    auto head = [&](int tipY) {
        const int dir = up ? 1 : -1;
        QPainterPath path;
        path.moveTo(8, tipY);
        path.lineTo(2, tipY + dir * 6);
        path.lineTo(14, tipY + dir * 6);
        path.closeSubpath();
        painter.drawPath(path);
    };
    if (up) {
        head(bar ? 4 : 2);
        if (twoHeads) head(8);
        if (bar) painter.drawRect(2, 1, 12, 2);
    } else {
        head(bar ? 11 : 13);
        if (twoHeads) head(7);
        if (bar) painter.drawRect(2, 13, 12, 2);
    }
    return QIcon(pm);
}

}  // namespace

BasicsScreen::BasicsScreen(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    // The window is deleted when closed, so the destructor below runs then.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frmGrundlagen");

    auto* page = new QVBoxLayout(this);
    auto* upper = new QGridLayout;
    upper->setHorizontalSpacing(6);
    upper->setVerticalSpacing(3);
    buildBasics(upper);
    page->addLayout(upper);

    message_ = new QLabel(this);
    message_->setObjectName("message");
    message_->setAutoFillBackground(true);
    message_->setIndent(4);
    message_->setTextFormat(Qt::PlainText);
    message_->setMinimumHeight(fontMetrics().height() + 6);
    // Filtered so that a click on the message moves the focus to the field it marks.
    message_->installEventFilter(this);
    page->addWidget(message_);

    auto* zones = new QGridLayout;
    zones->setHorizontalSpacing(2);
    zones->setVerticalSpacing(0);
    buildZoneTable(zones);
    page->addLayout(zones);
    page->addStretch(1);

    help_ = new QLabel(this);
    help_->setObjectName("help");
    help_->setTextFormat(Qt::PlainText);
    help_->setFrameShape(QFrame::Panel);
    help_->setFrameShadow(QFrame::Sunken);
    page->addWidget(help_);

    // edit_.c must be set before display(), because showZoneRows reads it.
    edit_.c = OpenBasics(ws_.project);
    // Any non-zero optAuto selects index 1, " auto".
    opti_->setCurrentIndex(ws_.project.basics.optAuto != 0 ? 1 : 0);
    display();

    resize(sizeHint());
    // After a history step is shown, the flow temperature of the session restarts from the current
    // Tvn. The fields are redrawn and the step's line replaces the help text.
    ScreenFrame::attach(this, ws_.session, "basics",
                        {.applyLanguage = [this] { becameActive(); },
                         .help = HelpTopic::Basics,
                         .beforeEscape = nullptr,
                         .autosaveOnDeactivate = true,
                         .historyShown = [this](const std::string& line) {
                             session_.startTvn = ws_.project.basics.Tvn;
                             display();
                             help_->setText(ToQ(line));
                         }});
}

BasicsScreen::~BasicsScreen() {
    // Destroying the focused field sends it a focus-out; that is no commit.
    for (auto& [object, f] : basicsOf_) object->removeEventFilter(this);
    for (auto& [object, f] : zoneOf_) object->removeEventFilter(this);
}

void BasicsScreen::buildBasics(QGridLayout* grid) {
    // Ten digit widths plus 10 pixels of frame.
    const int fieldWidth = fontMetrics().horizontalAdvance('0') * kBasicsFieldChars + 10;
    auto unitLabel = [this](std::string_view text) {
        auto* l = new QLabel(ToQ(text), this);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    int row = 0;
    for (const BasicsGroup& g : BasicsGroups()) {
        auto* label = new QLabel(this);
        groupLabels_.push_back(label);
        grid->addWidget(label, row, 0);
        // Each field takes two grid columns: its unit label at 1 + 2 * slot and its edit at 2 + 2
        // * slot. For example, Fa300 (slot 1) has its label in column 3 and its edit in column 4.
        int slot = 0;
        for (BasicsField f : g.fields) {
            auto* edit = new QLineEdit(this);
            edit->setFixedWidth(fieldWidth);
            edit->installEventFilter(this);
            const int i = static_cast<int>(f);
            fields_[i] = edit;
            units_[i] = unitLabel(BasicsUnitLabel(f));
            basicsOf_[edit] = f;
            grid->addWidget(units_[i], row, 1 + 2 * slot);
            grid->addWidget(edit, row, 2 + 2 * slot);
            // textEdited comes only from user typing, not from setText, so the texts display()
            // writes are not stored again.
            connect(edit, &QLineEdit::textEdited, this, [this, f](const QString& t) {
                StoreBasicsKeystroke(ws_.project, f, FromQ(t), RegionalDecimalSeparator());
            });
            ++slot;
        }
        // These rows have a single field in columns 1 and 2, which leaves column 3 onward free for
        // the extra widgets.
        if (g.fields.front() == BasicsField::kvs1) {
            valveName_ = new QLineEdit(this);
            valveName_->setReadOnly(true);
            valveName_->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(valveName_, row, 3, 1, 6);
        } else if (g.fields.front() == BasicsField::kvs3) {
            optiLabel_ = unitLabel(kOptimisationLabel);
            opti_ = new QComboBox(this);
            for (std::string_view e : kOptimisationEntries) opti_->addItem(ToQ(e));
            opti_->setFixedWidth(fieldWidth);
            grid->addWidget(optiLabel_, row, 3);
            grid->addWidget(opti_, row, 4);
        } else if (g.fields.front() == BasicsField::dp) {
            takeDpoMax_ = new QPushButton(ToQ(kTakeDpoMaxCaption), this);
            takeDpoMax_->setFixedWidth(fieldWidth);
            dpoMax_ = new QLineEdit(this);
            dpoMax_->setReadOnly(true);
            dpoMax_->setFocusPolicy(Qt::NoFocus);
            dpoMax_->setFixedWidth(fieldWidth);
            dpoMaxLabel_ = new QLabel(ToQ(kDpoMaxLabel), this);
            grid->addWidget(takeDpoMax_, row, 3);
            grid->addWidget(dpoMax_, row, 4);
            grid->addWidget(dpoMaxLabel_, row, 5, 1, 2);
        }
        ++row;
    }
    // The widest group (Di, De, LamR, k) ends at column 8, so column 9 takes up any spare width.
    grid->setColumnStretch(9, 1);

    // activated fires only on a user's choice; eventFilter also stores the index when the box
    // loses focus.
    connect(opti_, &QComboBox::activated, this, [this](int i) { ws_.project.basics.optAuto = static_cast<int16_t>(i); });
    opti_->installEventFilter(this);
    // A click gives no focus entry into dp, so the history step begins here. The text must be set
    // before basicsFieldLeft, because that stores the leading number of the field's current text
    // and would otherwise put back the old value. Focusing dp afterwards enters it in the normal
    // way.
    connect(takeDpoMax_, &QPushButton::clicked, this, [this] {
        QLineEdit* dp = field(BasicsField::dp);
        ws_.history->begin(ws_.project, EditScope::Basics());
        TakeDpoMaxAsDp(ws_.project);
        dp->setText(ToQ(BasicsFieldText(ws_.project, BasicsField::dp)));
        basicsFieldLeft(BasicsField::dp);
        dp->setFocus(Qt::OtherFocusReason);
    });
}

// The zone table is built in its tab order: the rows, the edit line's fields,
// its row buttons, then the move buttons beside the rows.
void BasicsScreen::buildZoneTable(QGridLayout* grid) {
    // A fixed-pitch font, so the character widths of the columns line up under the headers.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    addZoneHeaderRow(grid, fixed);
    for (int r = 0; r < kVisibleZoneRows; ++r) addZoneRow(grid, r, fixed);
    addZoneEditFields(grid, fixed);
    addZoneRowButtons(grid);
    addZoneMoveButtons(grid);
    // This is the first column after the move buttons, which sit in kZoneColumns + 1.
    grid->setColumnStretch(kZoneColumns + 2, 1);
}

void BasicsScreen::addZoneHeaderRow(QGridLayout* grid, const QFont& fixed) {
    int col = 0;
    for (const ZoneHeader& h : kZoneHeaders) {
        auto* l = new QLabel(ToQ(h.text), this);
        l->setFont(fixed);
        l->setIndent(kZoneCellMargin / 2);
        // Headers with span 2 cover two columns, e.g. the first one covers the number and Zon.
        grid->addWidget(l, 0, col, 1, h.span);
        col += h.span;
    }
}

// Visible row r (0..13) below the header; on the edit line only the number and qal.
void BasicsScreen::addZoneRow(QGridLayout* grid, int r, const QFont& fixed) {
    const QFontMetrics fm(fixed);
    for (int c = 0; c < kZoneColumns; ++c) {
        if (HoldsZoneEditField(r, c)) continue;
        auto* l = new QLabel(this);
        l->setFont(fixed);
        l->setTextFormat(Qt::PlainText);
        l->setIndent(kZoneCellMargin / 2);
        l->setFixedWidth(ZoneCellWidth(fm, c));
        zoneCells_[r][c] = l;
        // Grid row 0 is the header, so visible row r goes in grid row 1 + r.
        grid->addWidget(l, 1 + r, c);
    }
}

void BasicsScreen::addZoneEditFields(QGridLayout* grid, const QFont& fixed) {
    const QFontMetrics fm(fixed);
    for (int i = 0; i < kZoneFieldCount; ++i) {
        const auto f = static_cast<ZoneField>(i);
        auto* edit = new QLineEdit(this);
        edit->setFont(fixed);
        edit->setFixedWidth(ZoneCellWidth(fm, ColumnOfZoneField(f)));
        if (f == ZoneField::Zon) edit->setMaxLength(7);
        if (f == ZoneField::Dis) edit->setMaxLength(6);
        // A click into a zone field other than Fal sets the mouse mark before the
        // field that had the cursor is left, so the press is seen first.
        if (f != ZoneField::Fal) edit->setFocusPolicy(Qt::TabFocus);
        edit->installEventFilter(this);
        zoneFields_[i] = edit;
        zoneOf_[edit] = f;
        grid->addWidget(edit, 1 + kZoneEditRow, ColumnOfZoneField(f));
    }
}

// Insert and delete, at the end of the edit line.
void BasicsScreen::addZoneRowButtons(QGridLayout* grid) {
    auto* rowButtons = new QHBoxLayout;
    // The two buttons sit in column kZoneColumns of the edit line, right after the last zone
    // column.
    insertRow_ = new QPushButton(">", this);
    deleteRow_ = new QPushButton("x", this);
    for (QPushButton* b : {insertRow_, deleteRow_}) {
        b->setFixedWidth(28);
        rowButtons->addWidget(b);
    }
    rowButtons->addStretch(1);
    grid->addLayout(rowButtons, 1 + kZoneEditRow, kZoneColumns);
    connect(insertRow_, &QPushButton::clicked, this, [this] {
        // Insert and delete act on the current row edit_.c; zoneRowsChanged(true) then runs the
        // checks and focuses the zone name.
        InsertZoneRow(ws_.project, edit_.c);
        zoneRowsChanged(true);
    });
    connect(deleteRow_, &QPushButton::clicked, this, [this] {
        DeleteZoneRow(ws_.project, edit_.c);
        zoneRowsChanged(true);
    });
}

// The column of move buttons, centred beside the visible rows.
void BasicsScreen::addZoneMoveButtons(QGridLayout* grid) {
    auto* moveColumn = new QVBoxLayout;
    moveColumn->setSpacing(2);
    moveColumn->addStretch(1);
    // The order is top to bottom; moves_ is indexed by the enum value so eventFilter can recognise
    // these buttons.
    for (ZoneMove m : {ZoneMove::Top, ZoneMove::TenUp, ZoneMove::OneUp, ZoneMove::OneDown, ZoneMove::TenDown,
                       ZoneMove::Bottom}) {
        auto* b = new QPushButton(this);
        b->setIcon(MoveIcon(m));
        b->setFixedSize(30, 24);
        b->setFocusPolicy(Qt::TabFocus);
        b->installEventFilter(this);
        moves_[static_cast<int>(m)] = b;
        moveColumn->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, m] {
            // The row MoveZoneRow returns goes through LimitZoneRow before it becomes the current
            // row. No check is run after a move.
            edit_.c = LimitZoneRow(MoveZoneRow(ws_.project, edit_.c, m));
            zoneRowsChanged(false);
        });
    }
    moveColumn->addStretch(1);
    // The column spans all visible rows, starting at grid row 1 under the header.
    grid->addLayout(moveColumn, 1, kZoneColumns + 1, kVisibleZoneRows, 1);
}

// Read from the settings on each call, so a language change applies on the next applyLanguage.
Language BasicsScreen::lang() const { return LanguageFromSetting(ws_.settings.language); }

QString BasicsScreen::messageLine() const { return message_->text(); }

QString BasicsScreen::helpLine() const { return help_->text(); }

QStringList BasicsScreen::zoneRowCells(int row) const {
    QStringList cells;
    for (int c = 0; c < kZoneColumns; ++c) {
        // On the edit line, the cells come from the line edits rather than the labels.
        cells << (HoldsZoneEditField(row, c) ? zoneFields_[c - 1]->text() : zoneCells_[row][c]->text());
    }
    return cells;
}

// Runs through ScreenFrame's applyLanguage callback. The button state follows the current results,
// and the fields are redrawn only when BasicsBecameActive reports a check.
void BasicsScreen::becameActive() {
    applyLanguage();
    takeDpoMax_->setEnabled(DpoMaxButtonEnabled(ws_.project.results));
    if (std::optional<BasicsCheckOutcome> check = BasicsBecameActive(ws_.project, session_, lang())) {
        showCheck(*check);
        display();
    }
    // The field holding the focus on activation is entered without a focus event.
    ws_.history->begin(ws_.project, EditScope::Basics());
}

void BasicsScreen::applyLanguage() {
    const Language l = lang();
    setWindowTitle(ToQ(BasicsCaption(ws_.project, l)));
    // groupLabels_ was filled in BasicsGroups order, so index i names the same group.
    for (size_t i = 0; i < groupLabels_.size(); ++i) groupLabels_[i]->setText(ToQ(BasicsGroups()[i].label.in(l)));
    help_->setText(ToQ(Tr(l, " F1 = Hilfe", " F1 = Aide")));
}

void BasicsScreen::display() {
    Project& p = ws_.project;
    // The defaults are stored first so the fields show them.
    ApplyBasicsDisplayDefaults(p);
    for (int i = 0; i < kBasicsFieldCount; ++i) {
        // Kept so that basicsFieldLeft can record the text as it was before the edit.
        shown_[i] = BasicsFieldText(p, static_cast<BasicsField>(i));
        fields_[i]->setText(ToQ(shown_[i]));
    }
    field(BasicsField::kvs1)->setEnabled(Kvs1Editable(p));
    field(BasicsField::kvs2)->setEnabled(Kvs2Editable(p));
    valveName_->setText(ToQ(p.valve.fabrikat));
    dpoMax_->setText(ToQ(DpoMaxText(p.results)));
    showZoneRows();
}

void BasicsScreen::showZoneRows() {
    // The texts for all visible rows, arranged around the current row edit_.c.
    const auto rows = ZoneRows(ws_.project, edit_.c);
    for (int r = 0; r < kVisibleZoneRows; ++r) {
        const ZoneRowText& t = rows[r];
        // The same column order as kZoneColumnChars and the headers.
        const std::array<const std::string*, kZoneColumns> cells{&t.number, &t.Zon,    &t.R1,    &t.R2,  &t.Dis,
                                                                 &t.Wal_tl, &t.RBal, &t.Ru_al, &t.Fal, &t.qal};
        for (int c = 0; c < kZoneColumns; ++c) {
            if (HoldsZoneEditField(r, c))
                zoneFields_[c - 1]->setText(ToQ(*cells[c]));
            else
                zoneCells_[r][c]->setText(ToQ(*cells[c]));
        }
    }
}

void BasicsScreen::showCheck(const BasicsCheckOutcome& check) {
    messageRed_ = check.message.colour == LineColour::Red;
    message_->setText(ToQ(check.message.text));
    // The palette starts from the widget's own palette each time, so a message that is not red
    // loses an earlier red background.
    QPalette pal = palette();
    if (messageRed_) pal.setColor(QPalette::Window, Qt::red);
    message_->setPalette(pal);
    // The field the message refers to is framed red until a check no longer names it.
    if (marked_) field(*marked_)->setStyleSheet(QString());
    marked_ = check.field;
    if (marked_) field(*marked_)->setStyleSheet("QLineEdit { border: 2px solid red; }");
    // An arithmetic failure also shows a critical message box.
    if (check.arithmeticFailure) reportFailure(*check.arithmeticFailure);
}

void BasicsScreen::reportFailure(const std::string& text) {
    platform_.message(text, BasicsCaption(ws_.project, lang()), Icon::Critical);
}

void BasicsScreen::commit() {
    const BasicsCommitOutcome out = CommitBasics(ws_.project, session_, lang());
    showCheck(out.check);
    // One box for the run; the same failure in every room would ask for thousands of clicks.
    if (!out.roomFailures.empty()) reportFailure(out.roomFailures.front().message);
}

void BasicsScreen::basicsFieldEntered(BasicsField f) {
    ws_.history->begin(ws_.project, EditScope::Basics());
    QLineEdit* e = field(f);
    // ProposeTrnOnEnter changes only the project, so the field is rewritten to show the proposed
    // value.
    if (f == BasicsField::Trn && ProposeTrnOnEnter(ws_.project.basics))
        e->setText(ToQ(BasicsFieldText(ws_.project, f)));
    SelectAllSoon(e);
    // When there is no hint, the help line keeps its current text.
    if (std::optional<std::string> hint = BasicsHelpLine(f, lang())) help_->setText(ToQ(*hint));
}

void BasicsScreen::basicsFieldLeft(BasicsField f) {
    // Copied now, because display() below overwrites shown_.
    const std::string before = shown_[static_cast<int>(f)];
    StoreBasicsFieldOnLeave(ws_.project, f, FromQ(field(f)->text()));
    commit();
    display();
    // Indexed by BasicsField, so the 20 captions must follow the enum order.
    static constexpr const char* kCaption[] = {"Tv", "Tr", "h",    "Su",   "λu",   "dRa", "Fa0",
                                               "Fa300", "Faq", "Di", "De", "λR", "k", "ρ", "c", "η",
                                               "kvs1", "kvs2", "kvs3", "dp"};
    // The history step carries the field's caption and its trimmed texts before and after.
    ws_.history->commit(ws_.project, {StepLabel::Kind::BasicsField, 0, 0, kCaption[static_cast<int>(f)],
                                      Trim(before), Trim(FromQ(field(f)->text()))});
}

void BasicsScreen::zoneFieldEntered(ZoneField f) {
    ws_.history->begin(ws_.project, EditScope::Basics());
    Project& p = ws_.project;
    if (f == ZoneField::Zon) {
        // Entering the zone name updates edit_ first, and the rows are redrawn to match.
        ZoneNameEntered(edit_);
        showZoneRows();
    }
    QLineEdit* e = zoneField(f);
    // When ZoneFieldOnEnter reports a change, the field is rewritten with the stored value:
    // Wal_tl, Ru_al or, for any other field, Fal.
    if (ZoneFieldOnEnter(p, edit_.c, f)) {
        const Zone& z = p.zone[edit_.c];
        const float v = f == ZoneField::Wal_tl ? z.Wal_tl : f == ZoneField::Ru_al ? z.Ru_al : z.Fal;
        e->setText(ToQ(NumberText(v)));
    }
    SelectAllSoon(e);
    help_->setText(ToQ(ZoneHelpLine(f, lang())));
}

void BasicsScreen::zoneFieldLeft(ZoneField f) {
    QLineEdit* e = zoneField(f);
    // The field then shows the text StoreZoneField returns, not the text that was typed.
    e->setText(ToQ(StoreZoneField(ws_.project, edit_.c, f, FromQ(e->text()), RegionalDecimalSeparator())));
    // Taken before ZoneFieldLeft and commit run, so the history label names the row the value was
    // stored in.
    const int row = edit_.c;
    const bool toZoneName = ZoneFieldLeft(edit_, ws_.project, f);
    commit();
    ws_.history->commit(ws_.project, {StepLabel::Kind::ZoneRow, row});
    // Leaving Zon or Wal_tl redraws the upper fields too; other zone fields redraw only the rows.
    if (f == ZoneField::Zon || f == ZoneField::Wal_tl)
        display();
    else
        showZoneRows();
    // Tab from Fal reaches the zone name by itself (focusNextPrevChild); any other
    // way out of Fal is redirected once the focus change in progress is done.
    if (toZoneName) QTimer::singleShot(0, this, [this] { enterZoneName(); });
}

// OtherFocusReason counts as a user move, so the FocusIn runs zoneFieldEntered.
void BasicsScreen::enterZoneName() { zoneField(ZoneField::Zon)->setFocus(Qt::OtherFocusReason); }

// F5 and F6 delete and insert row c; Up and Down commit the zone name as if it
// were left and enter it again on the neighbouring row.
bool BasicsScreen::zoneNameKey(int key) {
    Project& p = ws_.project;
    switch (key) {
        case Qt::Key_F5:
            // Each change goes through record, which makes it one undo step labelled with the row.
            ws_.history->record(p, EditScope::Basics(), {StepLabel::Kind::ZoneRow, edit_.c},
                                [&] { DeleteZoneRow(p, edit_.c); });
            showZoneRows();
            return true;
        case Qt::Key_F6:
            ws_.history->record(p, EditScope::Basics(), {StepLabel::Kind::ZoneRow, edit_.c},
                                [&] { InsertZoneRow(p, edit_.c); });
            showZoneRows();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // ZoneRowAbove and ZoneRowBelow return nothing at an end of the table. At the top, Up
            // moves to dp. At the bottom the key is swallowed and nothing happens.
            const std::optional<int> to = key == Qt::Key_Up ? ZoneRowAbove(edit_.c) : ZoneRowBelow(p, edit_.c);
            if (!to) {
                if (key == Qt::Key_Up) field(BasicsField::dp)->setFocus(Qt::OtherFocusReason);
                return true;
            }
            // The focus stays where it is, so leaving and entering are called directly. This
            // commits the old row and begins a new history step on the new row.
            zoneFieldLeft(ZoneField::Zon);
            edit_.c = *to;
            zoneFieldEntered(ZoneField::Zon);
            return true;
        }
        default:
            return false;
    }
}

void BasicsScreen::zoneRowsChanged(bool check) {
    if (check) showCheck(CheckBasics(ws_.project, lang()));
    showZoneRows();
    QLineEdit* zon = zoneField(ZoneField::Zon);
    // When Zon already has the focus, no FocusIn will come, so it is entered directly.
    if (zon->hasFocus())
        zoneFieldEntered(ZoneField::Zon);
    else
        zon->setFocus(Qt::OtherFocusReason);
}

bool BasicsScreen::focusNextPrevChild(bool next) {
    // Tab from Fal wraps to the same line's zone name instead of moving on to the insert button.
    if (next && focusWidget() == zoneField(ZoneField::Fal)) {
        zoneField(ZoneField::Zon)->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

bool BasicsScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == message_) {
        // The marked field may be kvs1 or kvs2 while disabled, and then the click does nothing.
        if (type == QEvent::MouseButtonPress && marked_ && field(*marked_)->isEnabled())
            field(*marked_)->setFocus(Qt::MouseFocusReason);
        return QWidget::eventFilter(watched, event);
    }
    if (watched == opti_) {
        // The index is stored on focus-out as well as on activated.
        if (type == QEvent::FocusOut) ws_.project.basics.optAuto = static_cast<int16_t>(opti_->currentIndex());
        return QWidget::eventFilter(watched, event);
    }
    if (auto it = basicsOf_.find(watched); it != basicsOf_.end()) {
        const BasicsField f = it->second;
        if (type == QEvent::FocusIn && UserMovedFocus(event)) basicsFieldEntered(f);
        if (type == QEvent::FocusOut && UserMovedFocus(event)) basicsFieldLeft(f);
        if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Up with no modifier goes to the field BasicsFieldAbove names. Down is handled only
            // from kvs3, into the zone name; every other key passes on.
            if (key->key() == Qt::Key_Up && key->modifiers() == Qt::NoModifier) {
                field(BasicsFieldAbove(ws_.project, f))->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier && f == BasicsField::kvs3) {
                enterZoneName();
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    // Presses on zone fields and move buttons reach here. edit_ learns of the press before the
    // focus moves, so the previous field's leave sees it. Focus is then set by hand because these
    // widgets take only tab focus.
    if (type == QEvent::MouseButtonPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto zoneField = zoneOf_.find(watched);
        const bool moveButton = std::find(moves_.begin(), moves_.end(), w) != moves_.end();
        if (w && (zoneField != zoneOf_.end() || moveButton) && w->isEnabled()) {
            if (moveButton)
                ZoneMousePressed(edit_);
            else
                ZoneFieldPressed(edit_, zoneField->second);
            w->setFocus(Qt::MouseFocusReason);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (auto it = zoneOf_.find(watched); it != zoneOf_.end()) {
        const ZoneField f = it->second;
        if (type == QEvent::FocusIn && UserMovedFocus(event)) zoneFieldEntered(f);
        if (type == QEvent::FocusOut && UserMovedFocus(event)) zoneFieldLeft(f);
        if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // True when any of Shift, Ctrl or Alt is held.
            const bool modifier = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            ZoneKeyPressed(edit_, f, modifier, key->key() == Qt::Key_Up);
            // ZoneKeyPressed sees every key first. In the zone name, F5, F6, Up and Down are then
            // handled and swallowed.
            if (f == ZoneField::Zon && zoneNameKey(key->key())) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qem
