/*
 * The program's main window: it builds the menu bar from MainMenu(), a grid of caption and value
 * labels, and connects each menu entry to a file operation on the shared Workspace (project,
 * settings, catalogue B, edit history). Labels, menus and actions are kept in maps by key, so
 * applyLanguage can re-text all of them and refreshSummary can refill the values from MakeSummary
 * and then recompute which entries are enabled. Screens and reports are opened through functions
 * registered from outside with setScreenOpener and setReportsOpener, and their entries stay
 * disabled until one is set. Loading a catalogue or valve table and importing go through
 * ws_.history->record, so those steps can be stepped back. startUp is a separate call after
 * construction: it reads the settings, takes a heat-load hand-over from the clipboard, then opens
 * a command-line project or offers the autosave.
 */
#include "core/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>

#include "core/Format.h"
#include "core/ProjectHistory.h"
#include "core/Recovery.h"
#include "files/CatalogueFile.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "platform/QtText.h"
#include "platform/QtTranslations.h"
#include "platform/ScreenFrame.h"
#include "texts/HelpViewer.h"

namespace qem {

namespace {

// Summary rows: key, the caption of MainWindowTexts, the value of SummaryValues.
struct SummaryRow {
    const char* key;
    // Pointers to members: applyLanguage reads the caption as t.*caption and refreshSummary reads
    // the value as v.*value, so a new row needs only one entry in kRows.
    std::string MainWindowTexts::*caption;
    std::string SummaryValues::*value;
};
// The order of this table is the order of the rows on screen; each key names the widgets
// "row_<key>" and "value_<key>" and indexes labels_ and values_.
const SummaryRow kRows[] = {
    {"tvTr", &MainWindowTexts::rowTvTr, &SummaryValues::tvTr},
    {"diDe", &MainWindowTexts::rowDiDe, &SummaryValues::diDe},
    {"mdot", &MainWindowTexts::rowMdot, &SummaryValues::mdot},
    {"dp", &MainWindowTexts::rowDp, &SummaryValues::dp},
    {"area", &MainWindowTexts::rowArea, &SummaryValues::area},
    {"radiators", &MainWindowTexts::rowRadiators, &SummaryValues::radiators},
    {"valve", &MainWindowTexts::rowValve, &SummaryValues::valve},
    {"saveDate", &MainWindowTexts::rowSaveDate, &SummaryValues::saveDate},
};

}  // namespace

MainWindow::MainWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QMainWindow(parent), ws_(ws), platform_(platform) {
    HelpDesk::configure(platform_, ws_.settings);

    QMenu* current = nullptr;
    // An isMenu entry opens a new menu that the following entries join. An entry not marked
    // inMenu, or one that comes before any menu, goes straight onto the menu bar. All titles stay
    // empty until applyLanguage sets them.
    for (const MenuEntry& e : MainMenu()) {
        if (e.isMenu) {
            current = menuBar()->addMenu(QString());
            menus_[e.id] = current;
            continue;
        }
        auto* a = new QAction(this);
        if (!e.shortcut.empty()) a->setShortcut(QKeySequence(ToQ(e.shortcut)));
        actions_[e.id] = a;
        if (e.inMenu && current) {
            current->addAction(a);
            if (e.separatorAfter) current->addSeparator();
        } else {
            menuBar()->addAction(a);
        }
    }
    // Every id connected or enabled in this file must appear in MainMenu, because action() returns
    // nullptr for an id it has no QAction for.
    connect(action(MenuId::New), &QAction::triggered, this, &MainWindow::newProject);
    connect(action(MenuId::Open), &QAction::triggered, this, &MainWindow::openProject);
    connect(action(MenuId::OpenCatalogueA), &QAction::triggered, this, &MainWindow::openCatalogueA);
    connect(action(MenuId::OpenCatalogueB), &QAction::triggered, this, &MainWindow::openCatalogueB);
    connect(action(MenuId::OpenValve), &QAction::triggered, this, &MainWindow::openValveTable);
    connect(action(MenuId::Import), &QAction::triggered, this, &MainWindow::importHeatLoad);
    connect(action(MenuId::Save), &QAction::triggered, this, &MainWindow::saveProject);
    connect(action(MenuId::SaveAs), &QAction::triggered, this, &MainWindow::saveProjectAs);
    connect(action(MenuId::Print), &QAction::triggered, this, &MainWindow::printReports);
    connect(action(MenuId::Exit), &QAction::triggered, this, &MainWindow::close);
    connect(action(MenuId::Manual), &QAction::triggered, this, &MainWindow::openManual);
    for (MenuId id : {MenuId::Object, MenuId::Basics, MenuId::Comparison, MenuId::Rooms, MenuId::Building,
                      MenuId::ProgramUse, MenuId::Radiators, MenuId::Valve}) {
        // The opener is looked up when the entry is triggered, so one registered later through
        // setScreenOpener works without connecting again; an absent or empty opener does nothing.
        connect(action(id), &QAction::triggered, this, [this, id] {
            auto it = openers_.find(id);
            if (it != openers_.end() && it->second) it->second();
        });
    }

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    // Each label is registered in labels_ under its key, which is also its object name; plain text
    // so that captions are never read as markup.
    auto addLabel = [&](const std::string& key, int row, int col, int span = 1, bool bold = false) {
        auto* l = new QLabel(central);
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(ToQ(key));
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        grid->addWidget(l, row, col, 1, span);
        labels_[key] = l;
        return l;
    };
    int row = 0;
    addLabel("titleLine", row++, 0, 2, true);
    addLabel("subtitle", row++, 0, 2);
    // An empty row at least 16 pixels high serves as a spacer.
    grid->setRowMinimumHeight(row++, 16);
    addLabel("summaryHeading", row++, 0, 2, true);
    for (const SummaryRow& r : kRows) {
        addLabel(std::string("row_") + r.key, row, 0);
        auto* v = new QLabel(central);
        // Names and object lines are the user's text, never markup.
        v->setTextFormat(Qt::PlainText);
        v->setObjectName(ToQ(std::string("value_") + r.key));
        grid->addWidget(v, row++, 1);
        values_[r.key] = v;
    }
    grid->setRowMinimumHeight(row++, 16);
    addLabel("fileInfoHeading", row++, 0, 2, true);
    fileInfo_ = new QLabel(central);
    fileInfo_->setTextFormat(Qt::PlainText);
    fileInfo_->setObjectName("fileInfo");
    grid->addWidget(fileInfo_, row++, 0, 1, 2);
    // This stretching row takes the spare height, which keeps helpHint at the bottom of the
    // window.
    grid->setRowStretch(row++, 1);
    addLabel("helpHint", row++, 0, 2);
    // Column 1 holds the values and takes any extra width.
    grid->setColumnStretch(1, 1);
    setCentralWidget(central);

    updateEntryStates();
    applyLanguage();
    // Sized to its content in the wider of the two languages, at least the usual start size.
    adjustSize();
    // For example, if adjustSize yields 600 by 500, the window becomes 720 by 500.
    resize(std::max(width(), 720), std::max(height(), 420));
    // Escape acts like exit whenever the window is active and no menu is open.
    ScreenFrame::attach(this, "main", {.applyLanguage = [this] { applyLanguage(); },
                                       .help = [] { HelpDesk::showTopic(HelpTopic::Info); },
                                       .historyShown = [this](const std::string& line) {
                                           refreshSummary();
                                           statusBar()->showMessage(ToQ(line));
                                       }});
    // The undo and redo steps act on the whole workspace; the flag selects redo.
    ScreenFrame::setHistoryStep([this](bool redo) { return StepProjectHistory(ws_, redo); });
}

Language MainWindow::lang() const { return LanguageFromSetting(ws_.settings.language); }

std::string MainWindow::hhmm() {
    const LocalDateTime t = platform_.now();
    return TimeText(t.hour, t.minute);
}

std::string MainWindow::today() {
    const LocalDateTime t = platform_.now();
    return DateText(t.day, t.month, t.year);
}

QAction* MainWindow::action(MenuId id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(MenuId id) const {
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : it->second;
}

QString MainWindow::fileInfo() const { return fileInfo_->text(); }

QString MainWindow::summaryValue(const char* row) const {
    auto it = values_.find(row);
    return it == values_.end() ? QString() : it->second->text();
}

void MainWindow::setFileInfo(std::function<std::string(Language)> text) {
    fileInfoText_ = std::move(text);
    showFileInfo();
}

void MainWindow::showFileInfo() { fileInfo_->setText(fileInfoText_ ? ToQ(fileInfoText_(lang())) : QString()); }

// Settings are read into a copy, so a read that fails partway never reaches ws_.settings. Always
// returns true.
bool MainWindow::startUp(const std::string& commandLine) {
    const std::string settingsPath = JoinPath(platform_.programFolder(), kSettingsName);
    UserSettings read = ws_.settings;
    const FileOutcome outcome = ReadSettingsFile(read, settingsPath);
    if (outcome.ok) {
        ws_.settings = read;
    } else {
        // The program runs on the built-in defaults. A missing file gets them
        // so that the next start is quiet; a damaged one stays as it is until
        // the user saves the settings, so nothing in it is lost unasked.
        platform_.message(outcome.message, versionLine, Icon::Critical);
        ws_.settings = DefaultUserSettings();
        if (!QFile::exists(ToQ(settingsPath))) WriteSettingsFile(ws_.settings, settingsPath);
    }
    applyLanguage();
    setComparisonAllowed(false);

    // The clipboard is cleared before the import, so the same hand-over is taken only once.
    const std::string clip = platform_.clipboardText();
    if (IsHeatLoadHandOver(clip)) {
        platform_.clearClipboard();
        importFrom(clip);
    }

    // A project named on the command line takes the place of the autosave offer.
    const std::string project = ProjectPathFromCommandLine(commandLine);
    if (!project.empty())
        openProjectPath(project);
    else
        offerRecovery();
    // Re-texts the window after the import or the opened project.
    applyLanguage();
    return true;
}

// dialogPath_ keeps the path so that later dialogs and showLoaded start from it. The history is
// cleared even when opening fails, because OpenProjectFile has already written into ws_.project.
void MainWindow::openProjectPath(const std::string& path) {
    dialogPath_ = path;
    const FileOutcome opened = OpenProjectFile(ws_.project, ws_.settings, path);
    ws_.history->clear();
    if (!opened.ok) {
        reportFailure(opened.message);
        refreshSummary();
        return;
    }
    const std::string line0 = ws_.project.object.line[0];
    // Path and first object line are captured by value, so the file line keeps them whatever later
    // changes the project, and is only re-rendered in the current language.
    setFileInfo([path, line0](Language l) { return FileInfoProjectOpened(l, path, line0); });
    applyLanguage();
}

void MainWindow::offerRecovery() {
    const std::string autosave = JoinPath(platform_.programFolder(), kAutosaveName);
    const std::string stamp = JoinPath(platform_.programFolder(), kAutosaveStampName);
    // An empty result means there is no autosave to offer; otherwise it holds the text that the
    // question shows.
    const std::optional<std::string> when = AutosaveToRecover(autosave, stamp);
    if (!when) return;
    const Answer a = platform_.ask(RecoveryQuestion(lang(), *when));
    // Asked once per autosave: the next start offers only a newer one.
    MarkAutosaveDealtWith(stamp);
    // The autosave file is opened like any project, so its path becomes the file information.
    if (a == Answer::Yes) openProjectPath(autosave);
}

void MainWindow::applyLanguage() {
    QtTranslations::follow(ws_.settings.language);
    const Language l = lang();
    // Every menu and entry is retitled from its German/French pair.
    for (const MenuEntry& e : MainMenu()) {
        const QString text = ToQ(Tr(l, e.de, e.fr));
        if (e.isMenu)
            menus_[e.id]->setTitle(text);
        else
            actions_[e.id]->setText(text);
    }
    const MainWindowTexts t = MainTexts(l);
    labels_["titleLine"]->setText(ToQ(t.titleLine));
    labels_["subtitle"]->setText(ToQ(t.subtitle));
    labels_["summaryHeading"]->setText(ToQ(t.summaryHeading));
    for (const SummaryRow& r : kRows) labels_[std::string("row_") + r.key]->setText(ToQ(t.*(r.caption)));
    labels_["fileInfoHeading"]->setText(ToQ(t.fileInfoHeading));
    labels_["helpHint"]->setText(ToQ(t.helpHint));
    showFileInfo();
    refreshSummary();
}

void MainWindow::refreshSummary() {
    const SummaryValues v = MakeSummary(ws_.project);
    setWindowTitle(ToQ(v.caption));
    // The window title comes from the same summary as the values.
    for (const SummaryRow& r : kRows) values_[r.key]->setText(ToQ(v.*(r.value)));
    updateEntryStates();
}

void MainWindow::updateEntryStates() {
    // Catalogue B can only be opened once catalogue A has a fabrikat.
    action(MenuId::OpenCatalogueB)->setEnabled(!ws_.project.catalogA.fabrikat.empty());
    for (MenuId id : {MenuId::Object, MenuId::Basics, MenuId::Rooms, MenuId::Building, MenuId::ProgramUse,
                      MenuId::Radiators, MenuId::Valve})
        action(id)->setEnabled(openers_.count(id) > 0);
    // Comparison needs both the flag, which only a successful import sets, and a registered
    // opener.
    action(MenuId::Comparison)->setEnabled(comparisonAllowed_ && openers_.count(MenuId::Comparison) > 0);
    action(MenuId::Print)->setEnabled(static_cast<bool>(reportsOpener_));
}

void MainWindow::setComparisonAllowed(bool allowed) {
    comparisonAllowed_ = allowed;
    updateEntryStates();
}

void MainWindow::setScreenOpener(MenuId id, std::function<void()> opener) {
    openers_[id] = std::move(opener);
    updateEntryStates();
}

void MainWindow::setReportsOpener(ReportsOpener opener) {
    reportsOpener_ = std::move(opener);
    updateEntryStates();
}

// Closes every visible top-level window except this one and open menus. It runs before new, open
// and exit so that no screen keeps showing data about to be replaced.
void MainWindow::closeOtherWindows() {
    HelpDesk::closeAll();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isWindow() && w->isVisible() && !w->inherits("QMenu")) w->close();
    }
}

