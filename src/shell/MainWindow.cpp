/*
 * Runs the program's main window: it builds the menu bar from the MainMenu() table, fills a
 * two-column summary of the project, and handles starting up, opening, saving, importing, loading
 * catalogues and valve tables, the recent-projects menu, dropped files, autosave and closing.
 * Everything it changes lives in the shared Workspace: the project, the settings, the session that
 * opens screens and the edit history. Loads that change the project run inside
 * ws_.history->record, so each is one undoable step. dialogPath_ carries the last chosen or opened
 * path into the file-info line, and fileInfoText_ keeps that line as a function of the language,
 * so a language switch can render it again.
 */
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <memory>

#include "core/DemoOffer.h"
#include "core/Format.h"
#include "core/ProjectHistory.h"
#include "shell/Recovery.h"
#include "files/CatalogueFile.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"
#include "files/RecentFiles.h"
#include "files/SettingsFile.h"
#include "platform/QtText.h"
#include "platform/QtTranslations.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {

// Summary rows: key, the caption of MainWindowTexts, the value of SummaryValues.
struct SummaryRow {
    // Names the caption label "row_<key>" and the value label "value_<key>" that buildSummary
    // creates.
    const char* key;
    // Member pointers let one loop in applyLanguage and one in refreshSummary fill every row
    // without naming them.
    std::string MainWindowTexts::*caption;
    std::string SummaryValues::*value;
};
// The order here is the order of the rows on screen.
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

// The order matters: the menu is built before any action() lookup, and buildSummary runs before
// applyLanguage, which sets the text of labels that only buildSummary creates.
MainWindow::MainWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QMainWindow(parent), ws_(ws), platform_(platform), help_(platform, ws), printer_(std::make_unique<QPrinter>()) {

    // An entry marked isMenu opens a new menu, and the entries after it go into that menu; an
    // entry that comes before any menu, or has inMenu false, goes straight onto the menu bar.
    QMenu* current = nullptr;
    for (const MenuEntry& e : MainMenu()) {
        if (e.isMenu) {
            current = menuBar()->addMenu(QString());
            menus_[e.id] = current;
            continue;
        }
        // Owned by the window through its parent, so the actions need no explicit deletion.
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
    // Each of these ids must be in MainMenu(), because action() gives null for an id it never
    // built.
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
    // Undo and Redo go through the session, so its historyShown hook can refresh the summary
    // afterwards.
    connect(action(MenuId::Undo), &QAction::triggered, this, [this] { ws_.session.moveInHistory(HistoryMove::Undo); });
    connect(action(MenuId::Redo), &QAction::triggered, this, [this] { ws_.session.moveInHistory(HistoryMove::Redo); });
    // The recent projects sit above "Beenden"; the list is read afresh each
    // time the menu opens, so a second instance's saves show up too.
    recentSeparator_ = new QAction(this);
    // Every rebuild of the recent entries inserts them before this separator, so they sit between
    // the earlier entries and Exit.
    recentSeparator_->setSeparator(true);
    menu(MenuId::FileMenu)->insertAction(action(MenuId::Exit), recentSeparator_);
    connect(menu(MenuId::FileMenu), &QMenu::aboutToShow, this, &MainWindow::rebuildRecentMenu);
    setAcceptDrops(true);
    // Print is left out here because printReports must choose a printer before the screen opens.
    for (const MenuEntry& e : MainMenu()) {
        if (e.opens == ScreenId::None || e.id == MenuId::Print) continue;
        connect(action(e.id), &QAction::triggered, this, [this, id = e.id] {
            // ScreenOfEntry is told whether the room overview can open, and may choose a different
            // screen for the same entry.
            ws_.session.open(ScreenOfEntry(id, ws_.project, ws_.session.canOpen(ScreenId::RoomOverview)));
        });
    }

    buildSummary();

    updateEntryStates();
    applyLanguage();
    // Sized to its content in the wider of the two languages, at least the usual start size.
    adjustSize();
    // Example: content that needs 650 by 480 pixels gives a window of 720 by 480.
    resize(std::max(width(), 720), std::max(height(), 420));
    // Escape acts like exit whenever the window is active and no menu is open.
    ScreenFrame::attach(this, ws_.session, "main", {.applyLanguage = [this] { applyLanguage(); },
                                       .help = HelpTopic::Info,
                                       .historyShown = [this](const std::string& line) {
                                           // After an undo or redo, the summary shows the restored
                                           // project and the status bar shows the step's line.
                                           refreshSummary();
                                           statusBar()->showMessage(ToQ(line));
                                       }});
    ScreenFrame::connectHistory(ws_);
}

// Builds this layout: title on row 0, subtitle on row 1, a spacer, the heading, the eight kRows on
// rows 4 to 11, a spacer, the file-info heading, the file-info line on row 14, a stretch row, and
// the help hint at the bottom.
void MainWindow::buildSummary() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    // Labels made here keep only captions; applyLanguage sets their text later.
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
    // A fixed 16-pixel gap between the title block and the summary.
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
    // This row takes all spare height, which keeps the help hint at the bottom of the window.
    grid->setRowStretch(row++, 1);
    addLabel("helpHint", row++, 0, 2);
    // Column 1 holds the values and takes all extra width, so long names are not cut while the
    // captions stay narrow.
    grid->setColumnStretch(1, 1);
    setCentralWidget(central);
}

