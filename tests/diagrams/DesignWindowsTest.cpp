// The design views' windows offscreen: a spacing chosen in the assistant lands
// in the room as typing it does, the diagrams follow the language, export
// writes the chosen format, and a double-click on a bar opens its room.

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <fstream>
#include <memory>

#include "diagrams/DiagramChartWidget.h"
#include "diagrams/HydraulicWindow.h"
#include "diagrams/RoomDiagramWindow.h"
#include "diagrams/SpacingAssistantWindow.h"
#include "gui/RecordingScreens.h"
#include "gui/ScriptedPlatform.h"
#include "building/BuildingWindow.h"
#include "platform/QtText.h"
#include "rooms/RoomEditorScreen.h"
#include "rooms/RoomsFixture.h"
#include "shell/ApplicationScreens.h"
#include "shell/MainWindow.h"

using namespace qem;
using qem::test::ScriptedPlatform;

namespace {

// Room 1 of the rooms fixture, calculated, with the editor open on it.
struct Desk {
    QTemporaryDir dir;
    // The scripted platform works inside the temporary directory, which is removed with the desk.
    ScriptedPlatform platform{FromQ(dir.path())};
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    std::unique_ptr<RoomEditorScreen> editor;

    // The changed mark is cleared after the calculation, so any mark seen later comes from the
    // action under test.
    Desk() {
        ws->project = *test::MakeRoomsProject();
        NcalcRa(ws->project, 1, Language::German);
        ws->project.changed = kFalse;
    }
    void openEditor() {
        // The editor's callback ignores what it is given.
        editor = std::make_unique<RoomEditorScreen>(*ws, platform, [](const std::string&) {});
        editor->show();
        editor->activateWindow();
        // QVERIFY returns only from openEditor, so on failure the test is marked failed but the
        // caller carries on.
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
        editor->openOnRoom(1);
        QCoreApplication::processEvents();
    }
};

// Reads up to n bytes and shrinks to what was read, so a short or missing file gives a shorter or
// empty string.
std::string FileStart(const QString& path, std::size_t n) {
    std::ifstream in(FromQ(path), std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

}  // namespace

class DesignWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void chosenSpacingIsTheTypedSpacing();
    void roomDiagramSpeaksTheLanguageAndExports();
    void hydraulicBarOpensItsRoom();
    void buildingWindowButtonsAskForTheirViews();
    void registeredViewsFollowTheEditorAndEnterItsSpacing();
};

// Choosing a line and typing the same spacing into the field must leave the
// same room, the same display and the same change mark.
void DesignWindowsTest::chosenSpacingIsTheTypedSpacing() {
    for (const bool edge : {false, true}) {
        // Two separate desks so that the chosen spacing and the typed spacing can be compared side
        // by side.
        Desk chosen, typed;
        chosen.openEditor();
        typed.openEditor();
        // A choice in the assistant goes straight to the chosen desk's editor through
        // enterSpacing.
        SpacingAssistantWindow assistant(*chosen.ws, [&](bool e, int W) { chosen.editor->enterSpacing(e, W); });
        assistant.showRoom(1);
        int row = -1;
        // Takes the last line of the wanted zone that is not current and not spacing 75.
        for (int i = 0; i < static_cast<int>(assistant.lines().size()); ++i)
            if (assistant.lines()[i].edge == edge && !assistant.lines()[i].current && assistant.lines()[i].W != 75)
                row = i;
        QVERIFY(row >= 0);
        const SpacingTrial line = assistant.lines()[row];
        assistant.chooseLine(row);
        QCoreApplication::processEvents();

        QLineEdit* field = typed.editor->field(FieldId{edge ? RoomField::Wrz : RoomField::Wiz});
        // Select-all makes the typed digits replace the old value, and the Tab that follows moves
        // focus away, which is how the typed value is taken.
        field->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        field->selectAll();
        QTest::keyClicks(field, QString::number(line.W));
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();

        const Room& a = chosen.ws->project.room[1];
        const Room& b = typed.ws->project.room[1];
        QCOMPARE(edge ? a.Wrz : a.Wiz, line.W);
        QCOMPARE(a.Wiz, b.Wiz);
        QCOMPARE(a.Wrz, b.Wrz);
        QCOMPARE(a.Qsup, b.Qsup);
        QCOMPARE(a.Qsup, line.Qsup);
        QCOMPARE(a.group[0].dpo, line.dpo);
        QCOMPARE(chosen.ws->project.changed, typed.ws->project.changed);
        // The editor's displayed outputs and error line must match too, not only the stored room.
        QCOMPARE(chosen.editor->output("Res")->text(), typed.editor->output("Res")->text());
        QCOMPARE(chosen.editor->output("AFtot")->text(), typed.editor->output("AFtot")->text());
        QCOMPARE(chosen.editor->errorLine()->text(), typed.editor->errorLine()->text());
    }
}

void DesignWindowsTest::roomDiagramSpeaksTheLanguageAndExports() {
    Desk d;
    RoomDiagramWindow w(*d.ws, d.platform);
    w.showRoom(1);
    // The title starts with versionLine, and the first display is German.
    QVERIFY(w.windowTitle().startsWith(versionLine));
    QVERIFY(w.windowTitle().contains("Kennlinien"));
    QChart* chart = w.chartView()->chart();
    const RoomDiagram model = BuildRoomDiagram(d.ws->project, 1);
    int lines = 0, scatter = 0;
    for (QAbstractSeries* s : chart->series()) {
        // Counts the line series apart from the scatter series of operating points.
        lines += qobject_cast<QLineSeries*>(s) && !qobject_cast<QScatterSeries*>(s);
        scatter += qobject_cast<QScatterSeries*>(s) != nullptr;
    }
    QCOMPARE(lines, static_cast<int>(model.curves.size()) + 1);  // the characteristics and the limit
    QVERIFY(scatter >= 1);
    QVERIFY(chart->axes(Qt::Horizontal).front()->titleText().contains("Übertemperatur"));

    // Switching the setting to language 1 and showing the room again must rebuild the title and
    // the axes in French.
    d.ws->settings.language = 1;
    w.showRoom(1);
    QVERIFY(w.windowTitle().contains("Courbes caractéristiques"));
    QVERIFY(w.chartView()->chart()->axes(Qt::Vertical).front()->titleText().contains("Densité"));

    const struct {
        const char* name;
        const char* start;
    } formats[] = {{"k.svg", "<?xml"}, {"k.png", "\x89PNG"}, {"k.pdf", "%PDF-"}};
    for (const auto& f : formats) {
        const QString path = d.dir.filePath(f.name);
        // Queues the path the scripted platform hands back when export asks for a file name.
        d.platform.chosenFiles.push_back(FromQ(path));
        w.exportButton()->click();
        QCOMPARE(FileStart(path, std::strlen(f.start)), std::string(f.start));
    }
    // No message may have been shown during the three exports.
    QVERIFY(d.platform.messages.empty());
}

void DesignWindowsTest::hydraulicBarOpensItsRoom() {
    Desk d;
    // Rooms 1 and 2 are calculated so that their distributors have circuits to draw.
    for (int R : {1, 2}) NcalcRa(d.ws->project, R, Language::German);
    // Records each open request instead of opening a window.
    test::RecordingScreens screens{d.ws->session};
    HydraulicWindow w(*d.ws, d.platform);
    QVERIFY(!w.distributors().empty());
    // The choice offers one entry per distributor.
    QCOMPARE(w.distributorChoice()->count(), static_cast<int>(w.distributors().size()));
    const DistributorHydraulics& h = w.distributors().front();
    QAbstractBarSeries* bars = nullptr;
    for (QAbstractSeries* s : w.chartView()->chart()->series())
        if (auto* b = qobject_cast<QAbstractBarSeries*>(s)) bars = b;
    QVERIFY(bars);
    // The categories run bottom-up, so the bottom one is the distributor's last circuit.
    emit bars->doubleClicked(0, bars->barSets().front());
    // Exactly one request is made: the room editor on that circuit's room.
    QCOMPARE(screens.opened, (std::vector<std::pair<ScreenId, int>>{{ScreenId::RoomEditor, h.bars.back().R}}));
}

// The building window names its views through the registry, nothing else.
void DesignWindowsTest::buildingWindowButtonsAskForTheirViews() {
    Desk d;
    test::RecordingScreens screens{d.ws->session};
    BuildingWindow w(*d.ws, d.platform);
    w.diagramButton()->click();
    w.hydraulicsButton()->click();
    QCOMPARE(screens.opened,
             (std::vector<std::pair<ScreenId, int>>{{ScreenId::BuildingDiagram, 0}, {ScreenId::Hydraulics, 0}}));
}

// The program's own registry: F4 and F5 in the editor open the views beside it
// on its room, a line chosen in the assistant goes into the editor's field, and
// both views show the recalculated room.
void DesignWindowsTest::registeredViewsFollowTheEditorAndEnterItsSpacing() {
    Desk d;
    MainWindow window(*d.ws, d.platform);
    ScreenRegistry screens(d.ws->session);
    // Registers the program's real screens, so the keys below go through the same paths as in use.
    RegisterScreens(screens, *d.ws, d.platform, window);
    // Opening through the session lets the registry create and show the editor.
    d.ws->session.open(ScreenId::RoomEditor, 1);
    auto* editor = qobject_cast<RoomEditorScreen*>(screens.screen(ScreenId::RoomEditor));
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QCoreApplication::processEvents();
    QTest::keyClick(editor, Qt::Key_F4);
    QTest::keyClick(editor, Qt::Key_F5);
    auto* diagram = qobject_cast<RoomDiagramWindow*>(screens.screen(ScreenId::RoomDiagram));
    auto* assistant = qobject_cast<SpacingAssistantWindow*>(screens.screen(ScreenId::SpacingAssistant));
    QVERIFY(diagram && assistant);
    QCOMPARE(assistant->room(), 1);
    QVERIFY(diagram->windowTitle().contains("Raum 1"));

    int row = -1;
    // Picks the last inner-zone line that is not the current spacing.
    for (int i = 0; i < static_cast<int>(assistant->lines().size()); ++i)
        if (!assistant->lines()[i].edge && !assistant->lines()[i].current) row = i;
    QVERIFY(row >= 0);
    const int16_t W = assistant->lines()[row].W;
    assistant->chooseLine(row);
    QCoreApplication::processEvents();
    QCOMPARE(d.ws->project.room[1].Wiz, W);
    QCOMPARE(editor->field(FieldId{RoomField::Wiz})->text(), QString::number(W));
    // The assistant tried the spacings again around the new one.
    bool marked = false;
    // After the choice, the line with the new spacing must be the one marked current.
    for (const SpacingTrial& t : assistant->lines()) marked |= !t.edge && t.current && t.W == W;
    QVERIFY(marked);

    // Deletes the three windows the registry created before the main window, the registry and the
    // desk are destroyed.
    for (ScreenId id : {ScreenId::RoomDiagram, ScreenId::SpacingAssistant, ScreenId::RoomEditor})
        delete screens.screen(id);
}

// QTEST_MAIN creates the application and runs the private slots in declaration order.
QTEST_MAIN(DesignWindowsTest)
#include "DesignWindowsTest.moc"
