/*
 * A Qt window that edits one room at a time. build() lays out a grid of input fields placed by
 * PlaceOf, read-only outputs and buttons, and keeps maps from FieldId and output keys to their
 * widgets. Each display pass goes through showRoom, which calls ShowRoom to store defaults and get
 * a RoomView, then copies its texts, tooltips, enabled states and visibility onto the widgets.
 * While it does so, busy_ makes the focus events that this causes be ignored. Input works through
 * focus: entering a field begins a history step, and leaving it stores via LeaveField, may
 * recalculate, and commits the step. Buttons wrap their edits in recordRoomStep. Calculation
 * outcomes pass through afterCalculation, which keeps the results and message lines for the next
 * showRoom.
 */
#include "rooms/RoomEditorScreen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "catalogues/PickerListDialog.h"
#include "core/Format.h"
#include "core/ProjectHistory.h"
#include "core/Shell.h"
#include "core/Text.h"
#include "engine/Optimisation.h"
#include "platform/ActivationRefresh.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

// Builds a style-sheet colour such as "rgb(255,0,0)".
QString Colour(const Rgb& c) { return QString("rgb(%1,%2,%3)").arg(c.r).arg(c.g).arg(c.b); }

// Width in pixels for number fields; a Place width of 0 means no fixed width.
constexpr int kNumberWidth = 58;
constexpr int kFirstBandRow = 7;
// Band g starts at row 7 + 6g with its separating line, and its circuit row follows directly. Band
// 0 uses rows 7..12 and band 1 uses rows 13..18.
constexpr int kBandRows = 6;  // a separating line and five rows
constexpr int kColumns = 16;

// GroupKey("Lt", 2) gives "Lt_2" and SlotKey("Lm", 1, 0) gives "Lm_1_0". Build, applyBand and
// showRoom must form the same keys to find the same widget.
std::string GroupKey(const char* name, int g) { return std::string(name) + "_" + std::to_string(g); }
std::string SlotKey(const char* name, int g, int s) { return GroupKey(name, g) + "_" + std::to_string(s); }

struct Place {
    int row, col, span = 1, width = kNumberWidth;
};

// Where each input field sits: columns line up across the four bands.
Place PlaceOf(FieldId id) {
    // The first row of the group's fields (the circuit row). For group 1 this is 7 + 6 + 1 = 14,
    // so Ra of slots 0 and 1 land on rows 15 and 16, a/b on 17 and arz/brz on 18. These rows match
    // the band outputs placed relative to the circuit row.
    const int band = kFirstBandRow + id.group * kBandRows + 1;
    switch (id.field) {
        // The designation spans four columns and has no fixed width. Each label goes one column
        // left of its field, so every column here is at least 1.
        case RoomField::Rbez: return {1, 2, 4, 0};
        case RoomField::Ti: return {1, 7};
        case RoomField::Qhl: return {1, 9};
        case RoomField::RB: return {2, 2};
        case RoomField::Wiz: return {2, 5};
        case RoomField::Wrz: return {2, 9};
        case RoomField::Qar: return {3, 2};
        case RoomField::Qd: return {3, 5};
        case RoomField::Ltl: return {3, 7};
        case RoomField::Ru: return {4, 2};
        case RoomField::Tu: return {4, 5};
        case RoomField::Dis: return {5, 2};
        case RoomField::kvs3: return {5, 5};
        case RoomField::Jmax: return {6, 2};
        case RoomField::Ci: return {band, 2};
        case RoomField::Tv: return {band, 5};
        case RoomField::Tr: return {band, 7};
        case RoomField::Lal: return {band, 9};
        case RoomField::Ra: return {band + 1 + id.slot, 2};
        case RoomField::x: return {band + 1 + id.slot, 7};
        case RoomField::fv: return {band + 1 + id.slot, 9};
        case RoomField::L: return {band + 1 + id.slot, 11};
        case RoomField::a: return {band + 3, 2};
        case RoomField::b: return {band + 3, 5};
        case RoomField::arz: return {band + 4, 2};
        case RoomField::brz: return {band + 4, 5};
        // BemR sits two rows below the last band, between the notes line and the help line that
        // buildLines places.
        case RoomField::BemR: return {kFirstBandRow + kGroups * kBandRows + 2, 2, kColumns - 2, 0};
    }
    return {0, 0};
}

std::string ObjectName(FieldId id) {
    // The name is "in_" with the field's enum number, plus group and slot only for fields that
    // exist per group or per slot.
    std::string n = "in_" + std::to_string(static_cast<int>(id.field));
    if (IsGroupField(id.field)) n += "_" + std::to_string(id.group);
    if (IsSlotField(id.field)) n += "_" + std::to_string(id.slot);
    return n;
}

void SetShown(QWidget* w, bool shown) {
    // A null widget is ignored. Visibility is compared relative to the parent, so a hidden window
    // does not make every widget look hidden, and setVisible is called only on a change.
    if (w && w->isVisibleTo(w->parentWidget()) != shown) w->setVisible(shown);
}

}  // namespace

