#pragma once
// The print window: the room range, one button per report (and all parts)
// with its mark, a preview and a PDF copy beside each, and the message that
// says why printing is refused. Opened after the printer was chosen.

#include <QWidget>
#include <map>
#include <memory>

#include "core/Project.h"
#include "platform/Platform.h"
#include "reports/PrintPanel.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace qem {

class PrintWindow : public QWidget {
    Q_OBJECT
public:
    PrintWindow(Workspace& ws, Platform& platform, const QPrinter& chosen, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // A new printer choice while the window is open.
    void setPrinter(const QPrinter& chosen);

    // Becoming active: texts, refusal message and the buttons' states.
    void refresh();

    void print(report::ReportPart part);
    void preview(report::ReportPart part);
    void savePdf(report::ReportPart part);

    QPushButton* button(report::ReportPart part) const { return buttons_.at(part); }
    QPushButton* previewButton(report::ReportPart part) const { return previews_.at(part); }
    QPushButton* pdfButton(report::ReportPart part) const { return pdfs_.at(part); }
    // The marks under summary, details, labels and catalogue (0..3).
    QLabel* mark(int report) const { return markLabels_[report]; }
    QLabel* message() const { return message_; }
    QLineEdit* fromBox() const { return from_; }
    QLineEdit* toBox() const { return to_; }
    const std::string& printDate() const { return printDate_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Language lang() const;
    void applyLanguage();
    // Runs the part over the range; failures are told, the range box texts follow the correction.
    report::PrintOutcome run(report::ReportPart part);
    void showRange();
    void markPrinted(const report::PrintOutcome& printed);
    void writePdf(report::ReportPart part, const std::string& path);

    Workspace& ws_;
    Platform& platform_;
    std::unique_ptr<QPrinter> printer_;
    std::string printDate_;
    report::PrintMarks marks_{};
    std::map<report::ReportPart, QPushButton*> buttons_, previews_, pdfs_;
    QLabel* markLabels_[4] = {};
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* help_ = nullptr;
};

}  // namespace qem
