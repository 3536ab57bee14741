// The calculation trace window offscreen: its rows, captions and copied text
// are the library's trace of the calculation it is given, in the user's
// language, and showing it calculates nothing.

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
#include "engine/RoomCalculation.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"
#include "rooms/CalculationTraceWindow.h"

namespace qem {

class CalculationTraceWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Workspace> ws_;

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
            CalculationTrace source;  // as the editor's last calculation left it
            NcalcRaTraced(ws_->project, 1, l, source);
            const float L = ws_->project.room[1].group[0].slot[1].L;
            const float Qsup = ws_->project.room[1].Qsup;
            auto* w = new CalculationTraceWindow(*ws_, source);
            w->showRoom(1);
            w->show();

            QStringList lines;
            for (const TraceRow& r : TraceRows(source, l)) lines << ToQ(TraceRowLine(r));
            QCOMPARE(Lines(w->rows()), lines);
            QVERIFY(lines.size() > 100);
            QCOMPARE(w->header()->text(), ToQ(TraceHeaderLine(l)));
            QCOMPARE(w->windowTitle(), ToQ(TraceWindowCaption(ws_->project, 1, l)));
            QVERIFY(w->windowTitle().contains(language == 0 ? "Rechenweg" : QString::fromUtf8("Calcul détaillé")));
            QCOMPARE(w->copyButton()->text(), ToQ(TraceCopyButtonText(l)));
            QCOMPARE(w->helpLine(), language == 0 ? QString(" F1 = Hilfe") : QString(" F1 = Aide"));

            QTest::mouseClick(w->copyButton(), Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), ToQ(TraceAsText(source, l)));

            // Showing calculates nothing: the radiator stays as that calculation sized it.
            QVERIFY(L > 0);
            QCOMPARE(ws_->project.room[1].group[0].slot[1].L, L);
            QCOMPARE(ws_->project.room[1].Qsup, Qsup);
            w->close();
        }
    }

    void followsTheSourcesLastCalculation() {
        fresh(0);
        CalculationTrace source;
        NcalcRaTraced(ws_->project, 1, Language::German, source);
        auto* w = new CalculationTraceWindow(*ws_, source);
        w->showRoom(1);
        w->show();
        const float before = static_cast<float>(w->trace().find(TraceStage::Room, 0, 0, "demand", "Qnet")->value);
        QCOMPARE(before, 1600.0f);

        // As after the editor's recalculation of an edited room.
        ws_->project.room[1].Qhl = 1750;
        NcalcRaTraced(ws_->project, 1, Language::German, source);
        w->showRoom(1);
        const QString qnet = ToQ(NumberText(1750.0f));
        bool shown = false;
        for (const QString& line : Lines(w->rows()))
            if (line.contains("Qnet") && line.contains(qnet)) shown = true;
        QVERIFY(shown);

        // The editor moved on to a room it has not calculated: no trace of another room.
        w->showRoom(2);
        QCOMPARE(w->room(), 2);
        QVERIFY(w->windowTitle().contains("Radiators"));
        QVERIFY(w->trace().records.empty());
        QCOMPARE(w->rows()->count(), 0);
        NcalcRaTraced(ws_->project, 2, Language::German, source);
        w->showRoom(2);
        QVERIFY(w->trace().find(TraceStage::Hydraulics, 1, 0, "kv", "kv1") != nullptr);
        w->close();
    }

    void arithmeticFailureRowIsShown() {
        fresh(1);
        ws_->project.room[2].group[0].slot[0] = RadiatorSlot{1, 1, 100, 1, 0};
        ws_->project.room[2].group[0].Ci = 0;
        CalculationTrace source;
        NcalcRaTraced(ws_->project, 2, Language::French, source);
        auto* w = new CalculationTraceWindow(*ws_, source);
        w->showRoom(2);
        const QStringList lines = Lines(w->rows());
        QVERIFY(!lines.isEmpty());
        QVERIFY(lines.last().contains("Interruption"));
        QVERIFY(lines.last().contains(QString::fromUtf8("Fehler Division par zéro")));
        w->close();
    }
};

}  // namespace qem

QTEST_MAIN(qem::CalculationTraceWindowTest)
#include "CalculationTraceWindowTest.moc"
