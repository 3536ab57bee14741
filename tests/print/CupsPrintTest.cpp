// The summary printed on a real printer: run by run-cups-print.sh, which
// starts a private CUPS with a cups-pdf queue and names it and the folder the
// printed PDF files appear in. The print goes through the print window, as
// after "Drucken..." with that printer chosen; the PDF must show the fonts
// and the margins of the settings.

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "building/BuildingSummary.h"
#include "basics/BasicsCheck.h"
#include "files/ProjectFile.h"
#include "files/SettingsFile.h"
#include "gui/ScriptedPlatform.h"
#include "platform/QtText.h"
#include "reports/PrintWindow.h"

using namespace qem;

namespace {

// DejaVu Sans Mono advances 1233/2048 of an em per character.
constexpr double kMonoAdvance = 1233.0 / 2048.0;

QString Run(const QString& program, const QStringList& args, int timeoutMs = 30000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Waits until the queue is empty and `count` PDF files lie in the folder; the
// newest, or empty after the timeout.
QString WaitForPdf(const QString& folder, int count, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    qint64 lastSize = -1;
    while (clock.elapsed() < timeoutMs) {
        const QFileInfoList pdfs = QDir(folder).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
        const bool queueEmpty = Run("lpstat", {"-o"}, 10000).trimmed().isEmpty();
        if (pdfs.size() >= count && queueEmpty) {
            // Written completely: the size holds still for one poll.
            if (pdfs.front().size() > 0 && pdfs.front().size() == lastSize) return pdfs.front().filePath();
            lastSize = pdfs.front().size();
        }
        QTest::qWait(300);
    }
    return {};
}

struct Word {
    bool found = false;
    double x = 0, y = 0;
};

// Where a word stands on the first page (points from the top left), from pdftotext's boxes.
Word Find(const QString& pdf, const QString& text) {
    const QString boxes = Run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    const QRegularExpression re("<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\"[^>]*>" +
                                QRegularExpression::escape(text) + "</word>");
    const QRegularExpressionMatch m = re.match(boxes);
    if (!m.hasMatch()) return {};
    return {true, m.captured(1).toDouble(), m.captured(2).toDouble()};
}

}  // namespace

class CupsPrintTest : public QObject {
    Q_OBJECT
private slots:
    void summaryOnPaperShowsTheSettingsFontsAndMargins() {
        const QString queue = qEnvironmentVariable("QEM_TEST_PRINTER");
        const QString printed = qEnvironmentVariable("QEM_TEST_PRINTED");
        if (queue.isEmpty() || printed.isEmpty()) QSKIP("started by run-cups-print.sh, which provides the printer");
        const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
        QVERIFY2(!info.isNull(), "the private CUPS does not offer the test queue");

        QTemporaryDir dir;
        test::ScriptedPlatform platform{FromQ(dir.path())};
        auto ws = std::make_unique<Workspace>();
        ws->settings = DefaultUserSettings();
        QVERIFY(OpenProjectFile(ws->project, ws->settings, QEM_SOURCE_DIR "/data/Demo.dq").ok);
        const Language lang = LanguageFromSetting(ws->settings.language);
        CheckBasics(ws->project, lang);
        RunBuildingSummary(ws->project, lang);
        UserSettings& s = ws->settings;
        s.fontName = {"DejaVu Sans Mono", "DejaVu Serif"};
        s.fontBold = {kFalse, kTrue};
        s.fontSize = {9, 12};

        struct Margins {
            int16_t top, left;
        };
        const Margins margins[] = {{0, 0}, {3, 10}};
        Word objekt[2];
        for (int i = 0; i < 2; ++i) {
            s.marginTop = margins[i].top;
            s.marginLeft = margins[i].left;
            QPrinter chosen(info);
            PrintWindow w(*ws, platform, chosen);
            w.print(report::ReportPart::Summary);
            QCOMPARE(w.mark(0)->text(), QString(" ok"));
            const QString pdf = WaitForPdf(printed, i + 1, 120000);
            QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer within two minutes");

            const QString text = Run("pdftotext", {"-layout", pdf, "-"});
            for (const char* word : {"FUSSBODENHEIZUNG", "Anlagedaten", "Einfamilienhaus Muster", "QEM-54"})
                QVERIFY2(text.contains(QString::fromUtf8(word)), word);
            const QString fonts = Run("pdffonts", {pdf});
            QVERIFY2(fonts.contains("DejaVuSansMono"), qPrintable(fonts));
            QVERIFY2(fonts.contains("DejaVuSerif-Bold"), qPrintable(fonts));
            objekt[i] = Find(pdf, "Objekt");
            QVERIFY2(objekt[i].found, "\"Objekt\" not found on the first page");
        }
        // Ten more columns of the 9-point normal font, three more of its lines (9/60 inch each).
        const double dx = objekt[1].x - objekt[0].x;
        const double dy = objekt[1].y - objekt[0].y;
        const double wantDx = 10 * kMonoAdvance * 9;
        const double wantDy = 3 * 9.0 / 60.0 * 72.0;
        qInfo("margins moved the text by %.2f pt (want %.2f) and %.2f pt (want %.2f)", dx, wantDx, dy, wantDy);
        QVERIFY2(std::abs(dx - wantDx) < 0.03 * wantDx + 1, qPrintable(QString("left margin moved %1 pt").arg(dx)));
        QVERIFY2(std::abs(dy - wantDy) < 0.03 * wantDy + 1, qPrintable(QString("top margin moved %1 pt").arg(dy)));
    }
};

QTEST_MAIN(CupsPrintTest)
#include "CupsPrintTest.moc"
