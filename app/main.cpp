// The desktop program: qem [PROJECT.dq]

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <memory>

#include "building/BuildingWindow.h"
#include "building/ComparisonWindow.h"
#include "building/RoomOverviewWindow.h"
#include "core/MainWindow.h"
#include "platform/ProgramFolders.h"
#include "platform/QtPlatform.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"
#include "platform/ScreenLinks.h"
#include "reports/PrintWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("qem");

    const qem::ProgramFolders folders =
        qem::LocateProgramFolders(qem::FromQ(QCoreApplication::applicationDirPath()));
    qem::SeedProgramFolder(folders);
    qem::QtPlatform platform(folders.program, folders.help);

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
    qem::ScreenFrame::setAutosaveCheck([&window] { window.autosaveCheck(); });

    // "&Räume": the overview once rooms carry loads, else the editor.
    window.setScreenOpener(qem::MenuId::Rooms, [&workspace] {
        if (qem::RoomsMenuOpensOverview(workspace->project) && qem::ScreenLinks::roomOverview())
            qem::ScreenLinks::openRoomOverview();
        else
            qem::ScreenLinks::openRoomEditor(0);
    });
    // ---- Room overview, comparison, building window and print window ----
    // One of each at a time: the menu brings an open one to the front.
    QPointer<QWidget> overview, comparison, building;
    QPointer<qem::PrintWindow> printing;
    const auto toFront = [](QWidget* w) {
        w->show();
        w->raise();
        w->activateWindow();
    };
    qem::ScreenLinks::roomOverview() = [&] {
        if (!overview) overview = new qem::RoomOverviewWindow(*workspace, platform, &window);
        toFront(overview);
    };
    window.setScreenOpener(qem::MenuId::Comparison, [&] {
        if (!comparison) comparison = new qem::ComparisonWindow(*workspace, &window);
        toFront(comparison);
    });
    window.setScreenOpener(qem::MenuId::Building, [&] {
        if (!building) building = new qem::BuildingWindow(*workspace, platform, &window);
        toFront(building);
    });
    window.setReportsOpener([&](QPrinter& printer) {
        if (printing)
            printing->setPrinter(printer);
        else
            printing = new qem::PrintWindow(*workspace, platform, printer, &window);
        toFront(printing);
    });
    // ---- end of the building and print windows ----

    if (!window.startUp(commandLine)) return 1;
    window.show();
    return app.exec();
}
