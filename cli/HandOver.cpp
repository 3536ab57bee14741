/*
 * Hands the report, diagram and export commands from qem-cli to a separate qem-cli-full program by
 * replacing the running process, and gives both programs the same program folder. Before exec,
 * HandOverToFullProgram stores qem-cli's own folder in an environment variable, which the new
 * process inherits; CallerFolder in the full program reads that value back and falls back to its
 * own folder. A program's own folder comes from the /proc/self/exe link and is empty when that
 * link cannot be read.
 */
#include "HandOver.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Commands.h"

namespace qem::cli {
namespace {

// Set by qem-cli for qem-cli-full; read by nothing else.
constexpr const char* kCallerFolderVariable = "QEM_CLI_FOLDER";

std::string OwnFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

// These are the three commands handed on.
bool RunsInFullProgram(const std::string& command) {
    return command == "report" || command == "diagram" || command == "export";
}

// An unset or empty variable means the program was called directly.
std::string CallerFolder() {
    const char* caller = std::getenv(kCallerFolderVariable);
    return caller && *caller ? std::string(caller) : OwnFolder();
}

int HandOverToFullProgram(char** argv) {
    const std::filesystem::path folder = OwnFolder();
    // Beside qem-cli in a build tree or a portable copy, else where the package installs it.
    std::filesystem::path full = folder / "qem-cli-full";
#ifdef QEM_CLI_FULL_INSTALLED
    std::error_code ec;
    // The installed location is given relative to the program's own folder, and lexically_normal
    // resolves its "." and ".." parts.
    if (!std::filesystem::is_regular_file(full, ec)) full = (folder / QEM_CLI_FULL_INSTALLED).lexically_normal();
#endif
    ::setenv(kCallerFolderVariable, folder.c_str(), 1);
    const std::string path = full.string();
    // argv[0] is set to the path actually run; path lives until execv, which needs it.
    argv[0] = const_cast<char*>(path.c_str());
    ::execv(path.c_str(), argv);
    // This is reached only when execv fails, and errno gives that failure's reason.
    std::fprintf(stderr, "qem-cli: %s cannot be run (%s)\n", path.c_str(), std::strerror(errno));
    return kFileError;
}

}  // namespace qem::cli
