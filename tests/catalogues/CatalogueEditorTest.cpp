// The catalogue and valve editors offscreen, driven through a scripted platform.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fstream>
#include <sstream>

#include "catalogues/CatalogueEditorScreen.h"
#include "catalogues/PickerListDialog.h"
#include "catalogues/ValveEditorScreen.h"
#include "core/Format.h"
#include "files/CatalogueFile.h"
#include "core/FileIO.h"
#include "gui/ScriptedPlatform.h"
#include "platform/QtText.h"
#include "texts/HelpDesk.h"

using namespace qem;
using qem::test::ScriptedPlatform;

namespace {

// Values differ from the editing tests (n 1.33, s 25, Le 0.045) and pass the OK checks.
RadiatorType Type(const std::string& typ, float qs, const std::string& bem = "") {
    RadiatorType t;
    t.Typ = typ;
    t.Qs = qs;
    t.n = 1.33f;
    t.s = 25;
    t.Me = 2.7f;
    t.Ve = 0.35f;
    t.Le = 0.045f;
    t.dL = 0.5f;
    t.H = 60;
    t.T = 11;
    t.min = 30;
    t.Bem = bem;
    return t;
}

std::string FileBytes(const std::string& path) {
    // Reads in binary so byte comparisons see line ends exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// As a user types: the old text selected and deleted, then the new one.
void Type(QLineEdit* field, const QString& text) {
    // Clearing and then typing key by key sends the text through the field's own input limits,
    // which setText would bypass; longStoredTextsShowWhole relies on this when it expects a
    // truncated typed text.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The list's texts as std::string, for comparison with CatalogueListLine output.
std::vector<std::string> ListTexts(const QListWidget* list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list->count(); ++i) lines.push_back(FromQ(list->item(i)->text()));
    return lines;
}

// A program folder, a workspace and a scripted platform.
struct Desk {
    // Members are initialised in declaration order: folder needs dir, platform needs folder, and
    // help needs ws, so this order must be kept.
    QTemporaryDir dir;
    std::string folder = FromQ(dir.path());
    ScriptedPlatform platform{folder};
    std::unique_ptr<Workspace> ws = std::make_unique<Workspace>();
    HelpDesk help{platform, *ws};

    // Language setting 0 gives the German texts and 1 the French ones in these tests.
    explicit Desk(int16_t language = 0) { ws->settings.language = language; }
    std::string path(const std::string& name) const { return folder + "/" + name; }

    // Tests hold the returned screen in a QPointer, so they can see when Escape has destroyed the
    // window.
    CatalogueEditorScreen* catalogueEditor() {
        auto* s = new CatalogueEditorScreen(*ws, platform);
        s->show();
        return s;
    }
    ValveEditorScreen* valveEditor() {
        auto* s = new ValveEditorScreen(*ws, platform);
        s->show();
        return s;
    }
    // The editor after a change taken with OK (a new name, row 3 emptied): a save to do.
    CatalogueEditorScreen* editedCatalogue() {
        // Row 3 with Qs 0 passes OK without the value checks and empties that row, leaving a save
        // pending.
        CatalogueEditorScreen* s = catalogueEditor();
        Type(s->nameField(), "Neu");
        Type(s->field(TypeField::Ra), "3");
        Type(s->field(TypeField::Qs), "0");
        s->okButton()->click();
        return s;
    }
    void fillA(std::initializer_list<int> rows) {
        // Each row gets name "A<ra>" and Qs 100 + ra.
        for (int ra : rows) ws->project.catalogA.type[ra] = Type("A" + std::to_string(ra), 100.0f + ra);
    }
};

}  // namespace

class CatalogueEditorTest : public QObject {
    Q_OBJECT
private slots:
    void listShowsAFreeLineAfterEachBlock() {
        struct Case {
            std::vector<int> rows;
            std::vector<int> listed;
        };
        // Expected lines: row 1 first, each occupied block, and the first free row after each
        // block; row 600 has no row after it.
        const Case cases[] = {
            {{1, 2, 3}, {1, 2, 3, 4}},
            {{2, 3, 7}, {1, 2, 3, 4, 7, 8}},
            {{600}, {1, 600}},
            {{}, {1}},
        };
        for (const Case& c : cases) {
            Desk d;
            for (int ra : c.rows) d.ws->project.catalogA.type[ra] = Type("T", 100);
            QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
            std::vector<std::string> expected;
            // Built with CatalogueListLine, so the screen must show exactly the function's
            // formatting.
            for (int ra : c.listed) expected.push_back(CatalogueListLine(d.ws->project.catalogA, ra));
            QCOMPARE(ListTexts(s->list()), expected);
            s->close();
        }
        // A new project's catalogue (every Typ "0") shows no line.
        Desk d;
        // ClearProject sets every Typ to "0", so nothing is occupied and the list stays empty.
        ClearProject(d.ws->project);
        QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
        QCOMPARE(s->list()->count(), 0);
        s->close();
    }

