/*
 * Lays out the catalogue editor window and passes every user action to the rules in
 * CatalogueEditing.h, which change catalogue A of the workspace's project in place. Each keystroke
 * in the edit line and the copy fields is read at once into edit_ and copyValues_. OK, the list
 * keys and the A-to label then work on those values rather than on the widgets; the one exception
 * is Ra, which OK takes from its field's text. After OK or a list key, the screen redraws only
 * what the returned result asks for: blanked fields, a rebuilt list, an enabled save button and
 * the changed hook. Every caption is set in applyLanguage.
 */
#include "catalogues/CatalogueEditorScreen.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "catalogues/PickerListDialog.h"
#include "catalogues/TableSaveDialog.h"
#include "files/CatalogueFile.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {
namespace {

// Field widths in characters of the fixed font, in the order of TypeField:
// each field starts where its name stands in the heading above it.
constexpr std::array<int, 13> kFieldChars = {8, 17, 12, 6, 6, 10, 12, 8, 6, 10, 6, 6, 22};
// The heading labels over the edit line: first field, how many they span, and
// the last name in the heading (the units after it go on a second line).
struct Heading {
    // first is the grid column of the first edit field under the label, and span is how many field
    // columns it covers.
    int first, span;
    // nullptr keeps the heading on one line, and HeadingLines then adds an empty second line.
    const char* lastName;
};
// The eight entries cover the 13 field columns 0 to 12 without gaps or overlaps, so each heading
// sits over exactly the fields it names.
constexpr std::array<Heading, 8> kHeadings = {{{0, 2, nullptr},
                                               {2, 2, "n"},
                                               {4, 1, "s"},
                                               {5, 3, "Le"},
                                               {8, 1, nullptr},
                                               {9, 2, "T"},
                                               {11, 1, "min"},
                                               {12, 1, nullptr}}};

// Names on the first line, units under them on the second.
QString HeadingLines(const std::string& text, const char* lastName) {
    // The added empty line gives one-line headings the same two-line height as the split ones, so
    // the grid row stays level.
    if (!lastName) return ToQ(text) + "\n";
    // The search is for the name with a blank in front of it. For "Qs n  W" and "n", at is 2, end
    // is 4 and unit is 6, which gives "Qs n" and then " W" on the next line.
    const std::size_t at = text.find(std::string(" ") + lastName);
    // When the name or a unit after it is missing, the text stays on one line as given.
    if (at == std::string::npos) return ToQ(text);
    const std::size_t end = at + 1 + std::string(lastName).size();
    const std::size_t unit = text.find_first_not_of(' ', end);
    if (unit == std::string::npos) return ToQ(text);
    return ToQ(text.substr(0, end)) + "\n " + ToQ(text.substr(unit));
}

int EntryLimit(TypeField f) {
    // 32767 is the default QLineEdit maximum length, so only the designation and the remark have a
    // real entry limit.
    return f == TypeField::Typ ? kTypLength : f == TypeField::Bem ? kBemLength : 32767;
}

// The width is measured with the widest letter, plus 4 pixels for the frame, so the given number
// of characters fits in the fixed font.
int CharWidth(const QFont& f, int chars) { return QFontMetrics(f).horizontalAdvance(QString(chars, 'M')) + 4; }

}  // namespace

// QLineEdit::setText cuts text to the maximum length. Raising the limit first shows a longer
// stored text whole, while typing into an empty field is still held to entryLimit.
void ShowStoredText(QLineEdit* edit, const QString& text, int entryLimit) {
    edit->setMaxLength(std::max(entryLimit, static_cast<int>(text.size())));
    edit->setText(text);
}

CatalogueEditorScreen::CatalogueEditorScreen(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    // The screen is a top-level window that frees itself on close, so the caller keeps no owning
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    auto* column = new QVBoxLayout(this);
    // The build order is the top-to-bottom order of the column. buildCopyBand copies the bold font
    // of catalogueA_, so buildNameLine must run before it.
    buildNameLine(column);
    buildList(column, fixed);
    buildTypeFields(column, fixed);
    buildActions(column);
    buildCopyBand(column, fixed);
    help_ = new QLabel(this);
    column->addWidget(help_);

    resize(TwipsToPixels(15600), TwipsToPixels(11400));
    // No captions are set up to here. applyLanguage, handed over here, fills every text and also
    // loads the name, the list and catalogue B's state.
    ScreenFrame::attach(this, ws_.session, "catalogue-editor",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Administration,
                         .beforeEscape = {}});
}

