/*
 * Qt window that lists one row of print, preview and PDF buttons for each report part, plus two
 * range boxes and a message line. The window owns its own QPrinter copy and a print date that is
 * fixed when the window is built. refresh rebuilds the texts, the refusal message and the button
 * states from the project, both at construction and on activation. Every button ends in run, which
 * builds a ReportContext from the session and settings, calls PrintReports and writes the
 * corrected room range back. print and writePdf add " ok" marks only after the job has gone to the
 * printer or to the file.
 */
#include "reports/PrintWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "engine/Presetting.h"
#include "core/FileIO.h"
#include "platform/ActivationRefresh.h"
#include "platform/InputFields.h"
#include "platform/QtText.h"
#include "platform/ReportOutput.h"
#include "platform/ReportPainter.h"
#include "platform/ScreenFrame.h"

namespace qem {

using report::ReportPart;

namespace {

// Maps each part to its index among the mark labels and PrintOutcome.completed. All has no mark
// and returns -1.
int MarkIndex(ReportPart part) {
    switch (part) {
    case ReportPart::Summary: return 0;
    case ReportPart::Details: return 1;
    case ReportPart::Labels: return 2;
    case ReportPart::Catalogue: return 3;
    case ReportPart::All: break;
    }
    return -1;
}

}  // namespace

PrintWindow::PrintWindow(Workspace& ws, Platform& platform, const QPrinter& chosen, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform), printer_(std::make_unique<QPrinter>()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("printWindow");
    report::CopyPrinterChoice(chosen, *printer_);
    const LocalDateTime t = platform_.now();
    // The date is taken once here, so every report printed from this window carries the same date.
    printDate_ = report::PrintDateText(t.day, t.month, t.year, t.hour, t.minute);
    report::CorrectPageHeight(ws_.settings);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    int row = 0;
    for (ReportPart part : report::kPanelParts) {
        auto* b = new QPushButton(this);
        auto* pv = new QPushButton(this);
        auto* pdf = new QPushButton(this);
        b->setMinimumWidth(TwipsToPixels(3000));
        connect(b, &QPushButton::clicked, this, [this, part] { print(part); });
        connect(pv, &QPushButton::clicked, this, [this, part] { preview(part); });
        connect(pdf, &QPushButton::clicked, this, [this, part] { savePdf(part); });
        buttons_[part] = b;
        previews_[part] = pv;
        pdfs_[part] = pdf;
        grid->addWidget(b, row, 0);
        grid->addWidget(pv, row, 1);
        grid->addWidget(pdf, row, 2);
        ++row;
        // A part with a mark gets a label row under its buttons. All gets an 8-pixel spacer row
        // instead.
        const int m = MarkIndex(part);
        if (m >= 0) {
            markLabels_[m] = new QLabel(this);
            markLabels_[m]->setTextFormat(Qt::PlainText);
            markLabels_[m]->setMinimumHeight(fontMetrics().height());
            grid->addWidget(markLabels_[m], row, 0);
            ++row;
        } else {
            grid->setRowMinimumHeight(row++, 8);
        }
    }
    fromLabel_ = new QLabel(this);
    toLabel_ = new QLabel(this);
    from_ = new QLineEdit(this);
    to_ = new QLineEdit(this);
    for (QLineEdit* box : {from_, to_}) {
        box->setFixedWidth(TwipsToPixels(900));
        // The filter selects a box's whole text when the box gains focus; see eventFilter.
        box->installEventFilter(this);
    }
    // textEdited fires only on user edits, so the setText calls in showRange do not write back
    // into the session. The previous session value goes along to RangeBoxValue.
    connect(from_, &QLineEdit::textEdited, this,
            [this](const QString& t) { ws_.session.printFrom = report::RangeBoxValue(FromQ(t), ws_.session.printFrom); });
    connect(to_, &QLineEdit::textEdited, this,
            [this](const QString& t) { ws_.session.printTo = report::RangeBoxValue(FromQ(t), ws_.session.printTo); });
    // The range boxes sit in columns 4 and 5 of the first two rows, beside the buttons, with
    // column 3 left as a gap.
    grid->addWidget(fromLabel_, 0, 4);
    grid->addWidget(toLabel_, 0, 5);
    grid->addWidget(from_, 1, 4, Qt::AlignTop);
    grid->addWidget(to_, 1, 5, Qt::AlignTop);
    grid->setColumnMinimumWidth(3, 16);
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    grid->addWidget(message_, row++, 0, 1, 6);
    help_ = new QLabel(this);
    help_->setTextFormat(Qt::PlainText);
    grid->addWidget(help_, row++, 0, 1, 6);
    grid->setRowStretch(row, 1);
    showRange();
    // Wide enough for the refusal reasons on one or two lines.
    resize(TwipsToPixels(11000), sizeHint().height());

    ScreenFrame::attach(this, ws_.session, "print",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Administration,
                         .beforeEscape = nullptr,
                         .autosaveOnDeactivate = false});
    // refresh runs once now, and the activation hook calls it again when the window is activated.
    refresh();
    ActivationRefresh::attach(this, [this] { refresh(); })->skipNext();
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::setPrinter(const QPrinter& chosen) { report::CopyPrinterChoice(chosen, *printer_); }

Language PrintWindow::lang() const { return LanguageFromSetting(ws_.settings.language); }

void PrintWindow::applyLanguage() {
    const report::PrintPanelTexts t = report::PrintPanelTextsFor(ws_.project, lang());
    setWindowTitle(ToQ(t.title));
    for (ReportPart part : report::kPanelParts) {
        buttons_[part]->setText(ToQ(report::PartCaption(t, part)));
        previews_[part]->setText(ToQ(t.preview));
        pdfs_[part]->setText(ToQ(t.savePdf));
    }
    fromLabel_->setText(ToQ(t.fromLabel));
    toLabel_->setText(ToQ(t.toLabel));
    help_->setText(ToQ(t.helpLine));
}

void PrintWindow::refresh() {
    applyLanguage();
    const report::PrintPanelState s = report::PrintPanelStateFor(ws_.project, lang());
    message_->setText(ToQ(s.message));
    // The message turns red only while there are reasons. An empty style sheet brings back the
    // default colour.
    message_->setStyleSheet(s.message.empty() ? QString() : QStringLiteral("color: red;"));
    for (ReportPart part : report::kPanelParts) {
        const bool on = s.enabled(part);
        buttons_[part]->setEnabled(on);
        previews_[part]->setEnabled(on);
        pdfs_[part]->setEnabled(on);
    }
    // The marks live in marks_ and survive every refresh, so a change of language keeps them.
    for (int i = 0; i < 4; ++i) markLabels_[i]->setText(ToQ(marks_[i]));
}

void PrintWindow::showRange() {
    from_->setText(ToQ(report::RangeBoxText(ws_.session.printFrom, 1)));
    to_->setText(ToQ(report::RangeBoxText(ws_.session.printTo, kMaxRoom)));
}

report::PrintOutcome PrintWindow::run(ReportPart part) {
    report::ReportContext ctx;
    ctx.project = &ws_.project;
    ctx.setup = report::PageSetupFromSettings(ws_.settings);
    ctx.lang = lang();
    ctx.printDate = printDate_;
    // A 0 in the session means an open end: 1 for from and kMaxRoom for to.
    ctx.fromRoom = report::RangeBoxRoom(ws_.session.printFrom, 1);
    ctx.toRoom = report::RangeBoxRoom(ws_.session.printTo, kMaxRoom);
    ctx.presetting = [](const Project& p, int R, int g) { return VOREIN(p, R, g); };
    report::PrintOutcome out = report::PrintReports(part, ctx);
    // Only parts that use the range clamp it, so only they write it back. The boxes then show the
    // clamped values; for example, a from of 0 comes back as 1.
    if (part == ReportPart::Details || part == ReportPart::Labels || part == ReportPart::All) {
        ws_.session.printFrom = ctx.fromRoom;
        ws_.session.printTo = ctx.toRoom;
        showRange();
    }
    // Each failure gets its own message, but the outcome is still returned, so whatever was
    // printed before the error can still go out.
    for (const std::string& failure : out.failures) platform_.message(failure, "", Icon::Critical);
    return out;
}

void PrintWindow::markPrinted(const report::PrintOutcome& printed) {
    report::AddMarks(marks_, printed);
    for (int i = 0; i < 4; ++i) markLabels_[i]->setText(ToQ(marks_[i]));
}

void PrintWindow::print(ReportPart part) {
    // A refusal returns silently here, since refresh already shows the reasons and disables the
    // buttons.
    if (!report::ReportAllowed(part, ws_.project, lang())) return;
    // With no ready printer, a PDF is offered instead under the suggested name. If no path is
    // chosen, nothing is produced.
    if (!report::PrinterReady(*printer_)) {
        const std::optional<std::string> path =
            report::OfferPdfInstead(platform_, lang(), report::PdfFileName(ws_.project, part));
        if (path) writePdf(part, *path);
        return;
    }
    const report::PrintOutcome out = run(part);
    // An empty job means nothing was produced, and the marks stay unchanged.
    if (out.job.pages.empty()) return;
    // A failed job names the printer and adds no marks.
    if (!report::PrintJobOn(*printer_, out.job, windowTitle())) {
        platform_.message(report::PrinterFailure(lang(), FromQ(printer_->printerName())), "", Icon::Critical);
        return;
    }
    markPrinted(out);
}

void PrintWindow::preview(ReportPart part) {
    if (!report::ReportAllowed(part, ws_.project, lang())) return;
    report::PrintOutcome out = run(part);
    if (out.job.pages.empty()) return;
    const report::PrintPanelTexts t = report::PrintPanelTextsFor(ws_.project, lang());
    // The job moves into a shared pointer held by the preview. A preview never marks a report as
    // printed.
    report::OpenPreview(*printer_, std::make_shared<const report::PrintJob>(std::move(out.job)),
                        ToQ(report::PreviewTitle(t, part)), this);
}

void PrintWindow::savePdf(ReportPart part) {
    if (!report::ReportAllowed(part, ws_.project, lang())) return;
    const std::optional<std::string> chosen =
        report::ChoosePdfFile(platform_, lang(), report::PdfFileName(ws_.project, part));
    if (chosen) writePdf(part, *chosen);
}

void PrintWindow::writePdf(ReportPart part, const std::string& path) {
    const report::PrintOutcome out = run(part);
    if (out.job.pages.empty()) return;
    const std::string failure = report::WritePdfFile(
        path, out.job, report::ReportDocumentInfo(ws_.project, ws_.settings, part, lang()));
    // An empty failure text means the file was written; only then are the marks added.
    if (!failure.empty()) {
        platform_.message(PdfWriteFailure(lang(), path, failure), "", Icon::Critical);
        return;
    }
    markPrinted(out);
}

bool PrintWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            SelectAllSoon(edit);
    }
    // The focus event is passed on to the base class rather than consumed.
    return QWidget::eventFilter(watched, event);
}

}  // namespace qem