    void okChecksShowTheirMessage() {
        struct Case {
            int16_t language;
            QString ra, qs, n, s, dL, min;
            std::string message;
        };
        const Case cases[] = {
            {0, "601", "500", "1.3", "20", "0", "30", "Ra im Bereich 1 - 600"},
            {1, "601", "500", "1.3", "20", "0", "30", "Ra de 1 à 600"},
            {0, "5", "500", "2", "20", "0", "30", "n ??"},
            {0, "5", "500", "1.3", "100", "0", "30", "s ??"},
            {1, "5", "500", "1.3", "20", "-10", "30", "dL ??"},
            {0, "5", "500", "1.3", "20", "0", "0", "min ??"},
            {0, "5", "500", "1.3", "20", "0", "abc", "min ??"},
        };
        for (const Case& c : cases) {
            Desk d(c.language);
            QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
            Type(s->field(TypeField::Ra), c.ra);
            Type(s->field(TypeField::Typ), "Neu");
            Type(s->field(TypeField::Qs), c.qs);
            Type(s->field(TypeField::n), c.n);
            Type(s->field(TypeField::s), c.s);
            Type(s->field(TypeField::dL), c.dL);
            Type(s->field(TypeField::min), c.min);
            s->okButton()->click();
            // Only the first failing check's message is shown; nothing is stored and Save stays
            // disabled.
            QCOMPARE(d.platform.messages, std::vector<std::string>{c.message});
            QVERIFY(!d.ws->project.catalogA.typeInUse(5));
            QVERIFY(!s->saveButton()->isEnabled());
            QCOMPARE(s->field(TypeField::Ra)->text(), c.ra);  // the line stays for correction
            s->close();
        }
    }

    void okStoresAndBlanksTheEditLine() {
        Desk d;
        d.fillA({1, 2});
        QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
        // The double-click on line 2 loads it; change its output and store it again.
        s->list()->setCurrentRow(1);
        s->loadSelectedLine();
        QCOMPARE(s->field(TypeField::Typ)->text(), QString("A2"));
        Type(s->field(TypeField::Qs), "777");
        // The answer is queued before OK, since storing onto the occupied row 2 asks first.
        d.platform.answers = {Answer::Yes};
        s->okButton()->click();
        QCOMPARE(d.platform.asked.size(), std::size_t{1});
        QCOMPARE(d.platform.asked[0].text, std::string("Sie überschreiben einen vorhandenen Heizkörper! Wollen Sie das?"));
        QCOMPARE(d.ws->project.catalogA.type[2].Qs, 777.0f);
        // A blanked text field shows a single blank, matching the edit line's " ".
        QCOMPARE(s->field(TypeField::Bem)->text(), QString(" "));
        QVERIFY(s->saveButton()->isEnabled());
        QCOMPARE(ListTexts(s->list())[1], CatalogueListLine(d.ws->project.catalogA, 2));
        s->close();
    }

