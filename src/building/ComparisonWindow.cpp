/*
 * Shows the heat-load comparison as a single fixed-font list between two header lines and a framed
 * total, with a help line beneath. refresh rebuilds the texts, lines and totals from the project
 * and then scrolls back to savedTop_, the first visible row that the second callback given to
 * ActivationRefresh records. It runs once in the constructor and again on each activation. A
 * double-click opens the room editor on the room read from the clicked line.
 */
#include "building/ComparisonWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>

#include "building/FixedListWidget.h"
#include "building/HeatLoadComparison.h"
#include "building/RoomOverview.h"
#include "platform/ActivationRefresh.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

ComparisonWindow::ComparisonWindow(Workspace& ws, QWidget* parent) : QWidget(parent, Qt::Window), ws_(ws) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("comparison");
    auto* box = new QVBoxLayout(this);
    box->setSpacing(2);
    header1_ = FixedListWidget::fixedLabel(this);
    header2_ = FixedListWidget::fixedLabel(this);
    list_ = new FixedListWidget(this);
    // The totals line is framed and set at 8.25 points.
    totals_ = FixedListWidget::fixedLabel(this, true, 8.25);
    help_ = new QLabel(this);
    help_->setTextFormat(Qt::PlainText);
    box->addWidget(header1_);
    box->addWidget(header2_);
    box->addWidget(list_, 1);
    box->addWidget(totals_);
    box->addSpacing(4);
    box->addWidget(help_);

    // Moves the labels' text to where the list's text begins, so headings stand over their
    // columns.
    for (QLabel* l : {header1_, header2_, totals_}) list_->alignLabel(l);

    connect(list_, &FixedListWidget::lineDoubleClicked, this,
            [this](const std::string& line) { ws_.session.open(ScreenId::RoomEditor, RoomOfListLine(line)); });

    // The designed width, or wider when the font needs it for a whole line.
    const int lineWidth = QFontMetrics(list_->font()).horizontalAdvance(QString(90, QChar('0'))) + 48;
    // Width is the larger of the designed size in twips and 90 digits plus 48 pixels of margin.
    resize(std::max(TwipsToPixels(9960), lineWidth), TwipsToPixels(8415));
    ScreenFrame::attach(this, ws_.session, "comparison",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Rooms,
                         .beforeEscape = nullptr,
                         .autosaveOnDeactivate = false});
    refresh();
    ActivationRefresh::attach(
        this, [this] { refresh(); }, [this] { savedTop_ = list_->firstVisibleRow(); })
        ->skipNext();
}

void ComparisonWindow::applyLanguage() {
    const ComparisonTexts t = HeatLoadComparisonTexts(ws_.project, LanguageFromSetting(ws_.settings.language));
    setWindowTitle(ToQ(t.title));
    header1_->setText(ToQ(t.header1));
    header2_->setText(ToQ(t.header2));
    help_->setText(ToQ(t.helpLine));
}

void ComparisonWindow::refresh() {
    applyLanguage();
    list_->setLines(HeatLoadComparisonLines(ws_.project));
    totals_->setText(ToQ(HeatLoadComparisonTotals(ws_.project)));
    // scrollToRow clamps the row, so a list that became shorter still scrolls to its last line
    // instead of failing.
    list_->scrollToRow(savedTop_);
}

}  // namespace qem
