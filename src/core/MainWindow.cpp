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

#include "core/Format.h"
#include "files/CatalogueFile.h"
#include "files/ImportFile.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "files/SettingsScreen.h"
#include "platform/QtText.h"
#include "texts/HelpViewer.h"
#include "texts/ObjectTextsScreen.h"

namespace qem {

namespace {

// Summary rows: key, the caption of MainWindowTexts, the value of SummaryValues.
struct SummaryRow {
    const char* key;
    std::string MainWindowTexts::*caption;
    std::string SummaryValues::*value;
};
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
    connect(action(MenuId::Object), &QAction::triggered, this, &MainWindow::openObjectTexts);
    connect(action(MenuId::ProgramUse), &QAction::triggered, this, &MainWindow::openSettings);
    connect(action(MenuId::Manual), &QAction::triggered, this, &MainWindow::openManual);
    for (MenuId id : {MenuId::Basics, MenuId::Comparison, MenuId::Rooms, MenuId::Building, MenuId::Radiators,
                      MenuId::Valve}) {
        connect(action(id), &QAction::triggered, this, [this, id] {
            auto it = openers_.find(id);
            if (it != openers_.end() && it->second) it->second();
        });
    }

    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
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
    grid->setRowStretch(row++, 1);
    addLabel("helpHint", row++, 0, 2);
    grid->setColumnStretch(1, 1);
    setCentralWidget(central);
    resize(720, 420);

    updateEntryStates();
    applyLanguage();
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

void MainWindow::setFileInfo(const std::string& text) { fileInfo_->setText(ToQ(text)); }

bool MainWindow::startUp(const std::string& commandLine) {
    const std::string settingsPath = JoinPath(platform_.programFolder(), kSettingsName);
    const FileOutcome read = ReadSettingsFile(ws_.settings, settingsPath);
    if (!read.ok) {
        platform_.message(read.message, versionLine, Icon::Critical);
        // A missing file is replaced by the defaults so that the next start
        // runs; a damaged one stays as it is for the user to repair.
        if (!QFile::exists(ToQ(settingsPath))) WriteSettingsFile(DefaultUserSettings(), settingsPath);
        return false;
    }
    setComparisonAllowed(false);

    const std::string clip = platform_.clipboardText();
    if (IsHeatLoadHandOver(clip)) {
        platform_.clearClipboard();
        importFrom(clip);
    }

    const std::string project = ProjectPathFromCommandLine(commandLine);
    if (!project.empty()) {
        dialogPath_ = project;
        const FileOutcome opened = OpenProjectFile(ws_.project, ws_.settings, project);
        if (opened.ok)
            setFileInfo(FileInfoProjectOpened(lang(), project, ws_.project.object.line[0]));
        else
            reportFailure(opened.message);
    }
    applyLanguage();
    return true;
}

void MainWindow::applyLanguage() {
    const Language l = lang();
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
    refreshSummary();
}

void MainWindow::refreshSummary() {
    const SummaryValues v = MakeSummary(ws_.project);
    setWindowTitle(ToQ(v.caption));
    for (const SummaryRow& r : kRows) values_[r.key]->setText(ToQ(v.*(r.value)));
    updateEntryStates();
}

void MainWindow::updateEntryStates() {
    action(MenuId::OpenCatalogueB)->setEnabled(!ws_.project.catalogA.fabrikat.empty());
    for (MenuId id : {MenuId::Basics, MenuId::Rooms, MenuId::Building, MenuId::Radiators, MenuId::Valve})
        action(id)->setEnabled(openers_.count(id) > 0);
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

void MainWindow::closeOtherWindows() {
    HelpDesk::closeAll();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->isWindow() && w->isVisible() && !w->inherits("QMenu")) w->close();
    }
}

void MainWindow::reportFailure(const std::string& message) { platform_.message(message, "", Icon::Critical); }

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
    if (IsSet(ws_.project.changed) && platform_.ask(NewProjectQuestion(lang(), ws_.project.name)) != Answer::Yes)
        return;
    ClearProject(ws_.project);
    ClearImportData(ws_.project);
    ws_.project.changed = kFalse;
    setFileInfo("");
    setComparisonAllowed(false);
    refreshSummary();
}

void MainWindow::openProject() {
    closeOtherWindows();
    if (IsSet(ws_.project.changed) && platform_.ask(OpenProjectQuestion(lang(), ws_.project.name)) != Answer::Yes)
        return;
    ClearProject(ws_.project);
    setFileInfo("");
    refreshSummary();
    dialogPath_ = DialogPath(ws_.settings.pathProject, platform_.programFolder(), "*.dq");
    if (!chooseFile(OpenKind::Project)) return;
    const FileOutcome opened = OpenProjectFile(ws_.project, ws_.settings, dialogPath_);
    if (!opened.ok) {
        reportFailure(opened.message);
        refreshSummary();
        return;
    }
    setFileInfo(FileInfoProjectOpened(lang(), dialogPath_, ws_.project.object.line[0]));
    applyLanguage();
}