    // Stored texts longer than the entry limits (from files, or a designation
    // with the maker suffix of catalogue B) are shown whole; typing is limited.
    void longStoredTextsShowWhole() {
        Desk d;
        // Name, designation and remark are all longer than their entry limits.
        d.ws->project.catalogA.fabrikat = std::string(60, 'N');
        d.ws->project.catalogA.type[1] = Type("Langer Typname 12 ABCDE", 500, std::string(30, 'b'));
        d.ws->project.valve.step[0] = {0.1f, "Stufe 10 offen"};
        QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
        QCOMPARE(s->nameField()->text(), ToQ(d.ws->project.catalogA.fabrikat));
        s->list()->setCurrentRow(0);
        s->loadSelectedLine();
        QCOMPARE(s->field(TypeField::Typ)->text(), ToQ(d.ws->project.catalogA.type[1].Typ));
        QCOMPARE(s->field(TypeField::Bem)->text(), ToQ(d.ws->project.catalogA.type[1].Bem));
        // Row 1 is occupied, so OK asks; the stored designation must come back whole, not cut to
        // the entry limit.
        d.platform.answers = {Answer::Yes};
        s->okButton()->click();
        QCOMPARE(d.ws->project.catalogA.type[1].Typ, std::string("Langer Typname 12 ABCDE"));
        // Typing 20 characters keeps only kTypLength of them.
        Type(s->field(TypeField::Typ), QString(20, 'x'));
        QCOMPARE(s->field(TypeField::Typ)->text(), QString(kTypLength, 'x'));
        s->close();

        QPointer<ValveEditorScreen> v = d.valveEditor();
        QCOMPARE(v->settingField(0)->text(), QString("Stufe 10 offen"));
        Type(v->settingField(1), "123456789");
        // A valve setting field takes at most 8 typed characters.
        QCOMPARE(v->settingField(1)->text(), QString("12345678"));
        v->close();
    }

    void copyFromBRefusedOnAnOccupiedRow() {
        Desk d;
        d.ws->catalogB.fabrikat = "Fabrikat B";
        for (int ra = 1; ra <= 9; ++ra) d.ws->catalogB.type[ra] = Type("B" + std::to_string(ra), 200);
        d.fillA({11});
        QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
        // The copy fields are enabled only while catalogue B has a name.
        QVERIFY(s->copyField(CopyField::BFrom)->isEnabled());
        Type(s->copyField(CopyField::BFrom), "5");
        Type(s->copyField(CopyField::BTo), "7");
        Type(s->copyField(CopyField::AFrom), "10");
        // The edit line is empty, so OK takes the copy path: B 5..7 to A 10..12, which hits
        // occupied row 11.
        s->okButton()->click();
        QCOMPARE(d.platform.messages, std::vector<std::string>{"Bereits belegte Nummer Ra= 11"});
        QVERIFY(!d.ws->project.catalogA.typeInUse(10));
        QCOMPARE(d.ws->project.catalogA.type[11].Typ, std::string("A11"));

        // Moved to free rows the same range is copied, and the fields are blanked.
        Type(s->copyField(CopyField::AFrom), "20");
        s->okButton()->click();
        QCOMPARE(d.ws->project.catalogA.type[22].Typ, std::string("B7"));
        QCOMPARE(s->copyField(CopyField::AFrom)->text(), QString(" "));
        QVERIFY(s->saveButton()->isEnabled());
        s->close();

        // Without a catalogue B the copy fields are disabled.
        d.ws->catalogB.fabrikat.clear();
        s = d.catalogueEditor();
        QVERIFY(!s->copyField(CopyField::BTo)->isEnabled());
        s->close();
    }

