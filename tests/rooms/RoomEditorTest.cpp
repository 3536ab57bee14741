// The room editor offscreen: scripted key sequences and button presses, with
// the shown results checked against the library's calculation of the same room.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>

#include "catalogues/PickerListDialog.h"
#include "core/Format.h"
#include "core/ProjectHistory.h"
#include "engine/Optimisation.h"
#include "platform/ScreenFrame.h"
#include "files/ProjectFile.h"
#include "gui/ScriptedPlatform.h"
#include "platform/QtText.h"
#include "gui/RecordingScreens.h"
#include "rooms/RoomEditorScreen.h"
#include "rooms/RoomsFixture.h"

using namespace qem;
using qem::test::ScriptedPlatform;

namespace {

// Drives the room editor through Qt Test by simulating keys, typing and clicks, then checks what
// it shows against the library run on the same room. Each slot builds its own `Editor` harness (a
// temporary directory, a scripted platform rooted there, a workspace holding the small test
// project, and screen recording on the workspace session). The slot may change the project, then
// calls `open()`, then acts through `type`, `key`, `focus` and `click`. It compares stored room
// values, field texts, the help, error and notes lines and the named outputs, mostly through
// `expectResultsOfLibrary`, which reruns `NcalcRa` on a copy of the project. Project changes meant
// to be shown must come before `open()`, and every field, button or output lookup needs `w`, which
// `open()` creates. `F` only packs a field kind with a group index and a slot index, both
// defaulting to 0.
FieldId F(RoomField f, int g = 0, int s = 0) { return {f, g, s}; }

// A workspace with the small test project, a scripted platform and the editor on it.
struct Editor {
    // Declared before `platform` so the directory exists when `platform` is initialised from its
    // path; members are initialised in declaration order.
    QTemporaryDir dir;
    ScriptedPlatform platform{FromQ(dir.path())};
    // Declared before `screens`, which is built from `ws->session`; reordering these members would
    // hand `screens` an unconstructed workspace.
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    // Paths the editor passes to the import callback that `open()` installs, in call order.
    std::vector<std::string> imported;
    // Its `opened` and `followed` lists are what the tests read to see which side screens were
    // asked for, and for which room.
    test::RecordingScreens screens{ws->session};
    // Null until `open()` (or a test) creates the editor.
    std::unique_ptr<RoomEditorScreen> w;

    // Tests use 0 for German texts and 1 for French ones.
    explicit Editor(int16_t language = 0) {
        // Replaces the whole project before any editor exists, so the editor first sees the test
        // rooms.
        ws->project = *test::MakeRoomsProject();
        ws->settings.language = language;
    }
    // The rooms the calculation trace was told about, one per recalculation.
    std::vector<int> recalculated() const {
        // Only the `CalculationTrace` entries of `followed`, so other side screens do not change
        // the count.
        return test::RecordingScreens::RoomsOf(screens.followed, ScreenId::CalculationTrace);
    }

    Project& p() { return ws->project; }
    Room& room(int R) { return ws->project.room[R]; }

    // Each call builds a new editor and destroys the previous one through the `unique_ptr`.
    void open(int R) {
        w = std::make_unique<RoomEditorScreen>(*ws, platform, [this](const std::string& path) {
            imported.push_back(path);
        });
        w->show();
        w->activateWindow();
        // On failure, `QVERIFY` returns only from `open()`; the calling slot goes on with an
        // editor that is not active.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The room is handed over after the window is active;
        // `openingAsTheProgramDoesCalculatesOnce` covers the reverse order.
        w->openOnRoom(R);
        // Lets posted events from showing and opening run before the test looks at fields.
        QCoreApplication::processEvents();
    }

    QLineEdit* field(FieldId id) { return w->field(id); }
    QString out(const std::string& name) { return w->output(name)->text(); }
    // The editor's focus field, also while the window waits to be activated again.
    QWidget* focused() { return w->focusWidget(); }