MainWindow::~MainWindow() { ws_.session.history = nullptr; }

// The language always comes from the settings, so it changes as soon as loaded settings change.
Language MainWindow::lang() const { return LanguageFromSetting(ws_.settings.language); }

// Reads the clock through the platform, like today() below.
std::string MainWindow::hhmm() {
    const LocalDateTime t = platform_.now();
    return TimeText(t.hour, t.minute);
}

std::string MainWindow::today() {
    const LocalDateTime t = platform_.now();
    return DateText(t.day, t.month, t.year);
}

// Null for an id that MainMenu() did not create.
QAction* MainWindow::action(MenuId id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(MenuId id) const {
    auto it = menus_.find(id);
    return it == menus_.end() ? nullptr : it->second;
}

QString MainWindow::fileInfo() const { return fileInfo_->text(); }

// An empty text for a key that is not in kRows.
QString MainWindow::summaryValue(const char* row) const {
    auto it = values_.find(row);
    return it == values_.end() ? QString() : it->second->text();
}

// Stored as a function rather than a text, so showFileInfo can render it again in the current
// language; an empty function clears the line.
void MainWindow::setFileInfo(std::function<std::string(Language)> text) {
    fileInfoText_ = std::move(text);
    showFileInfo();
}

void MainWindow::showFileInfo() { fileInfo_->setText(fileInfoText_ ? ToQ(fileInfoText_(lang())) : QString()); }

// Steps in order: settings, language, the clipboard hand-over, then a project named on the command
// line or else the recovery question, and last the demo offer. The second applyLanguage covers any
// language that what was opened brought with it. Always returns true.
bool MainWindow::startUp(const std::string& commandLine) {
    const std::string settingsPath = JoinPath(platform_.programFolder(), kSettingsName);
    // Read into a copy, so a failed read leaves no half-read values in the workspace.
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

    // The clipboard is cleared before importing, so the same hand-over is not imported a second
    // time.
    const std::string clip = platform_.clipboardText();
    if (IsHeatLoadHandOver(clip)) {
        platform_.clearClipboard();
        importFrom(clip);
    }

    const std::string project = ProjectPathFromCommandLine(commandLine);
    bool recoveryOffered = false;
    // Recovery is offered only when no project was named on the command line.
    if (!project.empty())
        openProjectPath(project);
    else
        recoveryOffered = offerRecovery();
    offerDemo(!project.empty(), recoveryOffered);
    applyLanguage();
    return true;
}

// OfferDemoAtStart decides; the recent-files list existing on disk counts as proof that the
// program has been used before.
void MainWindow::offerDemo(bool projectOnCommandLine, bool recoveryOffered) {
    // Default settings speak German; a first start on a French desktop offers
    // the French demo, which brings its language with it.
    const Language l = QLocale::system().language() == QLocale::French ? Language::French : lang();
    const std::string demo = JoinPath(platform_.programFolder(), DemoProjectName(l));
    const bool listExists = QFileInfo::exists(ToQ(recentFilesPath()));
    if (!OfferDemoAtStart(projectOnCommandLine, recoveryOffered, listExists, QFileInfo(ToQ(demo)).isFile())) return;
    const Answer a = platform_.ask(DemoOfferQuestion(l));
    // Offered once: the (empty) list marks that the program has been used.
    WriteRecentFiles({}, recentFilesPath());
    if (a == Answer::Yes) openProjectPath(demo);
}

// Used by every path that opens a project file: the command line, recovery, demo, dialog, recent
// menu and drop.
void MainWindow::openProjectPath(const std::string& path) {
    dialogPath_ = path;
    const FileOutcome opened = OpenProjectFile(ws_.project, ws_.settings, path);
    // The history is cleared whatever the outcome, so undo never returns to the project from
    // before the open.
    ws_.history->clear();
    if (!opened.ok) {
        reportFailure(opened.message);
        refreshSummary();
        return;
    }
    // Copied now, so the file-info line keeps the object line as it was when the file was opened.
    const std::string line0 = ws_.project.object.line[0];
    setFileInfo([path, line0](Language l) { return FileInfoProjectOpened(l, path, line0); });
    rememberRecent(path);
    applyLanguage();
}

std::string MainWindow::recentFilesPath() const { return JoinPath(platform_.programFolder(), kRecentFilesName); }

// Moves the path into the stored list through RememberRecent and redraws the menu at once.
void MainWindow::rememberRecent(const std::string& path) {
    // The autosave is recovered through its own question, not the menu.
    if (EqualsNoCase(FileNameOfPath(path), kAutosaveName)) return;
    const RecentList list = RememberRecent(ReadRecentFiles(recentFilesPath()), path);
    // A data folder that cannot be written costs only the menu entries.
    WriteRecentFiles(list, recentFilesPath());
    rebuildRecentMenu();
}

// Runs each time the file menu opens, after a language change and after the list changes.
void MainWindow::rebuildRecentMenu() {
    QMenu* fileMenu = menu(MenuId::FileMenu);
    for (QAction* a : recentActions_) {
        fileMenu->removeAction(a);
        // deleteLater rather than delete, because this can run inside the triggered signal of one
        // of these actions (through openProjectAsked).
        a->deleteLater();
    }
    recentActions_.clear();
    const RecentList read = ReadRecentFiles(recentFilesPath());
    // Entries whose file has disappeared are dropped, and the list is written back only when that
    // changed it.
    const RecentList list =
        KeepExisting(read, [](const std::string& p) { return QFileInfo(ToQ(p)).isFile(); });
    if (list != read) WriteRecentFiles(list, recentFilesPath());
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* a = new QAction(ToQ(RecentCaption(i, list[i])), this);
        a->setToolTip(ToQ(list[i]));
        const std::string path = list[i];
        // The path is captured by value; the list it came from is a local that is gone before the
        // action fires.
        connect(a, &QAction::triggered, this, [this, path] { openProjectAsked(path); });
        fileMenu->insertAction(recentSeparator_, a);
        recentActions_.push_back(a);
    }
    // The separator after "Drucken..." opens the entries; this one closes them.
    recentSeparator_->setVisible(!list.empty());
}