RoomEditorScreen::RoomEditorScreen(Workspace& ws, Platform& platform,
                                   std::function<void(const std::string&)> importHeatLoad, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform), importHeatLoad_(std::move(importHeatLoad)) {
    // Qt deletes the window when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    // The window is at least 15000 by 12000 twips large, or larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(TwipsToPixels(15000), TwipsToPixels(12000))));
    ScreenFrame::attach(this, ws_.session, "rooms", {.applyLanguage = [this] { applyLanguage(); },
                                        .help = HelpTopic::Rooms,
                                        .beforeEscape = {},
                                        .autosaveOnDeactivate = true,
                                        .keys = {{MenuId::Pick, [this] { pickForFocusedField(); }},
                                                 {MenuId::Trace, [this] { openTrace(); }},
                                                 {MenuId::RoomDiagram, [this] { openDiagram(); }},
                                                 {MenuId::SpacingAssistant, [this] { openSpacingAssistant(); }}},
                                        .historyShown = [this](const std::string& line) { historyShown(line); }});
    // Coming back from the picker or a message of this screen is no new
    // opening (a failing calculation would otherwise report itself again and again).
    ActivationRefresh::attach(this, [this] { activated(); });
}

int RoomEditorScreen::currentRoom() const { return ws_.session.currentRoom; }

// Every calculation of the editor records its trace afresh.
CalculationTrace& RoomEditorScreen::newTrace() {
    lastTrace_ = CalculationTrace{};
    return lastTrace_;
}

Language RoomEditorScreen::lang() const { return LanguageFromSetting(ws_.settings.language); }

Room& RoomEditorScreen::room() { return ws_.project.room[ws_.session.currentRoom]; }

QLineEdit* RoomEditorScreen::field(FieldId id) const {
    auto it = inputs_.find(id);
    // Returns null for an id that has no widget.
    return it == inputs_.end() ? nullptr : it->second;
}

QLineEdit* RoomEditorScreen::output(const std::string& name) const {
    auto it = outputs_.find(name);
    // Returns null for an unknown key.
    return it == outputs_.end() ? nullptr : it->second;
}

QLabel* RoomEditorScreen::addLabel(QGridLayout* grid, const std::string& text, int row, int col, int span) {
    auto* l = new QLabel(ToQ(text), this);
    grid->addWidget(l, row, col, 1, span);
    return l;
}

// Each input is registered both ways: inputs_ by id, and fieldOf_ by widget for the event filter.
QLineEdit* RoomEditorScreen::addInput(QGridLayout* grid, FieldId id, int row, int col, int width, int span) {
    auto* e = new QLineEdit(this);
    e->setObjectName(ToQ(ObjectName(id)));
    if (width > 0) e->setFixedWidth(width);
    if (FieldMaxLength(id.field) > 0) e->setMaxLength(FieldMaxLength(id.field));
    grid->addWidget(e, row, col, 1, span);
    e->installEventFilter(this);
    inputs_[id] = e;
    fieldOf_[e] = id;
    // textEdited fires only for user edits, not for setText, so showRoom's writes are not stored
    // back. StoresAtKeystroke decides which fields are stored on every keystroke instead of on
    // leaving.
    connect(e, &QLineEdit::textEdited, this, [this, id](const QString& t) {
        if (StoresAtKeystroke(id.field)) StoreKeystroke(ws_.project, ws_.session.currentRoom, id, FromQ(t), RegionalDecimalSeparator());
    });
    return e;
}

QLineEdit* RoomEditorScreen::addOutput(QGridLayout* grid, const std::string& name, int row, int col, int width,
                                       bool orange, int span) {
    auto* e = new QLineEdit(this);
    e->setObjectName(ToQ("out_" + name));
    e->setReadOnly(true);
    // Outputs take no focus, so Tab and the arrow keys pass over them.
    e->setFocusPolicy(Qt::NoFocus);
    e->setAlignment(Qt::AlignRight);
    if (width > 0) e->setFixedWidth(width);
    // Orange marks import values and suggestions; the grey background marks results.
    e->setStyleSheet(orange ? "QLineEdit { background: " + Colour(kOrange) + "; }"
                            : "QLineEdit { background: rgb(212,212,212); color: black; }");
    grid->addWidget(e, row, col, 1, span);
    outputs_[name] = e;
    return e;
}

void RoomEditorScreen::build() {
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->setContentsMargins(8, 6, 8, 6);

    // Inputs first, so that the tab order follows the rows.
    for (const FieldId& id : RoomInputFields()) {
        const Place pl = PlaceOf(id);
        addInput(grid, id, pl.row, pl.col, pl.width, pl.span);
        if (id.field != RoomField::Rbez && id.field != RoomField::BemR)
            inputs_[id]->setAlignment(Qt::AlignRight);
        // Labels are created per input, so applyLanguage can relabel them through inputLabels_.
        inputLabels_[id] = addLabel(grid, FieldLabel(id.field, lang()), pl.row, pl.col - 1);
    }
    // The designation field turns cyan while it holds the focus.
    field({RoomField::Rbez})->setStyleSheet("QLineEdit:focus { background: cyan; }");

    buildHeading(grid);
    buildRoomRows(grid);
    for (int g = 0; g < kGroups; ++g) buildBand(grid, g);
    buildLines(grid);
}

