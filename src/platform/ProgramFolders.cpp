/*
 * Chooses where the program writes, reads its help and starts file dialogs, then fills the writing
 * folder with defaults. A folder with no ../share/qem beside it, or with a Userf.txt in it, that
 * can really be written serves as all three. Otherwise help comes from share (or the executable's
 * folder), writing goes to a "qem" folder in the user's data location, created on the spot, and
 * dialogs start in documents or home.
 */
#include "platform/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/QtText.h"

namespace qem {

namespace {

// True only when a probe file could be created there; the probe is removed again.
bool IsWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable()) return false;
    // The permission bits can mislead (read-only mounts): try it.
    QFile probe(QDir(folder).filePath(".qem-write-probe"));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.close();
    probe.remove();
    return true;
}

}  // namespace

ProgramFolders LocateProgramFolders(const std::string& executableFolder) {
    const QString exe = ToQ(executableFolder);
    const QString installedShare = QDir(exe).absoluteFilePath("../share/qem");
    const bool installed = QFileInfo(installedShare).isDir() && !QFileInfo::exists(QDir(exe).filePath("Userf.txt"));
    // An existing share folder decides an installation unless a Userf.txt beside the executable
    // marks a portable copy.
    if (!installed && IsWritableFolder(exe)) return {executableFolder, executableFolder, executableFolder};

    QString share = QFileInfo(installedShare).isDir() ? QDir::cleanPath(installedShare) : exe;
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (user.isEmpty()) user = QDir::homePath() + "/.local/share";
    user = QDir(user).filePath("qem");
    QDir().mkpath(user);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) documents = QDir::homePath();
    return {FromQ(user), FromQ(share), FromQ(documents)};
}

void SeedProgramFolder(const ProgramFolders& folders) {
    // Equal folders mean a writable build tree or portable copy: there is nothing to copy.
    if (folders.program == folders.help) return;
    const QDir from(ToQ(folders.help));
    const QDir to(ToQ(folders.program));
    const QStringList samples = from.entryList({"Userf.txt", "H*.txt", "V*.txt", "*.dq"}, QDir::Files);
    for (const QString& name : samples) {
        // Files already present are kept, so the user's settings and edited samples are not
        // overwritten.
        if (!to.exists(name)) {
            QFile::copy(from.filePath(name), to.filePath(name));
            QFile(to.filePath(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther);
        }
    }
}

}  // namespace qem
