// The desktop program: qem [PROJECT.dq]

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <memory>

#include "basics/BasicsScreen.h"
#include "building/BuildingWindow.h"
#include "building/ComparisonWindow.h"
#include "building/RoomOverviewWindow.h"
#include "catalogues/CatalogueEditorScreen.h"
#include "catalogues/ValveEditorScreen.h"
#include "core/MainWindow.h"
#include "files/SettingsScreen.h"
#include "platform/ProgramFolders.h"
#include "platform/QtPlatform.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"
#include "platform/ScreenLinks.h"
#include "reports/PrintWindow.h"
#include "rooms/CalculationTraceWindow.h"
#include "rooms/RoomEditorScreen.h"
#include "diagrams/BuildingDiagramWindow.h"
#include "diagrams/HydraulicWindow.h"
#include "diagrams/RoomDiagramWindow.h"
#include "diagrams/SpacingAssistantWindow.h"
#include "texts/ObjectTextsScreen.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("qem");

    const qem::ProgramFolders folders =
        qem::LocateProgramFolders(qem::FromQ(QCoreApplication::applicationDirPath()));
    qem::SeedProgramFolder(folders);
    qem::QtPlatform platform(folders.program, folders.help, folders.documents);
    QApplication::setWindowIcon(QIcon::fromTheme("qem", QIcon(qem::ToQ(folders.help + "/qem.png"))));

    // The start-up rule expects the path as a quoted command line; a shell
    // has usually taken the quotes away already, so they are put back.
    // The project keeps the full path, as file-info line and later saves expect.
    std::string commandLine;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1) {
        QString path = args.at(1);
        const bool quoted = path.size() > 2 && path.startsWith('"') && path.endsWith('"');
        if (quoted) path = path.mid(1, path.size() - 2);
        if (!path.isEmpty()) path = QFileInfo(path).absoluteFilePath();
        commandLine = qem::FromQ('"' + path + '"');
    }

    auto workspace = std::make_unique<qem::Workspace>();
    qem::MainWindow window(*workspace, platform);
    platform.setParentWindow(&window);
    platform.setSettings(&workspace->settings);

    // Object texts and program settings: one screen of each at a time.
    QPointer<QWidget> objectTexts;
    QPointer<QWidget> settingsScreen;
    window.setScreenOpener(qem::MenuId::Object, [&] {
        qem::ScreenFrame::showSingle(objectTexts, [&] { return new qem::ObjectTextsScreen(*workspace); });
    });
    window.setScreenOpener(qem::MenuId::ProgramUse, [&] {
        qem::ScreenFrame::showSingle(settingsScreen,
                                     [&] { return new qem::SettingsScreen(workspace->settings, platform); });
    });

    qem::ScreenFrame::setAutosaveCheck([&window] { window.autosaveCheck(); });

    // "&Räume": the overview once rooms carry loads, else the editor.
    window.setScreenOpener(qem::MenuId::Rooms, [&workspace] {
        if (qem::RoomsMenuOpensOverview(workspace->project) && qem::ScreenLinks::roomOverview())
            qem::ScreenLinks::openRoomOverview();
        else
            qem::ScreenLinks::openRoomEditor(0);
    });

    // "&Grundlagen".
    QPointer<QWidget> basics;
    window.setScreenOpener(qem::MenuId::Basics, [&] {
        qem::ScreenFrame::showSingle(basics, [&] { return new qem::BasicsScreen(*workspace, platform); });
    });

    // "&Heizkörper" and "&Voreinstellorgan": the summary shows the names of the
    // catalogue and the valve they change.
    QPointer<QWidget> catalogueEditor;
    QPointer<QWidget> valveEditor;
    window.setScreenOpener(qem::MenuId::Radiators, [&] {
        qem::ScreenFrame::showSingle(catalogueEditor, [&] {
            auto* screen = new qem::CatalogueEditorScreen(*workspace, platform);
            screen->setChangedHook([&window] { window.refreshSummary(); });
            return screen;
        });
    });
    window.setScreenOpener(qem::MenuId::Valve, [&] {
        qem::ScreenFrame::showSingle(valveEditor, [&] {
            auto* screen = new qem::ValveEditorScreen(*workspace, platform);
            screen->setChangedHook([&window] { window.refreshSummary(); });
            return screen;
        });
    });

    // The room editor, moved to the room asked for.
    QPointer<QWidget> roomEditor;
    qem::ScreenLinks::roomEditor() = [&](int room) {
        qem::ScreenFrame::showSingle(roomEditor, [&] {
            return new qem::RoomEditorScreen(*workspace, platform,
                                             [&window](const std::string& path) { window.importFrom(path); });
        });
        if (auto* editor = qobject_cast<qem::RoomEditorScreen*>(roomEditor.data())) editor->openOnRoom(room);
    };

    // The calculation trace beside the room editor (F3 there); it follows the
    // editor's recalculations while it is open.
    QPointer<qem::CalculationTraceWindow> trace;
    qem::ScreenLinks::calculationTrace() = [&workspace, &trace](int room) {
        if (!trace) {
            trace = new qem::CalculationTraceWindow(*workspace);
            trace->placeBeside(QApplication::activeWindow());
        }
        trace->showRoom(room);
        trace->show();
        trace->raise();
    };
    // The characteristic diagram (F4) and the spacing assistant (F5) follow it
    // the same way; a spacing chosen goes into the editor as if typed.
    QPointer<qem::RoomDiagramWindow> roomDiagram;
    qem::ScreenLinks::roomDiagram() = [&](int room) {
        if (!roomDiagram) {
            roomDiagram = new qem::RoomDiagramWindow(*workspace, platform);
            roomDiagram->placeBeside(QApplication::activeWindow());
        }
        roomDiagram->showRoom(room);
        roomDiagram->show();
        roomDiagram->raise();
    };
    QPointer<qem::SpacingAssistantWindow> spacingAssistant;
    qem::ScreenLinks::spacingAssistant() = [&](int room) {
        if (!spacingAssistant) {
            spacingAssistant = new qem::SpacingAssistantWindow(*workspace, [&roomEditor](bool edge, int W) {
                if (auto* editor = qobject_cast<qem::RoomEditorScreen*>(roomEditor.data())) editor->enterSpacing(edge, W);
            });
            spacingAssistant->placeBeside(QApplication::activeWindow());
        }
        spacingAssistant->showRoom(room);
        spacingAssistant->show();
        spacingAssistant->raise();
    };
    qem::ScreenLinks::roomRecalculated() = [&trace, &roomDiagram, &spacingAssistant](int room) {
        if (trace) trace->showRoom(room);
        if (roomDiagram) roomDiagram->showRoom(room);
        if (spacingAssistant) spacingAssistant->showRoom(room);
    };

    // The room overview, the comparison, the building window and the print window.
    QPointer<QWidget> overview, comparison, building;
    QPointer<qem::PrintWindow> printing;
    qem::ScreenLinks::roomOverview() = [&] {
        qem::ScreenFrame::showSingle(overview, [&] { return new qem::RoomOverviewWindow(*workspace, platform, &window); });
    };
    window.setScreenOpener(qem::MenuId::Comparison, [&] {
        qem::ScreenFrame::showSingle(comparison, [&] { return new qem::ComparisonWindow(*workspace, &window); });
    });
    QPointer<QWidget> buildingDiagram, hydraulics;
    qem::ScreenLinks::buildingDiagram() = [&] {
        qem::ScreenFrame::showSingle(buildingDiagram,
                                     [&] { return new qem::BuildingDiagramWindow(*workspace, platform, &window); });
    };
    qem::ScreenLinks::hydraulicView() = [&] {
        qem::ScreenFrame::showSingle(hydraulics, [&] { return new qem::HydraulicWindow(*workspace, platform, &window); });
    };
    window.setScreenOpener(qem::MenuId::Building, [&] {
        qem::ScreenFrame::showSingle(building, [&] { return new qem::BuildingWindow(*workspace, platform, &window); });
    });
    // The printer is chosen before the print window opens; an open one takes the new choice.
    window.setReportsOpener([&](QPrinter& printer) {
        if (printing) printing->setPrinter(printer);
        QPointer<QWidget> slot = printing.data();
        qem::ScreenFrame::showSingle(slot, [&] { return new qem::PrintWindow(*workspace, platform, printer, &window); });
        printing = qobject_cast<qem::PrintWindow*>(slot.data());
    });

    if (!window.startUp(commandLine)) return 1;
    window.show();
    const int code = app.exec();
    // Screens without a parent hold references to the workspace and the
    // platform: delete them while both still exist, not later with the application.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window && !w->parentWidget()) delete w;
    return code;
}