// Relies on dialogPath_ still holding the file that chooseFile just returned.
void MainWindow::showLoaded(const std::string& name) {
    const std::string path = dialogPath_;
    setFileInfo([path, name](Language l) { return FileInfoLoaded(l, path, name); });
}

void MainWindow::reportFailure(const std::string& message) { platform_.message(message, "", Icon::Critical); }

// On cancel dialogPath_ keeps the suggested pattern; on a choice it holds the chosen path, which
// callers then read.
bool MainWindow::chooseFile(OpenKind kind) {
    const DialogTexts texts = OpenDialogTexts(kind, lang());
    FileDialogRequest r;
    r.title = texts.title;
    r.filter = texts.filter;
    r.initialPath = dialogPath_;
    const std::optional<std::string> chosen = platform_.openFile(r);
    if (!chosen) return false;
    dialogPath_ = *chosen;
    return true;
}

void MainWindow::newProject() {
    closeOtherWindows();
    // The question is asked only when the project is marked as changed; any answer other than Yes
    // leaves everything as it is.
    if (IsSet(ws_.project.changed) && platform_.ask(NewProjectQuestion(lang(), ws_.project.name)) != Answer::Yes)
        return;
    ClearProject(ws_.project);
    // Unlike openProject, a new project also drops the imported heat-load data.
    ClearImportData(ws_.project);
    ws_.project.changed = kFalse;
    ws_.history->clear();
    setFileInfo({});
    setComparisonAllowed(false);
    refreshSummary();
}