void RoomEditorScreen::buildHeading(QGridLayout* grid) {
    addLabel(grid, "R", 0, 1);
    roomNumber_ = addOutput(grid, "R", 0, 2, kNumberWidth);
    auto* nav = new QHBoxLayout;
    previous_ = new QPushButton("<", this);
    next_ = new QPushButton(">", this);
    for (QPushButton* b : {previous_, next_}) {
        b->setFixedWidth(28);
        b->setStyleSheet("QPushButton:focus { background: cyan; }");
        nav->addWidget(b);
    }
    nav->addStretch();
    grid->addLayout(nav, 0, 3);
    overview_ = new QPushButton("&v", this);
    opti_ = new QPushButton("&opti", this);
    trace_ = new QPushButton("F3", this);
    diagram_ = new QPushButton("F4", this);
    spacingAssistant_ = new QPushButton("F5", this);
    for (QPushButton* b : {overview_, opti_, trace_, diagram_, spacingAssistant_}) {
        // Click focus only, so Tab moves through the inputs without stopping on these buttons.
        b->setFocusPolicy(Qt::ClickFocus);
        b->setFixedWidth(kNumberWidth);
    }
    grid->addWidget(overview_, 0, 5);
    grid->addWidget(opti_, 0, 7);
    grid->addWidget(trace_, 0, 9);
    grid->addWidget(diagram_, 0, 11);
    grid->addWidget(spacingAssistant_, 0, 13);
    connect(diagram_, &QPushButton::clicked, this, [this] { openDiagram(); });
    connect(spacingAssistant_, &QPushButton::clicked, this, [this] { openSpacingAssistant(); });
    // The arrow buttons go to the room PreviousRoom or NextRoom returns for the current one.
    connect(previous_, &QPushButton::clicked, this, [this] { goToRoom(PreviousRoom(ws_.session.currentRoom)); });
    connect(next_, &QPushButton::clicked, this, [this] { goToRoom(NextRoom(ws_.session.currentRoom)); });
    connect(overview_, &QPushButton::clicked, this, [this] { ws_.session.open(ScreenId::RoomOverview); });
    connect(opti_, &QPushButton::clicked, this, [this] { optimise(); });
    connect(trace_, &QPushButton::clicked, this, [this] { openTrace(); });
}

void RoomEditorScreen::addOutputs(QGridLayout* grid, const OutputPlace* places, std::size_t count, int top, int g,
                                  int s) {
    for (std::size_t i = 0; i < count; ++i) {
        const OutputPlace& o = places[i];
        // A negative g keeps the key as it stands; otherwise a negative s gives a group key and
        // any other s a slot key. An entry without a label gets a field only.
        const std::string key = g < 0 ? o.key : s < 0 ? GroupKey(o.key, g) : SlotKey(o.key, g, s);
        if (o.label) outputLabels_[key] = addLabel(grid, o.label, top + o.row, o.col - 1);
        addOutput(grid, key, top + o.row, o.col, kNumberWidth, o.orange);
    }
}

void RoomEditorScreen::buildRoomRows(QGridLayout* grid) {
    // The imported heat load has no label of its own and sits right of Qhl.
    addOutput(grid, "QhlImp", 1, 10, kNumberWidth, true);
    difference_ = new QLabel(this);
    difference_->setAutoFillBackground(true);
    grid->addWidget(difference_, 1, 11, 1, 5);
    auto* spacing = new QHBoxLayout;
    spacingMinus_ = new QPushButton("-", this);
    spacingPlus_ = new QPushButton("+", this);
    for (QPushButton* b : {spacingMinus_, spacingPlus_}) {
        b->setFixedWidth(24);
        b->setFocusPolicy(Qt::ClickFocus);
        spacing->addWidget(b);
    }
    spacing->addStretch();
    grid->addLayout(spacing, 2, 6);
    // this-> is needed because the local layout named spacing hides the member function.
    connect(spacingPlus_, &QPushButton::clicked, this, [this] { this->spacing(true); });
    connect(spacingMinus_, &QPushButton::clicked, this, [this] { this->spacing(false); });
    // Import values and suggestions (orange) and results, each label left of its field.
    static const OutputPlace kRoomOutputs[] = {
        {"Qnet", "Ønet [W]", 2, 13},        {"Res", "Res [W]", 2, 15},  {"QarImp", nullptr, 3, 3, true},
        {"Qu", "Øu [W]", 3, 13},            {"RuW", nullptr, 4, 3, true}, {"TuW", nullptr, 4, 6, true},
        {"Ar", " Ar [m2]", 4, 11},          {"AFtot", ".......AFtot[m2]", 4, 13},
    };
    // Room-level rows are absolute, so top is 0.
    addOutputs(grid, kRoomOutputs, std::size(kRoomOutputs), 0);
}

