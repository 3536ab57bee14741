/*
 * Edits the workspace's UserSettings in place through a grid of labelled fields. Folder fields
 * store on every text change and author fields on every user edit. The three number fields store
 * through CommitSettingsField when they are left, the language when its box loses focus or the
 * window closes, and fonts only through the F2 dialog. Labels follow the language box through
 * relabel, and the event filter routes F2 and swaps the help line. save commits pending number
 * fields, asks before Windows-1252 would lose characters, then writes the file in the program
 * folder.
 */
#include "files/SettingsScreen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Format.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Shell.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

// Author lines with a field on the screen: architect block, then author block.
constexpr std::array<int, 10> kAuthorFields = {0, 1, 2, 3, 5, 6, 7, 8, 9, 11};

bool ShortAuthorLine(int line) { return line == 3 || line == 5 || line == 9 || line == 11; }

std::string_view AuthorLabel(int line, Language l) {
    switch (line) {
    case 0: return Tr(l, "Architekt", "Architecte");
    case 6: return Tr(l, "Verfasser", "Auteur");
    case 1:
    case 7: return Tr(l, "Sachbearbeitung", "Personne en charge");
    case 2:
    case 8: return "Adresse";
    case 3:
    case 9: return "Tel";
    default: return "E-mail";
    }
}

}  // namespace

SettingsScreen::SettingsScreen(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(ws.settings), session_(ws.session), platform_(platform) {
    // Widgets below are all children of this window, so Qt deletes them with it, and the window
    // itself is deleted when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    int row = 0;

    lLanguage_ = new QLabel(this);
    language_ = new QComboBox(this);
    language_->addItems({"deutsch", QString::fromUtf8("français")});
    // Any stored language other than 0 shows French, which matches takeLanguage storing only 0 or
    // 1.
    language_->setCurrentIndex(settings_.language == 0 ? 0 : 1);
    language_->installEventFilter(this);
    // Changing the box only relabels the screen as a preview; settings_.language changes when the
    // box is left or the window closes.
    connect(language_, &QComboBox::currentIndexChanged, this,
            [this](int index) { relabel(static_cast<int16_t>(index)); });
    grid->addWidget(lLanguage_, row, 0);
    grid->addWidget(language_, row++, 1);

    for (int i = 0; i < 2; ++i) {
        lFont_[i] = new QLabel(this);
        fontName_[i] = new QLineEdit(this);
        // Read-only, so a font changes only through F2 and chooseFont.
        fontName_[i]->setReadOnly(true);
        fontName_[i]->installEventFilter(this);
        fontBold_[i] = new QLabel(this);
        fontSize_[i] = new QLabel(this);
        grid->addWidget(lFont_[i], row, 0);
        grid->addWidget(fontName_[i], row, 1);
        grid->addWidget(fontBold_[i], row, 2);
        grid->addWidget(fontSize_[i], row++, 3);
    }

    auto numberBox = [this](QLabel*& label, QLineEdit*& box, const QString& text) {
        label = new QLabel(this);
        box = new QLineEdit(text, this);
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QString(12, '0')));
        box->installEventFilter(this);
    };
    numberBox(lMarginTop_, marginTop_, ToQ(SettingsFieldText(settings_, SettingsField::MarginTop)));
    numberBox(lMarginLeft_, marginLeft_, ToQ(SettingsFieldText(settings_, SettingsField::MarginLeft)));
    numberBox(lPageHeight_, pageHeight_, ToQ(SettingsFieldText(settings_, SettingsField::PageHeight)));
    for (QLineEdit* box : {marginTop_, marginLeft_, pageHeight_})
        connect(box, &QLineEdit::editingFinished, this, [this, box] { commitField(box); });
    for (auto [label, box] : {std::pair{lMarginTop_, marginTop_}, std::pair{lMarginLeft_, marginLeft_},
                              std::pair{lPageHeight_, pageHeight_}}) {
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
    }

    for (int i = 0; i < 2; ++i) {
        lFolder_[i] = new QLabel(this);
        folder_[i] = new QLineEdit(ToQ(i == 0 ? settings_.pathProject : settings_.pathImport), this);
        folder_[i]->installEventFilter(this);
        // Any change, whether typed or set by chooseFolder, is stored at once.
        connect(folder_[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
            (i == 0 ? settings_.pathProject : settings_.pathImport) = FromQ(t);
        });
        grid->addWidget(lFolder_[i], row, 0);
        grid->addWidget(folder_[i], row++, 1, 1, 3);
    }

    row = addAuthorLines(grid, row);

    save_ = new QPushButton(this);
    connect(save_, &QPushButton::clicked, this, &SettingsScreen::save);
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    help_ = new QLabel(this);
    grid->addWidget(save_, row, 0);
    grid->addWidget(message_, row++, 1, 1, 3);
    grid->addWidget(help_, row++, 0, 1, 4);

    showFonts();
    adjustSize();
    ScreenFrame::attach(this, session_, "settings",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Administration});
}