void MainWindow::openProject() {
    closeOtherWindows();
    if (IsSet(ws_.project.changed) && platform_.ask(OpenProjectQuestion(lang(), ws_.project.name)) != Answer::Yes)
        return;
    // The project is cleared before the dialog, so cancelling the dialog leaves an empty project
    // behind.
    ClearProject(ws_.project);
    ws_.history->clear();
    setFileInfo({});
    refreshSummary();
    dialogPath_ = DialogPath(ws_.settings.pathProject, platform_.documentsFolder(), "*.dq");
    if (!chooseFile(OpenKind::Project)) return;
    openProjectPath(dialogPath_);
}

void MainWindow::openCatalogueA() {
    dialogPath_ = JoinPath(platform_.programFolder(), "H*.txt");
    if (!chooseFile(OpenKind::Catalogue)) return;
    // Rooms name rows of the catalogue: another catalogue would quietly give them other radiators.
    const int using_ = RoomsUsingCatalogue(ws_.project);
    if (using_ > 0 && platform_.ask(ReplaceCatalogueQuestion(lang(), using_)) != Answer::Yes) return;
    FileOutcome done;
    // The load runs inside record, so room numbers and catalogue can be stepped back. The project
    // is marked changed only when rooms were using the old catalogue.
    ws_.history->record(ws_.project, EditScope{.roomNumbers = true, .catalogue = true},
                        {StepLabel::Kind::CatalogueLoad}, [&] {
                            done = LoadCatalogueA(ws_.project, dialogPath_);
                            if (done.ok && using_ > 0) ws_.project.changed = kTrue;
                        });
    if (!done.ok) {
        reportFailure(done.message);
        return;
    }
    showLoaded(ws_.project.catalogA.fabrikat);
    refreshSummary();
}

