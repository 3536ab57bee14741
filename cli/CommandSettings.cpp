#include "CommandSettings.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "HandOver.h"
#include "core/Paths.h"
#include "core/Shell.h"
#include "files/SettingsFile.h"
#ifdef QEM_WITH_QT
#include "platform/ProgramFolders.h"
#endif

namespace qem::cli {
namespace {

// The program folder as the desktop program finds it (an installed program
// keeps its settings in the user's data folder); without Qt, the folder of the
// qem-cli that was called.
std::string ProgramFolder() {
#ifdef QEM_WITH_QT
    return LocateProgramFolders(CallerFolder()).program;
#else
    return CallerFolder();
#endif
}

}  // namespace

bool LoadCommandSettings(const std::string& path, UserSettings& s) {
    std::string chosen = path;
    if (chosen.empty()) {
        const std::string folder = ProgramFolder();
        std::error_code ec;
        if (!folder.empty() && std::filesystem::is_regular_file(JoinPath(folder, kSettingsName), ec))
            chosen = JoinPath(folder, kSettingsName);
    }
    s = DefaultUserSettings();
    if (chosen.empty()) return true;
    const FileOutcome read = ReadSettingsFile(s, chosen);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", read.message.c_str());
        return false;
    }
    return true;
}

}  // namespace qem::cli
