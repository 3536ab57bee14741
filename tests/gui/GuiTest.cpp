// The desktop screens offscreen, driven through a scripted platform.

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "ScriptedPlatform.h"
#include "core/DemoOffer.h"
#include "shell/MainWindow.h"
#include "files/SettingsFile.h"
#include "files/SettingsScreen.h"
#include "platform/Platform.h"
#include "platform/QtText.h"
#include "platform/QtTranslations.h"
#include "platform/ScreenFrame.h"
#include "platform/ScreenRegistry.h"
#include "texts/HelpViewer.h"
#include "texts/ObjectTextsScreen.h"

using namespace qem;
using qem::test::ScriptedPlatform;

namespace {

// Opening the file for reading stands for its existence.
bool Exists(const std::string& path) { return std::ifstream(path).good(); }

std::string FileBytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program folder with a settings file, a workspace and a started main window.
struct Shell {
    // Members are built in declaration order: folder comes from dir, and platform from folder.
    QTemporaryDir dir;
    std::string folder = FromQ(dir.path());
    ScriptedPlatform platform{folder};
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScreenRegistry> screens;

    // The settings file is written before the window exists, so startUp finds the language; 0
    // gives German, 1 French.
    explicit Shell(int16_t language = 0) {
        UserSettings s = DefaultUserSettings();
        s.language = language;
        WriteSettingsFile(s, path("Userf.txt"));
        window = std::make_unique<MainWindow>(*ws, platform);
        // Two of the program's screens, registered as the program does.
        screens = std::make_unique<ScreenRegistry>(ws->session);
        screens->add(ScreenId::ObjectTexts, {.create = [this] { return new ObjectTextsScreen(*ws); }});
        screens->add(ScreenId::Settings, {.create = [this] { return new SettingsScreen(*ws, platform); }});
        // Called after both screens are added, so the entry states are worked out with them
        // registered.
        window->updateEntryStates();
    }
    std::string path(const std::string& name) const { return folder + "/" + name; }
    bool start(const std::string& commandLine = "") { return window->startUp(commandLine); }
};

}  // namespace

class GuiTest : public QObject {
    Q_OBJECT
private slots:
    void startsInGermanWithEmptySummary() {
        Shell s(0);
        QVERIFY(s.start());
        MainWindow& w = *s.window;
        QCOMPARE(w.menu(MenuId::FileMenu)->title(), QString("&Datei"));
        QCOMPARE(w.action(MenuId::New)->text(), QString("&Neu"));
        QCOMPARE(w.action(MenuId::New)->shortcut(), QKeySequence("Ctrl+N"));
        QCOMPARE(w.action(MenuId::Exit)->shortcut(), QKeySequence("Ctrl+B"));
        QCOMPARE(w.action(MenuId::Rooms)->text(), QString::fromUtf8("&Räume"));
        // The title is the program name, six blanks and the project name, which is empty here.
        QCOMPARE(w.windowTitle(), QString("QEM-54      "));
        // Each summary row shows "." while no project is loaded.
        for (const char* row : {"tvTr", "diDe", "mdot", "dp", "area", "valve", "saveDate"})
            QCOMPARE(w.summaryValue(row), QString("."));
        QCOMPARE(w.findChild<QLabel*>("summaryHeading")->text(), QString("Zusammenfassung"));
        QVERIFY(!w.action(MenuId::Comparison)->isEnabled());
        QVERIFY(!w.action(MenuId::OpenCatalogueB)->isEnabled());
        QVERIFY(!w.action(MenuId::Basics)->isEnabled());  // its screen comes later
    }

    void startsInFrenchAndFollowsALanguageSwitch() {
        Shell s(1);
        QVERIFY(s.start());
        MainWindow& w = *s.window;
        QCOMPARE(w.menu(MenuId::FileMenu)->title(), QString("&Fichier"));
        QCOMPARE(w.action(MenuId::New)->text(), QString("&Nouveau"));
        QCOMPARE(w.findChild<QLabel*>("summaryHeading")->text(), QString::fromUtf8("Résumé"));
        QCOMPARE(w.findChild<QLabel*>("subtitle")->text(), QString::fromUtf8("Systèmes  simples  et  combinés"));
        // Changing the setting alone changes no texts; applyLanguage retranslates them.
        s.ws->settings.language = 0;
        w.applyLanguage();  // what becoming active does
        QCOMPARE(w.action(MenuId::New)->text(), QString("&Neu"));
    }

    void unreadableSettingsStartOnTheDefaults() {
        // A missing file is written with the defaults; a damaged one is left as
        // it is until the settings are saved. Either way the program runs.
        struct Case {
            const char* what;
            std::optional<std::string> file;  // none: no file
            bool writtenAtStart;
        };
        const Case cases[] = {
            {"missing", std::nullopt, true},
            {"damaged", std::string("0,abc\r\n"), false},
            {"cut short", std::string("0,1\r\n\"Courier New\",#FALSE#,10\r\n"), false},
        };
        for (const Case& c : cases) {
            Shell s(1);
            // Shell has already written a settings file, so it is removed before each case sets up
            // its own.
            QFile::remove(ToQ(s.path("Userf.txt")));
            if (c.file) std::ofstream(s.path("Userf.txt"), std::ios::binary) << *c.file;
            QVERIFY2(s.start(), c.what);
            // Each case gives exactly one message, the open error for Userf.txt. The defaults then
            // apply, so the menus are German although Shell asked for French.
            QCOMPARE(s.platform.messages.size(), size_t(1));
            QVERIFY2(ToQ(s.platform.messages[0]).startsWith(ToQ("Fehler beim Oeffnen von " + s.path("Userf.txt") + ": ")),
                     c.what);
            QCOMPARE(SettingsFileBytes(s.ws->settings), SettingsFileBytes(DefaultUserSettings()));
            QCOMPARE(s.window->action(MenuId::New)->text(), QString("&Neu"));
            std::ifstream in(s.path("Userf.txt"), std::ios::binary);
            const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Only the missing file is written at start; damaged bytes stay as they were.
            QCOMPARE(after, c.writtenAtStart ? SettingsFileBytes(DefaultUserSettings()) : *c.file);
            // Saving the settings replaces the damaged file.
            s.ws->settings.language = 1;
            SettingsScreen screen(*s.ws, s.platform);
            screen.save();
            UserSettings read;
            QVERIFY(ReadSettingsFile(read, s.path("Userf.txt")).ok);
            QCOMPARE(read.language, int16_t(1));
        }
    }