void MainWindow::openCatalogueB() {
    dialogPath_ = JoinPath(platform_.programFolder(), "H*.txt");
    if (!chooseFile(OpenKind::Catalogue)) return;
    // Catalogue B lives beside the project, so loading it is neither recorded in the history nor
    // marks anything changed.
    const FileOutcome done = LoadCatalogueB(ws_.catalogB, dialogPath_);
    if (!done.ok) {
        reportFailure(done.message);
        return;
    }
    showLoaded(ws_.catalogB.fabrikat);
}

void MainWindow::openValveTable() {
    dialogPath_ = JoinPath(platform_.programFolder(), "V*.*");
    if (!chooseFile(OpenKind::Valve)) return;
    FileOutcome done;
    // A valve table touches room numbers, basics and valve data, and all three are recorded for
    // undo.
    ws_.history->record(ws_.project, EditScope{.roomNumbers = true, .basics = true, .valve = true},
                        {StepLabel::Kind::ValveLoad}, [&] { done = LoadValveTable(ws_.project, dialogPath_); });
    if (!done.ok) {
        reportFailure(done.message);
        return;
    }
    showLoaded(ws_.project.valve.fabrikat);
    refreshSummary();
}

void MainWindow::importHeatLoad() {
    dialogPath_ = DialogPath(ws_.settings.pathImport, platform_.documentsFolder(), "*.dk");
    if (!chooseFile(OpenKind::HeatLoad)) return;
    importFrom(dialogPath_);
}

