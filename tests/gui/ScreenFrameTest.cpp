// The one helper every screen uses: keys, activation, kept places, autosave;
// and the registry through which screens are opened.

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ScreenFrame.h"
#include "platform/ScreenRegistry.h"

namespace qem {

class ScreenFrameTest : public QObject {
    Q_OBJECT

    struct Counts {
        int language = 0, help = 0, autosave = 0, undo = 0, redo = 0, trace = 0;
    };

    // The run's session: its hooks count what reaches them.
    Session session;

    void countHooks(Counts& c) {
        session.help = [&c](HelpTopic) { ++c.help; };
        session.autosaveCheck = [&c] { ++c.autosave; };
        session.history = [&c](HistoryMove m) { ++(m == HistoryMove::Undo ? c.undo : c.redo); };
    }

    // A window with one field, attached under `key`.
    QWidget* makeScreen(Counts& c, const char* key, std::function<bool()> beforeEscape = {}) {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto* box = new QVBoxLayout(w);
        auto* edit = new QLineEdit(w);
        edit->setObjectName("field");
        box->addWidget(edit);
        w->resize(300, 200);
        ScreenFrame::attach(w, session, key,
                            {.applyLanguage = [&c] { ++c.language; },
                             .help = HelpTopic::Info,
                             .beforeEscape = std::move(beforeEscape),
                             .autosaveOnDeactivate = true,
                             .keys = {{MenuId::Trace, [&c] { ++c.trace; }}}});
        return w;
    }

private slots:
    void init() { session = Session{}; }

    void keysTypedIntoAFieldReachTheFrame() {
        Counts c;
        countHooks(c);
        QPointer<QWidget> w = makeScreen(c, "keys");
        QCOMPARE(c.language, 1);  // attach sets the captions once
        w->show();
        auto* field = w->findChild<QLineEdit*>("field");
        field->setFocus();
        // Each key of the action table reaches its one hook once; F2 has no
        // handler on this screen and reaches none. The field's own undo takes
        // Ctrl+Z while it has the focus, so the history keys are sent to the window.
        struct Case {
            QWidget* target;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int Counts::*hook;
        } cases[] = {
            {field, Qt::Key_F1, Qt::NoModifier, &Counts::help},
            {field, Qt::Key_F3, Qt::NoModifier, &Counts::trace},
            {field, Qt::Key_F2, Qt::NoModifier, nullptr},
            {w, Qt::Key_Z, Qt::ControlModifier, &Counts::undo},
            {w, Qt::Key_Y, Qt::ControlModifier, &Counts::redo},
            {w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, &Counts::redo},
            {w, Qt::Key_F1, Qt::ShiftModifier, nullptr},
        };
        Counts before = c;
        for (const Case& k : cases) {
            QTest::keyClick(k.target, k.key, k.modifiers);
            for (int Counts::*hook : {&Counts::help, &Counts::trace, &Counts::undo, &Counts::redo})
                QCOMPARE(c.*hook, before.*hook + (hook == k.hook ? 1 : 0));
            before = c;
        }
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
    }

    void escapeStaysWhenTheScreenSaysSo() {
        Counts c;
        bool allow = false;
        QPointer<QWidget> w = makeScreen(c, "stay", [&allow] { return allow; });
        w->show();
        QTest::keyClick(w->findChild<QLineEdit*>("field"), Qt::Key_Escape);
        QVERIFY(!w.isNull() && w->isVisible());
        allow = true;
        QTest::keyClick(w->findChild<QLineEdit*>("field"), Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
    }

    void activationSetsCaptionsAndDeactivationRunsTheAutosaveCheck() {
        Counts c;
        countHooks(c);
        QWidget* w = makeScreen(c, "active");
        QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(w, &activate);
        QCOMPARE(c.language, 2);
        QCoreApplication::sendEvent(w, &deactivate);
        QCOMPARE(c.autosave, 1);
        w->close();
    }

    void thePlaceIsKeptForTheRun() {
        Counts c;
        QWidget* w = makeScreen(c, "place");
        w->show();
        w->setGeometry(40, 50, 320, 210);
        const QRect closedAt = w->geometry();
        w->close();
        QCOMPARE(ScreenFrame::keptPlace(session, "place"), closedAt);
        QPointer<QWidget> again = makeScreen(c, "place");
        QCOMPARE(again->geometry(), closedAt);
        QVERIFY(!ScreenFrame::keptPlace(session, "other").isValid());
        again->close();
    }

    void aWindowLargerThanTheScreenIsBroughtOntoIt() {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setGeometry(5000, 5000, 9000, 9000);
        ScreenFrame::keepOnScreen(w);
        const QRect free = w->screen()->availableGeometry();
        QVERIFY(free.contains(w->geometry().topLeft()));
        QVERIFY(w->width() <= free.width() && w->height() <= free.height());
        delete w;
    }

    // One of a kind: a second request brings the open screen forward and tells
    // it the room; a closed one is made anew; follow reaches only an open one;
    // an id without an entry opens nothing.
    void theRegistryOpensOneScreenOfAKind() {
        ScreenRegistry screens(session);
        int made = 0;
        std::vector<int> opened, followed;
        screens.add(ScreenId::RoomEditor,
                    {.create = [&made] { ++made; auto* w = new QWidget(nullptr, Qt::Window); w->setAttribute(Qt::WA_DeleteOnClose); return w; },
                     .onOpen = [&opened](QWidget*, int room) { opened.push_back(room); },
                     .follow = [&followed](QWidget*, int room) { followed.push_back(room); }});
        QVERIFY(session.canOpen(ScreenId::RoomEditor));
        QVERIFY(!session.canOpen(ScreenId::Building));
        session.follow(ScreenId::RoomEditor, 1);
        session.open(ScreenId::RoomEditor, 3);
        session.open(ScreenId::RoomEditor, 5);
        session.follow(ScreenId::RoomEditor, 7);
        QCOMPARE(made, 1);
        QPointer<QWidget> first = screens.screen(ScreenId::RoomEditor);
        QVERIFY(first && first->isVisible());
        first->close();
        QTRY_VERIFY(first.isNull());
        session.follow(ScreenId::RoomEditor, 9);
        session.open(ScreenId::RoomEditor, 0);
        session.open(ScreenId::Building, 0);
        QCOMPARE(made, 2);
        QCOMPARE(opened, (std::vector<int>{3, 5, 0}));
        QCOMPARE(followed, (std::vector<int>{7}));
        delete screens.screen(ScreenId::RoomEditor);
    }

    void theRegistryLeavesTheSessionWhenItEnds() {
        {
            ScreenRegistry screens(session);
            QVERIFY(session.screens == &screens);
        }
        QVERIFY(session.screens == nullptr);
        session.open(ScreenId::RoomEditor, 1);  // nothing to open it with: no effect, no crash
    }
};

}  // namespace qem

QTEST_MAIN(qem::ScreenFrameTest)
#include "ScreenFrameTest.moc"