int SettingsScreen::addAuthorLines(QGridLayout* grid, int row) {
    QFont console("Lucida Console", 9);
    console.setStyleHint(QFont::TypeWriter);
    // When the matched font is not fixed-pitch, the system's fixed font at 9 pt is used instead,
    // so the widths below are measured in a fixed pitch.
    if (!QFontInfo(console).fixedPitch()) {
        console = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        console.setPointSize(9);
    }
    for (int line : kAuthorFields) {
        lAuthor_[line] = new QLabel(this);
        author_[line] = new QLineEdit(ToQ(settings_.authorText[line]), this);
        author_[line]->setFont(console);
        author_[line]->setMaxLength(ShortAuthorLine(line) ? 38 : 90);
        // Room for the longest line in the fixed font.
        author_[line]->setMinimumWidth(QFontMetrics(console).horizontalAdvance(QString(ShortAuthorLine(line) ? 39 : 91, 'M')));
        // textEdited ignores programmatic setText, so only typing writes settings_.authorText.
        connect(author_[line], &QLineEdit::textEdited, this,
                [this, line](const QString& t) { settings_.authorText[line] = FromQ(t); });
        grid->addWidget(lAuthor_[line], row, 0);
        grid->addWidget(author_[line], row++, 1, 1, 3);
    }
    return row;
}

QString SettingsScreen::messageLine() const { return message_->text(); }
QString SettingsScreen::helpLine() const { return help_->text(); }

// Reads the box rather than settings_.language, so a choice not yet taken keeps its labels.
void SettingsScreen::applyLanguage() { relabel(language_->currentIndex() == 0 ? 0 : 1); }

// The language comes from the caller, not from the settings, so labels can preview a choice before
// takeLanguage stores it. showFonts runs again because the weight text depends on the language.
void SettingsScreen::relabel(int16_t language) {
    const Language l = LanguageFromSetting(language);
    setWindowTitle(ToQ(std::string(versionLine) + std::string(Tr(l, "      Konfigurieren Programmbenutzung",
                                                                   "      Configurer l'utilisation du logiciel"))));
    lLanguage_->setText(ToQ(Tr(l, "Sprache", "Langue")));
    for (int i = 0; i < 2; ++i) lFont_[i]->setText(ToQ(Tr(l, kFontLabel[i].german, kFontLabel[i].french)));
    lMarginTop_->setText(ToQ(Tr(l, "Rand oben", "Marge en haut")));
    lMarginLeft_->setText(ToQ(Tr(l, "Rand links", "Marge à gauche")));
    lPageHeight_->setText(ToQ(Tr(l, "Seitenhöhe", "Hauteur de la page")));
    for (int i = 0; i < 2; ++i) lFolder_[i]->setText(ToQ(Tr(l, kFolderLabel[i].german, kFolderLabel[i].french)));
    for (int line : kAuthorFields) lAuthor_[line]->setText(ToQ(AuthorLabel(line, l)));
    save_->setText(ToQ(Tr(l, "&Speichern", "Enregi&strer")));
    help_->setText(ToQ(Tr(l, " F1 = Hilfe", " F1 = Aide")));
    showFonts();
}

void SettingsScreen::showFonts() {
    const Language l = LanguageFromSetting(language_->currentIndex() == 0 ? 0 : 1);
    for (int i = 0; i < 2; ++i) {
        fontName_[i]->setText(ToQ(settings_.fontName[i]));
        fontBold_[i]->setText(ToQ(FontWeightText(IsSet(settings_.fontBold[i]), l)));
        fontSize_[i]->setText(ToQ(NumberText(settings_.fontSize[i])));
    }
}

void SettingsScreen::showMessage(const std::string& text, bool error) {
    // commitField looks for "red" in this style sheet to decide whether a shown refusal must be
    // cleared.
    message_->setStyleSheet(error ? "color: red;" : QString());
    message_->setText(ToQ(text));
}

void SettingsScreen::commitField(QLineEdit* box) {
    // Any box other than the two margin boxes counts as the page height, so only the three number
    // boxes may be passed here.
    const SettingsField field = box == marginTop_    ? SettingsField::MarginTop
                                : box == marginLeft_ ? SettingsField::MarginLeft
                                                     : SettingsField::PageHeight;
    const FieldCommit c = CommitSettingsField(settings_, field, FromQ(box->text()));
    // The box shows the value actually stored, so a refused text gives way to the value still
    // held.
    box->setText(ToQ(c.shown));
    // A success clears only an error; a "gespeichert" confirmation stays on the line.
    if (!c.message.empty())
        showMessage(c.message, true);
    else if (message_->styleSheet().contains("red"))
        showMessage("", false);
}