    // Processing events here lets focus-in handling, such as the help line and the clipboard
    // check, finish before the caller reads anything.
    void focus(FieldId id) {
        field(id)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Types into a field as the user does: enter it, replace its text, leave it with Tab.
    void type(FieldId id, const QString& text) {
        focus(id);
        // Selecting all first makes the typed keys replace the old text instead of adding to it.
        field(id)->selectAll();
        QTest::keyClicks(field(id), text);
        // Leaving with Tab is what commits the field; without it the typed text would only sit in
        // the line edit.
        QTest::keyClick(field(id), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k) {
        // Sent to whichever widget has focus now, so the target follows any focus move the
        // previous key caused.
        QTest::keyClick(focused(), k);
        QCoreApplication::processEvents();
    }
    void click(QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The shown results equal what the library computes for the same room.
    // `messages`: false where showing the room erased inputs after the calculation.
    void expectResultsOfLibrary(int R, bool messages = true) {
        // Works on a copy so the reference calculation cannot change the workspace the editor
        // shows.
        Project copy = ws->project;
        const RoomCalcOutcome o = NcalcRa(copy, R, LanguageFromSetting(ws->settings.language));
        const Room& r = copy.room[R];
        // Zero is shown as an empty field; any other value is formatted to width `wd` with `d`
        // decimals, e.g. 850 with (5, 0) via `FormatFixed`.
        auto fixed = [](float v, int wd, int d) { return v == 0 ? QString() : ToQ(FormatFixed(v, wd, d)); };
        QCOMPARE(out("Qnet"), fixed(r.Qnet, 5, 0));
        // The residual output stays empty when supply equals net demand, otherwise it shows `Qsup
        // - Qnet`.
        QCOMPARE(out("Res"), r.Qsup == r.Qnet ? QString() : ToQ(FormatFixed(r.Qsup - r.Qnet, 5, 0)));
        QCOMPARE(out("AFtot"), fixed(r.AFtot, 6, 1));
        // Only groups in use have outputs, so unused groups are not compared.
        for (int g = 0; g < GroupsInUse(r); ++g) {
            const std::string k = std::to_string(g);
            QCOMPARE(out("mdot_" + k), fixed(r.group[g].mdot, 5, 0));
            QCOMPARE(out("dpo_" + k), fixed(r.group[g].dpo, 6, 0));
            QCOMPARE(out("Lt_" + k), fixed(r.group[g].Lt, 5, 0));
        }
        // When showing the room erases inputs after the calculation, the editor's messages differ
        // from the library's, so only the numbers are compared.
        if (!messages) return;
        QCOMPARE(w->errorLine()->text(), ToQ(o.errorLine.text));
        QCOMPARE(w->notesLine()->text(), ToQ(o.notesLine.text));
    }
};

}  // namespace

// Every slot makes its own `Editor`, so no project, history or editor state carries from one slot
// to the next.
class RoomEditorTest : public QObject {
    Q_OBJECT
private slots:

    // Ctrl+Z in a field not typed into undoes the last field left: the room's
    // inputs and results as before; Ctrl+Y redoes it. The help line says what.
    void undoAndRedoOfAFieldLeft() {
        Editor e;
        e.open(1);
        // Connected before typing, so leaving the `Qhl` field with 1500 is recorded as an undoable
        // step.
        ScreenFrame::connectHistory(*e.ws);
        // Copies taken before and after typing are what undo and redo must restore exactly.
        const Room before = e.room(1);
        e.type(F(RoomField::Qhl), "1500");
        const Room after = e.room(1);
        // Guards the test: if typing changed nothing, undo and redo would pass trivially.
        QVERIFY(!(after == before));
        struct Step {
            Qt::Key key;
            const Room* room;
            const char* line;
        };
        // Undo runs first and redo second; the lines show the room's earlier heat load of 1000
        // going to 1500 and back.
        for (const Step& s : {Step{Qt::Key_Z, &before, "Rückgängig: Raum 1, Øhl 1500 → 1000"},
                              Step{Qt::Key_Y, &after, "Wiederholt: Raum 1, Øhl 1000 → 1500"}}) {
            // After Tab the focus sits in the next field, which has not been typed into, so the
            // keys go to the history rather than the line edit's own undo.
            QTest::keyClick(e.focused(), s.key, Qt::ControlModifier);
            QVERIFY(e.room(1) == *s.room);
            // Trimmed because the field text may carry padding around the number.
            QCOMPARE(e.field(F(RoomField::Qhl))->text().trimmed(), ToQ(NumberText(s.room->Qhl)));
            QCOMPARE(e.w->helpLine()->text(), QString::fromUtf8(s.line));
            e.expectResultsOfLibrary(1, false);
        }
    }

    // Escape right after typing commits the field as leaving it would.
    void escapeAfterTypingCommitsTheField() {
        Editor e;
        e.open(1);
        e.focus(F(RoomField::Qhl));
        e.field(F(RoomField::Qhl))->selectAll();
        QTest::keyClicks(e.field(F(RoomField::Qhl)), "1500");
        QTest::keyClick(e.field(F(RoomField::Qhl)), Qt::Key_Escape);
        // `release()` only drops ownership, leaving `w` null; the editor is not deleted here.
        e.w.release();  // the closed editor deletes itself
        // Processes the deferred deletion now, so the editor has closed and committed before the
        // project is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(e.room(1).Qhl, 1500.0f);
        QCOMPARE(e.p().changed, kTrue);
        // Recalculating a copy and finding it equal shows the editor had already stored results
        // for 1500, not just the input.
        Project recalculated = e.p();
        NcalcRa(recalculated, 1, Language::German);
        QVERIFY(recalculated.room[1] == e.room(1));  // the results belong to the new heat load
    }

    // A new project hides the floor fields until Di is set in the basics; the help line says so.
    void withoutDiTheHelpLineSaysWhatIsMissing() {
        struct Case {
            int16_t language;
            const char* line;
        };
        // The same scenario runs once per language, each with a fresh `Editor`.
        for (const Case c : {Case{0, " F1 = Hilfe      Fußbodenfelder erst mit Rohr-Innendurchmesser Di: Menü Grundlagen"},
                             Case{1, " F1 = Aide      Champs du plancher seulement avec le diamètre intérieur Di : menu Bases"}}) {
            Editor e(c.language);
            // A default `Project` replaces the test project after the `Editor` constructor filled
            // it.
            e.ws->project = Project{};
            e.open(1);
            // Both the designation and the inside temperature field show the missing-Di line, not
            // only floor fields.
            for (FieldId id : {F(RoomField::Rbez), F(RoomField::Ti)}) {
                e.focus(id);
                QCOMPARE(e.w->helpLine()->text(), QString::fromUtf8(c.line));
            }
            // Set straight in the project with no recalculation; focusing `Qhl` next must already
            // give that field's own help line.
            e.ws->project.basics.Di = 16;
            e.focus(F(RoomField::Qhl));
            QCOMPARE(e.w->helpLine()->text(), ToQ(FieldHelpLine(RoomField::Qhl, LanguageFromSetting(c.language))));
        }
    }

    // The field an error line refers to is framed red; a click on the line puts the cursor there.
    void theErrorLineLeadsToItsField() {
        Editor e;
        e.open(2);
        // The typed field is also the one the error must be tied to.
        e.type(F(RoomField::Ra, 0, 0), "9");  // beyond the catalogue
        QVERIFY(!e.w->errorLine()->text().isEmpty());
        // `markedField` is an optional, empty when no field is marked.
        QCOMPARE(e.w->markedField(), std::optional(F(RoomField::Ra, 0, 0)));
        // The red frame is checked only as a substring of the style sheet.
        QVERIFY(e.field(F(RoomField::Ra, 0, 0))->styleSheet().contains("red"));
        // A click on the label must move focus to the marked field.
        QTest::mouseClick(e.w->errorLine(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::Ra, 0, 0))));
        // Typing a valid catalogue number clears both the mark and the red frame.
        e.type(F(RoomField::Ra, 0, 0), "1");
        QCOMPARE(e.w->markedField(), std::nullopt);
        QVERIFY(!e.field(F(RoomField::Ra, 0, 0))->styleSheet().contains("red"));
    }

