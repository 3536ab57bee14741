// The desktop program: qem [PROJECT.dq]

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <memory>

#include "core/FileIO.h"
#include "shell/MainWindow.h"
#include "platform/ProgramFolders.h"
#include "platform/QtPlatform.h"
#include "platform/QtText.h"
#include "platform/ScreenRegistry.h"
#include "shell/ApplicationScreens.h"

int main(int argc, char* argv[]) {
    qem::files::IgnoreFileSizeLimitSignal();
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

    qem::ScreenRegistry screens(workspace->session);
    qem::RegisterScreens(screens, *workspace, platform, window);
    workspace->session.autosaveCheck = [&window] { window.autosaveCheck(); };

    if (!window.startUp(commandLine)) return 1;
    window.show();
    const int code = app.exec();
    // Screens without a parent hold references to the workspace and the
    // platform: delete them while both still exist, not later with the application.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &window && !w->parentWidget()) delete w;
    return code;
}