void RoomEditorScreen::buildBand(QGridLayout* grid, int g) {
    // Rows count from the band's circuit row.
    static const OutputPlace kCircuitOutputs[] = {
        {"Lt", " Lt [m]", 0, 11}, {"mdot", "m'[kg/h]", 0, 13}, {"dpo", "dpo[Pa]", 0, 15}};
    static const OutputPlace kSlotOutputs[] = {{"Lm", "L[m]", 1, 13}};
    static const OutputPlace kZoneOutputs[] = {{"AF", "AF [m2]", 3, 7}, {"Arz", "Arz[m2]", 4, 7}};

    const int top = kFirstBandRow + g * kBandRows;
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, top, 0, 1, kColumns);
    bandTitle_[g] = addLabel(grid, "J=" + std::to_string(g + 1), top + 1, 0);
    // The separating line is kept as a property of the band title, so applyBand can hide the line
    // together with the title.
    bandTitle_[g]->setProperty("bandLine", QVariant::fromValue(static_cast<QObject*>(line)));
    const int circuits = top + 1;
    auto* buttons = new QHBoxLayout;
    circuitMinus_[g] = new QPushButton("-", this);
    circuitPlus_[g] = new QPushButton("+", this);
    for (QPushButton* b : {circuitMinus_[g], circuitPlus_[g]}) {
        b->setFixedWidth(24);
        b->setFocusPolicy(Qt::ClickFocus);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    grid->addLayout(buttons, circuits, 3);
    // this-> is needed because the local int named circuits hides the member function.
    connect(circuitPlus_[g], &QPushButton::clicked, this, [this, g] { this->circuits(g, true); });
    connect(circuitMinus_[g], &QPushButton::clicked, this, [this, g] { this->circuits(g, false); });
    addOutputs(grid, kCircuitOutputs, std::size(kCircuitOutputs), circuits, g);
    for (int s = 0; s < kSlots; ++s) {
        // The type name spans three columns from column 3 with no fixed width, on the same row as
        // its slot's Ra.
        QLineEdit* type = addOutput(grid, SlotKey("type", g, s), circuits + 1 + s, 3, 0, false, 3);
        type->setAlignment(Qt::AlignLeft);
        // kSlotOutputs has row offset 1, so circuits + s + 1 puts L[m] on the slot's own row.
        addOutputs(grid, kSlotOutputs, std::size(kSlotOutputs), circuits + s, g, s);
    }
    addOutputs(grid, kZoneOutputs, std::size(kZoneOutputs), circuits, g);
}

void RoomEditorScreen::buildLines(QGridLayout* grid) {
    // Message lines, remark, help line.
    const int bottom = kFirstBandRow + kGroups * kBandRows;
    errorLine_ = new QLabel(this);
    notesLine_ = new QLabel(this);
    for (QLabel* l : {errorLine_, notesLine_}) {
        l->setMinimumHeight(20);
        l->setAutoFillBackground(true);
    }
    // The filter turns a click on the error line into a jump to the marked field.
    errorLine_->installEventFilter(this);
    grid->addWidget(errorLine_, bottom, 0, 1, kColumns);
    grid->addWidget(notesLine_, bottom + 1, 0, 1, kColumns);
    help_ = new QLabel(this);
    help_->setFrameShape(QFrame::Panel);
    help_->setFrameShadow(QFrame::Sunken);
    grid->addWidget(help_, bottom + 3, 0, 1, kColumns);
    // The stretch row and column take any extra space, so the grid stays packed at the top left.
    grid->setRowStretch(bottom + 4, 1);
    grid->setColumnStretch(kColumns, 1);
}

void RoomEditorScreen::applyLanguage() {
    const Language l = lang();
    setWindowTitle(ToQ(RoomEditorCaption(ws_.project, l)));
    for (auto& [id, label] : inputLabels_) label->setText(ToQ(FieldLabel(id.field, l)));
    // The help line depends on the field last entered and on whether a heat-load handover happened
    // there; both are kept for this relabelling.
    help_->setText(ToQ(helpHandOver_ ? HandOverHelpLine(l) : RoomHelpLine(ws_.project, helpField_, l)));
    diagram_->setToolTip(ToQ(std::string(Tr(l, "Kennlinien", "Courbes caractéristiques"))));
    spacingAssistant_->setToolTip(ToQ(std::string(Tr(l, "Verlegeabstand", "Pas de pose"))));
}

// ---- opening and activation ----

void RoomEditorScreen::openOnRoom(int R) {
    // R ≤ 0 keeps the room handed over earlier, or the current room.
    if (R > 0) handedOver_ = R;
    // A window still on its way to the front takes the room when it becomes
    // active, so that the room is calculated (and a failure reported) once.
    if (isActiveWindow()) activated();
}