    void f2PicksFromCatalogueB() {
        Desk d;
        d.ws->catalogB.fabrikat = "Fabrikat B";
        for (int ra : {4, 12, 30}) d.ws->catalogB.type[ra] = Type("B" + std::to_string(ra), 200);
        QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
        // The window must be active for focus changes to update the help line and for F2 to open
        // the picker.
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        for (CopyField f : {CopyField::BFrom, CopyField::BTo, CopyField::AFrom}) {
            s->copyField(f)->setFocus();
            QCOMPARE(s->helpLine(), ToQ(CopyFieldHelp(f, Language::German)));
        }
        s->field(TypeField::Le)->setFocus();
        QCOMPARE(s->helpLine(), QString(" F1 = Hilfe"));
        struct Case {
            CopyField field;
            int row;  // the line chosen, -1 closes with Escape
            QString shown;
        };
        const Case cases[] = {{CopyField::BFrom, 1, "12"}, {CopyField::BTo, 2, "30"}, {CopyField::BTo, -1, "30"}};
        for (const Case& c : cases) {
            std::vector<std::string> offered;
            // The zero timer fires once the picker's modal loop is running. It records the offered
            // lines, then either chooses a row with Return or rejects, leaving the field as
            // before; the third case keeps "30".
            QTimer::singleShot(0, [&] {
                auto* picker = qobject_cast<PickerListDialog*>(QApplication::activeModalWidget());
                QVERIFY(picker);
                for (int i = 0; i < picker->list()->count(); ++i) offered.push_back(FromQ(picker->list()->item(i)->text()));
                if (c.row < 0) {
                    picker->reject();
                    return;
                }
                picker->list()->setCurrentRow(c.row);
                QTest::keyClick(picker->list(), Qt::Key_Return);
            });
            QTest::keyClick(s->copyField(c.field), Qt::Key_F2);
            // The picker offers only B's occupied rows 4, 12 and 30, so list index 1 is 12 and
            // index 2 is 30.
            QCOMPARE(offered, BuildPickerList(PickerMode::HKB, d.ws->project, d.ws->catalogB, Language::German).lines);
            QCOMPARE(s->copyField(c.field)->text(), c.shown);
        }
        // The picked numbers are the copy fields' values.
        Type(s->copyField(CopyField::AFrom), "1");
        // bFrom 12, bTo 30 and aFrom 1 copy to rows 1 through 1 + 30 − 12 = 19.
        s->okButton()->click();
        QCOMPARE(d.ws->project.catalogA.type[1].Typ, std::string("B12"));
        QCOMPARE(d.ws->project.catalogA.type[19].Typ, std::string("B30"));
        s->close();
    }

    void renumberingRefusedWhileAProjectIsOpen() {
        struct Case {
            std::string projectName;
            int key;
            std::string typAt5;
        };
        const Case cases[] = {
            {"Haus.dq", Qt::Key_Delete, "A5"},
            {"Haus.dq", Qt::Key_Insert, "A5"},
            {"Haus.dq", Qt::Key_0, "A5"},
            {"", Qt::Key_Delete, "A6"},
            {"", Qt::Key_Insert, ""},
            {"", Qt::Key_0, ""},
        };
        for (const Case& c : cases) {
            Desk d;
            d.fillA({1, 2, 3, 4, 5, 6, 7});
            d.ws->project.name = c.projectName;
            QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
            d.platform.answers = {Answer::Yes};
            // Index 4 is row 5, because rows 1..7 form one block. Delete brings A6 up, while
            // Insert and 0 leave row 5 empty.
            s->list()->setCurrentRow(4);
            QTest::keyClick(s->list(), static_cast<Qt::Key>(c.key));
            QCOMPARE(d.ws->project.catalogA.type[5].Typ, c.typAt5);
            QCOMPARE(d.platform.asked.size(), std::size_t{c.projectName.empty() ? 1u : 0u});
            // After any key the list must match the catalogue's listing again.
            QCOMPARE(ListTexts(s->list()), [&] {
                std::vector<std::string> lines;
                for (const auto& l : CatalogueListLines(d.ws->project.catalogA)) lines.push_back(l.text);
                return lines;
            }());
            s->close();
        }
    }

    void failedSaveLeavesTheOldFileByteIdentical() {
        Desk d;
        d.fillA({1, 2});
        const std::string target = d.path("H-alt.txt");
        RadiatorCatalog old;
        old.fabrikat = "Alt";
        old.type[1] = Type("Alt 1", 50);
        // Writes an old file first, so its bytes can be compared after the failed save.
        QVERIFY(WriteCatalogueFile(old, target).ok);
        const std::string before = FileBytes(target);

        QPointer<CatalogueEditorScreen> s = d.editedCatalogue();
        QVERIFY(s->saveButton()->isEnabled());
        // The disk fills up halfway through the write.
        files::SetWriteChunkForTesting([](int, const char*, std::size_t size) -> long {
            errno = ENOSPC;
            return size > 16 ? 16 : -1;
        });
        d.platform.chosenFiles = {target};
        s->saveButton()->click();
        // The hook is reset at once so later writes in this process are real.
        files::SetWriteChunkForTesting({});
        QCOMPARE(d.platform.messages,
                 std::vector<std::string>{"Fehler beim Speichern : " + files::SystemErrorDescription(ENOSPC, true)});
        // The failure is reported through a message and the old file keeps every byte; Save stays
        // enabled and the message line empty.
        QCOMPARE(FileBytes(target), before);
        QVERIFY(s->saveButton()->isEnabled());
        QVERIFY(s->messageLine().isEmpty());
        s->close();
    }

