#pragma once
// The commands qem-cli hands to qem-cli-full (see cli/CMakeLists.txt), and the
// folder the full program treats as its own: the one of the qem-cli that was
// called, so that both find the same settings file.

#include <string>

namespace qem::cli {

bool RunsInFullProgram(const std::string& command);

// Replaces this process by qem-cli-full with the same arguments; returns only
// when that fails, with the exit status to end with.
int HandOverToFullProgram(char** argv);

// The folder of the qem-cli the user called (this program's own when called directly).
std::string CallerFolder();

}  // namespace qem::cli
