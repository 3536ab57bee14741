// The room overview, comparison, building and print windows offscreen, on the
// demo project, driven through a scripted platform. Every text the windows show
// is compared with what the library builds for the same project.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <numeric>
#include <sstream>

#include "basics/BasicsCheck.h"
#include "building/BuildingLists.h"
#include "building/BuildingSummary.h"
#include "building/BuildingWindow.h"
#include "building/ComparisonWindow.h"
#include "building/FixedListWidget.h"
#include "building/HeatLoadComparison.h"
#include "building/ListControlsWidget.h"
#include "building/RoomOverview.h"
#include "building/RoomOverviewWindow.h"
#include "core/Text.h"
#include "engine/Presetting.h"
#include "engine/RoomCalculation.h"
#include "exchange/ProjectExport.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "gui/RecordingScreens.h"
#include "gui/ScriptedPlatform.h"
#include "platform/ActivationRefresh.h"
#include "platform/QtText.h"
#include "reports/PrintPanel.h"
#include "reports/PrintWindow.h"
#include "reports/Reports.h"
#include "shell/MainWindow.h"

using namespace qem;
using qem::test::ScriptedPlatform;
using report::ReportPart;

namespace {

// Converts each line with ToQ and keeps their order, so a whole window list can be compared with a
// library line vector in one QCOMPARE; an empty vector gives an empty list.
QStringList ToQList(const std::vector<std::string>& lines) {
    QStringList l;
    for (const std::string& s : lines) l << ToQ(s);
    return l;
}

// The demo project opened as the program opens it, with a scripted platform
// and the room editor link recording the rooms it is asked for.
struct Fixture {
    // Declared first because members are built in declaration order: the platform below takes this
    // directory's path, and the directory with all exported files is removed when the fixture
    // ends.
    QTemporaryDir dir;
    ScriptedPlatform platform{FromQ(dir.path())};
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    // Must follow ws, since it is built from ws->session; swapping the two declarations would read
    // an unset pointer.
    test::RecordingScreens screens{ws->session};

    // Defaults are set before opening and the language only after, so the data row's language is
    // the one in force whatever opening wrote into the settings; a failed open ends the whole run
    // through qFatal.
    explicit Fixture(int16_t language = 0) {
        ws->settings = DefaultUserSettings();
        const FileOutcome opened = OpenProjectFile(ws->project, ws->settings, QEM_SOURCE_DIR "/data/Demo.dq");
        if (!opened.ok) qFatal("%s", opened.message.c_str());
        ws->settings.language = language;
    }
    // The rooms the room editor was asked for.
    std::vector<int> editorRooms() const { return test::RecordingScreens::RoomsOf(screens.opened, ScreenId::RoomEditor); }

