/*
 * Window that draws the characteristic diagram of one room beside the room editor. It shows
 * nothing of its own until showRoom is called, which stores the room and redraws the diagram and
 * the caption. placeBeside opens it next to the editor unless this run has already kept a place
 * under kPlaceKey.
 */
#include "diagrams/RoomDiagramWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "diagrams/CharacteristicDiagram.h"
#include "diagrams/DiagramChartWidget.h"
#include "diagrams/DiagramTexts.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"

namespace qem {

namespace {
// The key under which ScreenFrame keeps this window's place for the run; placeBeside checks the
// same key.
constexpr const char* kPlaceKey = "roomDiagram";
}

RoomDiagramWindow::RoomDiagramWindow(Workspace& ws, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), ws_(ws), platform_(platform) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    chart_ = new DiagramChartWidget(this);
    // Read when exporting or printing, so the caption and the file name, e.g. "Kennlinien-R7.png"
    // for room 7, use the room shown at that moment.
    buttons_ = chart_->addButtons(this, ws_, platform_, [this](Language l) {
        return ChartNames{DesignViewCaption(DesignView::RoomDiagram, ws_.project, room_, l),
                          FromQ(QString("Kennlinien-R%1.png").arg(room_))};
    });
    help_ = new QLabel(this);
    grid->addWidget(chart_, 0, 0, 1, 3);
    grid->addWidget(buttons_.exportButton, 1, 0);
    grid->addWidget(buttons_.printButton, 1, 1);
    grid->addWidget(help_, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(0, 1);

    resize(TwipsToPixels(14400), TwipsToPixels(10200));
    ScreenFrame::attach(this, ws_.session, kPlaceKey,
                        {.applyLanguage = [this] { applyLanguage(); },
                         .help = HelpTopic::Diagrams,
                         .beforeEscape = {},
                         .autosaveOnDeactivate = false});
}

Language RoomDiagramWindow::language() const { return LanguageFromSetting(ws_.settings.language); }

void RoomDiagramWindow::showRoom(int R) {
    room_ = R;
    // room_ is stored even when R is out of range, so the caption shows that number, but the chart
    // keeps its previous diagram.
    if (R >= 1 && R <= kMaxRoom) chart_->showRoomDiagram(BuildRoomDiagram(ws_.project, R), ws_.project.room[R], language());
    applyLanguage();
}

void RoomDiagramWindow::placeBeside(const QWidget* editor) {
    // A kept place wins: once the window has been placed for this run, it stays where it was
    // rather than following the editor.
    if (!editor || ScreenFrame::keptPlace(ws_.session, kPlaceKey).isValid()) return;
    // One pixel right of the editor's outer frame, so the two frames do not overlap; keepOnScreen
    // then pulls it back if that lies off the screen.
    move(editor->frameGeometry().topRight() + QPoint(1, 0));
    ScreenFrame::keepOnScreen(this);
}

void RoomDiagramWindow::applyLanguage() {
    const Language l = language();
    setWindowTitle(ToQ(DesignViewCaption(DesignView::RoomDiagram, ws_.project, room_, l)));
    buttons_.applyLanguage(l);
    help_->setText(ToQ(HelpLineText(l)));
}

}  // namespace qem
