/*
 * Window that shows one distributor's hydraulic bars. refresh runs the building summary and
 * rebuilds views_ from its results, then refills the distributor choice and shows the distributor
 * stored in shown_. Choosing in the combo box or calling showDistributor hands one entry of views_
 * to the chart. A double-click on a bar opens that room in the editor. The window recalculates
 * when it is activated, except for the activation right after construction, because the
 * constructor has already refreshed.
 */
#include "diagrams/HydraulicWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>

#include "building/BuildingSummary.h"
#include "diagrams/DiagramChartWidget.h"
#include "diagrams/DiagramTexts.h"
#include "platform/ActivationRefresh.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {
// Height the chart needs for its axes and title, and for each bar.
constexpr int kChartFrame = 150, kPerBar = 24;
}

// Each bar adds kPerBar pixels to the chart's minimum height, e.g. 10 bars need 150 + 240 = 390
// pixels. Beyond the window's height the scroll area scrolls.
HydraulicWindow::HydraulicWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    choiceLabel_ = new QLabel(this);
    choice_ = new QComboBox(this);
    choice_->setMinimumWidth(240);
    // Created without a parent because setWidget below makes the scroll area its owner.
    chart_ = new DiagramChartWidget;
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(chart_);
    // The caption and the image file name are formed at export or print time, in the language
    // asked for, so they follow the current project name.
    buttons_ = chart_->addButtons(this, ws_, platform_, [this](Language l) {
        return ChartNames{DesignViewCaption(DesignView::Hydraulics, ws_.project, 0, l),
                          "Hydraulik-" + ws_.project.name + ".png"};
    });
    help_ = new QLabel(this);
    grid->addWidget(choiceLabel_, 0, 0);
    grid->addWidget(choice_, 0, 1);
    grid->addWidget(scroll_, 1, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttons_.exportButton);
    buttons->addWidget(buttons_.printButton);
    buttons->addStretch();
    grid->addLayout(buttons, 2, 0, 1, 4);
    grid->addWidget(help_, 3, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);
    connect(choice_, &QComboBox::currentIndexChanged, this, [this](int i) { showDistributor(i); });
    connect(chart_, &DiagramChartWidget::roomChosen, this, [this](int R) { ws_.session.open(ScreenId::RoomEditor, R); });

    resize(TwipsToPixels(14400), TwipsToPixels(11400));
    ScreenFrame::attach(this, ws_.session, "hydraulics",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Diagrams,
                         .beforeEscape = {},
                         .autosaveOnDeactivate = false});
    refresh();
    // Attached after the constructor's own refresh and told to skip its next run, so the first
    // activation does not calculate a second time.
    ActivationRefresh::attach(this, [this] { refresh(); })->skipNext();
}

Language HydraulicWindow::language() const { return LanguageFromSetting(ws_.settings.language); }

void HydraulicWindow::refresh() {
    const Language l = language();
    // Must come before BuildHydraulics, which reads the distributors and Room.DisNo that the
    // summary writes into the project.
    const BuildingSummaryOutcome out = RunBuildingSummary(ws_.project, l);
    views_ = BuildHydraulics(ws_.project);
    {
        // While the list is cleared and refilled the current index passes through -1 and 0.
        // Blocking the signals keeps each of those steps from redrawing the chart, and the one
        // showDistributor below draws it instead.
        const QSignalBlocker quiet(choice_);
        choice_->clear();
        for (const DistributorHydraulics& h : views_) choice_->addItem(ToQ(DistributorChoiceText(h, l)));
        // The list can shrink between refreshes; a stored choice past its end falls back to the
        // first distributor.
        if (shown_ >= static_cast<int>(views_.size())) shown_ = 0;
        choice_->setCurrentIndex(views_.empty() ? -1 : shown_);
    }
    showDistributor(shown_);
    applyLanguage();
    // Reported only after the window shows what the summary did produce.
    if (out.arithmeticFailure) platform_.message(*out.arithmeticFailure, "", Icon::Critical);
}

void HydraulicWindow::showDistributor(int i) {
    // An out-of-range index, such as -1 from an empty list, draws an empty view and leaves shown_
    // as it was.
    if (i < 0 || i >= static_cast<int>(views_.size())) {
        chart_->showHydraulics(DistributorHydraulics{}, language());
        return;
    }
    shown_ = i;
    chart_->showHydraulics(views_[i], language());
    chart_->setMinimumHeight(kChartFrame + kPerBar * static_cast<int>(views_[i].bars.size()));
}

void HydraulicWindow::applyLanguage() {
    const Language l = language();
    setWindowTitle(ToQ(DesignViewCaption(DesignView::Hydraulics, ws_.project, 0, l)));
    choiceLabel_->setText(ToQ(std::string(Tr(l, "Verteiler", "Distributeur"))));
    buttons_.applyLanguage(l);
    help_->setText(ToQ(HelpLineText(l)));
}

}  // namespace qem
