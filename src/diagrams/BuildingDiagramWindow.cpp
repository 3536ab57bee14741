/*
 * A top-level window shows the building's characteristic diagram, with a list of flagged rooms
 * beside it. refresh() runs the building summary, rebuilds `diagram_` from its room outcomes, then
 * redraws the chart and refills the list. applyLanguage() alone rewrites the captions without
 * recalculating. Both a chosen chart point and a double-clicked list row open that room in the
 * room editor through the workspace session.
 */
#include "diagrams/BuildingDiagramWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "building/BuildingSummary.h"
#include "diagrams/DiagramChartWidget.h"
#include "diagrams/DiagramTexts.h"
#include "platform/ActivationRefresh.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

BuildingDiagramWindow::BuildingDiagramWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    // The window is deleted when closed, so any holder of the pointer must not keep it past close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    chart_ = new DiagramChartWidget(this);
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    flagged_ = new QListWidget(this);
    flagged_->setMinimumWidth(260);
    // The export and print buttons fetch their caption and file name from this callback for a
    // given language, so the project name is read anew each time.
    buttons_ = chart_->addButtons(this, ws_, platform_, [this](Language l) {
        return ChartNames{DesignViewCaption(DesignView::BuildingDiagram, ws_.project, 0, l),
                          "Gebaeude-" + ws_.project.name + ".png"};
    });
    help_ = new QLabel(this);
    // The chart spans rows 0-1 and columns 0-2. The heading and the list take column 3, and the
    // help line spans the full width in row 3.
    grid->addWidget(chart_, 0, 0, 2, 3);
    grid->addWidget(heading_, 0, 3);
    grid->addWidget(flagged_, 1, 3);
    grid->addWidget(buttons_.exportButton, 2, 0);
    grid->addWidget(buttons_.printButton, 2, 1);
    grid->addWidget(help_, 3, 0, 1, 4);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    connect(chart_, &DiagramChartWidget::roomChosen, this, [this](int R) { ws_.session.open(ScreenId::RoomEditor, R); });
    connect(flagged_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The list rows are filled from `diagram_.flagged` in order, so a row index names the same
        // entry. The bounds check guards against a list and a diagram that do not match.
        const int row = flagged_->row(item);
        if (row >= 0 && row < static_cast<int>(diagram_.flagged.size()))
            ws_.session.open(ScreenId::RoomEditor, diagram_.flagged[row].R);
    });

    resize(TwipsToPixels(17400), TwipsToPixels(10200));
    ScreenFrame::attach(this, ws_.session, "buildingDiagram",
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Diagrams,
                         .beforeEscape = {},
                         .autosaveOnDeactivate = false});
    refresh();
    // The refresh above has already built the diagram, so the next activation refresh is skipped.
    ActivationRefresh::attach(this, [this] { refresh(); })->skipNext();
}

Language BuildingDiagramWindow::language() const { return LanguageFromSetting(ws_.settings.language); }

void BuildingDiagramWindow::refresh() {
    const Language l = language();
    RoomOutcomes outcomes;
    // `outcomes` is filled per room by the summary and read by BuildBuildingDiagram to flag rooms
    // that are short of output.
    const BuildingSummaryOutcome out = RunBuildingSummary(ws_.project, l, &outcomes);
    diagram_ = BuildBuildingDiagram(ws_.project, outcomes, l);
    chart_->showBuildingDiagram(diagram_, l);
    flagged_->clear();
    for (const FlaggedRoom& f : diagram_.flagged) flagged_->addItem(ToQ(f.text));
    applyLanguage();
    // The failure message comes after the diagram and list are rebuilt, so the window shows the
    // new state behind the message box.
    if (out.arithmeticFailure) platform_.message(*out.arithmeticFailure, "", Icon::Critical);
}

void BuildingDiagramWindow::applyLanguage() {
    const Language l = language();
    setWindowTitle(ToQ(DesignViewCaption(DesignView::BuildingDiagram, ws_.project, 0, l)));
    heading_->setText(ToQ(FlaggedHeading(l)));
    buttons_.applyLanguage(l);
    help_->setText(ToQ(HelpLineText(l)));
}

}  // namespace qem