void CatalogueEditorScreen::buildNameLine(QVBoxLayout* column) {
    auto* top = new QHBoxLayout;
    catalogueA_ = new QLabel(this);
    QFont bold = catalogueA_->font();
    bold.setBold(true);
    catalogueA_->setFont(bold);
    nameLabel_ = new QLabel(this);
    name_ = new QLineEdit(this);
    name_->setMaxLength(kCatalogueNameLength);
    name_->installEventFilter(this);
    // textEdited fires only for typing, not for setText. The name is written into catalogue A
    // keystroke by keystroke, and the texts shown by applyLanguage are not written back.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { ws_.project.catalogA.fabrikat = FromQ(t); });
    // The hook runs once when editing ends rather than on every keystroke, so the main window's
    // summary catches up with the new name.
    connect(name_, &QLineEdit::editingFinished, this, [this] {
        if (changed_) changed_();
    });
    top->addWidget(catalogueA_);
    top->addSpacing(20);
    top->addWidget(nameLabel_);
    top->addWidget(name_, 1);
    column->addLayout(top);
}

void CatalogueEditorScreen::buildList(QVBoxLayout* column, const QFont& fixed) {
    listHeading_ = new QLabel(this);
    listHeading_->setFont(fixed);
    listHeading_->setContentsMargins(4, 0, 0, 0);
    column->addWidget(listHeading_);
    list_ = new QListWidget(this);
    list_->setFont(fixed);
    list_->setUniformItemSizes(true);
    // The filter turns the keys 0, Delete and Insert into list actions, and is where those keys
    // are consumed (see eventFilter).
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { loadSelectedLine(); });
    column->addWidget(list_, 1);
}

void CatalogueEditorScreen::buildTypeFields(QVBoxLayout* column, const QFont& fixed) {
    auto* editGrid = new QGridLayout;
    editGrid->setHorizontalSpacing(0);
    for (std::size_t h = 0; h < headings_.size(); ++h) {
        headings_[h] = new QLabel(this);
        headings_[h]->setFont(fixed);
        // Ignored lets a wide heading text overflow without widening its grid columns, so the
        // fixed field widths alone set the columns.
        headings_[h]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        editGrid->addWidget(headings_[h], 0, kHeadings[h].first, 1, kHeadings[h].span);
    }
    for (TypeField f : kTypeFields) {
        const int i = static_cast<int>(f);
        auto* edit = new QLineEdit(this);
        edit->setFont(fixed);
        edit->setFixedWidth(CharWidth(fixed, kFieldChars[i]));
        edit->setMaxLength(EntryLimit(f));
        edit->installEventFilter(this);
        // Each keystroke updates edit_ at once in the regional number format. The rules behind
        // that read are in ReadTypeField.
        connect(edit, &QLineEdit::textEdited, this,
                [this, f](const QString& t) { ReadTypeField(edit_, f, FromQ(t), RegionalDecimalSeparator()); });
        fields_[i] = edit;
        editGrid->addWidget(edit, 1, i);
    }
    // Column 13 lies past the last field and takes all spare width, keeping the fields packed to
    // the left.
    editGrid->setColumnStretch(13, 1);
    column->addLayout(editGrid);
}

void CatalogueEditorScreen::buildActions(QVBoxLayout* column) {
    auto* actions = new QHBoxLayout;
    ok_ = new QPushButton("&OK", this);
    save_ = new QPushButton(this);
    // Save stays disabled until OK or a list key reports a change to catalogue A.
    save_->setEnabled(false);
    message_ = new QLabel(this);
    connect(ok_, &QPushButton::clicked, this, [this] { pressOk(); });
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(ok_);
    actions->addWidget(save_);
    actions->addSpacing(12);
    actions->addWidget(message_, 1);
    column->addLayout(actions);
}

