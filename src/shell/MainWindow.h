#pragma once
// The main window: menu bar, project summary and file-info line. It owns the
// life of the project in the run: start-up, "Neu", open, save, the catalogue
// and valve loads, the heat-load import, autosave and exit. The decisions are
// the rules of core/Shell.h; this class puts them on screen and talks to the
// platform.
//
// Menu entries that open a screen name it in the action table and open it
// through the workspace session, that is through the application's screen
// registry; an entry whose screen is not registered stays disabled.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Project.h"
#include "core/Shell.h"
#include "platform/Platform.h"
#include "texts/HelpDesk.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;

namespace qem {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Workspace& ws, Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Start-up after the window is created: settings, clipboard hand-over,
    // command line, else the offer to recover a newer autosave. Settings that
    // cannot be read are reported and the built-in defaults are used (a
    // missing file is written with them; a damaged one stays untouched until
    // the settings are saved). Always true: the program runs.
    bool startUp(const std::string& commandLine);

    void newProject();
    void openProject();
    void openCatalogueA();
    void openCatalogueB();
    void openValveTable();
    void importHeatLoad();
    void saveProject();
    void saveProjectAs();
    void printReports();
    void openManual();

    // The heat-load import on a given file (the menu's choice or a hand-over).
    void importFrom(const std::string& path);

    // A project chosen from the recent files or dropped on the window: opened
    // after the unsaved-changes question of "Oeffnen".
    void openProjectAsked(const std::string& path);
    // A file dropped on the window: a project is opened, a heat-load file imported.
    void openDropped(const std::string& path);
    // The recent-file entries of the file menu, as shown.
    QList<QAction*> recentActions() const { return recentActions_; }

    // Run by the room editor and the basics screen when they stop being active.
    void autosaveCheck();

    void applyLanguage();
    void refreshSummary();
    void setComparisonAllowed(bool allowed);
    // Enables the entries whose screens are registered; run again after registering.
    void updateEntryStates();

    // The printer chosen before the reports window opens.
    const QPrinter& chosenPrinter() const { return *printer_; }
    HelpDesk& helpDesk() { return help_; }

    QAction* action(MenuId id) const;
    QMenu* menu(MenuId id) const;
    QString fileInfo() const;
    QString summaryValue(const char* row) const;
    int16_t lastAutosaveMinute() const { return lastAutosaveMinute_; }
    const std::string& dialogPath() const { return dialogPath_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The captions, the summary rows, the file-info line and the help hint.
    void buildSummary();
    Language lang() const;
    std::string hhmm();
    std::string today();
    void closeOtherWindows();
    // The file-info line, kept as a rule so that it follows a language switch.
    void setFileInfo(std::function<std::string(Language)> text);
    void showFileInfo();
    void openProjectPath(const std::string& path);
    void showLoaded(const std::string& name);
    // True when an autosave was offered.
    bool offerRecovery();
    void offerDemo(bool projectOnCommandLine, bool recoveryOffered);
    void writeAutosave();
    // Shows an open dialog of a kind at the dialog path; false on cancel.
    bool chooseFile(OpenKind kind);
    void reportFailure(const std::string& message);
    std::string recentFilesPath() const;
    void rememberRecent(const std::string& path);
    void rebuildRecentMenu();

    Workspace& ws_;
    Platform& platform_;
    std::string dialogPath_;
    int16_t lastAutosaveMinute_ = 0;
    bool comparisonAllowed_ = false;
    std::map<MenuId, QAction*> actions_;
    std::map<MenuId, QMenu*> menus_;
    HelpDesk help_;
    std::unique_ptr<QPrinter> printer_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QLabel*> values_;
    QLabel* fileInfo_ = nullptr;
    QList<QAction*> recentActions_;
    QAction* recentSeparator_ = nullptr;
    std::function<std::string(Language)> fileInfoText_;
};

}  // namespace qem
