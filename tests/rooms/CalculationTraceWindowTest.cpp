// The calculation trace window offscreen: its rows, captions and copied text
// are the library's trace of the room, in the user's language, and showing it
// leaves the user's records alone.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/Format.h"
#include "engine/CalculationTraceText.h"
#include "engine/EngineFixture.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"
#include "rooms/CalculationTraceWindow.h"

namespace qem {

// Each private slot is one QtTest case. Q_OBJECT and the .moc include at the end let QtTest find
// the slots.
class CalculationTraceWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Workspace> ws_;

    // Replaces the whole workspace, so each case starts from MakeProject with the given language
    // setting.
    void fresh(int16_t language) {
        ws_ = std::make_unique<Workspace>();
        ws_->project = *test::MakeProject();
        ws_->settings.language = language;
        // Floor and an open radiator, so that the calculation would size it.
        ws_->project.room[1].group[0].slot[1] = RadiatorSlot{1, 1, 100, 0, 0};
        ws_->project.room[1].Qhl = 1600;
    }

    static QStringList Lines(const QListWidget* list) {
        QStringList l;
        for (int i = 0; i < list->count(); ++i) l << list->item(i)->text();
        return l;
    }

private slots:

    void rowsAreTheLibraryTraceInBothLanguages() {
        for (int16_t language : {int16_t{0}, int16_t{1}}) {
            fresh(language);
            const Language l = LanguageFromSetting(language);
            auto* w = new CalculationTraceWindow(*ws_);
            w->showRoom(1);
            w->show();

            // Built apart from the window, on the same room and language, so the window must show
            // exactly the library's trace rows.
            const CalculationTrace expected = TraceRoomOnCopy(ws_->project, 1, l);
            QStringList lines;
            for (const TraceRow& r : TraceRows(expected, l)) lines << ToQ(TraceRowLine(r));
            QCOMPARE(Lines(w->rows()), lines);
            // Guards against both sides being empty or short and still comparing equal.
            QVERIFY(lines.size() > 100);
            QCOMPARE(w->header()->text(), ToQ(TraceHeaderLine(l)));
            QCOMPARE(w->windowTitle(), ToQ(TraceWindowCaption(ws_->project, 1, l)));
            QVERIFY(w->windowTitle().contains(language == 0 ? "Rechenweg" : QString::fromUtf8("Calcul détaillé")));
            QCOMPARE(w->copyButton()->text(), ToQ(TraceCopyButtonText(l)));
            QCOMPARE(w->helpLine(), language == 0 ? QString(" F1 = Hilfe") : QString(" F1 = Aide"));

            QTest::mouseClick(w->copyButton(), Qt::LeftButton);
            // The copy button puts the full trace text, not just the row lines, on the system
            // clipboard.
            QCOMPARE(QGuiApplication::clipboard()->text(), ToQ(TraceAsText(expected, l)));

            // The user's records are untouched: nothing sized, nothing summed.
            QCOMPARE(ws_->project.room[1].group[0].slot[1].L, 0.0f);
            QCOMPARE(ws_->project.room[1].Qsup, 0.0f);
            w->close();
        }
    }

    void refreshFollowsTheRoomsInputs() {
        fresh(0);
        auto* w = new CalculationTraceWindow(*ws_);
        w->showRoom(1);
        w->show();
        const float before = static_cast<float>(w->trace().find(TraceStage::Room, 0, 0, "demand", "Qnet")->value);
        // Qnet in the trace equals the 1600 set as Qhl in fresh.
        QCOMPARE(before, 1600.0f);

        // As after the editor's recalculation of an edited room.
        ws_->project.room[1].Qhl = 1750;
        // The window keeps no copy of the room, so showing it again recomputes from the edited
        // project.
        w->showRoom(1);
        // Formatted with NumberText so the match follows whatever form the rows print.
        const QString qnet = ToQ(NumberText(1750.0f));
        bool shown = false;
        for (const QString& line : Lines(w->rows()))
            if (line.contains("Qnet") && line.contains(qnet)) shown = true;
        QVERIFY(shown);

        // Another room: the editor moved on.
        w->showRoom(2);
        QCOMPARE(w->room(), 2);
        QVERIFY(w->windowTitle().contains("Radiators"));
        QVERIFY(w->trace().find(TraceStage::Hydraulics, 1, 0, "kv", "kv1") != nullptr);
        w->close();
    }

    void arithmeticFailureRowIsShown() {
        fresh(1);
        ws_->project.room[2].group[0].slot[0] = RadiatorSlot{1, 1, 100, 1, 0};
        // With a radiator but Ci of 0, the calculation stops with a division error.
        ws_->project.room[2].group[0].Ci = 0;
        auto* w = new CalculationTraceWindow(*ws_);
        w->showRoom(2);
        const QStringList lines = Lines(w->rows());
        QVERIFY(!lines.isEmpty());
        // The failure is the last row, in French because of fresh(1).
        QVERIFY(lines.last().contains("Interruption"));
        QVERIFY(lines.last().contains(QString::fromUtf8("Fehler Division par zéro")));
        w->close();
    }
};

}  // namespace qem

// Creates the QApplication that the widgets and clipboard need, then runs every slot.
QTEST_MAIN(qem::CalculationTraceWindowTest)
#include "CalculationTraceWindowTest.moc"