void CatalogueEditorScreen::buildCopyBand(QVBoxLayout* column, const QFont& fixed) {
    // The labels of the grey band: row, column and columns spanned.
    struct BandLabel {
        // A pointer to member lets one table both create each label and place it in the grid.
        QLabel* CatalogueEditorScreen::*label;
        int row, col, span;
    };
    static const BandLabel kBandLabels[] = {
        {&CatalogueEditorScreen::catalogueB_, 0, 0, 1},  {&CatalogueEditorScreen::catalogueBName_, 0, 1, 6},
        {&CatalogueEditorScreen::insertFromB_, 1, 0, 7}, {&CatalogueEditorScreen::bFromLabel_, 2, 0, 1},
        {&CatalogueEditorScreen::bToLabel_, 2, 2, 1},    {&CatalogueEditorScreen::aFromLabel_, 2, 4, 1},
        {&CatalogueEditorScreen::aToLabel_, 2, 6, 1},    {&CatalogueEditorScreen::aTo_, 2, 7, 1},
    };
    // The three copy fields sit between the labels.
    const std::array<int, 3> copyColumns = {1, 3, 5};

    band_ = new QFrame(this);
    band_->setAutoFillBackground(true);
    QPalette grey = band_->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    band_->setPalette(grey);
    auto* bandGrid = new QGridLayout(band_);
    // All labels are created before the font and width settings below, which need catalogueB_ and
    // aTo_ to exist.
    for (const BandLabel& l : kBandLabels) this->*l.label = new QLabel(band_);
    catalogueB_->setFont(catalogueA_->font());
    aTo_->setMinimumWidth(CharWidth(fixed, 4));
    for (const BandLabel& l : kBandLabels) bandGrid->addWidget(this->*l.label, l.row, l.col, 1, l.span);
    bandGrid->setColumnStretch(8, 1);
    // i runs in CopyField order, so copy_[i] and the copy column for i match BFrom, BTo and AFrom.
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(band_);
        edit->setFixedWidth(CharWidth(fixed, 4));
        edit->installEventFilter(this);
        const CopyField f = static_cast<CopyField>(i);
        connect(edit, &QLineEdit::textEdited, this, [this, f, edit](const QString& t) {
            // A true result means the number was above 600 and the field is reset to a single
            // blank. setText does not emit textEdited, so this does not re-enter the lambda.
            if (ReadCopyField(copyValues_, f, FromQ(t))) edit->setText(" ");
        });
        copy_[i] = edit;
        bandGrid->addWidget(edit, 2, copyColumns[i]);
    }
    column->addWidget(band_);
}

Language CatalogueEditorScreen::lang() const { return LanguageFromSetting(ws_.settings.language); }

QString CatalogueEditorScreen::messageLine() const { return message_->text(); }
QString CatalogueEditorScreen::helpLine() const { return help_->text(); }

void CatalogueEditorScreen::applyLanguage() {
    const CatalogueEditorTexts t = CatalogueEditorCaptions(lang());
    setWindowTitle(ToQ(t.caption));
    listHeading_->setText(ToQ(t.listHeading));
    catalogueA_->setText(ToQ(t.catalogueA));
    nameLabel_->setText(ToQ(t.name));
    const std::array<std::string, 8> headings = {t.raTyp, t.qsN, t.sUnit, t.meVeLe, t.dL, t.hT, t.minUnit, t.remark};
    for (std::size_t h = 0; h < headings.size(); ++h) headings_[h]->setText(HeadingLines(headings[h], kHeadings[h].lastName));
    catalogueB_->setText(ToQ(t.catalogueB));
    insertFromB_->setText(ToQ(t.insertFromB));
    bFromLabel_->setText(ToQ(t.bFrom));
    bToLabel_->setText(ToQ(t.to));
    aFromLabel_->setText(ToQ(t.aFrom));
    aToLabel_->setText(ToQ(t.to));
    save_->setText(ToQ(t.save));
    help_->setText(ToQ(t.help));
    ShowStoredText(name_, ToQ(ws_.project.catalogA.fabrikat), kCatalogueNameLength);
    rebuildList();
    catalogueBName_->setText(ToQ(ws_.catalogB.fabrikat));
    // The copy fields are usable only when catalogue B has a name; otherwise they are disabled and
    // shown grey.
    const bool haveB = !ws_.catalogB.fabrikat.empty();
    for (QLineEdit* edit : copy_) {
        edit->setEnabled(haveB);
        edit->setStyleSheet(haveB ? "background-color: white;" : "background-color: rgb(224, 224, 224);");
    }
}

void CatalogueEditorScreen::rebuildList() {
    // Scroll position and selected row are kept across the rebuild so that the user stays at the
    // same place after OK or a list key.
    const int scroll = list_->verticalScrollBar()->value();
    const int current = list_->currentRow();
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const CatalogueListEntry& line : CatalogueListLines(ws_.project.catalogA)) list_->addItem(ToQ(line.text));
    // If the rebuilt list is shorter than the old selected row, nothing is selected.
    if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);
    list_->verticalScrollBar()->setValue(scroll);
    list_->setUpdatesEnabled(true);
}

void CatalogueEditorScreen::showEditLine() {
    for (TypeField f : kTypeFields) ShowStoredText(field(f), ToQ(TypeFieldText(edit_, f)), EntryLimit(f));
}