void MainWindow::importFrom(const std::string& path) {
    dialogPath_ = path;
    Project& p = ws_.project;
    // Comparison stays disabled from here on and is allowed again only after a successful import.
    setComparisonAllowed(false);
    FileOutcome done;
    ws_.history->record(p, EditScope::Everything(), {StepLabel::Kind::Import},
                        [&] { done = ImportHeatLoadFile(p, path); });
    if (!done.ok) {
        reportFailure(done.message);
        refreshSummary();
        return;
    }
    const std::string time = hhmm();
    // The first object line of the imported data goes into the file information together with the
    // path and time.
    const std::string line0 = p.import.objectLines[0];
    setFileInfo([path, time, line0](Language l) { return FileInfoImported(l, path, time, line0); });
    setComparisonAllowed(true);
    refreshSummary();
}

void MainWindow::saveProject() {
    // Writes to ws_.project.filePath. On success the autosave is marked as dealt with, so the next
    // start does not offer it over the saved file, and the history records the saved point.
    const FileOutcome done = SaveProjectFile(ws_.project, ws_.settings, today());
    if (!done.ok) {
        platform_.message(done.message, "", Icon::None);
        return;
    }
    MarkAutosaveDealtWith(JoinPath(platform_.programFolder(), kAutosaveStampName));
    ws_.history->markSaved();
    const std::string path = ws_.project.filePath;
    const std::string time = hhmm();
    setFileInfo([path, time](Language l) { return FileInfoSaved(l, path, time); });
    refreshSummary();
}