    void escapeAfterTheMenuWasUsedFromTheKeyboardAsksToExit() {
        Shell s;
        QVERIFY(s.start());
        s.window->show();
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        QMenuBar* bar = s.window->menuBar();
        // Alt+D opens the file menu, whose German title is "&Datei".
        QTest::keyClick(s.window.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);  // closes the menu only
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(s.platform.asked.empty());
        // Offscreen there may be no focus widget, so the key goes to the menu bar.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : bar;
        QTest::keyClick(focus, Qt::Key_Escape);
        QCOMPARE(s.platform.asked.size(), size_t(1));
        QCOMPARE(s.platform.asked.back().text, std::string("Beenden ?"));
        QVERIFY(s.window->isVisible());  // answered No
        // A second Escape asks again; the question is not shown only once.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s.window.get(), Qt::Key_Escape);
        QCOMPARE(s.platform.asked.size(), size_t(2));
    }

    void qtsOwnButtonsFollowTheLanguage() {
        struct Case {
            int16_t language;
            const char* yes;
            const char* no;
        };
        // German comes again after French to show that the Qt translations loaded for French are
        // replaced.
        const Case cases[] = {{0, "&Ja", "&Nein"}, {1, "&Oui", "&Non"}, {0, "&Ja", "&Nein"}};
        for (const Case& c : cases) {
            Shell s(c.language);
            QVERIFY(s.start());
            QVERIFY(QtTranslations::loaded());
            QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.yes));
            QCOMPARE(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.no));
        }
    }

    void theFileInfoLineFollowsALanguageSwitch() {
        Shell s(0);
        QVERIFY(s.start());
        // chosenFiles is what the scripted file dialog returns, and the scripted clock reads
        // 09:05.
        s.platform.chosenFiles = {s.path("Haus.dq")};
        s.window->saveProjectAs();
        QCOMPARE(s.platform.fileRequests.back().defaultSuffix, std::string("dq"));
        QCOMPARE(s.window->fileInfo(), ToQ(FileInfoSaved(Language::German, s.path("Haus.dq"), "09:05")));
        s.ws->settings.language = 1;
        s.window->applyLanguage();
        // The file info line is rebuilt in French from the same path and time.
        QCOMPARE(s.window->fileInfo(), ToQ(FileInfoSaved(Language::French, s.path("Haus.dq"), "09:05")));
    }

    void aNewerAutosaveIsOfferedOnceAtStart() {
        Shell first;
        QVERIFY(first.start());
        first.ws->project.room[2].Rbez = "Gerettet";
        first.ws->project.changed = kTrue;
        first.platform.answers = {Answer::Yes};
        // Yes answers the exit question, and the unsaved room name goes into autosave.dq.
        QVERIFY(first.window->close());  // exit with unsaved changes writes the autosave
        QVERIFY(Exists(first.path("autosave.dq")));

        // Each start sees the same folder; the stamp remembers what was offered.
        struct Start {
            Answer answer;
            bool asked;
            const char* room2;
        };
        // The first start finds the autosave, asks and restores room 2 on Yes. The second finds
        // the stamp written by the first, asks nothing and keeps the empty project.
        const Start starts[] = {{Answer::Yes, true, "Gerettet"}, {Answer::Yes, false, ""}};
        for (const Start& st : starts) {
            Shell s;
            for (const char* name : {"autosave.dq", "autosave.stamp"})
                QFile::copy(ToQ(first.path(name)), ToQ(s.path(name)));
            s.platform.answers = {st.answer};
            QVERIFY(s.start());
            QCOMPARE(s.platform.asked.size(), size_t(st.asked ? 1 : 0));
            if (st.asked) QVERIFY(ToQ(s.platform.asked[0].text).startsWith("Eine automatische Sicherung vom "));
            QCOMPARE(s.ws->project.room[2].Rbez, std::string(st.room2));
            // The stamp is copied back into first's folder, so the next start copies the updated
            // one.
            QFile::remove(ToQ(first.path("autosave.stamp")));
            QFile::copy(ToQ(s.path("autosave.stamp")), ToQ(first.path("autosave.stamp")));
        }
    }

    void userTextsAreShownAsTheyAreNotAsMarkup() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.valve.fabrikat = "<b>Ventil</b>";
        s.window->refreshSummary();
        const QLabel* valve = s.window->findChild<QLabel*>("value_valve");
        QVERIFY(valve);
        // Plain text keeps markup in user texts from being rendered.
        QCOMPARE(valve->textFormat(), Qt::PlainText);
        QCOMPARE(valve->text(), QString("<b>Ventil</b>"));
        QCOMPARE(s.window->findChild<QLabel*>("fileInfo")->textFormat(), Qt::PlainText);
    }

    void theMenuOpensOneObjectTextsScreenAndOneSettingsScreen() {
        Shell s;
        QVERIFY(s.start());
        // Counts the visible top-level windows of a class.
        auto count = [](const char* className) {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits(className) && w->isVisible()) ++n;
            return n;
        };
        // A second screen would take its own snapshot of the object texts.
        s.window->action(MenuId::Object)->trigger();
        s.window->action(MenuId::Object)->trigger();
        QCOMPARE(count("qem::ObjectTextsScreen"), 1);
        s.window->action(MenuId::ProgramUse)->trigger();
        s.window->action(MenuId::ProgramUse)->trigger();
        QCOMPARE(count("qem::SettingsScreen"), 1);
        s.window->newProject();  // closes every other window
        QCOMPARE(count("qem::ObjectTextsScreen"), 0);
        QCOMPARE(count("qem::SettingsScreen"), 0);
        s.window->action(MenuId::Object)->trigger();
        QCOMPARE(count("qem::ObjectTextsScreen"), 1);
        // The screen opened last is closed again before the Shell goes away.
        s.window->newProject();
    }

    void manualFiltersSelectTheLanguageOfTheFileNames() {
        // Qt splits patterns at blanks: the French pattern "? *.??p" must still
        // mean a name whose second character is a blank.
        struct Case {
            const char* name;
            bool german, french;
        } cases[] = {
            {"1_Info.hlp", true, false},
            {"1 Info.hlp", false, true},
            {"5 Zones 2-3.bmp", false, true},
            {"5_Zonen 2-3.bmp", true, false},
            {"x", false, false},
            {"Userf.txt", false, false},
        };
        for (Language l : {Language::German, Language::French}) {
            const DialogTexts t = ManualDialogTexts(l);
            // The current language's filter comes first, the other language's second, separated by
            // ";;".
            const QStringList filters = ToQ(QtNameFilters(t.filter)).split(";;");
            QCOMPARE(filters.size(), 2);
            // Takes the pattern list in the last parentheses of a filter. Each blank-separated
            // pattern becomes a case-insensitive wildcard expression.
            const QRegularExpression parts("^(.*)\\(([^()]*)\\)$");
            auto matches = [&](const QString& filter, const QString& name) {
                const QRegularExpressionMatch m = parts.match(filter);
                if (!m.hasMatch()) return false;
                for (const QString& pattern : m.captured(2).split(' ', Qt::SkipEmptyParts)) {
                    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                                QRegularExpression::CaseInsensitiveOption);
                    if (re.match(name).hasMatch()) return true;
                }
                return false;
            };
            for (const Case& c : cases) {
                // Filter 0 must match exactly the current language's names and filter 1 the other
                // language's; "x" and "Userf.txt" match neither.
                const bool first = l == Language::German ? c.german : c.french;
                const bool second = l == Language::German ? c.french : c.german;
                QVERIFY2(matches(filters[0], c.name) == first, c.name);
                QVERIFY2(matches(filters[1], c.name) == second, c.name);
            }
        }
    }

    void keysInAFieldReachTheScreen() {
        // F1 opens the screen's help file in the current language, Escape closes the screen.
        struct Case {
            int16_t language;
            bool settings;
            const char* helpFile;
        } cases[] = {
            {0, false, "1_Info.hlp"},
            {1, false, "1 Info.hlp"},
            {0, true, "2_Administration.hlp"},
            {1, true, "2 Administration.hlp"},
        };
        for (const Case& c : cases) {
            Shell s(c.language);
            QVERIFY(s.start());
            QPointer<QWidget> screen;
            QLineEdit* field = nullptr;
            if (c.settings) {
                auto* w = new SettingsScreen(*s.ws, s.platform);
                // Deleted on close, so the QPointer becomes null; the check after Escape accepts
                // either a deleted or a hidden screen.
                w->setAttribute(Qt::WA_DeleteOnClose);
                field = w->authorBox(0);
                screen = w;
            } else {
                auto* w = new ObjectTextsScreen(*s.ws);
                field = w->field(0);
                screen = w;
            }
            screen->show();
            QTest::keyClick(field, Qt::Key_F1);
            QVERIFY(s.window->helpDesk().helpViewer());
            // The help file lies in the program folder and is named by screen and language.
            QCOMPARE(s.window->helpDesk().currentFile(), s.path(c.helpFile));
            HelpViewer* viewer = s.window->helpDesk().helpViewer();
            // Escape in the viewer hides only the viewer; the next Escape, sent to the field,
            // closes the screen.
            QTest::keyClick(viewer->findChild<QPlainTextEdit*>(), Qt::Key_Escape);
            QVERIFY(!viewer->isVisible());
            QTest::keyClick(field, Qt::Key_Escape);
            QVERIFY(!screen || !screen->isVisible());
            // Closes the help windows before this case's Shell is destroyed.
            s.window->helpDesk().closeAll();
        }
    }

    void catalogueValveAndImportDialogsInBothLanguages() {
        enum class Op { CatA, CatB, Valve, Import };
        struct Case {
            int16_t language;
            Op op;
            const char* title;
            const char* filter;
            const char* initialName;  // after the program folder
            const char* info;         // file-info line after the path
        } cases[] = {
            {0, Op::CatA, "QEM-54      Oeffnen Heizkörper-Katalog", "HK-Dateien  H*.txt|H*.txt", "H*.txt",
             "  geöffnet      Kat-Test"},
            {1, Op::CatA, "QEM-54      Ouvrir catalogue corps de chauffe", "Fichiers CC  H*.txt|H*.txt", "H*.txt",
             "  ouvert      Kat-Test"},
            {0, Op::CatB, "QEM-54      Oeffnen Heizkörper-Katalog", "HK-Dateien  H*.txt|H*.txt", "H*.txt",
             "  geöffnet      Kat-Test"},
            {0, Op::Valve, "QEM-54      Oeffnen Voreinstellorgan", "VE-Dateien  V*.txt|V*.txt", "V*.*",
             "  geöffnet      Ventil-Test"},
            {1, Op::Valve, "QEM-54      Ouvrir valve de préréglage", "Fichiers VE  V*.txt|V*.txt", "V*.*",
             "  ouvert      Ventil-Test"},
            // Heat-load files first; spreadsheets of heat loads as a second choice.
            {0, Op::Import, "QEM-54      Oeffnen KILNO", "KILNO-Dateien  *.dk|*.dk|Heizlast-Tabellen  *.csv|*.csv",
             "*.dk", nullptr},
            {1, Op::Import, "QEM-54      Ouvrir KILNO",
             "Fichiers KILNO  *.dk|*.dk|Tableaux de déperditions  *.csv|*.csv", "*.dk", nullptr},
        };
        for (const Case& c : cases) {
            Shell s(c.language);
            QVERIFY(s.start());
            {
                // A catalogue file with a name line, an empty line, two header rows and one type
                // row. The valve file below has a name, two number rows, a header and one step.
                std::ofstream cat(s.path("H-Test.txt"), std::ios::binary);
                cat << "Kat-Test\r\n\r\n"
                    << "\"Ra\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"\r\n"
                    << "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"\r\n"
                    << "1,\"P 11\",1030,1.3,40,17.5,3.4,1,0,60,6,40,\"x\"\r\n";
                std::ofstream valve(s.path("V-Test.txt"), std::ios::binary);
                valve << "Ventil-Test\r\n1000,100000\r\n1.2,0\r\n\"bis kv[m3/h] bzw. m'[kg/h]\",\"Voreinstellung\"\r\n"
                      << ".05,\"1\"\r\n";
            }
            // The import chooses a file that does not exist, so an open error is expected instead
            // of a file info line.
            const std::string chosen = s.path(c.op == Op::Valve ? "V-Test.txt" : c.op == Op::Import ? "Fehlt.dk" : "H-Test.txt");
            s.platform.chosenFiles = {chosen};
            // Catalogue B stays disabled until catalogue A has a fabrikat. The CatB case sets one
            // by hand, and refreshSummary then enables the entry.
            QVERIFY(!s.window->action(MenuId::OpenCatalogueB)->isEnabled());
            if (c.op == Op::CatB) s.ws->project.catalogA.fabrikat = "A", s.window->refreshSummary();
            const MenuId id = c.op == Op::CatA ? MenuId::OpenCatalogueA
                              : c.op == Op::CatB ? MenuId::OpenCatalogueB
                              : c.op == Op::Valve ? MenuId::OpenValve
                                                  : MenuId::Import;
            QVERIFY(s.window->action(id)->isEnabled());
            s.window->action(id)->trigger();
            QCOMPARE(s.platform.fileRequests.size(), size_t(1));
            const FileDialogRequest& r = s.platform.fileRequests[0];
            QCOMPARE(ToQ(r.title), QString::fromUtf8(c.title));
            QCOMPARE(ToQ(r.filter), QString::fromUtf8(c.filter));
            // The dialog starts in the program folder with the file pattern of its kind.
            QCOMPARE(r.initialPath, s.path(c.initialName));
            if (c.info) {
                QVERIFY(s.platform.messages.empty());
                const std::string head = c.language == 0 ? "Datei  " : "Fichier  ";
                QCOMPARE(s.window->fileInfo(), ToQ(head + chosen + c.info));
            } else {
                QCOMPARE(s.platform.messages.size(), size_t(1));
                QVERIFY(ToQ(s.platform.messages[0]).startsWith(ToQ("Fehler beim Öffnen von " + chosen + ": ")));
            }
            if (c.op == Op::CatA) {
                QVERIFY(s.window->action(MenuId::OpenCatalogueB)->isEnabled());
                // The radiators row shows ".", five blanks and the loaded catalogue's name.
                QCOMPARE(s.window->summaryValue("radiators"), QString(".     Kat-Test"));
            }
            // Here the type name comes back as "P 11", a blank and the first five characters of
            // the catalogue name "Kat-Test".
            if (c.op == Op::CatB) QCOMPARE(s.ws->catalogB.type[1].Typ, std::string("P 11 Kat-T"));
            if (c.op == Op::Valve) QCOMPARE(s.window->summaryValue("valve"), QString("Ventil-Test"));
        }
    }

    // A catalogue in use is replaced only after the question; Yes counts as a
    // change, and Ctrl+Z on the main window brings the old catalogue back.
    void loadingACatalogueInUseAsksFirst() {
        struct Case {
            int16_t language;
            Answer answer;
            const char* question;
        } cases[] = {
            {0, Answer::No, "2 Räume verwenden Heizkörper des geladenen Katalogs. Ersetzen?"},
            {1, Answer::Yes, "2 locaux utilisent des radiateurs du catalogue chargé. Remplacer ?"},
        };
        for (const Case& c : cases) {
            Shell s(c.language);
            QVERIFY(s.start());
            Project& p = s.ws->project;
            p.catalogA.fabrikat = "A";
            p.catalogA.type[3] = RadiatorType{.Typ = "Platte 22", .Qs = 1500, .n = 1.3f};
            // Rooms 3 and 7 use type 3 in their one group in use, which gives the count 2 in the
            // question.
            for (int R : {3, 7}) {
                p.room[R].Jmax = 1;
                p.room[R].Qsup = 500;
                p.room[R].group[0].slot[0].Ra = 3;
            }
            p.room[9].group[1].slot[0].Ra = 3;  // a group not in use does not count
            {
                std::ofstream cat(s.path("H-Neu.txt"), std::ios::binary);
                cat << "Neu\r\n\r\n"
                    << "\"Ra\",\"Typ\",\"Qs \",\"n\",\"s\",\"Me  \",\"Ve \",\"Le \",\"dL\",\"H \",\"T \",\"min\"\r\n"
                    << "\"  \",\"   \",\"W/E\",\" \",\"%\",\"kg/E\",\"L/E\",\"m/E\",\"E \",\"cm\",\"cm\",\"%\"\r\n"
                    << "3,\"Platte 11\",900,1.3,40,17.5,3.4,1,0,60,6,40,\"x\"\r\n";
            }
            s.platform.chosenFiles = {s.path("H-Neu.txt")};
            s.platform.answers = {c.answer};
            s.platform.asked.clear();
            s.window->action(MenuId::OpenCatalogueA)->trigger();
            QCOMPARE(s.platform.asked.size(), size_t(1));
            QCOMPARE(ToQ(s.platform.asked[0].text), QString::fromUtf8(c.question));
            const bool replaced = c.answer == Answer::Yes;
            QCOMPARE(p.catalogA.type[3].Typ, std::string(replaced ? "Platte 11" : "Platte 22"));
            // No leaves the project unchanged; Yes marks it changed.
            QCOMPARE(p.changed, replaced ? kTrue : kFalse);
            if (!replaced) continue;
            s.window->activateWindow();
            // Undo restores the old type, the old fabrikat and the unchanged state.
            QTest::keyClick(s.window.get(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(p.catalogA.type[3].Typ, std::string("Platte 22"));
            QCOMPARE(p.catalogA.fabrikat, std::string("A"));
            QCOMPARE(p.changed, kFalse);  // back at the state opened
            // The same history from the file menu, which shows the key.
            QAction* redo = s.window->action(MenuId::Redo);
            // The Yes case runs in French, hence the French menu text and status message.
            QCOMPARE(redo->text(), QString::fromUtf8("Ré&tablir\tCtrl+Y"));
            redo->trigger();
            QCOMPARE(p.catalogA.type[3].Typ, std::string("Platte 11"));
            QCOMPARE(s.window->statusBar()->currentMessage(), QString::fromUtf8("Rétabli : catalogue de radiateurs chargé"));
        }
    }

    void importFolderOfTheSettingsStartsTheImportDialog() {
        Shell s;
        QVERIFY(s.start());
        struct Case {
            std::string folder, expected;
        } cases[] = {
            {"", s.path("*.dk")},
            {"/daten/kilno/", "/daten/kilno/*.dk"},
            {"/daten/kilno", "/daten/kilno/*.dk"},
        };
        for (const Case& c : cases) {
            // An empty folder means the program folder. A folder without a trailing slash gets one
            // before "*.dk".
            s.ws->settings.pathImport = c.folder;
            // No file is queued, so the dialog is cancelled. There is no message and no file info.
            s.window->importHeatLoad();  // cancelled
            QCOMPARE(s.platform.fileRequests.back().initialPath, c.expected);
        }
        QVERIFY(s.platform.messages.empty());
        QVERIFY(s.window->fileInfo().isEmpty());
    }

    void newWithUnsavedChangesAnsweredNoKeepsTheData() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.name = "Haus";
        s.ws->project.room[3].Rbez = "Bad";
        s.ws->project.changed = kTrue;
        s.platform.answers = {Answer::No};
        s.window->newProject();
        QCOMPARE(s.platform.asked.size(), size_t(1));
        // The question names the project and defaults to No.
        QCOMPARE(QString::fromStdString(s.platform.asked[0].text), QString::fromUtf8("Alte Daten Haus löschen?"));
        QCOMPARE(s.platform.asked[0].defaultAnswer, Answer::No);
        QCOMPARE(s.ws->project.room[3].Rbez, std::string("Bad"));
        QCOMPARE(s.ws->project.changed, kTrue);

        s.platform.answers = {Answer::Yes};
        // Yes clears the project and its changed flag.
        s.window->newProject();
        QVERIFY(s.ws->project.room[3].Rbez.empty());
        QCOMPARE(s.ws->project.changed, kFalse);
        QVERIFY(s.window->fileInfo().isEmpty());
    }

    void saveOfANewProjectIsRefusedSaveAsWritesAndOpenReadsBack() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.object.line[0] = "Musterhaus";
        s.ws->project.room[1].Rbez = "Wohnen";
        s.ws->project.changed = kTrue;
        // A new project has no file path, so the save is refused with a message and the project
        // stays changed.
        s.window->saveProject();
        QCOMPARE(s.platform.messages.size(), size_t(1));
        QCOMPARE(s.platform.messages[0], std::string("NICHT gespeichert: Dateiname inkorrekt"));
        QCOMPARE(s.ws->project.changed, kTrue);

        const std::string target = s.path("Haus.dq");
        s.platform.chosenFiles = {target};
        s.window->saveProjectAs();
        QCOMPARE(s.platform.fileRequests.back().title, std::string("QEM-54      Speichern unter"));
        QCOMPARE(s.platform.fileRequests.back().filter, std::string("QEM-Dateien  *.dq|*.dq"));
        QVERIFY(s.platform.fileRequests.back().confirmOverwrite);
        QVERIFY(Exists(target));
        QCOMPARE(s.window->fileInfo(), ToQ("Datei  " + target + "  gespeichert  09:05"));
        QCOMPARE(s.ws->project.changed, kFalse);
        // The save date comes from the scripted platform's date.
        QCOMPARE(s.window->summaryValue("saveDate"), QString("01.03.2024"));

        s.platform.chosenFiles = {target};
        s.window->openProject();
        // The open dialog starts in the program folder with "*.dq".
        QCOMPARE(s.platform.fileRequests.back().initialPath, s.path("*.dq"));
        QCOMPARE(s.platform.fileRequests.back().title, std::string("QEM-54      Oeffnen QEM"));
        QCOMPARE(s.ws->project.room[1].Rbez, std::string("Wohnen"));
        QCOMPARE(s.window->fileInfo(), ToQ("Datei  " + target + "  geöffnet      Musterhaus"));
        QCOMPARE(s.window->windowTitle(), QString("QEM-54      Haus"));
    }

    // A text Windows-1252 cannot hold is named before the save; No keeps the
    // file as it was, Yes writes it with "?".
    void textsThatWouldLoseCharactersAreNamedBeforeSaving() {
        Shell s;
        QVERIFY(s.start());
        const std::string target = s.path("Haus.dq");
        // Both characters are outside Windows-1252. The question lists each such field as room
        // number and field label.
        s.ws->project.room[12].Rbez = "Łódź→";
        s.ws->project.changed = kTrue;
        s.platform.answers = {Answer::No};
        s.platform.chosenFiles = {target};
        s.window->saveProjectAs();
        QCOMPARE(s.platform.asked.size(), size_t(1));
        const Question& q = s.platform.asked[0];
        QVERIFY2(q.text.find("\n  Raum 12: Bezeichnung\n") != std::string::npos, q.text.c_str());
        QCOMPARE(q.defaultAnswer, Answer::No);
        // On No nothing is written and the project stays changed.
        QVERIFY(!Exists(target));
        QCOMPARE(s.ws->project.changed, kTrue);

        s.platform.answers = {Answer::Yes};
        // saveProject now writes to target, so the path chosen in the dialog above was kept
        // although that save wrote nothing.
        s.window->saveProject();
        QVERIFY(Exists(target));
        QCOMPARE(s.ws->project.changed, kFalse);
    }

    void cancelledOpenLeavesAnEmptyProject() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.room[2].Rbez = "Flur";
        // changed was never set, so no question comes. The dialog is cancelled, and the project is
        // empty afterwards.
        s.window->openProject();  // unchanged project: no question, then cancel
        QVERIFY(s.platform.asked.empty());
        QVERIFY(s.ws->project.room[2].Rbez.empty());
    }

    void autosaveFollowsTheTenMinuteRule() {
        Shell s;
        QVERIFY(s.start());
        const std::string autosave = s.path("autosave.dq");
        s.ws->project.room[1].Rbez = "Wohnen";
        s.ws->project.changed = kTrue;
        // At 10:00 the stored minute is 10 × 60 = 600. At 10:05 no file is written and the stored
        // minute reads 0; at 10:06 the autosave is written again.
        s.platform.clock.hour = 10;
        s.platform.clock.minute = 0;
        s.window->autosaveCheck();
        QVERIFY(Exists(autosave));
        QCOMPARE(s.window->lastAutosaveMinute(), int16_t(600));
        QCOMPARE(s.ws->project.changed, kTrue);  // an autosave is no save
        QVERIFY(s.window->fileInfo().isEmpty());

        QFile::remove(ToQ(autosave));
        s.platform.clock.minute = 5;
        s.window->autosaveCheck();
        QVERIFY(!Exists(autosave));
        QCOMPARE(s.window->lastAutosaveMinute(), int16_t(0));

        s.platform.clock.minute = 6;
        s.window->autosaveCheck();
        QVERIFY(Exists(autosave));
    }

    void exitWithUnsavedChangesAnsweredYesWritesOnlyTheAutosave() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.room[1].Rbez = "Wohnen";
        // With a file path set, exit still writes only the autosave and not the project file.
        s.ws->project.filePath = s.path("Haus.dq");
        s.ws->project.changed = kTrue;
        s.platform.answers = {Answer::Yes};
        QVERIFY(s.window->close());
        QCOMPARE(s.platform.asked.back().title, std::string("QEM-54      Beenden"));
        QVERIFY(Exists(s.path("autosave.dq")));
        QVERIFY(!Exists(s.path("Haus.dq")));
    }

    void exitAnsweredNoKeepsRunning() {
        Shell s;
        QVERIFY(s.start());
        s.window->show();
        s.platform.answers = {Answer::No};
        // close returns false when the exit question is answered No.
        QVERIFY(!s.window->close());
        QCOMPARE(s.platform.asked.back().text, std::string("Beenden ?"));
        QVERIFY(s.window->isVisible());
        QVERIFY(!Exists(s.path("autosave.dq")));
    }

    void clipboardHandOverImportsAndEmptiesTheClipboard() {
        Shell s;
        const std::string dk = s.path("Fehlt.dk");
        // The heat-load path on the clipboard at start is taken as a hand-over: it is imported and
        // the clipboard emptied. Other clipboard text is left alone.
        s.platform.clipboard = dk;
        QVERIFY(s.start());
        QVERIFY(s.platform.clipboard.empty());
        // The file does not exist: the import ran and reported it.
        QCOMPARE(s.platform.messages.size(), size_t(1));
        QVERIFY(ToQ(s.platform.messages[0]).startsWith(ToQ("Fehler beim Öffnen von " + dk)));
        QVERIFY(!s.window->action(MenuId::Comparison)->isEnabled());

        Shell other;
        other.platform.clipboard = "irgendein Text";
        QVERIFY(other.start());
        QCOMPARE(other.platform.clipboard, std::string("irgendein Text"));
        QVERIFY(other.platform.messages.empty());
    }

    // The file menu lists the projects opened and saved last, most recent first;
    // choosing one asks about unsaved changes as "Oeffnen" does.
    void recentProjectsUnderTheFileMenu() {
        Shell s;
        QVERIFY(s.start());
        for (const char* name : {"A.dq", "B.dq"}) {
            s.ws->project.room[1].Rbez = name;
            s.platform.chosenFiles = {s.path(name)};
            s.window->saveProjectAs();
        }
        // The signal is emitted by hand to build the recent entries without opening the menu.
        s.window->menu(MenuId::FileMenu)->aboutToShow();
        QList<QAction*> entries = s.window->recentActions();
        QCOMPARE(entries.size(), 2);
        // B was saved last, so it is on top.
        QCOMPARE(entries[0]->text(), ToQ("&1  B.dq   (" + s.folder + ")"));
        QCOMPARE(entries[1]->text(), ToQ("&2  A.dq   (" + s.folder + ")"));

        s.ws->project.changed = kTrue;
        s.platform.answers = {Answer::No};
        // Entry 1 is A; the project is changed, so the open question comes first and No keeps B's
        // data.
        entries[1]->trigger();
        QCOMPARE(s.platform.asked.back().text, OpenProjectQuestion(Language::German, s.ws->project.name).text);
        QCOMPARE(s.ws->project.room[1].Rbez, std::string("B.dq"));  // kept on No

        s.platform.answers = {Answer::Yes};
        entries[1]->trigger();
        QCOMPARE(s.ws->project.room[1].Rbez, std::string("A.dq"));
        // After A is opened it moves to the top.
        entries = s.window->recentActions();
        QCOMPARE(entries[0]->text(), ToQ("&1  A.dq   (" + s.folder + ")"));

        // A project that has gone away is reported before anything is lost, and leaves the list.
        QFile::remove(ToQ(s.path("B.dq")));
        s.ws->project.changed = kTrue;
        const std::size_t asked = s.platform.asked.size();
        entries[1]->trigger();
        QCOMPARE(s.platform.asked.size(), asked);
        QVERIFY(ToQ(s.platform.messages.back()).startsWith(ToQ("Fehler beim Öffnen von " + s.path("B.dq"))));
        QCOMPARE(s.ws->project.room[1].Rbez, std::string("A.dq"));
        QCOMPARE(s.window->recentActions().size(), 1);
    }

    // A project dropped on the window is opened after the question, a heat-load file imported.
    void droppedFilesOpenOrImport() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.room[1].Rbez = "Saved";
        s.platform.chosenFiles = {s.path("Haus.dq")};
        s.window->saveProjectAs();
        s.ws->project.room[1].Rbez = "Changed";
        s.ws->project.changed = kTrue;

        // Sends a drag-enter, and only if it is accepted the drop. processEvents lets handling
        // that the drop queues run before the checks.
        auto drop = [&](const std::string& path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(ToQ(path))});
            const QPoint at = s.window->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(s.window.get(), &enter);
            const bool accepted = enter.isAccepted();
            if (accepted) {
                QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(s.window.get(), &dropped);
                QCoreApplication::processEvents();
            }
            return accepted;
        };
        // A text file is refused at drag-enter, so no drop follows.
        QVERIFY(!drop(s.path("H-Muster.txt")));
        s.platform.answers = {Answer::Yes};
        QVERIFY(drop(s.path("Haus.dq")));
        QCOMPARE(s.platform.asked.back().text, OpenProjectQuestion(Language::German, "Haus").text);
        QCOMPARE(s.ws->project.room[1].Rbez, std::string("Saved"));

        const std::size_t messages = s.platform.messages.size();
        // The dropped heat-load file is imported; since it does not exist, one more message
        // follows.
        QVERIFY(drop(s.path("Fehlt.dk")));
        QCOMPARE(s.platform.messages.size(), messages + 1);
        QVERIFY(ToQ(s.platform.messages.back()).startsWith(ToQ("Fehler beim Öffnen von " + s.path("Fehlt.dk"))));
    }

    // The very first start offers the demo of the user's language, once.
    void firstStartOffersTheDemoOnce_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("demo");
        QTest::newRow("de") << 0 << "Demo.dq";
        QTest::newRow("fr") << 1 << "Démo.dq";
    }
    void firstStartOffersTheDemoOnce() {
        QFETCH(int, language);
        QFETCH(QString, demo);
        // On a French desktop the demo is chosen by the desktop's language, so the German case
        // cannot run there.
        if (language == 0 && QLocale::system().language() == QLocale::French)
            QSKIP("a French desktop is offered the French demo");
        Shell s(static_cast<int16_t>(language));
        // QEM_SOURCE_DIR is a compile-time macro; the demo is copied into the program folder.
        QVERIFY(QFile::copy(QString(QEM_SOURCE_DIR "/data/") + demo, ToQ(s.path(FromQ(demo)))));
        s.platform.answers = {Answer::Yes};
        QVERIFY(s.start());
        const Language l = LanguageFromSetting(static_cast<int16_t>(language));
        QCOMPARE(s.platform.asked.size(), std::size_t(1));
        QCOMPARE(s.platform.asked[0].text, DemoOfferQuestion(l).text);
        QVERIFY(ToQ(s.platform.asked[0].text).contains(demo));
        // The project name is the demo file name without ".dq".
        QCOMPARE(ToQ(s.ws->project.name), demo.chopped(3));
        QCOMPARE(s.ws->settings.language, static_cast<int16_t>(language));

        // The next start of the same installation asks nothing.
        s.window = std::make_unique<MainWindow>(*s.ws, s.platform);
        QVERIFY(s.start());
        QCOMPARE(s.platform.asked.size(), std::size_t(1));
    }

    void commandLineOpensAQuotedProject() {
        Shell s;
        QVERIFY(s.start());
        s.ws->project.room[4].Rbez = "Zimmer";
        s.platform.chosenFiles = {s.path("Demo.dq")};
        s.window->saveProjectAs();

        Shell quoted;
        QFile::copy(ToQ(s.path("Demo.dq")), ToQ(quoted.path("Demo.dq")));
        // A quoted path is opened; the unquoted path in the next case is not.
        QVERIFY(quoted.start("\"" + quoted.path("Demo.dq") + "\""));
        QCOMPARE(quoted.ws->project.room[4].Rbez, std::string("Zimmer"));

        Shell bare;
        QFile::copy(ToQ(s.path("Demo.dq")), ToQ(bare.path("Demo.dq")));
        QVERIFY(bare.start(bare.path("Demo.dq")));
        QVERIFY(bare.ws->project.room[4].Rbez.empty());
    }

    void settingsScreenRoundTrip() {
        Shell s;
        QVERIFY(s.start());
        UserSettings& set = s.ws->settings;
        set.reserved = {"frei 1", "frei 2"};
        set.marginTop = 3;
        SettingsScreen screen(*s.ws, s.platform);
        // The rules act when a field is left, and the field then shows what was stored.
        struct Typed {
            QLineEdit* box;
            const char* text;
            const char* shown;
            bool refused;
        };
        // Each entry is typed into a box and confirmed with Return. shown is the box text
        // afterwards, and refused says whether the no-room message appears.
        const Typed typed[] = {
            {screen.marginTopBox(), "40000", "3", false},  // too large for the box: the value stays
            {screen.marginTopBox(), "7,5 cm", "7", false},
            {screen.marginTopBox(), "31999", "7", true},   // no room left for a line
            {screen.marginLeftBox(), "31999", "5", true},
            {screen.pageHeightBox(), "1.5", "10.9", true},   // 7 margin lines do not fit
            {screen.pageHeightBox(), "abc", "0", false},   // printing then uses 10.9
            {screen.pageHeightBox(), "11.5", "11.5", false},
        };
        // Set before the loop, so a refused left margin shows 5 and a refused height 10.9.
        set.marginLeft = 5;
        set.pageHeight = 10.9f;
        for (const Typed& t : typed) {
            const std::string storedBefore = SettingsFileBytes(set);
            t.box->setFocus();
            t.box->selectAll();
            QTest::keyClicks(t.box, t.text);
            QCOMPARE(SettingsFileBytes(set), storedBefore);  // typing alone stores nothing
            // Return leaves the field as far as the rules are concerned, so the value is checked
            // and stored.
            QTest::keyClick(t.box, Qt::Key_Return);
            QCOMPARE(t.box->text(), QString(t.shown));
            QCOMPARE(screen.messageLine(), t.refused ? ToQ(NoRoomOnPageMessage(Language::German)) : QString());
        }
        QCOMPARE(set.marginTop, int16_t(7));
        QCOMPARE(set.marginLeft, int16_t(5));
        QCOMPARE(set.pageHeight, 11.5f);
        QTest::keyClicks(screen.authorBox(0), "Buero Plan");
        QCOMPARE(set.authorText[0], std::string("Buero Plan"));
        // Author box 3 takes 38 characters and box 2 takes 90.
        QCOMPARE(screen.authorBox(3)->maxLength(), 38);
        QCOMPARE(screen.authorBox(2)->maxLength(), 90);

        s.platform.chosenFiles = {std::string("/daten/projekte/x.dq")};
        // The folder is taken from the chosen file's path, keeping its trailing slash.
        screen.chooseFolder(0);
        QCOMPARE(set.pathProject, std::string("/daten/projekte/"));
        QCOMPARE(s.platform.fileRequests.back().title, std::string("Suchen Pfad QEM-Daten"));

        // The scripted font dialog returns this choice; bold shows as "Fett".
        s.platform.font = FontChoice{"DejaVu Sans Mono", true, 11};
        screen.chooseFont(0);
        QCOMPARE(set.fontName[0], std::string("DejaVu Sans Mono"));
        QCOMPARE(screen.fontBoldLabel(0)->text(), QString("Fett"));

        // The title changes at once, but the setting changes only when the screen closes.
        screen.languageBox()->setCurrentIndex(1);
        QCOMPARE(screen.windowTitle(), QString::fromUtf8("QEM-54      Configurer l'utilisation du logiciel"));
        screen.close();  // closing applies the language
        QCOMPARE(set.language, int16_t(1));

        SettingsScreen again(*s.ws, s.platform);
        again.save();
        // The save message is French now that the language is 1.
        QCOMPARE(again.messageLine(), ToQ(s.path("Userf.txt") + " enregistré"));
        UserSettings read;
        QVERIFY(ReadSettingsFile(read, s.path("Userf.txt")).ok);
        QCOMPARE(read.language, int16_t(1));
        QCOMPARE(read.marginTop, int16_t(7));
        QCOMPARE(read.pageHeight, 11.5f);
        QCOMPARE(read.pathProject, std::string("/daten/projekte/"));
        QCOMPARE(read.authorText[0], std::string("Buero Plan"));
        QCOMPARE(read.fontName[0], std::string("DejaVu Sans Mono"));
        QCOMPARE(read.reserved[1], std::string("frei 2"));

        // A folder Windows-1252 cannot name is asked about first; kept, the file stays as it was.
        const std::string before = FileBytesOf(s.path("Userf.txt"));
        // These characters are outside Windows-1252. The question names the project path field in
        // French, and No leaves the file's bytes as they were.
        set.pathProject = "/daten/\u0141\u00f3d\u017a/";
        s.platform.answers = {Answer::No};
        const std::size_t asked = s.platform.asked.size();
        again.save();
        QCOMPARE(s.platform.asked.size(), asked + 1);
        QVERIFY(s.platform.asked.back().text.find("Chemin d'accès QEM") != std::string::npos);
        QCOMPARE(FileBytesOf(s.path("Userf.txt")), before);
    }

    void objectTextsFillDefaultsAndDetectChanges() {
        Shell s;
        QVERIFY(s.start());
        s.ws->settings.authorText[0] = "Architekturbüro";
        s.ws->settings.authorText[4] = "ohne Feld";
        s.ws->project.import.objectLines[1] = "Importierte Adresse";
        auto* screen = new ObjectTextsScreen(*s.ws);
        QCOMPARE(screen->field(12)->text(), QString::fromUtf8("Architekturbüro"));
        QCOMPARE(screen->field(1)->text(), QString("Importierte Adresse"));
        QCOMPARE(s.ws->project.object.line[16], std::string("ohne Feld"));
        QCOMPARE(s.ws->project.changed, kFalse);
        QCOMPARE(screen->field(9)->maxLength(), 38);
        QCOMPARE(screen->field(8)->maxLength(), 90);
        QCOMPARE(screen->windowTitle(), QString("QEM-54      Objekt      "));

        // Offscreen windows get no focus changes; the field is left by hand.
        auto leave = [](QLineEdit* field) {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(field, &out);
        };
        QLineEdit* f = screen->field(0);
        QTest::keyClicks(f, "X");
        // Typing writes to the project at once. Only leaving the field with a value different from
        // the one on entry sets changed.
        QCOMPARE(s.ws->project.object.line[0], std::string("X"));
        QTest::keyClick(f, Qt::Key_Backspace);
        leave(f);  // changed and changed back: no change
        QCOMPARE(s.ws->project.changed, kFalse);
        QTest::keyClicks(f, "Haus");
        QCOMPARE(s.ws->project.object.line[0], std::string("Haus"));
        leave(f);
        QCOMPARE(s.ws->project.changed, kTrue);
        // Fifty nines are cut to the field's 38 characters.
        QTest::keyClicks(screen->field(9), QString(50, '9'));
        QCOMPARE(s.ws->project.object.line[9].size(), size_t(38));
        screen->close();
    }

    void helpViewerShowsTheTopicAndItsLineRules() {
        Shell s;
        QVERIFY(s.start());
        {
            // A help file with a title, ten empty lines and 500 text lines.
            std::ofstream out(s.path("1_Info.hlp"), std::ios::binary);
            out << "Titel\r\n";
            for (int i = 0; i < 10; ++i) out << "\r\n";
            for (int i = 1; i <= 500; ++i) out << "Zeile " << i << "\r\n";
        }
        s.window->helpDesk().showTopic(HelpTopic::Info);
        HelpViewer* v = s.window->helpDesk().helpViewer();
        QVERIFY(v);
        QCOMPARE(v->windowTitle(), ToQ("QEM-54      Hilfe      " + s.path("1_Info.hlp")));
        const QStringList shown = v->shownText().split('\n');
        // The ten empty lines after the title are shown as four.
        QCOMPARE(shown.mid(0, 6), (QStringList{"Titel", "", "", "", "", "Zeile 1"}));
        // Eleven lines went to the title and the gap: the last read is line 369 of the text.
        QVERIFY(v->shownText().contains("Zeile 369\n"));
        QVERIFY(!v->shownText().contains("Zeile 370"));
        v->toggleZoom();
        // Zooming sets the font size to 10.
        QCOMPARE(v->fontSize(), 10);
        s.window->helpDesk().closeAll();
    }
};

QTEST_MAIN(GuiTest)
#include "GuiTest.moc"
