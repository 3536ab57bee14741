/*
 * A window that shows the project's presetting-valve table as twenty rows of fields. Every
 * keystroke is kept in the copy edit_, and the project changes only when OK passes the checks of
 * ValveOk. The ">" and "x" buttons change edit_ and then redraw all rows from it. showStoredTable,
 * run at construction and through ActivationRefresh, replaces edit_ and the fields with the stored
 * table. A successful OK shows "ok" and enables Save; Save writes the stored table, not the
 * fields, and then disables itself again.
 */
#include "catalogues/ValveEditorScreen.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "catalogues/CatalogueEditorScreen.h"
#include "catalogues/TableSaveDialog.h"
#include "files/CatalogueFile.h"
#include "platform/ActivationRefresh.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {
namespace {

// Every screen row takes two grid rows, so that a ">" can sit on the border
// above its row.
constexpr int kFirstRow = 5;
// Screen row 0 sits on grid rows 5 and 6, and row 19 on 43 and 44. A ">" placed at GridRow(i) - 1
// spans the border between two screen rows.
int GridRow(int row) { return kFirstRow + 2 * row; }

}  // namespace

ValveEditorScreen::ValveEditorScreen(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    setAttribute(Qt::WA_DeleteOnClose);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(1);

    nameLabel_ = new QLabel(this);
    name_ = new QLineEdit(this);
    name_->installEventFilter(this);
    // textEdited fires only for user input, so the setText calls in showStoredTable do not feed
    // back into edit_.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { edit_.name = FromQ(t); });
    grid->addWidget(nameLabel_, 0, 0, 1, 2);
    grid->addWidget(name_, 0, 2, 1, 4);

    kvsLabel_ = new QLabel("kvs    [m3/h]", this);
    kvs_ = new QLineEdit(this);
    kvs_->installEventFilter(this);
    connect(kvs_, &QLineEdit::textEdited, this, [this](const QString& t) { edit_.kvsText = FromQ(t); });
    grid->addWidget(kvsLabel_, 1, 0, 1, 2);
    grid->addWidget(kvs_, 1, 2);

    limitHeading_ = new QLabel(this);
    settingHeading_ = new QLabel(this);
    grid->addWidget(limitHeading_, 2, 2);
    grid->addWidget(settingHeading_, 2, 3);
    kind_ = new QComboBox(this);
    // The kind texts are filled once from the German captions; they are the same in both
    // languages, so applyLanguage leaves them.
    for (const std::string& k : ValveEditorCaptions(Language::German).kinds) kind_->addItem(ToQ(k));
    // activated fires only on a user's choice, not on the setCurrentIndex in showStoredTable.
    connect(kind_, &QComboBox::activated, this, [this](int index) { edit_.kind = index; });
    grid->addWidget(kind_, 3, 2);

    for (int i = 0; i < kValveSteps; ++i) addStepRow(grid, i, fixed);

    // GridRow(20) + 1 = 46 leaves grid row 45 empty below the last step.
    const int below = GridRow(kValveSteps) + 1;
    ok_ = new QPushButton("&OK", this);
    marker_ = new QLabel(this);
    save_ = new QPushButton(this);
    // Save stays disabled until an OK has taken a table over.
    save_->setEnabled(false);
    connect(ok_, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    grid->addWidget(ok_, below, 2);
    grid->addWidget(marker_, below, 3);
    grid->addWidget(save_, below + 1, 2);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    grid->addWidget(message_, below + 2, 0, 1, 6);
    help_ = new QLabel(this);
    grid->addWidget(help_, below + 3, 0, 1, 6);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(below + 2, 1);

    resize(TwipsToPixels(6600), TwipsToPixels(10200));
    ScreenFrame::attach(this, ws_.session, "valve-editor",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Administration,
                         .beforeEscape = {}});
    // Back from its own message box or dialog the screen keeps its rows for
    // correction; after another window it shows the stored table.
    showStoredTable();
    ActivationRefresh::attach(this, [this] { showStoredTable(); });
}