void RoomEditorScreen::activated() {
    if (handedOver_ > 0) {
        // A handed-over room is capped at kMaxRoom; no current room becomes room 1.
        ws_.session.currentRoom = std::min(handedOver_, kMaxRoom);
        handedOver_ = 0;
    }
    if (ws_.session.currentRoom <= 0) ws_.session.currentRoom = 1;
    // The room is shown before the checksum is taken, so stored defaults do not count as a change.
    // It is shown again after the calculation to add the results.
    showRoom();
    checksum_ = InputChecksum(room());
    // A room without a designation is not calculated.
    if (!room().Rbez.empty()) {
        afterCalculation(NcalcRaTraced(ws_.project, ws_.session.currentRoom, lang(), newTrace()));
        showRoom();
    }
    // The field holding the focus on activation is entered without a focus event.
    ws_.history->begin(ws_.project, EditScope::Room(ws_.session.currentRoom));
    // entered_ feeds the before-text of the history step that the next leave commits.
    if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) entered_ = FromQ(e->text());
}

// ---- fields ----

bool RoomEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    // The click is swallowed. The cursor moves only if a field is marked and that field is
    // visible.
    if (watched == errorLine_ && event->type() == QEvent::MouseButtonPress) {
        if (QLineEdit* e = marked_ ? field(*marked_) : nullptr; e && e->isVisible()) e->setFocus(Qt::MouseFocusReason);
        return true;
    }
    auto it = fieldOf_.find(watched);
    if (it == fieldOf_.end()) return QWidget::eventFilter(watched, event);
    const FieldId id = it->second;
    switch (event->type()) {
        case QEvent::FocusIn: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // Entering and leaving are skipped while showRoom or a button moves focus (busy_), and
            // for window switches or popups. The same field therefore isn't entered again when the
            // window regains focus.
            if (!busy_ && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) enterField(id);
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            if (!busy_ && why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) leaveField(id);
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Arrow keys move only without modifiers, keypad keys included. FieldBelow and
            // FieldAbove read the rows of the last view.
            if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) break;
            if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
                const std::optional<FieldId> to = key->key() == Qt::Key_Down ? FieldBelow(id, view_.rows)
                                                                             : FieldAbove(id, view_.rows);
                if (to) moveTo(*to);
                // The key is consumed even when no field lies in that direction, so the line edit
                // never sees it.
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void RoomEditorScreen::pickForFocusedField() {
    // The window's own focus field: the application's is none while another window is active.
    auto it = fieldOf_.find(focusWidget());
    // Only fields for which OpensPicker holds open a picker.
    if (it != fieldOf_.end() && OpensPicker(it->second.field)) openPicker(it->second);
}

void RoomEditorScreen::openTrace() { ws_.session.open(ScreenId::CalculationTrace, ws_.session.currentRoom); }
void RoomEditorScreen::openDiagram() { ws_.session.open(ScreenId::RoomDiagram, ws_.session.currentRoom); }
void RoomEditorScreen::openSpacingAssistant() {
    ws_.session.open(ScreenId::SpacingAssistant, ws_.session.currentRoom);
}

void RoomEditorScreen::enterSpacing(bool edge, int W) {
    // The number goes through the same leave path as a typed value: stored, recalculated and
    // committed.
    const FieldId id{edge ? RoomField::Wrz : RoomField::Wiz};
    field(id)->setText(QString::number(W));
    leaveField(id);
}

void RoomEditorScreen::moveTo(FieldId id) {
    QLineEdit* e = field(id);
    // TabFocusReason lets the event filter treat this as a normal entry; a hidden field is not
    // focused.
    if (e && e->isVisible()) e->setFocus(Qt::TabFocusReason);
}

void RoomEditorScreen::enterField(FieldId id) {
    // Each entry begins a history step for the current room, which leaveField commits.
    ws_.history->begin(ws_.project, EditScope::Room(ws_.session.currentRoom));
    QLineEdit* e = field(id);
    if (id.field == RoomField::Rbez) {
        enterDesignation();
    } else {
        // EnterField may offer a text to put into the field on entering; without one, the field
        // keeps its text.
        if (std::optional<std::string> offered = EnterField(ws_.project, ws_.session.currentRoom, id, RegionalDecimalSeparator()))
            e->setText(ToQ(*offered));
        // Entering group 0's a also refreshes group 0's b from the record, a space when b is not
        // positive.
        if (id.field == RoomField::a && id.group == 0) {
            const float b = room().group[0].b;
            field({RoomField::b})->setText(ToQ(b > 0 ? NumberText(b) : std::string(" ")));
        }
        helpField_ = id.field;
        helpHandOver_ = false;
        help_->setText(ToQ(RoomHelpLine(ws_.project, id.field, lang())));
    }
    entered_ = FromQ(e->text());
    // Selection waits for the next event-loop turn and happens only if the field still has focus.
    QTimer::singleShot(0, e, [e] {
        if (e->hasFocus()) e->selectAll();
    });
}

