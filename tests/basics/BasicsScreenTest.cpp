// The basics screen offscreen: keys typed into its fields, compared with what
// the basics logic stores and shows for the same input.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

#include "basics/BasicsCheck.h"
#include "basics/BasicsScreen.h"
#include "core/ProjectHistory.h"
#include "gui/ScriptedPlatform.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

using namespace qem;
using qem::test::ScriptedPlatform;

// Registers BasicsField as a metatype so QTest::addColumn<BasicsField> and QFETCH in typingRules
// can carry it. ZoneField has no such registration, so the zone data rows pass it as an int.
Q_DECLARE_METATYPE(qem::BasicsField)

namespace {

using Setup = std::function<void(Workspace&)>;

// A project with sound basics and one zone, as a user has it after a first visit.
void SoundBasics(Workspace& ws) {
    // The defaults go in first, so the explicit values below win over anything the defaults set
    // for the same fields.
    ApplyBasicsDisplayDefaults(ws.project);
    Basics& b = ws.project.basics;
    // A flow/return pair of 40/32 and pipe diameters 16/20 that let the basics check pass. The
    // altitude of 300 is also what the typingRules rows expect to find after typing 1e400 or
    // -32000 into h.
    b.Tvn = 40;
    b.Trn = 32;
    b.Di = 16;
    b.De = 20;
    b.h = 300;
}

// Sound basics and room 1 calculated, its one group at the flow temperature of the basics.
void SoundBasicsAndRoom1AtTheirTv(Workspace& ws) {
    // Qsup above zero makes room 1 count as calculated, unlike a room with Qsup 0 (see
    // aNewFlowTemperatureMovesTheGroupsThatHadTheOldOne). Jmax 1 gives it one group, set to the
    // Tvn of 40, so entering a new Tvn should carry that group along.
    SoundBasics(ws);
    Room& room = ws.project.room[1];
    room.Qsup = 500;
    room.Jmax = 1;
    room.group[0].Tv = 40;
}

// Fills zone i with a name and a room range R1..R2, plus fixed values for Wal_tl, Ru_al and Fal.
// The tests pick ranges that do not overlap, such as 1..99 and 100..199.
void FillZone(Project& p, int i, const char* name, int16_t r1, int16_t r2) {
    Zone& z = p.zone[i];
    z.Zon = name;
    z.R1 = r1;
    z.R2 = r2;
    z.Wal_tl = 50;
    z.Ru_al = 0.75f;
    z.Fal = 0.8f;
}

// The screen open and active on a workspace prepared by `setup`.
struct Opened {
    // Members are initialised in declaration order, so the temporary directory exists and has a
    // path before the scripted platform is built from it.
    QTemporaryDir dir;
    ScriptedPlatform platform{FromQ(dir.path())};
    // The destructor deletes the screen before these members are destroyed, so the screen never
    // outlives the workspace and platform it was given.
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    // A QPointer turns null if the screen deletes itself on closing. The close test reads it that
    // way, and deleting a null pointer in the destructor does nothing.
    QPointer<BasicsScreen> screen;

    // Setup runs before the screen is built, so the screen sees the prepared project when it first
    // shows. The window is made active because key clicks and focus changes need an active window.
    // A failed activation only warns, and the later comparisons then report it.
    explicit Opened(const Setup& setup = {}) {
        if (setup) setup(*ws);
        screen = new BasicsScreen(*ws, platform);
        screen->show();
        QApplication::setActiveWindow(screen);
        if (!QTest::qWaitForWindowActive(screen)) qWarning("basics screen not active");
    }
    ~Opened() { delete screen; }

    // Short access to the project that the screen edits.
    Project& p() { return ws->project; }