    // Maps the stored setting to a Language; the data rows pass 0 and 1.
    Language lang() const { return LanguageFromSetting(ws->settings.language); }
    Project& p() { return ws->project; }
    // What the print window needs: checked basics and a current building summary.
    void prepareForPrinting() {
        // Order matters: the building summary is run on basics that were checked just before.
        CheckBasics(p(), lang());
        RunBuildingSummary(p(), lang());
    }
    // Joins a name to the temporary directory; path("") yields the directory itself, which the
    // export test lists.
    std::string path(const char* name) const { return FromQ(dir.filePath(name)); }
};

void DoubleClickRow(FixedListWidget* list, int row) {
    // Column 0 of the row; clicks go to its centre on the viewport, where the view receives mouse
    // events.
    const QRect r = list->visualRect(list->model()->index(row, 0));
    // A view takes a double-click only on the line its first click pressed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// selectAll makes the typed text replace the box's content instead of being appended; keyClicks
// sends one key per character, so a box that refuses or clamps a keystroke does so as a user would
// see it.
void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

// The room a line names in its first four characters.
int RoomNumberOf(const QString& line) { return line.left(4).trimmed().toInt(); }

// The words of a text, in order, blanks of any kind between them. Rows of
// dots and rules are left out: text extraction joins and splits them at will.

QStringList Words(const QString& text) {
    // Splits on any run of whitespace and skips empty parts, so leading blanks or blank lines add
    // no empty words.
    QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // Drops tokens made only of dots or underscores, such as "....." or "___"; a token like "1.5"
    // stays because it holds a digit.
    words.removeIf([](const QString& w) { return QRegularExpression("^[._]+$").match(w).hasMatch(); });
    return words;
}

QString PdfText(const std::string& path) {
    QProcess p;
    // -layout keeps the page columns together and "-" sends the text to standard output, which is
    // read below.
    p.start("pdftotext", {"-layout", ToQ(path), "-"});
    // A process that does not start or does not end within 30 s yields an empty text, so the
    // comparison fails instead of hanging.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Each slot is a separate test run by QTest; a slot ending in _data gives rows to the slot of the
// same name without the suffix.
class BuildingScreensTest : public QObject {
    Q_OBJECT
private slots:
    void overviewShowsTheLibraryLinesAfterNcalc_data() {
        QTest::addColumn<int>("language");
        // Language setting 0 and 1, passed on to the Fixture.
        QTest::newRow("de") << 0;
        QTest::newRow("fr") << 1;
    }
    void overviewShowsTheLibraryLinesAfterNcalc() {
        QFETCH(int, language);
        Fixture f(static_cast<int16_t>(language));
        // Stale results: the window must recalculate before it lists.
        f.p().room[1].Qsup = 1;
        f.p().results.nRooms = 0;
        RoomOverviewWindow w(*f.ws, f.platform);

        // The expected lines come from a copy run through Ncalc, so they match only if the window
        // recalculated its own project before listing.
        Project expected = f.p();
        Ncalc(expected, f.lang());
        QCOMPARE(w.list()->lines(), ToQList(RoomOverviewLines(expected)));
        // At least four lines, so two empty lists cannot pass the comparison above as equal.
        QVERIFY(w.list()->lines().size() >= 4);
        QCOMPARE(w.totals()->text(), ToQ(RoomOverviewTotals(expected)));
        const OverviewTexts t = RoomOverviewTexts(expected, f.lang());
        QCOMPARE(w.windowTitle(), ToQ(t.title));
        QVERIFY(w.findChildren<QLabel*>().size() > 0);
        bool headerShown = false;
        // The header is found by its text among all labels, since the window exposes no accessor
        // for it.
        for (QLabel* l : w.findChildren<QLabel*>()) headerShown |= l->text() == ToQ(t.header1);
        QVERIFY(headerShown);
    }

    void comparisonAndBuildingShowTheLibraryLines() {
        Fixture f;
        f.p().room[9].QhlImp = 333;  // an imported room not laid out yet
        f.p().room[9].RbezImp = "Abstellraum";
        {
            // Scoped so the comparison window is gone before the building window opens on the same
            // workspace.
            ComparisonWindow w(*f.ws);
            QCOMPARE(w.list()->lines(), ToQList(HeatLoadComparisonLines(f.p())));
            QCOMPARE(w.totals()->text(), ToQ(HeatLoadComparisonTotals(f.p())));
            // The imported room's designation appears although the room is not laid out yet.
            QVERIFY(w.list()->lines().join('\n').contains("Abstellraum"));
        }
        // Clearing the flag makes the building window run the summary itself, which the next line
        // checks through the value -1.
        f.p().results.valid = 0;
        BuildingWindow w(*f.ws, f.platform);
        QCOMPARE(f.p().results.valid, Flag(-1));  // the window ran the summary
        // Expected lists come from a copy on which the summary is run again, so the window's lists
        // must match a fresh run.
        Project expected = f.p();
        const BuildingSummaryOutcome out = RunBuildingSummary(expected, f.lang());
        const BuildingListLines l = BuildBuildingLists(expected);
        QCOMPARE(w.list(BuildingWindow::Radiators)->lines(), ToQList(l.radiators.lines));
        QCOMPARE(w.list(BuildingWindow::Sizes)->lines(), ToQList(l.sizes.lines));
        QCOMPARE(w.list(BuildingWindow::Details)->lines(), ToQList(l.details.lines));
        QCOMPARE(w.list(BuildingWindow::Classes)->lines(), ToQList(l.classes.lines));
        QCOMPARE(w.total(BuildingWindow::Details)->text(), ToQ(l.detailsTotal));
        QCOMPARE(w.total(BuildingWindow::Classes)->text(), ToQ(l.classesTotal));
        QCOMPARE(w.warnings()->text(), ToQ(out.warnings));
        QCOMPARE(w.errors()->text(), ToQ(out.errors));
        // Non-empty lists, so the comparisons above are not met by two empty lists.
        QVERIFY(!l.radiators.lines.empty() && !l.details.lines.empty() && !l.classes.lines.empty());
    }

    void doubleClickOpensTheEditorOnTheLinesRoom() {
        Fixture f;
        // A second radiator in room 3: its extra line must still lead to room 3.
        f.p().room[3].group[0].slot[1] = f.p().room[3].group[0].slot[0];
        f.p().room[3].group[0].slot[1].Ra = 1;
        RoomOverviewWindow w(*f.ws, f.platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QStringList lines = w.list()->lines();
        // One double-click per row; the recorder then holds one room per click in row order, which
        // the size and per-row checks below rely on.
        for (int row = 0; row < lines.size(); ++row) DoubleClickRow(w.list(), row);
        QCOMPARE(static_cast<int>(f.editorRooms().size()), static_cast<int>(lines.size()));
        for (int row = 0; row < lines.size(); ++row)
            QCOMPARE(f.editorRooms()[row], RoomNumberOf(lines[row]));
        QVERIFY(lines.size() > 4);  // the second-radiator line is there

        // Enter on the list is OK: the selected line's room.
        f.screens.opened.clear();
        // Row 2 is selected and the list focused, so Return acts on that line.
        w.list()->setCurrentIndex(w.list()->model()->index(2, 0));
        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Return);
        QCOMPARE(f.editorRooms(), std::vector<int>{RoomNumberOf(lines[2])});

        // OK with R0 alone opens that room; R0 then shows a blank.
        f.screens.opened.clear();
        TypeInto(w.box(OverviewBox::R0), "2");
        QTest::keyClick(w.box(OverviewBox::R0), Qt::Key_Return);
        QCOMPARE(f.editorRooms(), std::vector<int>{2});
        QCOMPARE(w.box(OverviewBox::R0)->text(), QString(" "));

        BuildingWindow b(*f.ws, f.platform);
        b.show();
        QVERIFY(QTest::qWaitForWindowActive(&b));
        f.screens.opened.clear();
        // One double-click on the first row of each list, in this order, so the recorded rooms are
        // expected as distributor, class, radiator.
        DoubleClickRow(b.list(BuildingWindow::Details), 0);
        DoubleClickRow(b.list(BuildingWindow::Classes), 0);
        DoubleClickRow(b.list(BuildingWindow::Radiators), 0);
        const BuildingListLines l = BuildBuildingLists(f.p());
        const int firstClass = static_cast<int>(f.p().results.insulClass[0].firstRoom);
        int firstDistributorRoom = 0;
        // Keeps the first distributor with circuits; the firstDistributorRoom == 0 test stops
        // later ones from replacing it. With none found the value stays 0 and the check at the end
        // fails.
        for (const Distributor& d : f.p().results.distributor)
            if (d.circuits > 0 && firstDistributorRoom == 0) firstDistributorRoom = d.firstRoom;
        QCOMPARE(f.editorRooms(), (std::vector<int>{firstDistributorRoom, firstClass, l.radiators.lineRooms[0]}));
        // Rooms above 0, so the distributor and radiator rows did not open a blank room number.
        QVERIFY(f.editorRooms()[0] > 0 && f.editorRooms()[2] > 0);
    }

    void overviewSortsByAClickedHeadingAndFiltersBySearch_data() {
        // The same rows as the first test: settings 0 and 1.
        QTest::addColumn<int>("language");
        QTest::newRow("de") << 0;
        QTest::newRow("fr") << 1;
    }
    void overviewSortsByAClickedHeadingAndFiltersBySearch() {
        QFETCH(int, language);
        Fixture f(static_cast<int16_t>(language));
        RoomOverviewWindow w(*f.ws, f.platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QStringList roomOrder = w.list()->lines();
        const QString totals = w.totals()->text();
        const OverviewTexts t = RoomOverviewTexts(f.p(), f.lang());
        QLabel* header = nullptr;
        for (QLabel* l : w.findChildren<QLabel*>())
            if (l->text() == ToQ(t.header1)) header = l;
        QVERIFY(header);
        // A click over "Øhl" (characters 33-38 of the line).
        const int pitch = QFontMetrics(header->font()).horizontalAdvance(QChar('0'));
        const QPoint overHeatLoad(header->contentsRect().left() + 35 * pitch + pitch / 2, header->height() / 2);
        // Maps each shown line to the Qhl of its room, read from the project, so the order shown
        // can be checked against real values.
        auto heatLoadsShown = [&] {
            std::vector<float> loads;
            for (const QString& line : w.list()->lines()) loads.push_back(f.p().room[RoomNumberOf(line)].Qhl);
            return loads;
        };
        // First click sorts ascending; the line count stays the same and the order differs from
        // the room order.
        QTest::mouseClick(header, Qt::LeftButton, {}, overHeatLoad);
        std::vector<float> loads = heatLoadsShown();
        QVERIFY(std::is_sorted(loads.begin(), loads.end()));
        QVERIFY(w.list()->lines() != roomOrder);
        QCOMPARE(w.list()->lines().size(), roomOrder.size());
        // A second click on the same heading reverses the order.
        QTest::mouseClick(header, Qt::LeftButton, {}, overHeatLoad);
        loads = heatLoadsShown();
        QVERIFY(std::is_sorted(loads.rbegin(), loads.rend()));
        // A third click restores the original room order.
        QTest::mouseClick(header, Qt::LeftButton, {}, overHeatLoad);
        QCOMPARE(w.list()->lines(), roomOrder);

        // A room searched by number: only its lines; double-click, Enter and
        // the totals work as on the whole list.
        const int room = RoomNumberOf(roomOrder.last());
        TypeInto(w.controls()->searchBox(), QString::number(room));
        const QStringList found = w.list()->lines();
        QVERIFY(!found.isEmpty());
        for (const QString& line : found) QCOMPARE(RoomNumberOf(line), room);
        // The totals stay those of the whole project while the list is filtered.
        QCOMPARE(w.totals()->text(), totals);
        DoubleClickRow(w.list(), 0);
        // Nothing was opened before this point in this test, so the recording holds just this
        // click's room.
        QCOMPARE(f.editorRooms(), std::vector<int>{room});
        f.screens.opened.clear();
        w.list()->setCurrentIndex(w.list()->model()->index(0, 0));
        w.list()->setFocus();
        QTest::keyClick(w.list(), Qt::Key_Return);
        QCOMPARE(f.editorRooms(), std::vector<int>{room});
        // A designation found without regard to case.
        const QString designation = ToQ(f.p().room[room].Rbez).toUpper();
        TypeInto(w.controls()->searchBox(), designation);
        // A designation may match other rooms too, so only inclusion of the first found line is
        // checked.
        QVERIFY(w.list()->lines().contains(found.first()));
        // An empty search brings back every line in room order.
        w.controls()->searchBox()->clear();
        QCOMPARE(w.list()->lines(), roomOrder);
    }

    void buildingWindowExportsWhatItsMenuOffers() {
        Fixture f(1);
        BuildingWindow w(*f.ws, f.platform);
        // The label is French because the fixture was opened with setting 1.
        QCOMPARE(w.exportButton()->text(), QString("Exporter..."));
        const std::string xlsx = f.path("liste.xlsx");
        const std::string csv = f.path("materiel.csv");
        // One file per export in call order; std::nullopt answers the third file dialog as
        // cancelled.
        f.platform.chosenFiles = {xlsx, csv, std::nullopt};
        w.exportTo(ExportWhat::Rooms, ExportFormat::Xlsx);
        w.exportTo(ExportWhat::Materials, ExportFormat::Csv);
        w.exportTo(ExportWhat::Rooms, ExportFormat::Csv);  // cancelled: nothing written
        // No message was shown for any export, the cancelled one included.
        QVERIFY(f.platform.messages.empty());
        QFile rooms(ToQ(xlsx));
        QVERIFY(rooms.open(QIODevice::ReadOnly));
        QCOMPARE(rooms.read(2), QByteArray("PK"));  // a zip container
        QFile materials(ToQ(csv));
        QVERIFY(materials.open(QIODevice::ReadOnly));
        // The CSV must equal, byte for byte, what the library writes for the same project in
        // French.
        QCOMPARE(materials.readAll(), QByteArray::fromStdString(CsvBytes(MaterialsTable(f.p(), Language::French))));
        // Exactly two files, so the cancelled export left nothing in the directory.
        QCOMPARE(QDir(ToQ(f.path(""))).entryList({"*.csv", "*.xlsx"}).size(), 2);
    }

    void boxesClampAndWalkWithTheArrowKeys() {
        Fixture f;
        RoomOverviewWindow w(*f.ws, f.platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // 7000 is above the box's range and shows as 5000.
        TypeInto(w.box(OverviewBox::R0), "7000");
        QCOMPARE(w.box(OverviewBox::R0)->text(), QString("5000"));
        QCOMPARE(w.boxes().R0, int16_t(5000));
        // The negative entry does not yield a negative value: the stored value ends at 5000.
        TypeInto(w.box(OverviewBox::R1), "-6000");
        QCOMPARE(w.boxes().R1, int16_t(5000));
        // A decimal entry is rounded: 12.6 gives 13.
        TypeInto(w.box(OverviewBox::R0neu), "12.6");
        QCOMPARE(w.boxes().R0neu, int16_t(13));
        // Up from R0neu moves focus to R1; Down from R1 returns to R0neu, and Down from there
        // reaches OK.
        QTest::keyClick(w.box(OverviewBox::R0neu), Qt::Key_Up);
        QVERIFY(w.box(OverviewBox::R1)->hasFocus());
        QTest::keyClick(w.box(OverviewBox::R1), Qt::Key_Down);
        QTest::keyClick(w.box(OverviewBox::R0neu), Qt::Key_Down);
        QVERIFY(w.okButton()->hasFocus());
    }

    // Delete and copy answered by script: the questions asked, the project after
    // them, the list rebuilt from the library and the boxes shown.
    void deleteAndCopyFollowTheAnswers() {
        {
            Fixture f;
            RoomOverviewWindow w(*f.ws, f.platform);
            w.show();
            const std::string before = f.p().room[2].Rbez;
            // Rooms 2 to 3 with no target: the OK asks before deleting.
            TypeInto(w.box(OverviewBox::R0), "2");
            TypeInto(w.box(OverviewBox::R1), "3");
            // Answers are used in order; Cancel on the second question stops the deletion.
            f.platform.answers = {Answer::Ok, Answer::Cancel};  // the second question stops it
            w.ok();
            QCOMPARE(static_cast<int>(f.platform.asked.size()), 2);
            // The first Ok alone changed nothing: room 2 keeps its designation.
            QCOMPARE(f.p().room[2].Rbez, before);
            QCOMPARE(w.box(OverviewBox::R1)->text(), QString("3"));  // boxes kept

            // Both questions confirmed: rooms 2 and 3 are deleted and their Qsup is 0.
            f.platform.answers = {Answer::Ok, Answer::Ok};
            w.ok();
            QVERIFY(f.p().room[2].Qsup == 0 && f.p().room[3].Qsup == 0);
            // The list after the change equals a fresh library build for the changed project.
            QCOMPARE(w.list()->lines(), ToQList(RoomOverviewLines(f.p())));
            for (OverviewBox b : {OverviewBox::R0, OverviewBox::R1, OverviewBox::R0neu})
                QCOMPARE(w.box(b)->text(), QString(" "));
            QVERIFY(!w.list()->lines().join('\n').contains(ToQ(before)));
        }
        {
            Fixture f;
            RoomOverviewWindow w(*f.ws, f.platform);
            w.show();
            // Room 4's value, to show later that declining its overwrite left it unchanged.
            const float occupiedQsup = f.p().room[4].Qsup;
            TypeInto(w.box(OverviewBox::R0), "1");
            TypeInto(w.box(OverviewBox::R1), "2");
            TypeInto(w.box(OverviewBox::R0neu), "3");
            // Copy 1..2 onto 3..4: both targets occupied; overwrite 3, keep 4.
            f.platform.answers = {Answer::Ok, Answer::Ok, Answer::Cancel};
            w.ok();
            QCOMPARE(static_cast<int>(f.platform.asked.size()), 3);
            // The second and third questions name the targets in order, 3 then 4.
            QVERIFY(f.platform.asked[1].text.find("R= 3") != std::string::npos);
            QVERIFY(f.platform.asked[2].text.find("R= 4") != std::string::npos);
            QCOMPARE(f.p().room[3].Rbez, f.p().room[1].Rbez);
            QCOMPARE(f.p().room[4].Qsup, occupiedQsup);
            QCOMPARE(w.list()->lines(), ToQList(RoomOverviewLines(f.p())));

            // A copy onto a free number: the totals line counts the new room at once.
            int present = 0;
            // Counts the present rooms over the whole range; the totals line starts with this
            // count in its first four characters.
            for (int R = 1; R <= kMaxRoom; ++R) present += f.p().roomPresent(R) ? 1 : 0;
            QCOMPARE(w.totals()->text().left(4).trimmed().toInt(), present);
            TypeInto(w.box(OverviewBox::R0), "1");
            TypeInto(w.box(OverviewBox::R1), "1");
            // Room 1 onto 20, a number not yet present, so one question suffices.
            TypeInto(w.box(OverviewBox::R0neu), "20");
            f.platform.answers = {Answer::Ok};
            w.ok();
            QVERIFY(f.p().roomPresent(20));
            QCOMPARE(w.totals()->text().left(4).trimmed().toInt(), present + 1);
            QCOMPARE(w.totals()->text(), ToQ(RoomOverviewTotals(f.p())));

            // An overlapping copy is refused with a message; the boxes stay.
            f.platform.asked.clear();
            TypeInto(w.box(OverviewBox::R0), "1");
            TypeInto(w.box(OverviewBox::R1), "2");
            // Source 1 to 2 onto 2 makes the target overlap the source.
            TypeInto(w.box(OverviewBox::R0neu), "2");
            f.platform.answers = {Answer::Ok};
            const Project before = f.p();
            w.ok();
            QCOMPARE(static_cast<int>(f.platform.asked.size()), 1);
            // The refusal comes as the single question asked, with this exact text.
            QCOMPARE(f.platform.asked[0].text, std::string("Unmögliche Eingabe"));
            QCOMPARE(w.box(OverviewBox::R0neu)->text(), QString("2"));
            // The project is unchanged: room 2 keeps the designation it had before the refused
            // copy.
            QCOMPARE(f.p().room[2].Rbez, before.room[2].Rbez);
        }
    }

    void firstVisibleLineSurvivesRebuildAndActivation() {
        Fixture f;
        // Rooms 10 to 400, several hundred lines, so the list can be scrolled far past the first
        // screen.
        for (int R = 10; R <= 400; ++R) {  // present through the remark only, one group each
            f.p().room[R].BemR = "Notiz";
            f.p().room[R].Jmax = 1;
        }
        RoomOverviewWindow w(*f.ws, f.platform);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.list()->scrollToRow(120);
        const int top = w.list()->firstVisibleRow();
        // Above 100, so the check after the rebuild cannot pass by staying at the top.
        QVERIFY(top > 100);
        TypeInto(w.box(OverviewBox::R0), "2");
        TypeInto(w.box(OverviewBox::R1), "2");
        f.platform.answers = {Answer::Ok};
        w.ok();  // deletes room 2, rebuilds
        // The same first visible row after the rebuild, though the list lost room 2's lines.
        QCOMPARE(w.list()->firstVisibleRow(), top);

        // Away to another window and back: recalculated, same first line.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!w.isActiveWindow());
        f.p().room[5].BemR = "neu";  // one more line above the saved one
        f.p().room[5].Jmax = 1;
        w.activateWindow();
        QTRY_VERIFY(w.isActiveWindow());
        // QTRY retries until the refresh on activation has rebuilt the list from the changed
        // project.
        QTRY_COMPARE(w.list()->lines(), ToQList(RoomOverviewLines(f.p())));
        QCOMPARE(w.list()->firstVisibleRow(), top);
    }

    // A long list forms a line when the view first shows it and keeps it until
    // refilled: opening costs a screenful, and a line seen does not change under
    // the user while the project does.
    void listFormsTheLinesShownAndKeepsThemUntilRefilled() {
        constexpr int kLines = 40000;
        int formed = 0;
        std::string state = "a";
        // An artificial list of 40000 lines, without a project, so forming can be counted.
        SortableList list;
        list.lineRooms.assign(kLines, 0);
        list.lineRooms[30000] = 42;
        // Counts each call and appends the current state, so a line's text shows when it was
        // formed.
        list.former = [&](std::size_t i) {
            ++formed;
            return std::to_string(i) + state;
        };
        QCOMPARE(list.lineCount(), std::size_t{kLines});
        std::vector<int> shown(kLines);
        std::iota(shown.begin(), shown.end(), 0);
        FixedListWidget w;
        w.resize(400, 300);
        w.setLines(list, shown);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(formed > 0);
        // Fewer than 60 lines formed for a 300 px high view: only about a screenful, not 40000.
        QVERIFY2(formed < 60, QByteArray::number(formed));
        QCOMPARE(w.model()->index(1, 0).data().toString(), QString("1a"));

        // Changed after the first screen was formed, so lines formed later end in "b".
        state = "b";  // the project changed; the list was not refilled
        w.scrollToRow(30000);
        QTRY_COMPARE(w.firstVisibleRow(), 30000);
        QCOMPARE(w.line(0), std::string("0a"));
        QCOMPARE(w.line(30000), std::string("30000b"));
        QCOMPARE(w.room(30000), 42);
        // The room stored for a line is also given by the model under kRoomRole.
        QCOMPARE(w.model()->index(30000, 0).data(FixedListWidget::kRoomRole).toInt(), 42);

        // Refilled with every other line, newest first: formed again, from the state now.
        std::vector<int> everyOther;
        for (int i = kLines - 2; i >= 0; i -= 2) everyOther.push_back(i);
        state = "c";
        // Refilling forms lines again with the state "c" in force now.
        w.setLines(list, everyOther);
        QCOMPARE(w.line(0), std::string("39998c"));
        QCOMPARE(w.room(4999), 42);  // line 30000
        const QStringList all = w.lines();
        QCOMPARE(all.size(), kLines / 2);
        QCOMPARE(all.last(), QString("0c"));
    }

    // A long remark far down the list can be scrolled to in full, though the
    // rows take their size from the first one.
    void theWidestLineFitsItsRow() {
        Fixture f;
        // Calculated first so the overview lists current rooms.
        Ncalc(f.p(), f.lang());
        int last = 0;
        // Finds the highest present room, whose lines are far down the list.
        for (int R = 1; R <= kMaxRoom; ++R)
            if (f.p().roomPresent(R)) last = R;
        QVERIFY(last > 1);
        f.p().room[last].BemR = std::string(150, 'x') + "\u00c4nde";
        const SortableList list = BuildRoomOverview(f.p());
        const std::vector<std::string> lines = RoomOverviewLines(f.p());
        std::size_t widest = 0;
        int widestRow = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (TextLength(lines[i]) > widest) widest = TextLength(lines[i]), widestRow = static_cast<int>(i);
        QCOMPARE(list.widestLineChars(), widest);
        // The widest line is not row 0, the row whose size the rows take.
        QVERIFY(widestRow > 0);

        FixedListWidget w;
        w.resize(600, 200);
        std::vector<int> shown(lines.size());
        std::iota(shown.begin(), shown.end(), 0);
        w.setLines(list, shown);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Pixel width the widest line needs in the widget's font.
        const int needed = QFontMetrics(w.font()).horizontalAdvance(ToQ(lines[static_cast<std::size_t>(widestRow)]));
        const QRect row = w.visualRect(w.model()->index(widestRow, 0));
        QVERIFY2(row.width() >= needed, QByteArray::number(row.width()) + " < " + QByteArray::number(needed));
        // The scroll range reaches far enough to show the end of that line.
        QVERIFY(w.horizontalScrollBar()->maximum() >= needed - w.viewport()->width());
        // The rows keep the height the delegate gives them.
        QCOMPARE(row.height(), w.visualRect(w.model()->index(0, 0)).height());
    }

    // Back from another window the screen rebuilds; back from its own dialog it does not.
    void activationRefreshesExceptAfterItsOwnDialogs() {
        QWidget screen;
        int refreshes = 0, deactivations = 0;
        // Wires a refresh and a deactivation callback to the widget; skipNext skips the refresh on
        // the next activation.
        ActivationRefresh::attach(
            &screen, [&] { ++refreshes; }, [&] { ++deactivations; })
            ->skipNext();
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(refreshes, 0);  // just filled by its constructor

        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!screen.isActiveWindow());
        screen.activateWindow();
        QTRY_COMPARE(refreshes, 1);

        // A modal dialog owned by the screen; going back from it must not refresh.
        QDialog box(&screen);
        box.setModal(true);
        box.show();
        box.activateWindow();
        QTRY_VERIFY(!screen.isActiveWindow());
        box.close();
        screen.activateWindow();
        QTRY_VERIFY(screen.isActiveWindow());
        // Gives a refresh 50 ms to arrive if one were queued.
        QTest::qWait(50);
        QCOMPARE(refreshes, 1);
        // Two deactivations: once for the other window, once for the dialog.
        QCOMPARE(deactivations, 2);
    }

    void printRefusedWithItsReasons() {
        Fixture f;
        f.prepareForPrinting();
        // Four separate causes; the message must list the reasons for each, as the library builds
        // them.
        f.p().basics.ok = 0;
        f.p().results.valid = 0;
        f.p().room[2].calcOk = 0;
        f.p().catalogA.fabrikat.clear();
        QPrinter chosen;
        PrintWindow w(*f.ws, f.platform, chosen);
        const std::string reasons = report::PrintRefusalReasons(f.p(), f.lang());
        QCOMPARE(w.message()->text(), ToQ(reasons));
        QVERIFY(w.message()->text().contains("Kontrollieren Sie Menü Grundlagen!"));
        QVERIFY(w.message()->text().contains("Kontrollieren Sie Menü Gebäude!"));
        QVERIFY(w.message()->text().contains("Inkorrekter Raum 2  "));
        // Every panel part refuses in all three ways: print, preview and PDF.
        for (ReportPart part : report::kPanelParts) {
            QVERIFY(!w.button(part)->isEnabled());
            QVERIFY(!w.previewButton(part)->isEnabled());
            QVERIFY(!w.pdfButton(part)->isEnabled());
        }
        // A refused part does nothing even when asked directly.
        w.print(ReportPart::Summary);
        w.savePdf(ReportPart::Summary);
        // Asked directly, the refused part neither asks a question nor requests a file.
        QVERIFY(f.platform.asked.empty() && f.platform.fileRequests.empty());
        QCOMPARE(w.mark(0)->text(), QString());

        // Once current, every part may print; the catalogue only with a name.
        f.prepareForPrinting();
        // refresh reads the project again after it was made current.
        w.refresh();
        QCOMPARE(w.message()->text(), QString());
        QVERIFY(w.button(ReportPart::All)->isEnabled());
        // The catalogue stays refused because the fabrikat name cleared above is still empty.
        QVERIFY(!w.button(ReportPart::Catalogue)->isEnabled());
    }

    void printedPdfHoldsTheReportsWordsAndSetsTheMarks() {
        Fixture f;
        f.prepareForPrinting();
        // Small enough that the 92 columns fit the PDF's A4 width.
        f.ws->settings.fontSize = {8, 9};
        f.ws->settings.marginLeft = 0;
        // A PDF printer stands in for a system printer.
        QPrinter chosen;
        // PDF output goes to the temporary directory, so the test needs no installed printer.
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(ToQ(f.path("printed.pdf")));
        PrintWindow w(*f.ws, f.platform, chosen);
        // All marks parts 0 to 2; part 3 stays unmarked.
        w.print(ReportPart::All);
        QCOMPARE(w.mark(0)->text(), QString(" ok"));
        QCOMPARE(w.mark(1)->text(), QString(" ok"));
        QCOMPARE(w.mark(2)->text(), QString(" ok"));
        QCOMPARE(w.mark(3)->text(), QString());
        // Each further print of a part appends " ok" to its mark.
        w.print(ReportPart::Summary);
        QCOMPARE(w.mark(0)->text(), QString(" ok ok"));

        // The same summary through the PDF button: every word of the page model.
        f.platform.chosenFiles = {f.path("copy")};
        w.savePdf(ReportPart::Summary);
        QCOMPARE(f.platform.fileRequests.back().title, PdfDialogTexts(f.lang()).title);
        // The PDF dialog asks before overwriting an existing file.
        QVERIFY(f.platform.fileRequests.back().confirmOverwrite);
        QCOMPARE(w.mark(0)->text(), QString(" ok ok ok"));
        // Builds the context the window uses, with the window's own print date, so both renderings
        // share one page model.
        report::ReportContext ctx;
        ctx.project = &f.p();
        ctx.setup = report::PageSetupFromSettings(f.ws->settings);
        ctx.lang = f.lang();
        ctx.printDate = w.printDate();
        ctx.presetting = [](const Project& p, int R, int g) { return VOREIN(p, R, g); };
        const QStringList expected = Words(ToQ(report::RenderText(report::PrintReports(ReportPart::Summary, ctx).job)));
        const QStringList written = Words(PdfText(f.path("copy.pdf")));
        // More than 20 words, so two nearly empty texts cannot match.
        QVERIFY(expected.size() > 20);
        // Shows both word lists on a mismatch to locate the first difference.
        if (written != expected) qDebug().noquote() << written.join(' ') << "\n----\n" << expected.join(' ');
        QCOMPARE(written, expected);
        QVERIFY(PdfText(f.path("printed.pdf")).contains(ToQ(f.p().name)));
    }

    void withoutPrinterThePdfIsOffered() {
        Fixture f;
        f.prepareForPrinting();
        QPrinter none;  // no printer named: nothing installed
        none.setPrinterName(QString());
        PrintWindow w(*f.ws, f.platform, none);
        // No declines the PDF: no file is requested and part 1 stays unmarked.
        f.platform.answers = {Answer::No};
        w.print(ReportPart::Details);
        QCOMPARE(static_cast<int>(f.platform.asked.size()), 1);
        QCOMPARE(f.platform.asked[0].text, NoPrinterQuestion(f.lang()).text);
        QVERIFY(f.platform.fileRequests.empty());
        QCOMPARE(w.mark(1)->text(), QString());

        // Yes leads to a file request and a written PDF, which holds room 1's designation.
        f.platform.answers = {Answer::Yes};
        f.platform.chosenFiles = {f.path("details.pdf")};
        w.print(ReportPart::Details);
        QCOMPARE(w.mark(1)->text(), QString(" ok"));
        QVERIFY(PdfText(f.path("details.pdf")).contains(ToQ(f.p().room[1].Rbez)));
    }

    // Without any installed printer the print menu skips the empty printer
    // dialog and opens the reports window, which then offers the PDF.
    void printMenuWithoutPrinterOpensTheReportsWindow() {
        // Runs only where no printer is installed; elsewhere the print menu behaves differently.
        if (!QPrinterInfo::availablePrinters().isEmpty()) QSKIP("a printer is installed here");
        Fixture f;
        MainWindow main(*f.ws, f.platform);
        main.updateEntryStates();
        f.platform.printerConfirmed = false;  // the dialog would be cancelled
        main.printReports();
        // Counts the openings of the reports window in the recorded screens: exactly one.
        QCOMPARE(test::RecordingScreens::RoomsOf(f.screens.opened, ScreenId::Reports).size(), std::size_t{1});
    }

    void previewRendersEveryPage_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("title");  // like every window: the version line first
        QTest::newRow("summary") << static_cast<int>(ReportPart::Summary) << "QEM-54      Vorschau - 1 Zus.fassung";
        QTest::newRow("details") << static_cast<int>(ReportPart::Details) << "QEM-54      Vorschau - 2 Details";
        QTest::newRow("all") << static_cast<int>(ReportPart::All) << "QEM-54      Vorschau - Drucken alle Teile";
    }
    void previewRendersEveryPage() {
        QFETCH(int, part);
        QFETCH(QString, title);
        Fixture f;
        f.prepareForPrinting();
        QPrinter chosen;
        PrintWindow w(*f.ws, f.platform, chosen);
        w.show();
        // The preview dialog becomes a child of the window, so findChild can reach it.
        w.preview(static_cast<ReportPart>(part));
        auto* dialog = w.findChild<QPrintPreviewDialog*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), title);
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        report::ReportContext ctx;
        ctx.project = &f.p();
        ctx.setup = report::PageSetupFromSettings(f.ws->settings);
        ctx.lang = f.lang();
        ctx.printDate = w.printDate();
        ctx.presetting = [](const Project& p, int R, int g) { return VOREIN(p, R, g); };
        const int pages = static_cast<int>(report::PrintReports(static_cast<ReportPart>(part), ctx).job.pages.size());
        QVERIFY(pages >= 1);
        // QTRY retries until the preview's page count equals that of the printed job.
        QTRY_COMPARE(view->pageCount(), pages);
        dialog->close();
    }

    void rangeBoxesKeepTheirValuesForTheRun() {
        Fixture f;
        f.prepareForPrinting();
        QPrinter chosen;
        {
            // Scoped: the window is destroyed, and the next one must show the values typed here.
            PrintWindow w(*f.ws, f.platform, chosen);
            // Defaults of a first window: 1 to 5000.
            QCOMPARE(w.fromBox()->text(), QString("1"));
            QCOMPARE(w.toBox()->text(), QString("5000"));
            TypeInto(w.fromBox(), "3");
            TypeInto(w.toBox(), "99999");  // the last keystroke goes too far: 9999 stays
        }
        PrintWindow again(*f.ws, f.platform, chosen);
        QCOMPARE(again.fromBox()->text(), QString("3"));
        QCOMPARE(again.toBox()->text(), QString("9999"));
        // A start above the end is corrected when a report runs.
        TypeInto(again.fromBox(), "4");
        TypeInto(again.toBox(), "2");
        f.platform.chosenFiles = {f.path("labels.pdf")};
        again.savePdf(ReportPart::Labels);
        QCOMPARE(again.toBox()->text(), QString("4"));
        TypeInto(again.fromBox(), "0");
        TypeInto(again.toBox(), "0");
    }
};

// Creates the application, runs every slot in order and returns the result; the moc include
// supplies the meta-object code for the Q_OBJECT class defined in this file.
QTEST_MAIN(BuildingScreensTest)
#include "BuildingScreensTest.moc"