    // Typed sequences that share a shape: prepare the room, type into one
    // field, leave it; the stored value, the field's text and the results.
    void typedFieldsEndAsTheirRulesSay() {
        struct Case {
            const char* name;
            int R;
            std::function<void(Project&)> prepare;
            FieldId field;
            QString typed;
            std::function<double(const Room&)> stored;
            double expected;
            // Compared after trimming.
            QString shown;  // the field's text afterwards (trimmed)
            bool sameMessages = true;  // false: showing the room erases inputs after the calculation
        };
        // Example: "2x400+50" stores 2 × 400 + 50 = 850. The pasted 10240 nines and "Wiz 0" both
        // end at 0, shown as an empty field.
        const std::vector<Case> cases = {
            {"Ti letters", 3, [](Project&) {}, F(RoomField::Ti), "abc", [](const Room& r) { return r.Ti; }, 20, "20"},
            {"Wiz 30", 1, [](Project&) {}, F(RoomField::Wiz), "30", [](const Room& r) { return r.Wiz; }, 50, "50"},
            {"Wiz 0", 1, [](Project&) {}, F(RoomField::Wiz), "0", [](const Room& r) { return r.Wiz; }, 0, "", false},
            {"Ra 650", 2, [](Project& p) { p.room[2].group[0].slot[0].Ra = 1; }, F(RoomField::Ra), "650",
             [](const Room& r) { return r.group[0].slot[0].Ra; }, 0, ""},
            {"fv 5", 2, [](Project& p) { p.room[2].group[0].slot[0].Ra = 1; }, F(RoomField::fv), "5",
             [](const Room& r) { return r.group[0].slot[0].fv; }, 100, "100"},
            {"kvs3 0", 1, [](Project&) {}, F(RoomField::kvs3), "0", [](const Room& r) { return r.kvs3; }, 99, "99"},
            {"Qhl expression", 1, [](Project&) {}, F(RoomField::Qhl), "2x400+50", [](const Room& r) { return r.Qhl; },
             850, "850"},
            {"Qhl brackets", 3, [](Project&) {}, F(RoomField::Qhl), "(5)", [](const Room& r) { return r.Qhl; }, 1234,
             "1234"},
            {"Ci 0", 1, [](Project&) {}, F(RoomField::Ci), "0", [](const Room& r) { return r.group[0].Ci; }, 1, "1"},
            {"Tv 1e999 takes Tvn", 1, [](Project&) {}, F(RoomField::Tv), "1e999",
             [](const Room& r) { return r.group[0].Tv; }, 75, "75"},
            {"a pasted", 1, [](Project&) {}, F(RoomField::a), QString(10240, '9'),
             [](const Room& r) { return r.group[0].a; }, 0, ""},
        };
        for (const Case& c : cases) {
            // A fresh `Editor` per case, so one case's typing cannot affect the next.
            Editor e;
            // Runs before `open()` so the editor shows the prepared room.
            c.prepare(e.p());
            e.open(c.R);
            e.type(c.field, c.typed);
            // Compared within 1e-4 because the stored values are floats and the table values are
            // doubles; the case name is the failure message.
            QVERIFY2(std::fabs(c.stored(e.room(c.R)) - c.expected) < 1e-4, c.name);
            QVERIFY2(e.field(c.field)->text().trimmed() == c.shown, c.name);
            e.expectResultsOfLibrary(c.R, c.sameMessages);
        }
    }

    void wholeNumbersReadTheRegionalDecimalComma() {
        // The editor reads the comma under this default locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Editor e;
        e.open(1);
        e.type(F(RoomField::RB), "0,05");
        e.type(F(RoomField::Qd), "12,5");  // an expression knows only the point
        // Restored before any comparison, so a failing check cannot leave the German locale for
        // later slots.
        QLocale::setDefault(QLocale::c());
        // `RB` takes the regional comma: "0,05" becomes 0.05. `Qd` is read as an expression and
        // ends at 0.
        QCOMPARE(e.room(1).RB, 0.05f);
        QCOMPARE(e.room(1).Qd, 0.0f);
        e.expectResultsOfLibrary(1);
    }