    void saveAndReopenGiveTheSameCatalogue() {
        for (int16_t language : {0, 1}) {
            Desk d(language);
            // Row 600 tests the last row, and row 7 is occupied by a remark alone.
            d.fillA({1, 2, 3, 40, 600});
            d.ws->project.catalogA.type[7].Bem = "nur eine Bemerkung";
            QPointer<CatalogueEditorScreen> s = d.catalogueEditor();
            // The umlaut checks that the catalogue name survives the file encoding.
            Type(s->nameField(), "Katalog Ä");
            Type(s->field(TypeField::Ra), "8");
            Type(s->field(TypeField::Typ), "neu");
            Type(s->field(TypeField::Bem), "nur Bemerkung");
            s->okButton()->click();
            const std::string target = d.path("H-test.txt");
            d.platform.chosenFiles = {target};
            s->saveButton()->click();
            QCOMPARE(d.platform.fileRequests.size(), std::size_t{1});
            const FileDialogRequest& r = d.platform.fileRequests[0];
            QCOMPARE(r.title, std::string(language == 0 ? "Speichern Heizkörperkatalog"
                                                        : "Enregistrer catalogue corps de chauffe"));
            // The file dialog proposes "H-xxxxx.txt" in the program folder and confirms
            // overwriting.
            QCOMPARE(r.initialPath, d.path("H-xxxxx.txt"));
            QVERIFY(r.confirmOverwrite);
            QCOMPARE(s->messageLine(), ToQ(SavedText(target, LanguageFromSetting(language))));
            QVERIFY(!s->saveButton()->isEnabled());

            RadiatorCatalog reread;
            std::string bytes = FileBytes(target);
            // An empty string from ParseCatalogueBytes means the file parsed without error.
            QCOMPARE(ParseCatalogueBytes(reread, bytes, false), std::string());
            const RadiatorCatalog& a = d.ws->project.catalogA;
            QCOMPARE(reread.fabrikat, a.fabrikat);
            for (int ra = 1; ra <= kMaxType; ++ra) {
                QCOMPARE(reread.typeInUse(ra), a.typeInUse(ra));
                if (!a.typeInUse(ra)) continue;
                const RadiatorType &x = a.type[ra], &y = reread.type[ra];
                QCOMPARE(y.Typ, x.Typ);
                QCOMPARE(y.Bem, x.Bem);
                // Floats are compared exactly, so the saved text must give back the same values.
                for (auto [u, v] : {std::pair{x.Qs, y.Qs}, {x.n, y.n}, {x.Me, y.Me}, {x.Ve, y.Ve}, {x.Le, y.Le},
                                    {x.dL, y.dL}})
                    QCOMPARE(v, u);
                QVERIFY(x.s == y.s && x.H == y.H && x.T == y.T && x.min == y.min);
            }
            s->close();
        }
    }

    void f1AndEscape() {
        Desk d(1);
        QPointer<CatalogueEditorScreen> c = d.catalogueEditor();
        QTest::keyClick(c->field(TypeField::Typ), Qt::Key_F1);
        // F1 opens the help file "2 Administration.hlp" from the program folder.
        QCOMPARE(d.help.currentFile(), d.path("2 Administration.hlp"));
        QCOMPARE(c->windowTitle(), QString("QEM-54      Configurer données des corps de chauffe"));
        QTest::keyClick(c->copyField(CopyField::BFrom), Qt::Key_Escape);
        // Escape in any field closes the screen; QTRY_VERIFY waits until the QPointer is null.
        QTRY_VERIFY(!c);
        QPointer<ValveEditorScreen> v = d.valveEditor();
        QCOMPARE(v->windowTitle(), QString("QEM-54      Configurer valve de préréglage"));
        QTest::keyClick(v->limitField(3), Qt::Key_Escape);
        QTRY_VERIFY(!v);
    }