// A box typed in but not yet left, or still holding focus, would otherwise skip commitField.
// setText clears isModified, so boxes already committed are skipped unless they hold focus.
void SettingsScreen::commitNumberFields() {
    for (QLineEdit* box : {marginTop_, marginLeft_, pageHeight_})
        if (box->isModified() || box->hasFocus()) commitField(box);
}

void SettingsScreen::takeLanguage() { settings_.language = language_->currentIndex() == 0 ? 0 : 1; }

void SettingsScreen::chooseFont(int i) {
    FontRequest r;
    // The normal font (0) is limited to fixed-pitch faces. Each font gets its own size range, 7–12
    // for the normal font and 8–14 for the title font.
    r.current = {settings_.fontName[i], IsSet(settings_.fontBold[i]), settings_.fontSize[i]};
    r.fixedPitchOnly = i == 0;
    r.minSize = kFontMinSize[i];
    r.maxSize = kFontMaxSize[i];
    const std::optional<FontChoice> c = platform_.chooseFont(r);
    if (!c) return;
    settings_.fontName[i] = c->name;
    settings_.fontBold[i] = ToFlag(c->bold);
    settings_.fontSize[i] = c->size;
    showFonts();
}

void SettingsScreen::chooseFolder(int i) {
    const Language l = LanguageFromSetting(language_->currentIndex() == 0 ? 0 : 1);
    FileDialogRequest r;
    if (i == 0) {
        r.title = std::string(Tr(l, "Suchen Pfad QEM-Daten", "Déterminer chemin d'accès QEM"));
        r.filter = OpenDialogTexts(OpenKind::Project, l).filter;
        r.initialPath = DialogPath(settings_.pathProject, platform_.documentsFolder(), "x.dq");
    } else {
        r.title = std::string(Tr(l, "Suchen Pfad KILNO-Daten", "Déterminer chemin d'accès KILNO"));
        r.filter = OpenDialogTexts(OpenKind::HeatLoad, l).filter;
        r.initialPath = DialogPath(settings_.pathImport, platform_.documentsFolder(), "x.dk");
    }
    // The save dialog serves as a folder picker: only the folder of the chosen path is kept, and
    // setText then stores it through textChanged.
    const std::optional<std::string> chosen = platform_.saveFile(r);
    if (!chosen) return;
    folder_[i]->setText(ToQ(FolderOfPath(*chosen)));
}

void SettingsScreen::save() {
    // Runs first so that a value still in a focused box is part of what is checked and written.
    commitNumberFields();
    const Language l = LanguageFromSetting(settings_.language);
    const std::string path = JoinPath(platform_.programFolder(), kSettingsName);
    // "?" in place of a typed character is damage the user must agree to (a folder would no longer be found).
    const std::vector<std::string> losing = SettingsTextsLosingCharacters(settings_, l);
    if (!losing.empty() &&
        platform_.ask(LosingCharactersQuestion(l, LosingCharactersText(losing, l, 12))) != Answer::Yes)
        return;
    const FileOutcome done = WriteSettingsFile(settings_, path);
    // A write failure goes to a critical box, and the message line keeps its previous text.
    if (!done.ok) {
        platform_.message(done.message, "", Icon::Critical);
        return;
    }
    showMessage(path + std::string(Tr(l, " gespeichert", " enregistré")), false);
}

bool SettingsScreen::eventFilter(QObject* watched, QEvent* event) {
    // Help texts use the box's current language. Focus on a font box or folder box shows its F2
    // hint, and any focus loss restores the plain hint.
    const Language l = LanguageFromSetting(language_->currentIndex() == 0 ? 0 : 1);
    if (event->type() == QEvent::FocusIn) {
        if (watched == fontName_[0] || watched == fontName_[1])
            help_->setText(ToQ(Tr(l, " F1 = Hilfe      F2 = Schrift wählen", " F1 = Aide      F2 = Sélection caractères")));
        else if (watched == folder_[0] || watched == folder_[1])
            help_->setText(ToQ(Tr(l, " F1 = Hilfe      F2 = Pfade", " F1 = Aide      F2 = Chemins d'accès")));
        if (auto* box = qobject_cast<QLineEdit*>(watched);
            box && (box == marginTop_ || box == marginLeft_ || box == pageHeight_))
            SelectAllSoon(box);
    } else if (event->type() == QEvent::FocusOut) {
        help_->setText(ToQ(Tr(l, " F1 = Hilfe", " F1 = Aide")));
        if (watched == language_) takeLanguage();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        for (int i = 0; i < 2; ++i) {
            if (watched == fontName_[i]) chooseFont(i);
            if (watched == folder_[i]) chooseFolder(i);
        }
        // F2 is consumed on every watched widget, even where it opens nothing.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsScreen::closeEvent(QCloseEvent* e) {
    // Closing keeps pending number and language edits, as a focus change would, but does not write
    // the file.
    commitNumberFields();
    takeLanguage();
    QWidget::closeEvent(e);
}

}  // namespace qem