    // Announced, and traced: the trace ends with the numbers the calculation
    // stored, an open radiator sized by it included, the optimisation's too.
    void everyRecalculationIsAnnouncedAndTraced() {
        Editor e;
        // A second radiator slot in group 0, so the calculation has an open radiator to size.
        e.room(1).group[0].slot[1] = RadiatorSlot{1, 1, 100, 0, 0};
        e.room(1).Qhl = 1600;  // more than the floor gives: the radiator is sized
        e.open(1);
        // Counts whatever recalculations opening already caused, so only the one from typing is
        // measured.
        const std::size_t before = e.recalculated().size();
        e.type(F(RoomField::Ltl), "2");
        // Exactly one more announcement, and it is for room 1.
        QCOMPARE(e.recalculated().size(), before + 1);
        QCOMPARE(e.recalculated().back(), 1);

        // Checks the trace against the values stored in the room after the latest calculation.
        auto expectTraceOfRoom1 = [&e] {
            const CalculationTrace& t = e.w->lastTrace();
            QCOMPARE(t.R, 1);
            const CircuitGroup& G = e.room(1).group[0];
            QVERIFY(G.slot[1].L > 0);
            // The radiator length is looked up in the last pass, the one whose result the room
            // keeps.
            const TraceValue* L = t.find(TraceStage::Pass, 0, t.lastPass(), "lengths", "L[1]");
            const TraceValue* kv1 = t.find(TraceStage::Hydraulics, 1, 0, "kv", "kv1");
            const TraceValue* Qsup = t.find(TraceStage::Judgement, 0, 0, "checks", "Qsup");
            // `find` may return null; all three must exist before any dereference below.
            QVERIFY(L && kv1 && Qsup);
            QCOMPARE(L->value, double{G.slot[1].L});
            QCOMPARE(kv1->value, double{G.kv1});
            QCOMPARE(Qsup->value, double{e.room(1).Qsup});
        };
        expectTraceOfRoom1();
        // No optimisation has run yet, so the trace has no optimisation part.
        QVERIFY(e.w->lastTrace().optimisation.empty());
        e.click(e.w->optiButton());
        // After the optimisation the trace still ends with the numbers now stored in the room.
        expectTraceOfRoom1();
        QVERIFY(!e.w->lastTrace().optimisation.empty());
    }

    void spacingButtonsStepAndEnable() {
        Editor e;
        // Starting at 250 with `Wrz` 0 drives the presses below.
        e.room(1).Wiz = 250;
        e.room(1).Wrz = 0;
        e.open(1);
        QPushButton* plus = e.w->spacingPlusButton();
        QPushButton* minus = e.w->spacingMinusButton();
        const struct {
            bool plus;
            int Wiz;
            bool minusEnabled, plusEnabled;
        } presses[] = {{true, 300, true, true},  {true, 400, true, true},  {false, 300, true, true},
                       {false, 250, true, true}, {false, 200, true, true}, {false, 150, true, true},
                       {false, 100, false, true}};
        for (const auto& s : presses) {
            e.click(s.plus ? plus : minus);
            QCOMPARE(e.room(1).Wiz, s.Wiz);
            QCOMPARE(minus->isEnabled(), s.minusEnabled);
            QCOMPARE(plus->isEnabled(), s.plusEnabled);
            QCOMPARE(e.field(F(RoomField::Wiz))->text(), QString::number(s.Wiz));
            // Each press recalculates, so the results must match the library after every step.
            e.expectResultsOfLibrary(1);
        }
        // Set directly; the next press starts from 900.
        e.room(1).Wiz = 900;
        e.click(plus);
        QCOMPARE(e.room(1).Wiz, 1000);
        QVERIFY(!plus->isEnabled());  // stays off above 900
    }

    void circuitButtonKeepsTheArea() {
        Editor e;
        // A reference into the workspace project, read again after the click to see the editor's
        // changes.
        Room& r = e.room(1);
        r.group[0].a = 4;
        r.group[0].b = 3;
        r.Wrz = 0;
        e.open(1);
        // With one circuit, minus starts disabled.
        QVERIFY(!e.w->circuitMinusButton(0)->isEnabled());
        e.click(e.w->circuitPlusButton(0));
        // Area kept: 4 × 3 × 1 circuit = 12 before, 6 × 1 × 2 circuits = 12 after.
        QCOMPARE(r.group[0].Ci, 2);
        QCOMPARE(r.group[0].a, 6.0f);
        QCOMPARE(r.group[0].b, 1.0f);
        QCOMPARE(e.field(F(RoomField::a))->text(), QString("6"));
        QVERIFY(e.w->circuitMinusButton(0)->isEnabled());
        e.expectResultsOfLibrary(1);
    }

    void clipboardHandOverOnEnteringTheDesignation() {
        Editor e;
        e.open(1);
        // Focusing `Ti` first makes the next focus on `Rbez` a real entry into that field.
        e.focus(F(RoomField::Ti));
        e.platform.clipboard = "/home/user/Haus.dk";
        e.focus(F(RoomField::Rbez));
        // A path ending in `.dk` is handed to the import callback exactly once, and the clipboard
        // is emptied.
        QCOMPARE(e.imported, std::vector<std::string>{"/home/user/Haus.dk"});
        QVERIFY(e.platform.clipboard.empty());
        QCOMPARE(e.w->helpLine()->text(), QString::fromUtf8(" <<< Neue KILNO-Datei geöffnet >>>"));
        // Any other clipboard text stays where it is.
        e.platform.clipboard = "/home/user/Haus.dq";
        e.focus(F(RoomField::Ti));
        e.focus(F(RoomField::Rbez));
        QCOMPARE(e.imported.size(), 1u);
        QCOMPARE(e.w->helpLine()->text(), QString(" F1 = Hilfe"));
    }