    void valveChecksRunInOrder() {
        struct Case {
            int16_t language;
            QString name, kvs;
            int kind;
            QStringList limits;
            std::string message;
        };
        // The messages follow the check order: name, kvs, ascending limits, gaps, kv above kvs.
        // With kind 1 the limit 0.6 above kvs 0.5 passes.
        const Case cases[] = {
            {0, "", "0", 0, {"0.2", "0.1"}, "kein Fabrikat"},
            {1, "", "0", 0, {"0.2", "0.1"}, "Produit inexistant"},
            {0, "V", "x", 0, {"0.1"}, "unzulässiger kvs-Wert"},
            {1, "V", "0", 0, {"0.1"}, "Valeur kvs inadmissible"},
            {0, "V", "1", 0, {"0.1", "0.2", "0.15"}, "kv bzw. m' ansteigend ordnen!"},
            {1, "V", "1", 0, {"0.1", "0.2", "0.15"}, "kv resp. m' en ordre successif croissant!"},
            {0, "V", "1", 0, {"0.1", "", "0.3"}, "Lücke in Liste"},
            {1, "V", "1", 0, {"0.1", "", "0.3"}, "Liste avec des vides"},
            {0, "V", "0.5", 0, {"0.1", "0.6"}, "kv > kvs unmöglich"},
            {1, "V", "0.5", 0, {"0.1", "0.6"}, "kv > kvs impossible"},
            {0, "V", "0.5", 1, {"0.1", "0.6"}, ""},
            {0, "V", "0.5", 0, {"0.1", "0.2"}, ""},
        };
        for (const Case& c : cases) {
            Desk d(c.language);
            d.ws->project.valve.fabrikat = "Alt";
            // A room marked as calculated shows that a passing OK resets calcOk.
            d.ws->project.room[3].calcOk = kTrue;
            QPointer<ValveEditorScreen> s = d.valveEditor();
            Type(s->nameField(), c.name);
            Type(s->kvsField(), c.kvs);
            s->kindList()->setCurrentIndex(c.kind);
            // setCurrentIndex does not emit activated, so the signal is emitted here as a user's
            // choice would.
            emit s->kindList()->activated(c.kind);
            // Every step beyond the case's limits is cleared, so old values cannot count as
            // entries.
            for (int i = 0; i < kValveSteps; ++i) Type(s->limitField(i), i < c.limits.size() ? c.limits[i] : "");
            s->okButton()->click();
            const bool passed = c.message.empty();
            const std::string shown = d.platform.messages.empty() ? "" : d.platform.messages.back();
            QVERIFY2(d.platform.messages.size() == (passed ? 0u : 1u) && shown == c.message, shown.c_str());
            QCOMPARE(s->okMarker(), QString(passed ? "ok" : ""));
            QCOMPARE(d.ws->project.valve.fabrikat, std::string(passed ? "V" : "Alt"));
            QCOMPARE(d.ws->project.room[3].calcOk, passed ? kFalse : kTrue);
            QCOMPARE(s->saveButton()->isEnabled(), passed);
            if (passed) QCOMPARE(d.ws->project.valve.byMassFlow, int16_t(c.kind));
            s->close();
        }
    }

