/*
 * Builds one line edit and label per object text field in a four-column grid, and writes each user
 * edit straight into the project's line. Opening fills defaults and takes the snapshot through
 * OpenObjectTexts before any edit exists. Focus entering a field begins a history step; focus
 * leaving it first compares the lines with the snapshot and then commits; closing does the same
 * for the field still focused. applyLanguage, passed to ScreenFrame, sets the caption, labels and
 * help line; a history step being shown refreshes every field from the project.
 */
#include "texts/ObjectTextsScreen.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/Language.h"
#include "core/ProjectHistory.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"
#include "texts/ObjectTexts.h"

namespace qem {

ObjectTextsScreen::ObjectTextsScreen(Workspace& ws, QWidget* parent) : QWidget(parent, Qt::Window), ws_(ws) {
    setAttribute(Qt::WA_DeleteOnClose);
    Project& p = ws_.project;
    // Must come before the edits are filled, so they show the defaults and the snapshot already
    // contains them.
    snapshot_ = OpenObjectTexts(p, ws_.settings);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const ObjectTextField& f : ObjectTextFields()) {
        auto* edit = new QLineEdit(this);
        edit->setFont(fixed);
        edit->setText(ToQ(p.object.line[f.line]));
        // The limit applies to typing only; a longer text set from the project is still shown in
        // full.
        edit->setMaxLength(f.maxLength);
        // Room for the longest text in the fixed font.
        edit->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(f.maxLength + 1, 'M')));
        edit->installEventFilter(this);
        const int line = f.line;
        // textEdited fires only for user input, not for setText, so the refresh in historyShown
        // does not write back into the project.
        connect(edit, &QLineEdit::textEdited, this, [this, line](const QString& t) {
            ws_.project.object.line[line] = FromQ(t);
        });
        auto* label = new QLabel(this);
        fields_[line] = edit;
        labels_[line] = label;
        // FullWidth spans columns 1..3 and ends the row. LeftHalf leaves the row open, so the
        // RightHalf field that follows in the table shares it in columns 2 and 3.
        switch (f.place) {
        case FieldPlace::FullWidth:
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1, 1, 3);
            ++row;
            break;
        case FieldPlace::LeftHalf:
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1);
            break;
        case FieldPlace::RightHalf:
            grid->addWidget(label, row, 2);
            grid->addWidget(edit, row, 3);
            ++row;
            break;
        }
    }
    help_ = new QLabel(this);
    // The help line spans all four columns below the last field row.
    grid->addWidget(help_, row, 0, 1, 4);
    adjustSize();
    ScreenFrame::attach(this, ws_.session, "objectTexts",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Info,
                         .historyShown = [this](const std::string& line) {
                             // After the project has been restored from history, every field is
                             // reset from its line and the step's text replaces the help line.
                             for (auto& [l, edit] : fields_) edit->setText(ToQ(ws_.project.object.line[l]));
                             help_->setText(ToQ(line));
                         }});
}

QLineEdit* ObjectTextsScreen::field(int line) const {
    auto it = fields_.find(line);
    // nullptr for a line without a field.
    return it == fields_.end() ? nullptr : it->second;
}

QString ObjectTextsScreen::helpLine() const { return help_->text(); }

void ObjectTextsScreen::applyLanguage() {
    const Language l = LanguageFromSetting(ws_.settings.language);
    setWindowTitle(ToQ(ObjectTextsCaption(l, ws_.project.name)));
    // Every table field has a label, since the constructor filled both maps from the same table.
    for (const ObjectTextField& f : ObjectTextFields()) labels_[f.line]->setText(ToQ(ObjectTextLabel(f, l)));
    help_->setText(ToQ(Tr(l, " F1 = Hilfe", " F1 = Aide")));
    // Run on every activation: the field holding the focus then is entered without a focus event.
    ws_.history->begin(ws_.project, EditScope{.object = true});
}

bool ObjectTextsScreen::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Entering and leaving a field pair a begin with a commit on the history, so each visit to a
    // field becomes at most one ObjectTexts step.
    if (edit && event->type() == QEvent::FocusIn) {
        edit->setStyleSheet("background-color: cyan;");
        ws_.history->begin(ws_.project, EditScope{.object = true});
    } else if (edit && event->type() == QEvent::FocusOut) {
        edit->setStyleSheet("background-color: white;");
        // The change check runs before the commit, so the step already carries the project's
        // changed flag.
        ObjectTextFieldLeft(ws_.project, snapshot_);
        ws_.history->commit(ws_.project, {StepLabel::Kind::ObjectTexts});
    }
    // The event is still passed on, so the edit receives its focus change as usual.
    return QWidget::eventFilter(watched, event);
}

void ObjectTextsScreen::closeEvent(QCloseEvent* e) {
    // A field still holding the focus is left by closing.
    ObjectTextFieldLeft(ws_.project, snapshot_);
    // Pairs the commit with the begin of the field that lost no focus before the window closed.
    ws_.history->commit(ws_.project, {StepLabel::Kind::ObjectTexts});
    QWidget::closeEvent(e);
}

}  // namespace qem