void RoomEditorScreen::enterDesignation() {
    bool handedOver = false;
    const std::string clip = platform_.clipboardText();
    // The clipboard is cleared before the import, so one handover is imported only once.
    if (IsHeatLoadHandOver(clip)) {
        platform_.clearClipboard();
        if (importHeatLoad_) importHeatLoad_(clip);
        handedOver = true;
    }
    helpField_ = RoomField::Rbez;
    helpHandOver_ = handedOver;
    help_->setText(ToQ(handedOver ? HandOverHelpLine(lang()) : RoomHelpLine(ws_.project, RoomField::Rbez, lang())));
    Room& r = room();
    if (!r.Rbez.empty()) {
        if (r.RB == 0) {
            // A zone index outside 0..kMaxZone uses zone 0 for the default RB.
            const int z = (r.ZoneIdx < 0 || r.ZoneIdx > kMaxZone) ? 0 : r.ZoneIdx;
            r.RB = ws_.project.zone[z].RBal;
        }
        afterCalculation(NcalcRaTraced(ws_.project, ws_.session.currentRoom, lang(), newTrace()));
    } else {
        outcome_.errorLine = {};
        outcome_.notesLine = {};
    }
    showRoom();
    // The checksum taken after showing is the baseline DetectChange compares against.
    checksum_ = InputChecksum(room());
}

void RoomEditorScreen::leaveField(FieldId id) {
    // While the picker is open, focus leaving a picker field is ignored; openPicker leaves the
    // field itself once a value is chosen.
    if (pickerOpen_ && OpensPicker(id.field)) return;
    QLineEdit* e = field(id);
    const LeaveResult r = LeaveField(ws_.project, ws_.session.currentRoom, id, FromQ(e->text()), RegionalDecimalSeparator());
    e->setText(ToQ(r.text));
    if (r.recalculate) {
        // The band rules are applied again before the recalculation, with the band's current
        // visibility.
        if (r.reapplyBand) applyBand(id.group, bandShown_[id.group]);
        recalculate(r.plainCalculation);
    }
    // The step is committed whether or not anything was recalculated, labelled with the text on
    // entry and the text left.
    ws_.history->commit(ws_.project, stepOfField(id, entered_, FromQ(e->text())));
}

StepLabel RoomEditorScreen::stepOfField(FieldId id, const std::string& before, const std::string& after) const {
    std::string caption = Trim(FieldLabel(id.field, lang()));
    // The caption is cut before any '[' and trimmed, so a label "Qhl [W]" becomes "Qhl".
    caption = Trim(caption.substr(0, caption.find('[')));
    return {StepLabel::Kind::RoomField, ws_.session.currentRoom, 0, caption, Trim(before), Trim(after)};
}

void RoomEditorScreen::historyShown(const std::string& line) {
    showRoom();
    // After an undo or redo, the restored inputs become the new baseline, so they are not reported
    // as a change.
    checksum_ = InputChecksum(room());
    help_->setText(ToQ(line));
}

void RoomEditorScreen::recordRoomStep(StepLabel label, const std::function<void()>& edit) {
    // The step is always labelled with the current room, whatever label the caller filled in.
    label.room = ws_.session.currentRoom;
    ws_.history->record(ws_.project, EditScope::Room(ws_.session.currentRoom), label, edit);
}

// ---- calculation and display ----

void RoomEditorScreen::recalculate(bool plain) {
    // The trace is started afresh; DetectChange compares the room against the checksum taken when
    // it was shown.
    afterCalculation(RecalculateRoom(ws_.project, ws_.session.currentRoom, lang(), plain, &newTrace()));
    DetectChange(ws_.project, ws_.session.currentRoom, checksum_);
    showRoom();
}

void RoomEditorScreen::afterCalculation(const RoomCalcOutcome& o) {
    outcome_ = o;
    // A failure is reported as a critical message, but the outcome is stored all the same and its
    // lines are shown.
    if (o.arithmeticFailure) {
        platform_.message(*o.arithmeticFailure, "", Icon::Critical);
    }
    // The side views beside the editor show what it has just calculated.
    for (ScreenId side : {ScreenId::CalculationTrace, ScreenId::RoomDiagram, ScreenId::SpacingAssistant})
        ws_.session.follow(side, ws_.session.currentRoom);
}

void RoomEditorScreen::showMessages() {
    auto paint = [](QLabel* l, const MessageLine& m) {
        l->setText(ToQ(m.text));
        QString bg;
        if (m.colour == LineColour::Red) bg = Colour(kRed);
        if (m.colour == LineColour::Orange) bg = Colour(kOrange);
        // Only red and orange lines get a background; any other colour clears the style.
        l->setStyleSheet(bg.isEmpty() ? QString() : "QLabel { background: " + bg + "; }");
    };
    paint(errorLine_, outcome_.errorLine);
    paint(notesLine_, outcome_.notesLine);
    markErrorField(FieldOfError(outcome_));
}

// The field the error line refers to gets a red frame; a click on the line puts the cursor there.
void RoomEditorScreen::markErrorField(std::optional<FieldId> id) {
    // The previous field gets back the style saved before it was marked. An id without a widget
    // counts as no mark.
    if (QLineEdit* old = marked_ ? field(*marked_) : nullptr) old->setStyleSheet(markedStyle_);
    marked_ = id && field(*id) ? id : std::nullopt;
    if (!marked_) return;
    QLineEdit* e = field(*marked_);
    // The red frame is appended to the field's own style, so removing the mark restores it
    // exactly.
    markedStyle_ = e->styleSheet();
    e->setStyleSheet(markedStyle_ + " QLineEdit { border: 2px solid red; }");
}