    void valveRowMovesUndoneByClosingWithoutOk() {
        Desk d;
        PresettingValve& v = d.ws->project.valve;
        v.fabrikat = "Ventil";
        v.kvs = 1;
        for (int i = 0; i < 5; ++i) v.step[i] = {0.1f * (i + 1), std::to_string(i + 1)};
        const PresettingValve before = v;

        QPointer<ValveEditorScreen> s = d.valveEditor();
        // ">" opens an empty step at row 1 and pushes "1" down to row 2.
        s->insertButton(0)->click();  // ">" at row 1
        QVERIFY(s->limitField(0)->text().isEmpty());
        QCOMPARE(s->settingField(1)->text(), QString("1"));
        // After the insert, index 2 holds "2"; deleting it brings "3" up.
        s->deleteButton(2)->click();  // "x" at row 3
        QCOMPARE(s->settingField(2)->text(), QString("3"));
        // Row moves stay on the screen only; the valve table changes only with OK.
        QCOMPARE(v.step[0].setting, before.step[0].setting);
        QTest::keyClick(s->nameField(), Qt::Key_Escape);
        QTRY_VERIFY(!s);
        for (int i = 0; i < kValveSteps; ++i) QCOMPARE(v.step[i].upTo, before.step[i].upTo);

        // Reopened, the screen shows the stored table; "x" then OK takes it over.
        s = d.valveEditor();
        QCOMPARE(s->settingField(0)->text(), QString("1"));
        QCOMPARE(s->limitField(0)->text(), ToQ(NumberText(before.step[0].upTo)));
        // Deleting the first step and taking OK moves steps 2..5 up and empties step 5.
        s->deleteButton(0)->click();
        s->okButton()->click();
        QCOMPARE(s->okMarker(), QString("ok"));
        QCOMPARE(v.step[0].setting, std::string("2"));
        QCOMPARE(v.step[4].upTo, 0.0f);
        s->close();
    }

    void textsThatWouldLoseCharactersAreAskedAboutFirst() {
        Desk d;
        d.fillA({1, 2});
        // The arrow is a character the saved file cannot hold, so saving asks first.
        d.ws->project.catalogA.type[2].Typ = "A \u2192 2";
        QPointer<CatalogueEditorScreen> s = d.editedCatalogue();
        QVERIFY(s->saveButton()->isEnabled());
        const std::string target = d.path("H-neu.txt");

        // Kept as they are: no dialog, nothing written, the save still to do.
        d.platform.answers = {Answer::No};
        d.platform.chosenFiles = {target};
        s->saveButton()->click();
        QCOMPARE(d.platform.asked.size(), std::size_t{1});
        QVERIFY(d.platform.asked[0].text.find("Heizkörperkatalog, Typ 2") != std::string::npos);
        QCOMPARE(d.platform.asked[0].defaultAnswer, Answer::No);
        QVERIFY(d.platform.fileRequests.empty());
        QVERIFY(!QFileInfo::exists(ToQ(target)));
        QVERIFY(s->saveButton()->isEnabled());

        // Agreed: saved with "?" in place of the arrow.
        d.platform.answers = {Answer::Yes};
        s->saveButton()->click();
        QCOMPARE(d.platform.asked.size(), std::size_t{2});
        // With Yes, the arrow is written as "?" inside the quoted designation.
        QVERIFY(FileBytes(target).find("\"A ? 2\"") != std::string::npos);
        QVERIFY(!s->saveButton()->isEnabled());
        s->close();

        // The valve table's save asks the same way.
        PresettingValve& valve = d.ws->project.valve;
        valve.fabrikat = "Ventil";
        valve.kvs = 0.86f;
        for (int i = 0; i < 3; ++i) valve.step[i] = {0.1f * (i + 1), "N" + std::to_string(i + 1)};
        valve.step[0].setting = "\u2713";
        QPointer<ValveEditorScreen> v = d.valveEditor();
        Type(v->settingField(1), "2");
        v->okButton()->click();
        d.platform.answers = {Answer::No};
        v->saveButton()->click();
        // The third question names the valve and is answered No, so no second file dialog opens.
        QCOMPARE(d.platform.asked.size(), std::size_t{3});
        QVERIFY(d.platform.asked[2].text.find("Voreinstellorgan") != std::string::npos);
        QCOMPARE(d.platform.fileRequests.size(), std::size_t{1});
        v->close();
    }