// Opens a project from the recent menu or a drop, asking first when unsaved changes would be lost.
void MainWindow::openProjectAsked(const std::string& path) {
    if (!QFileInfo(ToQ(path)).isFile()) {
        // Told before anything is lost: the same message an open of it gives.
        auto scratch = std::make_unique<Project>();  // a whole project is too big for the stack
        UserSettings unchanged = ws_.settings;
        reportFailure(OpenProjectFile(*scratch, unchanged, path).message);
        // The vanished file is also removed from the stored list.
        WriteRecentFiles(ForgetRecent(ReadRecentFiles(recentFilesPath()), path), recentFilesPath());
        rebuildRecentMenu();
        return;
    }
    // Other windows are closed before the question, so none of them still shows the project that
    // is about to be replaced.
    closeOtherWindows();
    if (IsSet(ws_.project.changed) && platform_.ask(OpenProjectQuestion(lang(), ws_.project.name)) != Answer::Yes)
        return;
    ClearProject(ws_.project);
    setFileInfo({});
    refreshSummary();
    openProjectPath(path);
}

// Called through a queued call from dropEvent; heat-load files are imported, and refused kinds do
// nothing.
void MainWindow::openDropped(const std::string& path) {
    switch (DroppedFileKind(path)) {
        case DroppedFile::Project:
            openProjectAsked(path);
            break;
        case DroppedFile::HeatLoad:
            importFrom(path);
            break;
        case DroppedFile::Refused:
            break;
    }
}