    void neverFilledRoomShowsItsDefaults() {
        Editor e;
        // Room 10 has no data in the test project, so opening it must fill in the defaults.
        e.open(10);
        const Room& r = e.room(10);
        QCOMPARE(r.Ti, int16_t(21));
        QCOMPARE(r.Jmax, int16_t(1));
        // `kvs3` and the flow and return temperatures come from the project basics, not fixed
        // numbers.
        QCOMPARE(r.kvs3, e.p().basics.kvs3);
        for (const CircuitGroup& G : r.group) {
            QCOMPARE(G.Ci, int16_t(1));
            QCOMPARE(G.Tv, e.p().basics.Tvn);
            QCOMPARE(G.Tr, e.p().basics.Trn);
            for (const RadiatorSlot& S : G.slot) {
                QCOMPARE(S.x, int16_t(1));
                QCOMPARE(S.fv, int16_t(100));
            }
        }
        QCOMPARE(e.field(F(RoomField::Ti))->text(), QString("21"));
        // Only the first group's band shows, and the second radiator row of group 0 stays hidden.
        QVERIFY(e.w->bandVisible(0) && !e.w->bandVisible(1));
        QVERIFY(!e.field(F(RoomField::Ra, 0, 1))->isVisible());
        QVERIFY(e.w->errorLine()->text().isEmpty());
    }

    void wizZeroErasesTheFloorValues() {
        Editor e;
        // A floor value set beforehand, to see it erased.
        e.room(1).Qar = 120;
        e.room(1).Wrz = 0;
        e.open(1);
        QVERIFY(e.field(F(RoomField::Ru))->isVisible());
        e.type(F(RoomField::Wiz), "0");
        // Typing 0 into `Wiz` clears `Qar`, `Ru` and `Tu` and hides the floor fields.
        QCOMPARE(e.room(1).Qar, 0.0f);
        QCOMPARE(e.room(1).Ru, 0.0f);
        QCOMPARE(e.room(1).Tu, int16_t(0));
        QVERIFY(!e.field(F(RoomField::Qar))->isVisible());
        QVERIFY(!e.field(F(RoomField::Ru))->isVisible());
        QVERIFY(!e.field(F(RoomField::a))->isVisible());
        // Messages are skipped because the erasing happens after the calculation.
        e.expectResultsOfLibrary(1, false);
    }

    void withoutPipeDiameterOnlyRadiatorsRemain() {
        Editor e;
        // Without pipe inner diameter, opening alone zeroes the floor inputs and sets `kvs3` to
        // 99.
        e.p().basics.Di = 0;
        // Non-zero beforehand, so the zeros below show the editor cleared them.
        e.room(1).Qd = 40;
        e.room(1).Ltl = 3;
        e.open(1);
        const Room& r = e.room(1);
        QCOMPARE(r.Wiz, int16_t(0));
        QCOMPARE(r.Wrz, int16_t(0));
        QCOMPARE(r.Qd, 0.0f);
        QCOMPARE(r.Ltl, 0.0f);
        QCOMPARE(r.RB, 0.0f);
        QCOMPARE(r.kvs3, 99.0f);
        for (RoomField f : {RoomField::RB, RoomField::Wiz, RoomField::Qd, RoomField::Dis})
            QVERIFY(!e.field(F(f))->isVisible());
        // The floor and spacing controls are hidden, not just empty.
        QVERIFY(!e.field(F(RoomField::Lal))->isVisible());
        QVERIFY(!e.w->spacingPlusButton()->isVisible());
        e.expectResultsOfLibrary(1);
    }

    void heatLoadDifferenceLine() {
        Editor e;
        // The imported heat load the typed `Qhl` is compared with.
        e.room(1).QhlImp = 1200;
        e.open(1);
        e.type(F(RoomField::Qhl), "1150");
        // 1150 against 1200 gives a 50 W shortfall in bold.
        QCOMPARE(e.w->differenceLine()->text(), QString::fromUtf8("      Øhl-Manko  50 W"));
        QVERIFY(e.w->differenceLine()->font().bold());
        // 5 W above the imported load shows no line.
        e.type(F(RoomField::Qhl), "1205");
        QVERIFY(e.w->differenceLine()->text().isEmpty());
        e.type(F(RoomField::Qhl), "1300");
        // 1300 gives a 100 W surplus, not bold.
        QCOMPARE(e.w->differenceLine()->text(), QString::fromUtf8("       Øhl-Überschuss  100 W"));
        QVERIFY(!e.w->differenceLine()->font().bold());
    }

    void secondRadiatorRowFollowsEitherSlot() {
        Editor e;
        // Only the second slot is filled, yet its row shows, while the first slot's `fv` field
        // stays hidden.
        e.room(2).group[0].slot[1].Ra = 1;
        e.open(2);
        QVERIFY(e.field(F(RoomField::Ra, 0, 1))->isVisible());
        QVERIFY(e.field(F(RoomField::fv, 0, 1))->isVisible());
        QVERIFY(!e.field(F(RoomField::fv, 0, 0))->isVisible());
        QCOMPARE(e.out("type_0_1"), QString("P22"));
        e.expectResultsOfLibrary(2);
        // Emptying the second slot hides the row again.
        e.type(F(RoomField::Ra, 0, 1), "0");
        QVERIFY(!e.field(F(RoomField::Ra, 0, 1))->isVisible());
    }