void ValveEditorScreen::addStepRow(QGridLayout* grid, int i, const QFont& fixed) {
    // The step numbers 1, 6, 11 and 16 each span both grid rows of their step.
    if (i % 5 == 0) {
        auto* number = new QLabel(QString::number(i + 1).rightJustified(2, ' '), this);
        number->setFont(fixed);
        grid->addWidget(number, GridRow(i), 0, 2, 1);
    }
    limit_[i] = new QLineEdit(this);
    limit_[i]->setFont(fixed);
    limit_[i]->installEventFilter(this);
    // limitText keeps the typed text, and limit holds the number parsed with the regional
    // separator.
    connect(limit_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { ReadValveLimit(edit_, i, FromQ(t), RegionalDecimalSeparator()); });
    setting_[i] = new QLineEdit(this);
    setting_[i]->setFont(fixed);
    setting_[i]->setMaxLength(kSettingLength);
    setting_[i]->installEventFilter(this);
    connect(setting_[i], &QLineEdit::textEdited, this,
            [this, i](const QString& t) { edit_.rows[i].setting = FromQ(t); });
    grid->addWidget(limit_[i], GridRow(i), 2, 2, 1);
    grid->addWidget(setting_[i], GridRow(i), 3, 2, 1);
    if (i == kValveSteps - 1) return;  // the last step moves no rows
    insert_[i] = new QPushButton(">", this);
    delete_[i] = new QPushButton("x", this);
    for (QPushButton* b : {insert_[i], delete_[i]}) {
        // NoFocus keeps the buttons out of the tab order, so Tab moves only between the fields.
        b->setFixedSize(22, 20);
        b->setFocusPolicy(Qt::NoFocus);
    }
    // Button i belongs to screen row i + 1, the 1-based k that InsertValveRow and DeleteValveRow
    // expect.
    connect(insert_[i], &QPushButton::clicked, this, [this, i] { moveRows(true, i + 1); });
    connect(delete_[i], &QPushButton::clicked, this, [this, i] { moveRows(false, i + 1); });
    grid->addWidget(insert_[i], GridRow(i) - 1, 1, 2, 1);
    grid->addWidget(delete_[i], GridRow(i), 4, 2, 1);
}

Language ValveEditorScreen::lang() const { return LanguageFromSetting(ws_.settings.language); }

QString ValveEditorScreen::okMarker() const { return marker_->text(); }
QString ValveEditorScreen::messageLine() const { return message_->text(); }
QString ValveEditorScreen::helpLine() const { return help_->text(); }

void ValveEditorScreen::applyLanguage() {
    const ValveEditorTexts t = ValveEditorCaptions(lang());
    setWindowTitle(ToQ(t.caption));
    nameLabel_->setText(ToQ(t.name));
    limitHeading_->setText(ToQ(t.limitHeading));
    settingHeading_->setText(ToQ(t.settingHeading));
    save_->setText(ToQ(t.save));
    help_->setText(ToQ(t.help));
}

void ValveEditorScreen::showStoredTable() {
    edit_ = ValveEditOf(ws_.project.valve);
    name_->setText(ToQ(edit_.name));
    kvs_->setText(ToQ(edit_.kvsText));
    kind_->setCurrentIndex(edit_.kind);
    showRows();
    marker_->clear();
    message_->clear();
}

void ValveEditorScreen::showRows() {
    for (int i = 0; i < kValveSteps; ++i) {
        limit_[i]->setText(ToQ(edit_.rows[i].limitText));
        ShowStoredText(setting_[i], ToQ(edit_.rows[i].setting), kSettingLength);
    }
}

void ValveEditorScreen::moveRows(bool insert, int k) {
    if (insert) InsertValveRow(edit_, k);
    else DeleteValveRow(edit_, k);
    showRows();
}

void ValveEditorScreen::message(const std::string& text, Icon icon) {
    platform_.message(text, "", icon);
    activateWindow();  // a message box hands the focus back to its own parent
}

void ValveEditorScreen::pressOk() {
    message_->clear();
    // On failure, ValveOk leaves the project untouched, and edit_ and the fields stay as they are
    // for correction.
    const std::string failure = ValveOk(ws_.project, edit_, lang(), RegionalDecimalSeparator());
    if (!failure.empty()) {
        // Clears any earlier "ok" so that it does not stand for the rejected values.
        marker_->clear();
        message(failure);
        return;
    }
    marker_->setText("ok");
    save_->setEnabled(true);
    // changed_ may be empty when no hook was set.
    if (changed_) changed_();
}

void ValveEditorScreen::save() {
    // Both the lost-character check and the write use the stored table ws_.project.valve, so edits
    // not yet taken over by OK are not saved.
    const std::optional<std::string> path = SaveTableThroughDialog(
        this, platform_, ValveSaveDialogTexts(lang()), ValveTextsLosingCharacters(ws_.project.valve, lang()), lang(),
        [this](const std::string& to) { return WriteValveFile(ws_.project.valve, to); });
    if (!path) return;
    message_->setText(ToQ(SavedText(*path, lang())));
    // After a save, another OK is needed before Save is enabled again.
    marker_->clear();
    save_->setEnabled(false);
}

bool ValveEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // A field gaining focus brings back the help line and selects its whole text.
    if (edit && event->type() == QEvent::FocusIn) {
        help_->setText(ToQ(ValveEditorCaptions(lang()).help));
        SelectAllSoon(edit);
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qem
