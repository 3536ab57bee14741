// The desktop's dialogs: which window they belong to.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "core/Shell.h"
#include "platform/FontChoiceDialog.h"
#include "platform/QtPlatform.h"
#include "platform/QtText.h"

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

    // The file dialog shows the filter texts as the program words them, also
    // a pattern with a blank ("? *.??p"), and still matches by the pattern.
    void fileDialogsShowTheFilterTextsAsWritten() {
        QtPlatform platform("/tmp", "/tmp");
        for (Language l : {Language::French, Language::German}) {
            const DialogTexts texts = ManualDialogTexts(l);
            QStringList shown;
            QTimer::singleShot(0, [&shown] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    if (auto* types = modal->findChild<QComboBox*>("fileTypeCombo"))
                        for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
                    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
                }
            });
            FileDialogRequest r;
            r.title = texts.title;
            r.filter = texts.filter;
            r.initialPath = "/tmp/" + texts.initialName;
            platform.openFile(r);
            // Qt shows a run of blanks as one.
            const QStringList expected = l == Language::French
                                             ? QStringList{"Fichiers d'aide *.hlp, *.bmp", "Hilfe-Dateien *.hlp, *.bmp"}
                                             : QStringList{"Hilfe-Dateien *.hlp, *.bmp", "Fichiers d'aide *.hlp, *.bmp"};
            QCOMPARE(shown, expected);
        }
    }

    // The settings' font choice offers only the sizes the settings may hold
    // and starts on the current face, weight and size.
    void fontChoiceOffersOnlyTheSizesTheSettingsHold() {
        QtPlatform platform("/tmp", "/tmp");
        QString face;
        for (const QString& family : QFontDatabase::families())
            if (QFontDatabase::isFixedPitch(family) && !QFontDatabase::isPrivateFamily(family)) {
                face = family;
                break;
            }
        QVERIFY(!face.isEmpty());
        struct Case {
            FontRequest request;
            QStringList sizes;
            QString selectedSize;
        };
        const Case cases[] = {
            {{{FromQ(face), true, 10}, true, 7, 12}, {"7", "8", "9", "10", "11", "12"}, "10"},
            {{{FromQ(face), false, 30}, false, 8, 14}, {"8", "9", "10", "11", "12", "13", "14"}, "14"},
        };
        for (const Case& c : cases) {
            QStringList sizes;
            QString selectedSize, selectedFace;
            bool bold = !c.request.current.bold;
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<FontChoiceDialog*>(QApplication::activeModalWidget());
                if (!d) return;
                for (int i = 0; i < d->sizes()->count(); ++i) sizes << d->sizes()->item(i)->text();
                if (d->sizes()->currentItem()) selectedSize = d->sizes()->currentItem()->text();
                selectedFace = d->faces()->currentText();
                bold = d->bold()->isChecked();
                d->accept();
            });
            const std::optional<FontChoice> chosen = platform.chooseFont(c.request);
            QCOMPARE(sizes, c.sizes);
            QCOMPARE(selectedSize, c.selectedSize);
            QCOMPARE(selectedFace, face);
            QCOMPARE(bold, c.request.current.bold);
            QVERIFY(chosen);
            QCOMPARE(chosen->size, c.selectedSize.toFloat());
            QCOMPARE(ToQ(chosen->name), face);
        }
    }
};

}  // namespace qem

QTEST_MAIN(qem::QtPlatformTest)
#include "QtPlatformTest.moc"
