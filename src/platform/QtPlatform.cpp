/*
 * Answers the Platform questions with Qt widgets. Every dialog gets its parent from dialogParent,
 * which prefers the active window and falls back to the window given to setParentWindow. Message
 * boxes map the program's Icon, Buttons and Answer values to QMessageBox ones and are widened by
 * FitTitle. File dialogs go through RunFileDialog, which turns the screens' "Text|pattern" filters
 * into Qt's form with QtNameFilters. choosePrinter offers a PDF file when no system printer
 * exists, in the language of the settings given to setSettings.
 */
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/Paths.h"
#include "core/Shell.h"
#include "platform/FontChoiceDialog.h"
#include "platform/QtText.h"
#include "platform/ReportOutput.h"

namespace qem {

namespace {

QMessageBox::StandardButton ToButton(Answer a) {
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    // Reached only by a value outside the listed enumerators.
    return QMessageBox::NoButton;
}

QMessageBox::Icon ToIcon(Icon i) {
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToButtons(Buttons b) {
    switch (b) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// A short text gives a narrow box whose title the window manager cuts
// ("QEM-... nden"): the box is made wide enough for its whole title.
void FitTitle(QMessageBox& box) {
    // The spacer goes into an extra grid row spanning all columns, so only a QGridLayout can take
    // it; any other layout leaves the box as it is.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    // Room for the window manager's icon and buttons beside the title.
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 140;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Splits "folder/name" into the folder a dialog starts in and the name it
// proposes; a wildcard name proposes nothing.
void StartIn(QFileDialog& d, const std::string& initialPath) {
    const QFileInfo info(ToQ(initialPath));
    const QString folder = info.path();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) d.setDirectory(folder);
    const QString name = info.fileName();
    if (!name.isEmpty() && !name.contains('*') && !name.contains('?')) d.selectFile(name);
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    QFileDialog d(parent, ToQ(r.title));
    d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setOption(QFileDialog::ReadOnly, false);
    d.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    // The filter texts as the program words them; a pattern holding a blank
    // would otherwise show in Qt's escaped form.
    d.setOption(QFileDialog::HideNameFilterDetails, true);
    if (save && !r.defaultSuffix.empty()) d.setDefaultSuffix(ToQ(r.defaultSuffix));
    // An empty filter text gives no name filters at all.
    const QStringList filters = ToQ(QtNameFilters(r.filter)).split(";;", Qt::SkipEmptyParts);
    d.setNameFilters(filters);
    // An index outside the list leaves Qt's first filter selected.
    if (r.filterIndex >= 0 && r.filterIndex < filters.size()) d.selectNameFilter(filters[r.filterIndex]);
    StartIn(d, r.initialPath);
    // A cancelled dialog, or an accepted one with no file, gives nullopt.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return FromQ(d.selectedFiles().front());
}

}  // namespace

std::string QtNameFilters(const std::string& filter) {
    std::string out;
    std::size_t start = 0;
    std::vector<std::string> parts;
    while (true) {
        const std::size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        // Qt separates patterns by blanks, so a blank inside a pattern
        // ("? *.??p") becomes a class; ";" separates patterns.
        std::string patterns;
        std::string pattern;
        auto flush = [&] {
            while (!pattern.empty() && pattern.front() == ' ') pattern.erase(0, 1);
            while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
            if (pattern.empty()) return;
            if (!patterns.empty()) patterns += ' ';
            for (char c : pattern) {
                if (c == ' ')
                    patterns += "[[:space:]]";
                else
                    patterns += c;
            }
            pattern.clear();
        };
        for (char c : parts[i + 1]) {
            if (c == ';')
                flush();
            else
                pattern += c;
        }
        flush();
        if (!out.empty()) out += ";;";
        out += parts[i] + " (" + patterns + ")";
    }
    return out;
}

QtPlatform::QtPlatform(std::string programFolder, std::string helpFolder, std::string documentsFolder)
    : programFolder_(std::move(programFolder)),
      helpFolder_(std::move(helpFolder)),
      documentsFolder_(std::move(documentsFolder)) {}

QWidget* QtPlatform::dialogParent() const {
    // A dialog belongs to the window the user works in: closing it gives the
    // focus back there, not to the main window behind it.
    if (QWidget* active = QApplication::activeWindow()) return active;
    // parent_ is a QPointer: once that window is deleted this gives nullptr and the dialog has no
    // parent.
    return parent_;
}

Answer QtPlatform::ask(const Question& q) {
    QMessageBox box(ToIcon(q.icon), ToQ(q.title.empty() ? versionLine : q.title), ToQ(q.text), ToButtons(q.buttons),
                    dialogParent());
    // Paths and names in the text are shown as they are, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(ToButton(q.defaultAnswer));
    FitTitle(box);
    // Any other result counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
    }
}

void QtPlatform::message(const std::string& text, const std::string& title, Icon icon) {
    // An empty title would show the executable's name: the version line names the program.
    QMessageBox box(ToIcon(icon), ToQ(title.empty() ? versionLine : title), ToQ(text), QMessageBox::Ok, dialogParent());
    box.setTextFormat(Qt::PlainText);
    FitTitle(box);
    box.exec();
}

std::optional<std::string> QtPlatform::openFile(const FileDialogRequest& request) {
    return RunFileDialog(dialogParent(), request, false);
}

std::optional<std::string> QtPlatform::saveFile(const FileDialogRequest& request) {
    return RunFileDialog(dialogParent(), request, true);
}

std::optional<FontChoice> QtPlatform::chooseFont(const FontRequest& r) {
    // Without settings the language of setting 0 is used.
    FontChoiceDialog d(r, language(), dialogParent());
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    FontChoice c = d.choice();
    // A dialog accepted with no family, or with a size not above zero (NaN included), counts as
    // cancelled.
    if (c.name.empty() || !(c.size > 0)) return std::nullopt;
    return c;
}

bool QtPlatform::offerPdf(QPrinter& printer) {
    // The save dialog starts in the documents folder with the language's proposed file name.
    const std::optional<std::string> path =
        report::OfferPdfInstead(*this, language(), JoinPath(documentsFolder(), PdfDialogTexts(language()).initialName));
    if (!path) return false;
    // The printer switches to PDF output only after a path was chosen; No or a cancel leaves it
    // unchanged.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQ(*path));
    return true;
}

bool QtPlatform::choosePrinter(QPrinter& printer) {
    // With no system printer the print dialog is not shown: the user is asked about a PDF file
    // instead.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return offerPdf(printer);
    QPrintDialog d(&printer, dialogParent());
    d.setOption(QAbstractPrintDialog::PrintToFile, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    return d.exec() == QDialog::Accepted;
}

std::string QtPlatform::clipboardText() {
    QClipboard* c = QGuiApplication::clipboard();
    // A null clipboard gives an empty text.
    return c ? FromQ(c->text()) : std::string();
}

void QtPlatform::clearClipboard() {
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
}

LocalDateTime QtPlatform::now() {
    // Local time; the seconds are kept, though minuteOfDay ignores them.
    const QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
            t.time().second()};
}

}  // namespace qem