void RoomEditorScreen::setVisibleField(FieldId id, bool visible) {
    SetShown(field(id), visible);
    SetShown(inputLabels_[id], visible);
}

void RoomEditorScreen::applyBand(int g, bool visible) {
    GroupView& gv = view_.group[g];
    // The rules are written into view_, and bandShown_ remembers the choice for later showings
    // where the view leaves the bands open.
    ApplyBandRules(ws_.project, room(), g, visible, gv);
    bandShown_[g] = visible;
    SetShown(bandTitle_[g], visible);
    SetShown(qobject_cast<QWidget*>(bandTitle_[g]->property("bandLine").value<QObject*>()), visible);
    for (RoomField f : {RoomField::Ci, RoomField::Tv, RoomField::Tr}) setVisibleField({f, g, 0}, visible);
    SetShown(circuitMinus_[g], visible);
    SetShown(circuitPlus_[g], visible);
    setVisibleField({RoomField::Lal, g, 0}, gv.hydraulicsVisible);
    for (const char* name : {"Lt", "dpo"}) {
        // Lt and dpo follow the hydraulics flag, while m' below shows whenever the band does.
        SetShown(output(GroupKey(name, g)), gv.hydraulicsVisible);
        SetShown(outputLabels_[GroupKey(name, g)], gv.hydraulicsVisible);
    }
    SetShown(output(GroupKey("mdot", g)), visible);
    SetShown(outputLabels_[GroupKey("mdot", g)], visible);
    for (int s = 0; s < kSlots; ++s) {
        const SlotView& sv = gv.slot[s];
        setVisibleField({RoomField::Ra, g, s}, sv.rowVisible);
        setVisibleField({RoomField::x, g, s}, sv.rowVisible);
        SetShown(output(SlotKey("type", g, s)), sv.rowVisible);
        setVisibleField({RoomField::fv, g, s}, sv.detailsVisible);
        setVisibleField({RoomField::L, g, s}, sv.detailsVisible);
        SetShown(output(SlotKey("Lm", g, s)), sv.detailsVisible);
        SetShown(outputLabels_[SlotKey("Lm", g, s)], sv.detailsVisible);
    }
    for (RoomField f : {RoomField::a, RoomField::b}) setVisibleField({f, g, 0}, gv.innerVisible);
    SetShown(output(GroupKey("AF", g)), gv.innerVisible);
    SetShown(outputLabels_[GroupKey("AF", g)], gv.innerVisible);
    for (RoomField f : {RoomField::arz, RoomField::brz}) setVisibleField({f, g, 0}, gv.edgeVisible);
    SetShown(output(GroupKey("Arz", g)), gv.edgeVisible);
    SetShown(outputLabels_[GroupKey("Arz", g)], gv.edgeVisible);
}

void RoomEditorScreen::showRoom() {
    // busy_ makes the event filter ignore focus moves caused by hiding fields or setting texts
    // during this pass.
    busy_ = true;
    const int R = ws_.session.currentRoom;
    view_ = ShowRoom(ws_.project, R, outcome_.group, lang());
    roomNumber_->setText(ToQ(view_.R));
    for (const auto& [id, text] : view_.fields) {
        QLineEdit* e = field(id);
        // Only changed texts are written, so an unchanged field keeps its cursor and selection.
        if (e->text() != ToQ(text)) e->setText(ToQ(text));
    }
    auto put = [this](const std::string& name, const OutputText& t) {
        QLineEdit* e = output(name);
        e->setText(ToQ(t.text));
        e->setToolTip(ToQ(t.tooltip));
    };
    put("QhlImp", view_.QhlImp);
    put("QarImp", view_.QarImp);
    put("RuW", view_.RuW);
    put("TuW", view_.TuW);
    put("Qnet", view_.Qnet);
    put("Qu", view_.Qu);
    put("Ar", view_.Ar);
    put("AFtot", view_.AFtot);
    put("Res", view_.Res);
    for (int g = 0; g < kGroups; ++g) {
        const GroupView& gv = view_.group[g];
        put(GroupKey("Lt", g), gv.Lt);
        put(GroupKey("mdot", g), gv.mdot);
        put(GroupKey("dpo", g), gv.dpo);
        put(GroupKey("AF", g), gv.AF);
        put(GroupKey("Arz", g), gv.Arz);
        for (int s = 0; s < kSlots; ++s) {
            put(SlotKey("type", g, s), {gv.slot[s].type, {}});
            put(SlotKey("Lm", g, s), gv.slot[s].length);
        }
        circuitMinus_[g]->setEnabled(gv.circuitMinus);
        circuitPlus_[g]->setEnabled(gv.circuitPlus);
    }

    // Floor rows (Wiz > 0) and the floor part of the screen (Di != 0).
    for (RoomField f : {RoomField::Qar, RoomField::Ru, RoomField::Tu}) setVisibleField({f}, view_.floorRows);
    for (const char* name : {"QarImp", "RuW", "TuW", "Qu", "Ar", "AFtot"}) {
        SetShown(output(name), view_.floorRows);
        if (outputLabels_.count(name)) SetShown(outputLabels_[name], view_.floorRows);
    }
    for (RoomField f : {RoomField::RB, RoomField::Wiz, RoomField::Wrz, RoomField::Qd, RoomField::Ltl, RoomField::Dis,
                        RoomField::kvs3})
        setVisibleField({f}, view_.floorPart);
    SetShown(output("Qnet"), view_.floorPart);
    SetShown(outputLabels_["Qnet"], view_.floorPart);
    SetShown(spacingPlus_, view_.floorPart);
    SetShown(spacingMinus_, view_.floorPart);
    // An empty optional leaves the button as the last press left it.
    if (view_.spacingMinus) spacingMinus_->setEnabled(*view_.spacingMinus);
    if (view_.spacingPlus) spacingPlus_->setEnabled(*view_.spacingPlus);

    // Bands come from Jmax when it lies in range; otherwise each band keeps its last state.
    for (int g = 0; g < kGroups; ++g) applyBand(g, view_.bands ? (*view_.bands)[g] : bandShown_[g]);

    difference_->setText(ToQ(view_.difference.text));
    QFont f = difference_->font();
    f.setBold(view_.difference.bold);
    difference_->setFont(f);
    // The orange background appears only when there is a difference to report.
    difference_->setStyleSheet(view_.difference.text.empty() ? QString()
                                                             : "QLabel { background: " + Colour(kOrange) + "; }");

    // Manual optimisation is offered only when automatic optimisation is off (optAuto == 0).
    const bool manual = ws_.project.basics.optAuto == 0;
    opti_->setEnabled(manual);
    opti_->setStyleSheet(manual ? "QPushButton { background: " + Colour(kLightGreen) + "; }" : QString());

    showMessages();
    setWindowTitle(ToQ(RoomEditorCaption(ws_.project, lang())));
    busy_ = false;
}

