// The desktop program: qem [PROJECT.dq]

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <memory>

#include "basics/BasicsScreen.h"
#include "catalogues/CatalogueEditorScreen.h"
#include "catalogues/ValveEditorScreen.h"
#include "core/MainWindow.h"
#include "platform/ProgramFolders.h"
#include "platform/QtPlatform.h"
#include "platform/QtText.h"
#include "platform/ScreenFrame.h"
#include "platform/ScreenLinks.h"
#include "rooms/RoomEditorScreen.h"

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

    // Each menu entry keeps one screen of its kind; the menu brings an open one to the front.
    const auto toFront = [](QWidget* screen) {
        screen->show();
        screen->raise();
        screen->activateWindow();
    };

    // "&Grundlagen".
    QPointer<qem::BasicsScreen> basics;
    window.setScreenOpener(qem::MenuId::Basics, [&] {
        if (!basics) basics = new qem::BasicsScreen(*workspace, platform);
        toFront(basics);
    });

    // "&Heizkörper" and "&Voreinstellorgan": the summary shows the names of the
    // catalogue and the valve they change.
    QPointer<qem::CatalogueEditorScreen> catalogueEditor;
    QPointer<qem::ValveEditorScreen> valveEditor;
    window.setScreenOpener(qem::MenuId::Radiators, [&] {
        if (!catalogueEditor) {
            catalogueEditor = new qem::CatalogueEditorScreen(*workspace, platform);
            catalogueEditor->setChangedHook([&window] { window.refreshSummary(); });
        }
        toFront(catalogueEditor);
    });
    window.setScreenOpener(qem::MenuId::Valve, [&] {
        if (!valveEditor) {
            valveEditor = new qem::ValveEditorScreen(*workspace, platform);
            valveEditor->setChangedHook([&window] { window.refreshSummary(); });
        }
        toFront(valveEditor);
    });

    // The room editor: one at a time, brought to the front and moved to the room asked for.
    QPointer<qem::RoomEditorScreen> roomEditor;
    qem::ScreenLinks::roomEditor() = [&](int room) {
        if (!roomEditor)
            roomEditor = new qem::RoomEditorScreen(*workspace, platform,
                                                   [&window](const std::string& path) { window.importFrom(path); });
        toFront(roomEditor);
        roomEditor->openOnRoom(room);
    };

    if (!window.startUp(commandLine)) return 1;
    window.show();
    return app.exec();
}
