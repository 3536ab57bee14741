// The desktop's dialogs: which window they belong to.

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/QtPlatform.h"

namespace qem {

class QtPlatformTest : public QObject {
    Q_OBJECT

    // Runs `show` and answers the modal dialog it opens; returns the dialog's parent window.
    static QWidget* parentOfDialog(const std::function<void()>& show) {
        QPointer<QWidget> parent;
        QTimer::singleShot(0, [&parent] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                parent = modal->parentWidget();
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            }
        });
        show();
        return parent;
    }

private slots:
    // A question asked from a screen belongs to that screen, so the focus
    // returns to it when the question is answered, not to the main window.
    void dialogsBelongToTheActiveWindow() {
        QWidget main;
        QWidget screen;
        main.resize(300, 200);
        screen.resize(300, 200);
        main.show();
        screen.show();
        QtPlatform platform("/tmp", "/tmp");
        platform.setParentWindow(&main);

        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(parentOfDialog([&] { platform.ask({.text = "?"}); }), &screen);
        screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        QCOMPARE(parentOfDialog([&] { platform.message("!", "", Icon::None); }), &screen);

        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QCOMPARE(parentOfDialog([&] { platform.message("!", "", Icon::None); }), &main);
    }

    // A question with a short text still shows its whole title.
    void boxesAreWideEnoughForTheirTitle() {
        QtPlatform platform("/tmp", "/tmp");
        const QString title = "QEM-54      Beenden";
        int width = 0;
        QTimer::singleShot(0, [&width] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                width = modal->width();
                if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
            }
        });
        platform.ask({.text = "Beenden ?", .title = title.toStdString(), .buttons = Buttons::YesNo});
        QVERIFY(width > QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);
    }
};

}  // namespace qem

QTEST_MAIN(qem::QtPlatformTest)
#include "QtPlatformTest.moc"