namespace {
// The one local file of a drop, or empty.
std::string DroppedPath(const QMimeData* data) {
    // Accepts only a drop of exactly one URL that is a local file; anything else yields an empty
    // path.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile()) return {};
    return FromQ(data->urls().front().toLocalFile());
}
}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* e) {
    // Accepting only known kinds lets the cursor show the refusal while dragging.
    if (DroppedFileKind(DroppedPath(e->mimeData())) != DroppedFile::Refused) e->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* e) {
    const std::string path = DroppedPath(e->mimeData());
    if (DroppedFileKind(path) == DroppedFile::Refused) return;
    e->acceptProposedAction();
    // Opened after the drop has finished, so the source is not kept waiting by a question.
    QMetaObject::invokeMethod(this, [this, path] { openDropped(path); }, Qt::QueuedConnection);
}

// True whenever the question was asked, whatever the answer; startUp passes this on so the demo is
// not offered as well.
bool MainWindow::offerRecovery() {
    const std::string autosave = JoinPath(platform_.programFolder(), kAutosaveName);
    const std::string stamp = JoinPath(platform_.programFolder(), kAutosaveStampName);
    const std::optional<std::string> when = AutosaveToRecover(autosave, stamp);
    if (!when) return false;
    const Answer a = platform_.ask(RecoveryQuestion(lang(), *when));
    // Asked once per autosave: the next start offers only a newer one.
    MarkAutosaveDealtWith(stamp);
    if (a == Answer::Yes) openProjectPath(autosave);
    return true;
}

// Sets every visible text in the current language: menu titles and entries, summary captions,
// recent entries, the file-info line and the summary values.
void MainWindow::applyLanguage() {
    QtTranslations::follow(ws_.settings.language);
    const Language l = lang();
    for (const MenuEntry& e : MainMenu()) {
        QString text = ToQ(Tr(l, e.de, e.fr));
        if (e.isMenu) {
            menus_[e.id]->setTitle(text);
            continue;
        }
        // An entry that is also a screen key shows the key, which the window's frame handles.
        for (const ActionEntry& k : ScreenKeys())
            if (k.id == e.id && e.shortcut.empty())
                text += '\t' + QKeySequence::listFromString(ToQ(k.shortcut)).value(0).toString(QKeySequence::NativeText);
        actions_[e.id]->setText(text);
    }
    const MainWindowTexts t = MainTexts(l);
    labels_["titleLine"]->setText(ToQ(t.titleLine));
    labels_["subtitle"]->setText(ToQ(t.subtitle));
    labels_["summaryHeading"]->setText(ToQ(t.summaryHeading));
    for (const SummaryRow& r : kRows) labels_[std::string("row_") + r.key]->setText(ToQ(t.*(r.caption)));
    labels_["fileInfoHeading"]->setText(ToQ(t.fileInfoHeading));
    labels_["helpHint"]->setText(ToQ(t.helpHint));
    rebuildRecentMenu();
    showFileInfo();
    refreshSummary();
}