// ---- buttons, picker, navigation ----

void RoomEditorScreen::goToRoom(int R) {
    ws_.session.currentRoom = R;
    roomNumber_->setText(QString::number(R));
    QLineEdit* designation = field({RoomField::Rbez});
    // The focus move happens under busy_, so the old field is not left through the filter and the
    // designation is entered once below. enterField then calculates and shows the new room.
    busy_ = true;
    designation->setFocus(Qt::OtherFocusReason);
    busy_ = false;
    enterField({RoomField::Rbez});
}

void RoomEditorScreen::spacing(bool plus) {
    recordRoomStep({.kind = StepLabel::Kind::RoomField, .field = plus ? "Wiz +" : "Wiz -"}, [&] {
        Room& r = room();
        // SpacingPlus and SpacingMinus say whether the pressed button stays enabled; the change
        // and its recalculation form one history step.
        const bool stays = plus ? SpacingPlus(r) : SpacingMinus(r);
        (plus ? spacingPlus_ : spacingMinus_)->setEnabled(stays);
        recalculate(false);
    });
}

void RoomEditorScreen::circuits(int g, bool plus) {
    // The step is labelled with the band number and direction, for example "Ci2 +".
    recordRoomStep({.kind = StepLabel::Kind::RoomField, .field = "Ci" + std::to_string(g + 1) + (plus ? " +" : " -")},
                   [&] {
                       if (plus)
                           CircuitPlus(room(), g);
                       else
                           CircuitMinus(room(), g);
                       recalculate(false);
                   });
}

void RoomEditorScreen::optimise() {
    recordRoomStep({.kind = StepLabel::Kind::Optimisation}, [&] {
        // Only the outcome of the last optimisation pass is kept and shown.
        afterCalculation(OptimiseReturnTemperaturesTraced(ws_.project, ws_.session.currentRoom, lang(), newTrace()).last);
        DetectChange(ws_.project, ws_.session.currentRoom, checksum_);
    });
    // The room is shown outside the recorded step, after the edit is complete.
    showRoom();
}

void RoomEditorScreen::openPicker(FieldId id) {
    const bool types = id.field == RoomField::Ra;
    // The flag covers the modal pick, during which focus leaves the field.
    pickerOpen_ = true;
    // Radiator types use the HKA list; any other picker field uses the QDE list.
    const std::string line = PickerListDialog::pick(types ? PickerMode::HKA : PickerMode::QDE, ws_.project,
                                                    ws_.catalogB, lang(), platform_, this);
    pickerOpen_ = false;
    const int R = ws_.session.currentRoom;
    const std::optional<std::string> text =
        types ? TakePickedType(ws_.project, R, id, line) : TakePickedCeilingGain(ws_.project, R, line);
    // No choice leaves the field and the room unchanged.
    if (!text) return;
    field(id)->setText(ToQ(*text));
    // The chosen value counts as left at once: the window may become active
    // again only later, and its activation shows the room anew.
    leaveField(id);
    if (!types) return;
    // After a type is chosen, the cursor goes to the count x of the same slot, entered as if by
    // the user.
    const FieldId count{RoomField::x, id.group, id.slot};
    busy_ = true;
    field(count)->setFocus(Qt::OtherFocusReason);
    busy_ = false;
    enterField(count);
}

}  // namespace qem