    // Enters a field, types a text over its content and leaves it with `leaveKey`.
    void type(QLineEdit* e, const QString& text, int leaveKey = Qt::Key_Tab,
              Qt::KeyboardModifiers mod = Qt::NoModifier, bool paste = false) {
        // Focus is set and events are processed before selectAll, so the field's focus handling
        // runs first. The selection then makes the new text replace the old content.
        e->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        e->selectAll();
        // Text longer than 200 characters, or any text with paste set, goes in through the
        // clipboard as one Ctrl+V edit instead of one key click per character. An empty text
        // deletes the selection, which leaves the field empty.
        if (paste || text.size() > 200) {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else if (text.isEmpty()) {
            QTest::keyClick(e, Qt::Key_Delete);
        } else {
            QTest::keyClicks(e, text);
        }
        // A leaveKey of 0 keeps the focus in the field, for tests that check the value while it is
        // still being typed. The modifier allows a Shift+Tab exit.
        if (leaveKey) QTest::keyClick(e, static_cast<Qt::Key>(leaveKey), mod);
        QCoreApplication::processEvents();
    }
    // Shorthand for a basics field, always left with a plain Tab.
    void type(BasicsField f, const QString& text) { type(screen->field(f), text); }
    // Shorthand for a zone field; the caller may pass 0 to stay in the field or another key to
    // leave it.
    void type(ZoneField f, const QString& text, int leaveKey = Qt::Key_Tab) { type(screen->zoneField(f), text, leaveKey); }

    // Builds the ten cells the logic produces for the edit row at the screen's current zone row,
    // in column order: number, Zon, R1, R2, Dis, Wal_tl, RBal, Ru_al, Fal, qal. Tests compare this
    // list with the cells the screen shows.
    QStringList editLineExpected() {
        const ZoneRowText t = ZoneRows(p(), screen->currentZoneRow())[kZoneEditRow];
        QStringList cells;
        for (const std::string* s : {&t.number, &t.Zon, &t.R1, &t.R2, &t.Dis, &t.Wal_tl, &t.RBal, &t.Ru_al, &t.Fal, &t.qal})
            cells << ToQ(*s);
        return cells;
    }
};

// Compares the nine stored zone fields one by one. Row moves are checked with it against a copy of
// the zone array.
bool SameZone(const Zone& a, const Zone& b) {
    return a.Zon == b.Zon && a.R1 == b.R1 && a.R2 == b.R2 && a.Dis == b.Dis && a.Wal_tl == b.Wal_tl &&
           a.RBal == b.RBal && a.Ru_al == b.Ru_al && a.Fal == b.Fal && a.qal == b.qal;
}

}  // namespace

class BasicsScreenTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Runs before every test function and puts the default locale back to C, because several
        // tests set German or other regional locales and one does not restore it.
        QLocale::setDefault(QLocale::c());
    }

    // For every field index from 0 to kBasicsFieldCount-1, both the stored value and the shown
    // text are compared with a fresh project that only had the display defaults applied.
    void aNewProjectStoresAndShowsTheDefaults() {
        Opened o;
        Project expected;
        ApplyBasicsDisplayDefaults(expected);
        for (int i = 0; i < kBasicsFieldCount; ++i) {
            const auto f = static_cast<BasicsField>(i);
            QCOMPARE(BasicsFieldValue(o.p(), f), BasicsFieldValue(expected, f));
            QCOMPARE(o.screen->field(f)->text(), ToQ(BasicsFieldText(expected, f)));
        }
        // Beyond the per-field loop: the default Su is 45, dp shows empty, zone 1 is named "..."
        // with R2 5000, and the edit row matches the logic.
        QCOMPARE(o.p().basics.Su, 45.0f);
        QCOMPARE(o.screen->field(BasicsField::dp)->text(), QString());
        QCOMPARE(o.p().zone[1].Zon, std::string("..."));
        QCOMPARE(o.p().zone[1].R2, int16_t(5000));
        QCOMPARE(o.screen->zoneRowCells(kZoneEditRow), o.editLineExpected());
        // Tvn is 0: becoming active ran no check, and showing defaults is no change.
        QCOMPARE(o.screen->messageLine(), QString());
        QVERIFY(!o.screen->messageIsRed());
        QCOMPARE(o.p().changed, kFalse);
        QCOMPARE(o.screen->windowTitle(), QString("QEM-54      Grundlagen      "));
        // Item 1 of the optimisation combo box carries a leading space, as the other captions do.
        QCOMPARE(o.screen->optimisation()->itemText(1), QString(" auto"));
    }

    void frenchCaptionsAndHelpLines() {
        // Language 1 switches the captions and help lines to French.
        Opened o([](Workspace& ws) { ws.settings.language = 1; });
        QCOMPARE(o.screen->windowTitle(), QString("QEM-54      Bases      "));
        QCOMPARE(o.screen->helpLine(), QString(" F1 = Aide"));
        o.screen->field(BasicsField::dRa)->setFocus(Qt::TabFocusReason);
        QCOMPARE(o.screen->helpLine(), ToQ(*BasicsHelpLine(BasicsField::dRa, Language::French)));
        o.screen->field(BasicsField::k)->setFocus(Qt::TabFocusReason);  // leaves the line as it was
        QCOMPARE(o.screen->helpLine(), ToQ(*BasicsHelpLine(BasicsField::dRa, Language::French)));
        // Zone fields take their help line from ZoneHelpLine instead of BasicsHelpLine.
        o.screen->zoneField(ZoneField::Ru_al)->setFocus(Qt::TabFocusReason);
        QCOMPARE(o.screen->helpLine(), ToQ(ZoneHelpLine(ZoneField::Ru_al, Language::French)));
    }

    // After Tvn is left with 40, the screen proposes 32 for Tr and also stores it, not only shows
    // it.
    void enteringTrProposesAReturnTemperature() {
        Opened o;
        o.type(BasicsField::Tvn, "40");  // Tab enters Tr
        QCOMPARE(o.screen->focusWidget(), o.screen->field(BasicsField::Trn));
        QCOMPARE(o.screen->field(BasicsField::Trn)->text(), QString("32"));
        QCOMPARE(o.p().basics.Trn, 32.0f);
    }

    // What a field stores when typed and left, with the message the check leaves.
    void typingRules_data() {
        // Each row gives a field, the pasted text, whether German is the default locale, the value
        // expected in the project, and the expected message line, where an empty message means the
        // check passed.
        QTest::addColumn<BasicsField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("german");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("message");
        using F = BasicsField;
        // With a German locale, both a comma and a point read as the decimal mark.
        QTest::newRow("regional comma") << F::Fa0 << "0,9" << true << 0.9f << "";
        QTest::newRow("point always") << F::Fa0 << "0.9" << true << 0.9f << "";
        // Not a number stores 0; the check reports it, then showing the default stores that.
        QTest::newRow("comma elsewhere") << F::Fa0 << "0,9" << false << 0.88f << " Fa0, Fa300, Faq ??";
        // Two commas are no number even in German; the diameter message follows.
        QTest::newRow("two commas") << F::De << "1,2,3" << true << 0.0f << " Durchmesser inkorrekt";
        // Only the leading number of "60 mm" is stored; 312.5 in h stores 312.
        QTest::newRow("screed with unit") << F::Su << "60 mm" << false << 60.0f << "";
        QTest::newRow("altitude rounded") << F::h << "312.5" << false << 312.0f << "";
        // For both out-of-range altitudes the stored h is 300, the SoundBasics value, and no
        // message appears.
        QTest::newRow("altitude too large") << F::h << "1e400" << false << 300.0f << "";
        QTest::newRow("altitude too low") << F::h << "-32000" << false << 300.0f << "";
        // A negative flow temperature is stored as typed, but the check reports it and basics.ok
        // goes false.
        QTest::newRow("negative flow") << F::Tvn << "-5" << false << -5.0f << " Temperatur unzulässig";
        QTest::newRow("dp leading number") << F::dp << "5000 Pa" << false << 5000.0f << "";
        // dp above the range is kept at 50000 while the message gives the allowed range.
        QTest::newRow("dp out of range") << F::dp << "50000" << false << 50000.0f << " 0 < dp < 40'000 Pa !";
        // Letters in eta store 0.0008 while the message reports the viscosity.
        QTest::newRow("letters in eta") << F::eta << "abc" << false << 0.0008f << " Dynamische Viskosität unzulässig";
    }
    void typingRules() {
        QFETCH(BasicsField, field);
        QFETCH(QString, text);
        QFETCH(bool, german);
        QFETCH(float, stored);
        QFETCH(QString, message);
        // The locale must be set before the screen opens, since the fields read numbers in the
        // current default format.
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        Opened o(SoundBasics);
        // Pasted: each keystroke stores, so typing "-32000" would leave -3200.
        o.type(o.screen->field(field), text, Qt::Key_Tab, Qt::NoModifier, true);
        // Besides the stored value, the shown text must equal what the logic would show for it,
        // and basics.ok must agree with whether a message appeared.
        QCOMPARE(BasicsFieldValue(o.p(), field), stored);
        QCOMPARE(o.screen->field(field)->text(), ToQ(BasicsFieldText(o.p(), field)));
        QCOMPARE(o.screen->messageLine(), message);
        QCOMPARE(o.screen->messageIsRed(), !message.isEmpty());
        QCOMPARE(o.p().basics.ok, message.isEmpty() ? kTrue : kFalse);
    }

    // Decimal fields read the separator of the regional format and always ".";
    // Swiss German writes "." only, so "1,5" is no number there.
    void numbersTypedInRegionalFormats_data() {
        // Each row gives the locale name, the typed text and the value expected for LamU, LamR and
        // eta.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("stored");
        QTest::newRow("de_DE comma") << "de_DE" << "1,5" << 1.5f;
        QTest::newRow("de_DE point") << "de_DE" << "1.5" << 1.5f;
        // Under de_CH, "1,5" stores 0 while "1.5" stores 1.5.
        QTest::newRow("de_CH comma") << "de_CH" << "1,5" << 0.0f;
        QTest::newRow("de_CH point") << "de_CH" << "1.5" << 1.5f;
        QTest::newRow("fr_FR comma") << "fr_FR" << "1,5" << 1.5f;
        QTest::newRow("fr_FR point") << "fr_FR" << "1.5" << 1.5f;
    }
    void numbersTypedInRegionalFormats() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(float, stored);
        QLocale::setDefault(QLocale(locale));
        Opened o(SoundBasics);
        // With leaveKey 0 the field is never left, so each value here comes from storing at each
        // keystroke. The same text is typed into all three decimal fields.
        for (BasicsField f : {BasicsField::LamU, BasicsField::LamR, BasicsField::eta}) {
            o.type(o.screen->field(f), text, 0);  // stored at each keystroke, field not left
            QCOMPARE(BasicsFieldValue(o.p(), f), stored);
        }
        // Restores the C locale; init would also do so before the next test.
        QLocale::setDefault(QLocale::c());
    }

    // Su 5 fails its range check, then rho 50 fails its own. Only the rho message stays on the
    // line, and the failed Su is still stored, not rolled back.
    void onlyTheLastOfTwoFailuresIsShown() {
        Opened o(SoundBasics);
        o.type(BasicsField::Su, "5");
        QCOMPARE(o.screen->messageLine(), QString(" Es muss  Su = 10...300 mm"));
        o.type(BasicsField::rho, "50");
        QCOMPARE(o.screen->messageLine(), QString::fromUtf8(" Dichte unzulässig"));
        QVERIFY(o.screen->messageIsRed());
        QCOMPARE(o.p().basics.Su, 5.0f);
    }

    // kvs3 and a zone name leave changed false. kvs2 marks the project changed and invalidates its
    // results.
    void onlyValuesThatChangeResultsMarkTheProjectChanged() {
        Opened o(SoundBasics);
        o.type(BasicsField::kvs3, "2.5");
        o.type(ZoneField::Zon, "Haus");
        QCOMPARE(o.p().basics.kvs3, 2.5f);
        QCOMPARE(o.p().changed, kFalse);
        o.type(BasicsField::kvs2, "2");
        QCOMPARE(o.p().changed, kTrue);
        QCOMPARE(o.p().results.valid, kFalse);
    }

    // With a valve table named in the project, kvs1 and kvs2 are locked and kvs2 shows "99", even
    // though 1.7 was set in basics.
    void aValveTableFixesKvs1AndKvs2() {
        Opened o([](Workspace& ws) {
            ws.project.valve.fabrikat = "Ventil kvs2 A";
            ws.project.valve.kvs = 0.8f;
            ws.project.basics.kvs2 = 1.7f;
        });
        QVERIFY(!o.screen->field(BasicsField::kvs1)->isEnabled());
        QVERIFY(!o.screen->field(BasicsField::kvs2)->isEnabled());
        QCOMPARE(o.screen->field(BasicsField::kvs2)->text(), QString("99"));
        QCOMPARE(o.screen->valveNameField()->text(), QString("Ventil kvs2 A"));
        // Up from kvs3 skips the two locked fields.
        o.screen->field(BasicsField::kvs3)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(o.screen->field(BasicsField::kvs3), Qt::Key_Up);
        QCOMPARE(o.screen->focusWidget(), o.screen->field(BasicsField::rho));
    }

    // Two calculated rooms get groups at 40 and 38 before Tvn goes from 40 to 45.
    void aNewFlowTemperatureMovesTheGroupsThatHadTheOldOne() {
        Opened o([](Workspace& ws) {
            SoundBasics(ws);
            for (int r : {1, 2}) {
                Room& room = ws.project.room[r];
                room.Qsup = 500;
                room.Jmax = 2;
                room.group[0].Tv = 40;
                room.group[1].Tv = 38;
            }
            ws.project.room[2].Qsup = 0;  // not calculated: stays as it is
        });
        o.type(BasicsField::Tvn, "45");
        // Only room 1's group at the old 40 moves to 45. Its group at 38 and all of room 2 (Qsup
        // 0) keep their values.
        QCOMPARE(o.p().room[1].group[0].Tv, 45.0f);
        QCOMPARE(o.p().room[1].group[1].Tv, 38.0f);
        QCOMPARE(o.p().room[2].group[0].Tv, 40.0f);
        QCOMPARE(o.p().changed, kTrue);
    }

    // Closing right after typing commits the field as leaving it would: checked,
    // carried into the rooms, recalculated.
    void closingWhileTypingCommitsTheField_data() {
        // Both ways of closing are run: Escape in the field and a call to close().
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }
    void closingWhileTypingCommitsTheField() {
        QFETCH(bool, escape);
        Opened o(SoundBasicsAndRoom1AtTheirTv);
        // The Tvn field is typed into but never left before the screen closes.
        o.type(o.screen->field(BasicsField::Tvn), "45", 0);
        if (escape)
            QTest::keyClick(o.screen->field(BasicsField::Tvn), Qt::Key_Escape);
        else
            o.screen->close();
        // Processing events lets the close complete. The screen may be deleted by then, which the
        // QPointer shows as null, or only hidden.
        QCoreApplication::processEvents();
        QVERIFY(!o.screen || !o.screen->isVisible());
        QCOMPARE(o.p().basics.Tvn, 45.0f);
        QCOMPARE(o.p().room[1].group[0].Tv, 45.0f);
        QCOMPARE(o.p().changed, kTrue);
    }

    // Ctrl+Z in a field not typed into undoes the last field left, rooms included;
    // Ctrl+Y and Ctrl+Shift+Z redo it; typing not yet left is the field's own undo.
    void undoAndRedoOfAFieldLeft() {
        Opened o(SoundBasicsAndRoom1AtTheirTv);
        // Connects the workspace to the history handling, so that Ctrl+Z and Ctrl+Y outside a
        // typed field reach the project history.
        ScreenFrame::connectHistory(*o.ws);
        o.type(BasicsField::Tvn, "45");  // the focus is on Tr now
        QLineEdit* tr = o.screen->field(BasicsField::Trn);
        QVERIFY(tr->hasFocus());
        struct Step {
            Qt::KeyboardModifiers mods;
            Qt::Key key;
            float Tvn;
            const char* line;
        };
        const Step steps[] = {
            {Qt::ControlModifier, Qt::Key_Z, 40, "Rückgängig: Grundlagen, Tv 45 → 40"},
            {Qt::ControlModifier, Qt::Key_Y, 45, "Wiederholt: Grundlagen, Tv 40 → 45"},
            {Qt::ControlModifier, Qt::Key_Z, 40, "Rückgängig: Grundlagen, Tv 45 → 40"},
            {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, 45, "Wiederholt: Grundlagen, Tv 40 → 45"},
        };
        // Keys go to the Trn field, which has focus but holds no new typing, so each key acts on
        // the history. After each key, Tvn, room 1's group and the shown text must agree, and the
        // label named "help" must show the step's line.
        for (const Step& s : steps) {
            QTest::keyClick(tr, s.key, s.mods);
            QCOMPARE(o.p().basics.Tvn, s.Tvn);
            QCOMPARE(o.p().room[1].group[0].Tv, s.Tvn);
            QCOMPARE(o.screen->field(BasicsField::Tvn)->text(), ToQ(BasicsFieldText(o.p(), BasicsField::Tvn)));
            QCOMPARE(o.screen->findChild<QLabel*>("help")->text(), QString::fromUtf8(s.line));
        }
        // Typed but not left: Ctrl+Z is the field's, the project stays.
        const QString shown = tr->text();
        const float trn = o.p().basics.Trn;
        // Puts the cursor at the end without a selection, so "7" is appended to the shown text
        // instead of replacing it.
        tr->end(false);
        QTest::keyClicks(tr, "7");
        QTest::keyClick(tr, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(tr->text(), shown);
        // Since Trn is stored at each keystroke, the field's own undo also puts the stored value
        // back to what it was before the "7".
        QCOMPARE(o.p().basics.Trn, trn);  // the stored value follows the field's own undo
        QCOMPARE(o.p().basics.Tvn, 45.0f);
    }

    // The field the message line refers to is framed red; a click on the line puts the cursor there.
    void theMessageLineLeadsToItsField() {
        // Su 5 fails the check, so Su is marked and its style sheet names red.
        Opened o(SoundBasics);
        o.type(BasicsField::Su, "5");
        QCOMPARE(o.screen->messageLine(), QString(" Es muss  Su = 10...300 mm"));
        QCOMPARE(o.screen->markedField(), std::optional(BasicsField::Su));
        QVERIFY(o.screen->field(BasicsField::Su)->styleSheet().contains("red"));
        // A click on the message label moves the focus to the marked field. A valid 45 then clears
        // both the mark and the red frame.
        QTest::mouseClick(o.screen->message(), Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(o.screen->field(BasicsField::Su)->hasFocus());
        o.type(BasicsField::Su, "45");
        QCOMPARE(o.screen->markedField(), std::nullopt);
        QVERIFY(!o.screen->field(BasicsField::Su)->styleSheet().contains("red"));
    }

    // Room numbers in the edit line: corrected when left, shown as the table shows them.
    void roomNumbersAreCorrected_data() {
        // ZoneField is carried as an int because only BasicsField is registered as a metatype.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        // R2 6000 stores 5000, R1 -3 stores 0, and "12a" keeps its leading 12.
        QTest::newRow("R2 above 5000") << int(ZoneField::R2) << "6000" << 5000;
        QTest::newRow("R1 negative") << int(ZoneField::R1) << "-3" << 0;
        QTest::newRow("R1 with text") << int(ZoneField::R1) << "12a" << 12;
    }
    void roomNumbersAreCorrected() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, stored);
        Opened o(SoundBasics);
        const auto f = static_cast<ZoneField>(field);
        o.type(f, text);
        const Zone& z = o.p().zone[1];
        QCOMPARE(int(f == ZoneField::R1 ? z.R1 : z.R2), stored);
        // The edit row must show the corrected value that the logic gives, not the typed text.
        QCOMPARE(o.screen->zoneRowCells(kZoneEditRow), o.editLineExpected());
    }

    void tabAfterFalMovesOnButShiftTabAndAClickDoNot() {
        // Zones A (1..99) and B (100..199) are filled, and zoneLast 1 opens the edit line on row
        // 1.
        Opened o([](Workspace& ws) {
            SoundBasics(ws);
            FillZone(ws.project, 1, "A", 1, 99);
            FillZone(ws.project, 2, "B", 100, 199);
            ws.project.basics.zoneLast = 1;
        });
        QCOMPARE(o.screen->currentZoneRow(), 1);
        // Shift+Tab out of Fal goes back to Ru_al and keeps row 1.
        o.type(o.screen->zoneField(ZoneField::Fal), "0.7", Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(o.screen->currentZoneRow(), 1);
        QCOMPARE(o.screen->focusWidget(), o.screen->zoneField(ZoneField::Ru_al));

        // Fal is typed but not left; the click on R1 then leaves it, and the row stays 1.
        o.type(ZoneField::Fal, "0.7", 0);
        QTest::mouseClick(o.screen->zoneField(ZoneField::R1), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(o.screen->currentZoneRow(), 1);
        QCOMPARE(o.screen->focusWidget(), o.screen->zoneField(ZoneField::R1));

        // A click into Fal itself is no reason to stay on the row.
        QLineEdit* fal = o.screen->zoneField(ZoneField::Fal);
        // The click here only enters Fal. The plain Tab afterwards stores 0.6 and advances to row
        // 2 with the focus on its name.
        QTest::mouseClick(fal, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(o.screen->focusWidget(), fal);
        fal->selectAll();
        QTest::keyClicks(fal, "0.6");
        QTest::keyClick(fal, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(o.p().zone[1].Fal, 0.6f);
        QCOMPARE(o.screen->currentZoneRow(), 2);
        QCOMPARE(o.screen->focusWidget(), o.screen->zoneField(ZoneField::Zon));
        QCOMPARE(o.screen->zoneRowCells(kZoneEditRow), o.editLineExpected());
        // Cell 1 of the row above the edit line is the Zon column, now showing zone 1's "A".
        QCOMPARE(o.screen->zoneRowCells(kZoneEditRow - 1).at(1), QString("A"));
        // A zone without R2 stays in the edit line.
        o.type(ZoneField::Zon, "", 0);
        o.screen->zoneField(ZoneField::R2)->setFocus(Qt::TabFocusReason);
        o.type(ZoneField::R2, "0");
        o.type(ZoneField::Fal, "0.6");
        QCOMPARE(o.screen->currentZoneRow(), 2);
    }

    void deletingAndInsertingRows() {
        // Every zone is filled with R1 = i*10 and R2 = i*10+9, so zone 3 covers 30..39 and zone 4
        // covers 40..49. zoneLast opens the last row.
        Opened o([](Workspace& ws) {
            SoundBasics(ws);
            for (int i = 1; i <= kMaxZone; ++i) FillZone(ws.project, i, "Z", int16_t(i * 10), int16_t(i * 10 + 9));
            ws.project.basics.zoneLast = kMaxZone;
        });
        QCOMPARE(o.screen->currentZoneRow(), kMaxZone);
        const auto before = o.p().zone;
        QLineEdit* zon = o.screen->zoneField(ZoneField::Zon);
        zon->setFocus(Qt::TabFocusReason);
        // On the last row, F5, F6 and the delete button leave every zone unchanged, which SameZone
        // checks against the saved copy.
        QTest::keyClick(zon, Qt::Key_F5);
        QTest::keyClick(zon, Qt::Key_F6);
        o.screen->deleteRowButton()->click();
        for (int i = 1; i <= kMaxZone; ++i) QVERIFY(SameZone(o.p().zone[i], before[i]));

        // On row 3, F5 moves the rows below up; ">" puts an empty row in and checks.
        QTest::keyClick(o.screen->moveButton(ZoneMove::Top), Qt::Key_Space);
        QTest::mouseClick(o.screen->moveButton(ZoneMove::OneDown), Qt::LeftButton);
        QTest::mouseClick(o.screen->moveButton(ZoneMove::OneDown), Qt::LeftButton);
        QCOMPARE(o.screen->currentZoneRow(), 3);
        QCOMPARE(o.screen->focusWidget(), static_cast<QWidget*>(zon));
        QTest::keyClick(zon, Qt::Key_F5);
        // After F5 on row 3, zone 3 holds the former zone 4 (R1 40), and the last zone is empty
        // with R2 0.
        QCOMPARE(o.p().zone[3].R1, int16_t(40));
        QCOMPARE(o.p().zone[kMaxZone].R2, int16_t(0));
        QCOMPARE(o.screen->zoneRowCells(kZoneEditRow), o.editLineExpected());
        QCOMPARE(o.screen->messageLine(), QString());  // F5 runs no check
        // The insert button opens an empty zone 3 and pushes the former zone 4 down again (R1 40
        // at zone 4). Its check reports the gap at zone 3 and invalidates the results.
        o.screen->insertRowButton()->click();
        QCOMPARE(o.p().zone[3].R2, int16_t(0));
        QCOMPARE(o.p().zone[4].R1, int16_t(40));
        QCOMPARE(o.screen->messageLine(), QString::fromUtf8(" Lücke in Liste Z=3"));
        QCOMPARE(o.p().results.valid, kFalse);
    }

    void upAndDownInTheZoneName() {
        Opened o([](Workspace& ws) {
            SoundBasics(ws);
            FillZone(ws.project, 1, "A", 1, 99);
            FillZone(ws.project, 2, "B", 100, 199);
            ws.project.basics.zoneLast = 2;
        });
        QLineEdit* zon = o.screen->zoneField(ZoneField::Zon);
        // Up out of the name stores "Neu" in zone 2 and moves to row 1. Up again on row 1 leaves
        // the zone table for the dp field.
        o.type(zon, "Neu", Qt::Key_Up);
        QCOMPARE(o.p().zone[2].Zon, std::string("Neu"));
        QCOMPARE(o.screen->currentZoneRow(), 1);
        QTest::keyClick(zon, Qt::Key_Up);
        QCOMPARE(o.screen->focusWidget(), o.screen->field(BasicsField::dp));
        // Down moves through rows 2 and 3. Zone 3 was never filled and so has no R2, which makes
        // the next Down stay on row 3.
        o.type(zon, "A", Qt::Key_Down);
        QCOMPARE(o.screen->currentZoneRow(), 2);
        QTest::keyClick(zon, Qt::Key_Down);
        QCOMPARE(o.screen->currentZoneRow(), 3);
        QTest::keyClick(zon, Qt::Key_Down);  // zone 3 has no R2
        QCOMPARE(o.screen->currentZoneRow(), 3);
        // The row above the edit line on row 3 must match ZoneRows for the same current row.
        QCOMPARE(o.screen->zoneRowCells(kZoneEditRow - 1), [&] {
            const ZoneRowText t = ZoneRows(o.p(), 3)[kZoneEditRow - 1];
            QStringList c;
            for (const std::string* s : {&t.number, &t.Zon, &t.R1, &t.R2, &t.Dis, &t.Wal_tl, &t.RBal, &t.Ru_al, &t.Fal, &t.qal})
                c << ToQ(*s);
            return c;
        }());
    }

    // Values with all seven digits of their number text stay whole in the rows
    // above and below the edit line.
    void longValuesFitTheirZoneColumns() {
        // Zones 1 and 3 get values with long text: negative Wal_tl and fractions with seven
        // digits.
        auto longZone = [](Project& p, int i) {
            FillZone(p, i, "Zone 12", int16_t(i * 1000), int16_t(i * 1000 + 999));
            Zone& z = p.zone[i];
            z.Dis = "Vert 6";
            z.Wal_tl = -1234;
            z.RBal = 0.1234567f;
            z.Ru_al = 0.3333333f;
            z.Fal = 0.6666667f;
        };
        Opened o([&](Workspace& ws) {
            SoundBasics(ws);
            longZone(ws.project, 1);
            FillZone(ws.project, 2, "B", 2000, 2999);
            longZone(ws.project, 3);
            ws.project.basics.zoneLast = 2;
        });
        // Row 2 is current, so the long zones 1 and 3 appear in the rows directly above and below
        // the edit line.
        QCOMPARE(o.screen->currentZoneRow(), 2);
        const QList<QLabel*> labels = o.screen->findChildren<QLabel*>();
        for (int row : {kZoneEditRow - 1, kZoneEditRow + 1}) {
            for (const QString& cell : o.screen->zoneRowCells(row)) {
                // Every label whose text equals a cell is measured. The text width must fit into
                // the contents width less the indent.
                for (QLabel* l : labels) {
                    if (l->text() != cell) continue;
                    const int room = l->contentsRect().width() - l->indent();
                    QVERIFY2(l->fontMetrics().horizontalAdvance(cell) <= room, qPrintable(cell));
                }
            }
        }
    }

    void theArrowButtonTakesDpoMaxPlusOneIntoDp() {
        Opened o([](Workspace& ws) { ws.project.results.dpoMax = 1234.4f; });  // Tvn 0: no check on opening
        // From dpoMax 1234.4, both the shown field and the value later taken into dp are 1235.
        QCOMPARE(o.screen->dpoMaxField()->text(), QString("1235"));
        QVERIFY(o.screen->takeDpoMaxButton()->isEnabled());
        o.screen->takeDpoMaxButton()->click();
        QCoreApplication::processEvents();
        QCOMPARE(o.p().basics.dp, 1235.0f);
        QCOMPARE(o.screen->field(BasicsField::dp)->text(), QString("1235"));
        QCOMPARE(o.screen->focusWidget(), o.screen->field(BasicsField::dp));
        // Di is 0 in this project, since SoundBasics is not applied, which gives rise to this
        // message.
        QCOMPARE(o.screen->messageLine(), QString(" Di <-> dp ??"));  // committed: dp without a pipe
    }

    void garbageInEveryFieldKeepsTheProjectConsistent() {
        // German locale for all input. The test does not restore it; init resets it before the
        // next test.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Opened o([](Workspace& ws) {
            SoundBasics(ws);
            FillZone(ws.project, 1, "A", 1, 99);
            Room& room = ws.project.room[5];
            room.Qsup = 500;
            room.Jmax = 1;
            room.group[0].Tv = 40;
        });
        // The pasted string is "x9," repeated 3400 times, which is 10200 characters, so type()
        // pastes it instead of typing.
        const QString pasted = QString("x9,").repeated(3400);
        const QStringList garbage{"abc", "1,2,3", "1e400", "-1e9", "32000", "-3", "NaN", "0x1F", pasted, ""};
        // Each of the ten texts goes into every enabled basics field and every zone field, each
        // one left with Tab.
        for (const QString& g : garbage) {
            for (int i = 0; i < kBasicsFieldCount; ++i) {
                QLineEdit* e = o.screen->field(static_cast<BasicsField>(i));
                if (e->isEnabled()) o.type(e, g);
            }
            for (int i = 0; i < kZoneFieldCount; ++i) o.type(o.screen->zoneField(static_cast<ZoneField>(i)), g);
        }
        const Project& p = o.p();
        // After all this input, every basics value is finite and every zone keeps its room numbers
        // in 0..kMaxRoom. Names stay within 7 characters and Dis within 6, and the zone decimals
        // are finite.
        for (int i = 0; i < kBasicsFieldCount; ++i) QVERIFY(std::isfinite(BasicsFieldValue(p, static_cast<BasicsField>(i))));
        for (int z = 1; z <= kMaxZone; ++z) {
            const Zone& zone = p.zone[z];
            QVERIFY(zone.R1 >= 0 && zone.R1 <= kMaxRoom && zone.R2 >= 0 && zone.R2 <= kMaxRoom);
            QVERIFY(zone.Zon.size() <= 7 && zone.Dis.size() <= 6);
            QVERIFY(std::isfinite(zone.RBal) && std::isfinite(zone.Ru_al) && std::isfinite(zone.Fal) && std::isfinite(zone.qal));
        }
        // zoneLast must equal the last zone in use, basics.ok must agree with the message colour,
        // and every platform message must begin with "Fehler ".
        QCOMPARE(p.basics.zoneLast, LastZoneInUse(p));
        QCOMPARE(p.basics.ok == kTrue, !o.screen->messageIsRed());
        for (const std::string& m : o.platform.messages) QVERIFY2(m.rfind("Fehler ", 0) == 0, m.c_str());
        QCOMPARE(o.p().changed, kTrue);
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot as a test.
// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(BasicsScreenTest)
#include "BasicsScreenTest.moc"