void MainWindow::saveProjectAs() {
    Project& p = ws_.project;
    // A nameless project takes its name from its file path, or else from the last dialog path when
    // that is an imported ".DK" file (compared without case).
    if (p.name.empty()) {
        p.name = ProjectNameFromPath(p.filePath);
        if (p.name.empty() && EndsWithNoCase(dialogPath_, ".DK")) p.name = ProjectNameFromPath(dialogPath_);
    }
    p.filePath = ProposedSaveAsPath(p, ws_.settings.pathProject, platform_.documentsFolder());
    const DialogTexts texts = SaveAsDialogTexts(lang());
    FileDialogRequest r;
    r.title = texts.title;
    r.filter = texts.filter;
    r.initialPath = p.filePath;
    r.confirmOverwrite = true;
    r.defaultSuffix = "dq";
    const std::optional<std::string> chosen = platform_.saveFile(r);
    if (!chosen) return;
    p.filePath = *chosen;
    // filePath is already the chosen path when saveProject runs, so it stays changed even if
    // writing fails.
    saveProject();
}

void MainWindow::printReports() {
    if (!reportsOpener_) return;
    QPrinter printer;
    // Without any installed printer the dialog has nothing to offer; the reports
    // window then says so and offers a PDF copy instead.
    if (!QPrinterInfo::availablePrinters().isEmpty() && !platform_.choosePrinter(printer)) return;
    reportsOpener_(printer);
}

void MainWindow::openManual() {
    const DialogTexts texts = ManualDialogTexts(lang());
    FileDialogRequest r;
    r.title = texts.title;
    r.filter = texts.filter;
    r.initialPath = JoinPath(platform_.helpFolder(), texts.initialName);
    r.filterIndex = 0;
    const std::optional<std::string> chosen = platform_.openFile(r);
    if (!chosen) return;
    HelpDesk::showFile(*chosen);
}

void MainWindow::autosaveCheck() {
    // AutosaveDue decides from the changed flag, the current minute of the day and
    // lastAutosaveMinute_.
    if (AutosaveDue(ws_.project.changed, platform_.now().minuteOfDay(), lastAutosaveMinute_)) writeAutosave();
}

void MainWindow::writeAutosave() {
    const FileOutcome done = AutosaveProjectFile(ws_.project, ws_.settings,
                                                 JoinPath(platform_.programFolder(), kAutosaveName), today());
    if (!done.ok) reportFailure(done.message);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    closeOtherWindows();
    const bool unsaved = IsSet(ws_.project.changed);
    // The exit question is always asked, and worded by whether there are unsaved changes; any
    // answer but Yes keeps the window open.
    if (platform_.ask(ExitQuestion(lang(), unsaved)) != Answer::Yes) {
        e->ignore();
        return;
    }
    // Unsaved changes go only to the autosave file, which offerRecovery offers at the next start;
    // the project file itself is left untouched.
    if (unsaved) writeAutosave();
    e->accept();
}

}  // namespace qem