    void valveSaveAndReopen() {
        Desk d(1);
        PresettingValve& v = d.ws->project.valve;
        v.fabrikat = "Ventil";
        v.kvs = 0.86f;
        for (int i = 0; i < 3; ++i) v.step[i] = {0.1f * (i + 1), "N" + std::to_string(i + 1)};
        QPointer<ValveEditorScreen> s = d.valveEditor();
        Type(s->settingField(1), "neu");
        s->okButton()->click();
        const std::string target = d.path("V-test.txt");
        // The old file has CRLF line ends, and the failed save must leave them byte for byte.
        const std::string old = "alt\r\n";
        std::ofstream(target, std::ios::binary) << old;

        // Every write fails with EIO, so the save fails at the first chunk.
        files::SetWriteChunkForTesting([](int, const char*, std::size_t) -> long {
            errno = EIO;
            return -1;
        });
        d.platform.chosenFiles = {target};
        s->saveButton()->click();
        files::SetWriteChunkForTesting({});
        QCOMPARE(d.platform.messages.size(), std::size_t{1});
        QCOMPARE(FileBytes(target), old);
        QVERIFY(s->saveButton()->isEnabled());

        d.platform.chosenFiles = {target};
        s->saveButton()->click();
        QCOMPARE(d.platform.fileRequests.back().title, std::string("Enregistrer valve"));
        QCOMPARE(d.platform.fileRequests.back().initialPath, d.path("V-xxxxx.txt"));
        QCOMPARE(s->messageLine(), ToQ(target + "  enregistré"));
        // A successful save clears the "ok" marker and disables Save.
        QVERIFY(s->okMarker().isEmpty());
        QVERIFY(!s->saveButton()->isEnabled());
        PresettingValve back;
        QCOMPARE(ParseValveBytes(back, FileBytes(target)), std::string());
        QCOMPARE(back.fabrikat, v.fabrikat);
        QCOMPARE(back.kvs, v.kvs);
        QCOMPARE(back.byMassFlow, v.byMassFlow);
        for (int i = 0; i < kValveSteps; ++i) {
            QCOMPARE(back.step[i].upTo, v.step[i].upTo);
            QCOMPARE(back.step[i].setting, v.step[i].setting);
        }
        QCOMPARE(back.step[1].setting, std::string("neu"));
        s->close();
    }

    // Under a real X server with QEM_CATALOGUES_SHOT=<file stem>: both editors
    // over the sample catalogue and valve, captured in both languages.
    void screenshots() {
        // Runs only when QEM_CATALOUES_SHOT names a file stem, and grabs the screen with the
        // external import command.
        const char* stem = std::getenv("QEM_CATALOGUES_SHOT");
        if (!stem) QSKIP("only for a look under a real X server");
        for (int16_t language : {0, 1}) {
            Desk d(language);
            const std::string data = std::string(QEM_SOURCE_DIR) + "/data/";
            QVERIFY(LoadCatalogueA(d.ws->project, data + "H-Muster.txt").ok);
            QVERIFY(LoadCatalogueB(d.ws->catalogB, data + "H-Muster.txt").ok);
            QVERIFY(LoadValveTable(d.ws->project, data + "V-Muster.txt").ok);
            const std::string suffix = language == 0 ? "_de.png" : "_fr.png";
            QPointer<CatalogueEditorScreen> c = d.catalogueEditor();
            c->move(0, 0);
            c->list()->setCurrentRow(1);
            c->loadSelectedLine();
            c->copyField(CopyField::BFrom)->setFocus();
            QTest::qWait(1500);
            QVERIFY(std::system(("import -window root " + std::string(stem) + "_catalogue" + suffix).c_str()) == 0);
            // Each editor's frame must fit within 1280×1024.
            QVERIFY(c->frameGeometry().height() <= 1024 && c->frameGeometry().width() <= 1280);
            c->close();
            QPointer<ValveEditorScreen> v = d.valveEditor();
            v->move(0, 0);
            QTest::qWait(1500);
            QVERIFY(std::system(("import -window root " + std::string(stem) + "_valve" + suffix).c_str()) == 0);
            QVERIFY(v->frameGeometry().height() <= 1024 && v->frameGeometry().width() <= 1280);
            v->close();
        }
    }
};

// The moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(CatalogueEditorTest)
#include "CatalogueEditorTest.moc"