// Also updates the window title and the enabled state of the entries, which depend on the project.
void MainWindow::refreshSummary() {
    const SummaryValues v = MakeSummary(ws_.project);
    setWindowTitle(ToQ(v.caption));
    for (const SummaryRow& r : kRows) values_[r.key]->setText(ToQ(v.*(r.value)));
    updateEntryStates();
}

void MainWindow::updateEntryStates() {
    // Catalogue B can be loaded only once catalogue A has a fabrikat.
    action(MenuId::OpenCatalogueB)->setEnabled(!ws_.project.catalogA.fabrikat.empty());
    for (const MenuEntry& e : MainMenu()) {
        if (e.opens == ScreenId::None) continue;
        // The comparison additionally needs comparisonAllowed_, which only a successful import
        // sets and which start-up, a new project and each new import clear.
        const bool allowed = e.id != MenuId::Comparison || comparisonAllowed_;
        action(e.id)->setEnabled(allowed && ws_.session.canOpen(e.opens));
    }
}

void MainWindow::setComparisonAllowed(bool allowed) {
    comparisonAllowed_ = allowed;
    updateEntryStates();
}

// Menus are left out because a popup menu is also a top-level widget; the help windows are closed
// through help_.
void MainWindow::closeOtherWindows() {
    help_.closeAll();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isWindow() && w->isVisible() && !w->inherits("QMenu")) w->close();
    }
}

// Relies on dialogPath_ still being the file just chosen by chooseFile.
void MainWindow::showLoaded(const std::string& name) {
    const std::string path = dialogPath_;
    setFileInfo([path, name](Language l) { return FileInfoLoaded(l, path, name); });
}

void MainWindow::reportFailure(const std::string& message) { platform_.message(message, "", Icon::Critical); }

// dialogPath_ is both the dialog's starting point and, on success, the chosen path; on cancel it
// keeps whatever the caller put in.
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

// Unlike opening a project, this also clears the import data, and the comparison becomes
// unavailable.
void MainWindow::newProject() {
    closeOtherWindows();
    if (IsSet(ws_.project.changed) && platform_.ask(NewProjectQuestion(lang(), ws_.project.name)) != Answer::Yes)
        return;
    ClearProject(ws_.project);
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
    ClearProject(ws_.project);
    ws_.history->clear();
    setFileInfo({});
    refreshSummary();
    // Starts the dialog in the project folder from the settings, or in the documents folder, with
    // a *.dq pattern.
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
    // One undo step covers the catalogue and the room numbers; the project counts as changed only
    // when rooms used the old catalogue.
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
    // Catalogue B goes into the workspace, not the project, so it has no undo step and no summary
    // refresh.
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
    // The recorded scope includes the basics as well, so one undo also restores whatever the valve
    // load changed there.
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
    setComparisonAllowed(false);
    FileOutcome done;
    // The whole project is recorded, so a single undo takes back an entire import.
    ws_.history->record(p, EditScope::Everything(), {StepLabel::Kind::Import},
                        [&] { done = ImportHeatLoadFile(p, path, lang()); });
    if (!done.ok) {
        reportFailure(done.message);
        refreshSummary();
        return;
    }
    const std::string time = hhmm();
    // Copied at import time so the file-info line keeps the object line the import brought in.
    const std::string line0 = p.import.objectLines[0];
    setFileInfo([path, time, line0](Language l) { return FileInfoImported(l, path, time, line0); });
    setComparisonAllowed(true);
    refreshSummary();
}