void MainWindow::openCatalogueA() {
    dialogPath_ = JoinPath(platform_.programFolder(), "H*.txt");
    if (!chooseFile(OpenKind::Catalogue)) return;
    const FileOutcome done = LoadCatalogueA(ws_.project, dialogPath_);
    if (!done.ok) {
        reportFailure(done.message);
        return;
    }
    setFileInfo(FileInfoLoaded(lang(), dialogPath_, ws_.project.catalogA.fabrikat));
    refreshSummary();
}

void MainWindow::openCatalogueB() {
    dialogPath_ = JoinPath(platform_.programFolder(), "H*.txt");
    if (!chooseFile(OpenKind::Catalogue)) return;
    const FileOutcome done = LoadCatalogueB(ws_.catalogB, dialogPath_);
    if (!done.ok) {
        reportFailure(done.message);
        return;
    }
    setFileInfo(FileInfoLoaded(lang(), dialogPath_, ws_.catalogB.fabrikat));
}

void MainWindow::openValveTable() {
    dialogPath_ = JoinPath(platform_.programFolder(), "V*.*");
    if (!chooseFile(OpenKind::Valve)) return;
    const FileOutcome done = LoadValveTable(ws_.project, dialogPath_);
    if (!done.ok) {
        reportFailure(done.message);
        return;
    }
    setFileInfo(FileInfoLoaded(lang(), dialogPath_, ws_.project.valve.fabrikat));
    refreshSummary();
}

void MainWindow::importHeatLoad() {
    dialogPath_ = DialogPath(ws_.settings.pathImport, platform_.programFolder(), "*.dk");
    if (!chooseFile(OpenKind::HeatLoad)) return;
    importFrom(dialogPath_);
}

void MainWindow::importFrom(const std::string& path) {
    dialogPath_ = path;
    Project& p = ws_.project;
    if (p.name.empty()) p.name = EndsWithNoCase(dialogPath_, ".DK") ? ProjectNameFromPath(dialogPath_) : "";
    setComparisonAllowed(false);
    const FileOutcome done = ReadImportFile(p, path);
    if (!done.ok) {
        reportFailure(done.message);
        refreshSummary();
        return;
    }
    setFileInfo(FileInfoImported(lang(), path, hhmm(), p.import.objectLines[0]));
    setComparisonAllowed(true);
    refreshSummary();
}

void MainWindow::saveProject() {
    const FileOutcome done = SaveProjectFile(ws_.project, ws_.settings, today());
    if (!done.ok) {
        platform_.message(done.message, "", Icon::None);
        return;
    }
    setFileInfo(FileInfoSaved(lang(), ws_.project.filePath, hhmm()));
    refreshSummary();
}

void MainWindow::saveProjectAs() {
    Project& p = ws_.project;
    if (p.name.empty()) {
        p.name = ProjectNameFromPath(p.filePath);
        if (p.name.empty() && EndsWithNoCase(dialogPath_, ".DK")) p.name = ProjectNameFromPath(dialogPath_);
    }
    p.filePath = ProposedSaveAsPath(p, ws_.settings.pathProject, platform_.programFolder());
    const DialogTexts texts = SaveAsDialogTexts(lang());
    FileDialogRequest r;
    r.title = texts.title;
    r.filter = texts.filter;
    r.initialPath = p.filePath;
    r.confirmOverwrite = true;
    const std::optional<std::string> chosen = platform_.saveFile(r);
    if (!chosen) return;
    p.filePath = *chosen;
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

namespace {

void ToFront(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

void MainWindow::openObjectTexts() {
    // A second screen would take its own snapshot and judge changes against it.
    if (!objectTexts_ || !objectTexts_->isVisible()) objectTexts_ = new ObjectTextsScreen(ws_);
    ToFront(objectTexts_);
}

void MainWindow::openSettings() {
    if (!settingsScreen_ || !settingsScreen_->isVisible()) settingsScreen_ = new SettingsScreen(ws_.settings, platform_);
    ToFront(settingsScreen_);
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
    if (AutosaveDue(ws_.project.changed, platform_.now().minuteOfDay(), lastAutosaveMinute_)) writeAutosave();
}

void MainWindow::writeAutosave() {
    const FileOutcome done = AutosaveProjectFile(ws_.project, ws_.settings,
                                                 JoinPath(platform_.programFolder(), kAutosaveName), today());
    if (!done.ok) reportFailure(done.message);
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) applyLanguage();
    QMainWindow::changeEvent(e);
}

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

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        HelpDesk::showTopic(HelpTopic::Info);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

}  // namespace qem
