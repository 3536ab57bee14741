// The one helper every screen uses: keys, activation, kept places, autosave.

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ScreenFrame.h"

namespace qem {

class ScreenFrameTest : public QObject {
    Q_OBJECT

    struct Counts {
        int language = 0, help = 0, autosave = 0;
    };

    // A window with one field, attached under `key`.
    static QWidget* makeScreen(Counts& c, const char* key, std::function<bool()> beforeEscape = {}) {
        auto* w = new QWidget(nullptr, Qt::Window);
        w->setAttribute(Qt::WA_DeleteOnClose);
        auto* box = new QVBoxLayout(w);
        auto* edit = new QLineEdit(w);
        edit->setObjectName("field");
        box->addWidget(edit);
        w->resize(300, 200);
        ScreenFrame::attach(w, key,
                            {.applyLanguage = [&c] { ++c.language; },
                             .help = [&c] { ++c.help; },
                             .beforeEscape = std::move(beforeEscape),
                             .autosaveOnDeactivate = true});
        return w;
    }

private slots:
    void init() {
        ScreenFrame::forgetPlaces();
    }

    void keysTypedIntoAFieldReachTheFrame() {
        Counts c;
        ScreenFrame::setAutosaveCheck([&c] { ++c.autosave; });
        QPointer<QWidget> w = makeScreen(c, "keys");
        QCOMPARE(c.language, 1);  // attach sets the captions once
        w->show();
        auto* field = w->findChild<QLineEdit*>("field");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(c.help, 1);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(w.isNull());
        ScreenFrame::setAutosaveCheck({});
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
        ScreenFrame::setAutosaveCheck([&c] { ++c.autosave; });
        QWidget* w = makeScreen(c, "active");
        QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(w, &activate);
        QCOMPARE(c.language, 2);
        QCoreApplication::sendEvent(w, &deactivate);
        QCOMPARE(c.autosave, 1);
        w->close();
        ScreenFrame::setAutosaveCheck({});
    }

    void thePlaceIsKeptForTheRun() {
        Counts c;
        QWidget* w = makeScreen(c, "place");
        w->show();
        w->setGeometry(40, 50, 320, 210);
        const QRect closedAt = w->geometry();
        w->close();
        QCOMPARE(ScreenFrame::keptPlace("place"), closedAt);
        QPointer<QWidget> again = makeScreen(c, "place");
        QCOMPARE(again->geometry(), closedAt);
        QVERIFY(!ScreenFrame::keptPlace("other").isValid());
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
};

}  // namespace qem

QTEST_MAIN(qem::ScreenFrameTest)
#include "ScreenFrameTest.moc"