void CatalogueEditorScreen::loadSelectedLine() {
    QListWidgetItem* item = list_->currentItem();
    // With no selected line, or a line that names no catalogue row, edit_ and the fields stay as
    // they were.
    if (!item || !LoadTypeEditLine(ws_.project.catalogA, FromQ(item->text()), edit_)) return;
    showEditLine();
}

void CatalogueEditorScreen::blankCopyFields() {
    for (QLineEdit* edit : copy_) edit->setText(" ");
    aTo_->clear();
}

void CatalogueEditorScreen::catalogueChanged() {
    rebuildList();
    if (changed_) changed_();
}

void CatalogueEditorScreen::pressOk() {
    message_->clear();
    // Ra is read from the field's current text, not from edit_, so OK acts on what the field
    // shows. The platform also answers the overwrite question.
    const CatalogueOkResult r = CatalogueOk(ws_.project.catalogA, ws_.catalogB, edit_, FromQ(field(TypeField::Ra)->text()),
                                            copyValues_, lang(), platform_);
    if (!r.message.empty()) platform_.message(r.message, "");
    // The message box or question hands focus back to its own parent, so the editor is raised
    // again before the fields are redrawn.
    activateWindow();  // a message box or question hands the focus back to its own parent
    if (r.editLineBlanked)
        for (TypeField f : kTypeFields) ShowStoredText(field(f), " ", EntryLimit(f));
    if (r.copyFieldsBlanked) blankCopyFields();
    if (r.changed) {
        catalogueChanged();
        save_->setEnabled(true);
    }
}

void CatalogueEditorScreen::save() {
    const std::optional<std::string> path =
        SaveTableThroughDialog(this, platform_, CatalogueSaveDialogTexts(lang()),
                               CatalogueTextsLosingCharacters(ws_.project.catalogA, lang()), lang(),
                               [this](const std::string& to) { return WriteCatalogueFile(ws_.project.catalogA, to); });
    // With no path returned, the message line and the save button stay as they were.
    if (!path) return;
    message_->setText(ToQ(SavedText(*path, lang())));
    // Save is enabled again by the next change from OK or a list key.
    save_->setEnabled(false);
}

void CatalogueEditorScreen::listKey(ListKey key) {
    QListWidgetItem* item = list_->currentItem();
    // With no selected line, 0 is passed as the type number.
    const int ra = item ? PickedTypeNumber(FromQ(item->text())) : 0;
    const ListKeyResult r = CatalogueListKey(ws_.project.catalogA, key, ra, ws_.project.name, lang(), platform_);
    activateWindow();
    // Save and the list rebuild are handled one by one, because a result may ask for one without
    // the other.
    if (r.enableSave) save_->setEnabled(true);
    if (r.changed) catalogueChanged();
}

void CatalogueEditorScreen::pickInto(CopyField f) {
    const std::string line = PickerListDialog::pick(PickerMode::HKB, ws_.project, ws_.catalogB, lang(), platform_, this);
    if (line.empty()) return;
    QLineEdit* edit = copyField(f);
    // setText does not emit textEdited, so the picked number is read into copyValues_ explicitly
    // on the next line.
    edit->setText(QString::number(PickedTypeNumber(line)));
    ReadCopyField(copyValues_, f, FromQ(edit->text()));
}

bool CatalogueEditorScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_0 || key == Qt::Key_Delete || key == Qt::Key_Insert) {
            listKey(key == Qt::Key_0 ? ListKey::Zero : key == Qt::Key_Delete ? ListKey::Delete : ListKey::Insert);
            // Consuming the key stops the list from also using it, for example for jumping to a
            // line.
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return QWidget::eventFilter(watched, event);
    // copyIndex stays -1 for the name field and the edit-line fields, which get the general help
    // text.
    int copyIndex = -1;
    for (int i = 0; i < 3; ++i)
        if (copy_[i] == edit) copyIndex = i;
    if (event->type() == QEvent::FocusIn) {
        help_->setText(ToQ(copyIndex >= 0 ? CopyFieldHelp(static_cast<CopyField>(copyIndex), lang())
                                          : CatalogueEditorCaptions(lang()).help));
        // Text selection is done a little later, presumably so the click that gave the focus does
        // not at once clear it again.
        SelectAllSoon(edit);
    } else if (event->type() == QEvent::FocusOut && copyIndex >= 0) {
        // Leaving any copy field recomputes the A-to label from the stored values, passing which
        // field was left.
        aTo_->setText(ToQ(CopyTargetText(copyValues_, static_cast<CopyField>(copyIndex))));
    } else if (event->type() == QEvent::KeyPress && copyIndex >= 0 && copyIndex < 2 &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        pickInto(static_cast<CopyField>(copyIndex));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qem