    void upAndDownThroughRowsAndGroups() {
        Editor e;
        Room& r = e.room(1);
        r.Jmax = 3;
        // With no edge rows, Down goes straight from the room rows into the groups.
        r.Wrz = 0;  // no edge rows
        // Only group 1 gets a second radiator row, so only it has the `Ra, 1, 1` stop in the order
        // below.
        r.group[1].slot[0].Ra = 1;
        r.group[1].slot[0].L = 1;
        for (CircuitGroup& G : r.group) {
            G.a = 2;
            G.b = 2;
            G.Ci = 1;
            G.Tv = 40;
            G.Tr = 30;
        }
        e.open(1);
        // The expected Down order: room rows, then per group circuits, radiator rows, `a`, and
        // finally the remark.
        const FieldId downs[] = {F(RoomField::RB),    F(RoomField::Qar),   F(RoomField::Ru),     F(RoomField::Dis),
                                 F(RoomField::Jmax),  F(RoomField::Ci, 0), F(RoomField::Ra, 0),  F(RoomField::a, 0),
                                 F(RoomField::Ci, 1), F(RoomField::Ra, 1), F(RoomField::Ra, 1, 1), F(RoomField::a, 1),
                                 F(RoomField::Ci, 2), F(RoomField::Ra, 2), F(RoomField::a, 2),  F(RoomField::BemR)};
        e.focus(F(RoomField::Rbez));
        for (const FieldId& to : downs) {
            e.key(Qt::Key_Down);
            QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(to)));
        }
        e.key(Qt::Key_Down);  // not handled in the remark
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::BemR))));
        e.key(Qt::Key_Up);
        // Up from the remark goes to the last group's `a`.
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::a, 2))));
        e.focus(F(RoomField::Ci, 2));
        e.key(Qt::Key_Up);
        // Up from a group's first row goes to the previous group's last row.
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::a, 1))));
        e.focus(F(RoomField::Tr, 0));
        e.key(Qt::Key_Up);
        // Up also works within a group's temperature column, from `Tr` to `Tv`.
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::Tv, 0))));
        e.focus(F(RoomField::Ti));
        e.key(Qt::Key_Down);  // not handled beside the first field of the room rows
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::Ti))));
    }

    void pickerChoosesATypeAndMovesToTheCount() {
        Editor e;
        e.open(2);
        e.focus(F(RoomField::Ra));
        bool seen = false;
        // The dialog runs a modal loop inside the F2 handling, so the timer is what acts in it. A
        // `QVERIFY` failure there returns only from the lambda, hence `seen`.
        QTimer::singleShot(50, [&] {
            auto* d = qobject_cast<PickerListDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            seen = true;
            QCOMPARE(d->windowTitle(), QString::fromUtf8("Heizkörperkatalog"));
            QCOMPARE(d->list()->count(), 2);
            // Row 1 is the second catalogue entry, stored as `Ra` 2.
            d->list()->setCurrentRow(1);
            QTest::mouseClick(d->chooseButton(), Qt::LeftButton);
        });
        e.key(Qt::Key_F2);
        QVERIFY(seen);
        QCOMPARE(e.room(2).group[0].slot[0].Ra, int16_t(2));
        // After choosing, the cursor moves on to the count field of the same slot.
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::x))));
        QCOMPARE(e.out("type_0_0"), QString("K"));
        e.expectResultsOfLibrary(2);

        // Escape in the ceiling-gain list changes nothing.
        e.room(2).Qd = 0;
        e.focus(F(RoomField::Qd));
        // Escape goes to the active modal dialog, closing the ceiling-gain list without a choice.
        QTimer::singleShot(50, [&] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
        e.key(Qt::Key_F2);
        QCOMPARE(e.room(2).Qd, 0.0f);
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::Qd))));

        // A chosen room's downward flow becomes the ceiling gain.
        NcalcRa(e.p(), 1, Language::German);
        std::string line;
        QTimer::singleShot(50, [&] {
            auto* d = qobject_cast<PickerListDialog*>(QApplication::activeModalWidget());
            QVERIFY(d && d->list()->count() > 0);
            QCOMPARE(d->heading()->text(), QString::fromUtf8("  R   Raum                      Øu[W]"));
            // The line is copied before Return closes the dialog, to check the stored gain against
            // it.
            line = FromQ(d->list()->item(0)->text());
            QTest::keyClick(d, Qt::Key_Return);
        });
        e.key(Qt::Key_F2);
        QVERIFY(!line.empty());
        QCOMPARE(e.room(2).Qd, PickedCeilingGain(line));
        QCOMPARE(e.field(F(RoomField::Qd))->text(), ToQ(NumberText(e.room(2).Qd)));
        e.expectResultsOfLibrary(2);
    }

    void pickerKeepsItsPlaceAndATallHeight() {
        PickerContents contents;
        // One line is enough; the test is about geometry.
        contents.lines = {"  1  K                80    "};
        const struct {
            int closedHeightTwips;
            int reopenedHeightTwips;
        } cases[] = {{9000, 9000}, {7500, 8400}};
        for (const auto& c : cases) {
            {
                PickerListDialog d(contents);
                d.show();
                d.move(123, 77);
                d.resize(d.width(), TwipsToPixels(c.closedHeightTwips));
                QCoreApplication::processEvents();
                d.reject();
            }
            PickerListDialog again(contents);
            again.show();
            QCoreApplication::processEvents();
            QCOMPARE(again.pos(), QPoint(123, 77));
            QCOMPARE(again.height(), TwipsToPixels(c.reopenedHeightTwips));
            again.reject();
        }
    }

    void onlyInputChangesMarkTheProjectChanged() {
        Editor e;
        e.open(1);
        // Reset after `open()`, so only the typing below can set them.
        e.p().changed = kFalse;
        e.p().results.valid = kTrue;
        e.type(F(RoomField::BemR), "Nur eine Bemerkung");
        e.type(F(RoomField::Rbez), "Neu");
        // The remark and the designation do not count as input changes.
        QCOMPARE(e.p().changed, kFalse);
        e.type(F(RoomField::Ltl), "5");
        QCOMPARE(e.p().changed, kTrue);
        // A calculation input marks the project changed and invalidates its results.
        QCOMPARE(e.p().results.valid, kFalse);
    }

    // F3 from a field, as every screen key, goes through the frame: the trace of
    // the room shown is asked for; F2 outside a picker field opens nothing.
    void f3AsksForTheTraceOfTheShownRoom() {
        Editor e;
        e.open(2);
        e.focus(F(RoomField::Ti));
        // F2 in a field with no picker must open nothing.
        e.key(Qt::Key_F2);
        e.key(Qt::Key_F3);
        e.focus(F(RoomField::Tv, 0));
        e.key(Qt::Key_F3);
        QCOMPARE(test::RecordingScreens::RoomsOf(e.screens.opened, ScreenId::CalculationTrace),
                 (std::vector<int>{2, 2}));
        // Two openings in total, so the F2 press added none.
        QCOMPARE(e.screens.opened.size(), std::size_t{2});
    }

    // F4 and F5 (keys of the action table) and their buttons ask for the
    // characteristic diagram and the spacing assistant of the room shown; both
    // follow every recalculation as the trace does.
    void f4AndF5AskForTheSideViewsOfTheShownRoom() {
        Editor e;
        e.open(2);
        e.focus(F(RoomField::Wiz));
        e.key(Qt::Key_F4);
        e.key(Qt::Key_F5);
        e.click(e.w->diagramButton());
        e.click(e.w->spacingAssistantButton());
        using R = test::RecordingScreens;
        QCOMPARE(R::RoomsOf(e.screens.opened, ScreenId::RoomDiagram), (std::vector<int>{2, 2}));
        QCOMPARE(R::RoomsOf(e.screens.opened, ScreenId::SpacingAssistant), (std::vector<int>{2, 2}));
        // Each of the two keys and two buttons opened exactly one screen.
        QCOMPARE(e.screens.opened.size(), std::size_t{4});

        // Cleared so only the recalculation from typing is counted.
        e.screens.followed.clear();
        e.type(F(RoomField::Wiz), "200");
        for (ScreenId side : {ScreenId::CalculationTrace, ScreenId::RoomDiagram, ScreenId::SpacingAssistant})
            QCOMPARE(R::RoomsOf(e.screens.followed, side), (std::vector<int>{2}));
    }

    void navigationMovesBetweenRooms() {
        Editor e;
        e.open(2);
        e.click(e.w->previousButton());
        QCOMPARE(e.w->currentRoom(), 1);
        QCOMPARE(e.out("R"), QString("1"));
        QCOMPARE(e.field(F(RoomField::Rbez))->text(), QString("Floor"));
        QCOMPARE(e.focused(), static_cast<QWidget*>(e.field(F(RoomField::Rbez))));
        // Previous at room 1 stays on room 1.
        e.click(e.w->previousButton());
        QCOMPARE(e.w->currentRoom(), 1);
        e.click(e.w->nextButton());
        QCOMPARE(e.field(F(RoomField::Rbez))->text(), QString("Radiators"));
        // After moving back to room 2, its results match the library.
        e.expectResultsOfLibrary(2);
    }

    void optimisationButtonAndAutomaticMode() {
        Editor e;
        e.open(1);
        QVERIFY(e.w->optiButton()->isEnabled());
        // Enabled, the button carries a light green background in its style sheet.
        QVERIFY(e.w->optiButton()->styleSheet().contains("rgb(192,255,192)"));
        // The expected result comes from the library's optimisation on a copy taken before the
        // click.
        Project expected = e.p();
        OptimiseReturnTemperatures(expected, 1, Language::German);
        e.click(e.w->optiButton());
        QCOMPARE(e.room(1).group[0].Tr, expected.room[1].group[0].Tr);
        QCOMPARE(e.field(F(RoomField::Tr))->text(), ToQ(NumberText(expected.room[1].group[0].Tr)));

        // A second, independent harness with automatic optimisation on.
        Editor a;
        a.p().basics.optAuto = 1;
        a.open(1);
        QVERIFY(!a.w->optiButton()->isEnabled());
        // With automatic optimisation the button is disabled and has no style sheet.
        QVERIFY(a.w->optiButton()->styleSheet().isEmpty());
    }

    void arithmeticFailureIsShownAndTheEditorGoesOn() {
        Editor e;
        // A negative roughness makes the calculation fail, as the comment notes.
        e.p().basics.k = -100;  // a roughness the friction factor cannot take
        e.open(1);
        // Cleared after opening, so only messages from typing are counted.
        e.platform.messages.clear();
        e.type(F(RoomField::Ltl), "1");
        QVERIFY(!e.platform.messages.empty());
        QVERIFY(QString::fromStdString(e.platform.messages.back()).startsWith("Fehler "));
        e.type(F(RoomField::Ltl), "2");
        // After the failure the editor still stores the next typed value.
        QCOMPARE(e.room(1).Ltl, 2.0f);
    }

    void openingAsTheProgramDoesCalculatesOnce() {
        // The program brings the window to the front and hands the room over
        // before the window has become active.
        Editor e;
        e.p().basics.k = -100;  // the calculation fails with an arithmetic error
        e.w = std::make_unique<RoomEditorScreen>(*e.ws, e.platform, [](const std::string&) {});
        e.w->show();
        e.w->raise();
        e.w->activateWindow();
        // The room is handed over before waiting for activation, unlike `open()`.
        e.w->openOnRoom(2);
        QVERIFY(QTest::qWaitForWindowActive(e.w.get()));
        QCoreApplication::processEvents();
        QCOMPARE(e.w->currentRoom(), 2);
        QCOMPARE(e.out("R"), QString("2"));
        // The pending hand-over leads to exactly one recalculation, for room 2, and one error
        // message.
        QCOMPARE(e.recalculated(), std::vector<int>{2});
        QCOMPARE(e.platform.messages.size(), 1u);
        // Handing a room over to the window in front shows it at once.
        e.w->openOnRoom(1);
        // With the window already active, the room shows without any event processing.
        QCOMPARE(e.out("R"), QString("1"));
        QCOMPARE(e.recalculated(), (std::vector<int>{2, 1}));
    }

    void frenchCaptionsAndHelpLines() {
        Editor e(1);
        e.p().name = "Maison";
        e.open(1);
        // The title joins the program name, the French screen name and the project name.
        QCOMPARE(e.w->windowTitle(), QString("QEM-54      Calcul d'un local      Maison"));
        e.focus(F(RoomField::Ra));
        QCOMPARE(e.w->helpLine()->text(), QString(" F1 = Aide      F2 = Corps de chauffe"));
        e.focus(F(RoomField::Ru));
        // Only the start is compared because the full French help text is longer.
        QVERIFY(e.w->helpLine()->text().startsWith(QString::fromUtf8(" Ru [m2K/W] panneau insonorisant")));
    }

    // The language changed on the settings screen while the editor stayed open
    // behind it: coming back, the help line of the field the cursor is in follows.
    void helpLineFollowsALanguageChangeOnActivation() {
        Editor e(0);
        e.open(1);
        e.focus(F(RoomField::Ra));
        QCOMPARE(e.w->helpLine()->text(), QString(" F1 = Hilfe      F2 = HK-Katalog"));
        e.ws->settings.language = 1;
        // An activation event is sent straight to the editor to stand for coming back from the
        // settings screen.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(e.w.get(), &activate);
        QCOMPARE(e.w->helpLine()->text(), QString(" F1 = Aide      F2 = Corps de chauffe"));
    }

    // Under a real X server with QEM_ROOMS_SHOT=<file stem>: the demo project
    // with a room of four groups and two radiators each, captured in both languages.
    void screenshots() {
        const char* stem = std::getenv("QEM_ROOMS_SHOT");
        // Skipped unless the environment variable gives a file stem.
        if (!stem) QSKIP("only for a look under a real X server");
        for (int16_t language : {0, 1}) {
            Editor e(language);
            e.p() = Project{};
            UserSettings s;
            // Loads the demo project from the source tree, with a throwaway settings object,
            // before the language is set.
            const FileOutcome opened = OpenProjectFile(e.p(), s, std::string(QEM_SOURCE_DIR) + "/data/Demo.dq");
            QVERIFY2(opened.ok, opened.message.c_str());
            e.ws->settings.language = language;
            int R = 1;
            while (R < kMaxRoom && !e.p().roomPresent(R)) ++R;
            Room& r = e.room(R);
            r.Jmax = 4;
            for (int g = 0; g < kGroups; ++g) {
                // Every group copies group 0 and then gets one circuit and two filled radiator
                // slots.
                r.group[g] = r.group[0];
                r.group[g].Ci = 1;
                for (RadiatorSlot& S : r.group[g].slot) {
                    S.Ra = 1;
                    S.x = 1;
                    S.fv = 100;
                    S.L = 0.6f;
                }
            }
            // Sixty watts above `Qhl`, so the difference line is shown.
            r.QhlImp = r.Qhl + 60;
            e.open(R);
            e.focus(F(RoomField::Ru));
            e.w->move(0, 0);
            QTest::qWait(1500);
            const std::string file = std::string(stem) + (language == 0 ? "_de.png" : "_fr.png");
            // `import -window root` captures the whole screen into the named file and must exit
            // with 0.
            QVERIFY(std::system(("import -window root " + file).c_str()) == 0);
            // The window must fit a 1280 × 1024 screen.
            QVERIFY(e.w->frameGeometry().height() <= 1024 && e.w->frameGeometry().width() <= 1280);
            // The picker list over the editor.
            e.focus(F(RoomField::Ra, 1, 1));
            // The timer fires while the picker's modal loop runs, captures the screen, then closes
            // the picker with Escape so F2 returns.
            QTimer::singleShot(1500, [&] {
                const std::string pick = std::string(stem) + (language == 0 ? "_picker_de.png" : "_picker_fr.png");
                QVERIFY(std::system(("import -window root " + pick).c_str()) == 0);
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            });
            e.key(Qt::Key_F2);
        }
    }
};

// Creates the application and runs every private slot in turn; the `.moc` include below is needed
// because `Q_OBJECT` is declared in this source file.
QTEST_MAIN(RoomEditorTest)
#include "RoomEditorTest.moc"