// Steps in order: confirm any characters that will be lost, write the file, mark the autosave
// dealt with so the next start does not offer it, mark the history saved, then update the file
// info and the recent list.
void MainWindow::saveProject() {
    // "?" in place of a typed character is damage the user must agree to.
    const std::vector<std::string> losing = TextsLosingCharacters(ws_.project, lang());
    if (!losing.empty() &&
        platform_.ask(LosingCharactersQuestion(lang(), LosingCharactersText(losing, lang(), 12))) != Answer::Yes)
        return;
    const FileOutcome done = SaveProjectFile(ws_.project, ws_.settings, today());
    if (!done.ok) {
        platform_.message(done.message, "", Icon::None);
        return;
    }
    // After a real save, the older autosave is not offered at the next start.
    MarkAutosaveDealtWith(JoinPath(platform_.programFolder(), kAutosaveStampName));
    ws_.history->markSaved();
    const std::string path = ws_.project.filePath;
    const std::string time = hhmm();
    setFileInfo([path, time](Language l) { return FileInfoSaved(l, path, time); });
    rememberRecent(path);
    refreshSummary();
}

void MainWindow::saveProjectAs() {
    Project& p = ws_.project;
    if (p.name.empty()) {
        // A project without a name takes one from its file path, or, failing that, from a .DK
        // import path that was just used.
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
    // The dialog adds .dq when the user types a name without a suffix.
    r.defaultSuffix = "dq";
    const std::optional<std::string> chosen = platform_.saveFile(r);
    if (!chosen) return;
    p.filePath = *chosen;
    saveProject();
}

void MainWindow::printReports() {
    if (!ws_.session.canOpen(ScreenId::Reports)) return;
    // The printer is chosen into a fresh object and replaces printer_ only on success, so
    // cancelling keeps the previous choice.
    auto printer = std::make_unique<QPrinter>();
    // Without any installed printer the dialog has nothing to offer; the reports
    // window then says so and offers a PDF copy instead.
    if (!QPrinterInfo::availablePrinters().isEmpty() && !platform_.choosePrinter(*printer)) return;
    printer_ = std::move(printer);
    // The Reports entry's onOpen hands chosenPrinter() to a print window that is already open.
    ws_.session.open(ScreenId::Reports);
}

void MainWindow::openManual() {
    const DialogTexts texts = ManualDialogTexts(lang());
    FileDialogRequest r;
    r.title = texts.title;
    r.filter = texts.filter;
    // The dialog starts in the help folder on the manual's name for the current language.
    r.initialPath = JoinPath(platform_.helpFolder(), texts.initialName);
    r.filterIndex = 0;
    const std::optional<std::string> chosen = platform_.openFile(r);
    if (!chosen) return;
    help_.showFile(*chosen);
}

void MainWindow::autosaveCheck() {
    // Decided by AutosaveDue from the changed flag, the current minute of the day and
    // lastAutosaveMinute_.
    if (AutosaveDue(ws_.project.changed, platform_.now().minuteOfDay(), lastAutosaveMinute_)) writeAutosave();
}

void MainWindow::writeAutosave() {
    const FileOutcome done = AutosaveProjectFile(ws_.project, ws_.settings,
                                                 JoinPath(platform_.programFolder(), kAutosaveName), today());
    if (!done.ok) reportFailure(done.message);
}

// Asks every time, also without unsaved changes; when the user does quit with changes unsaved,
// they go to the autosave so the next start can offer to recover them.
void MainWindow::closeEvent(QCloseEvent* e) {
    closeOtherWindows();
    const bool unsaved = IsSet(ws_.project.changed);
    if (platform_.ask(ExitQuestion(lang(), unsaved)) != Answer::Yes) {
        e->ignore();
        return;
    }
    if (unsaved) writeAutosave();
    e->accept();
}

}  // namespace qem
