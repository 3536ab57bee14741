#pragma once
// The user settings a drawing command works with, found as the desktop
// program finds its own, so that a PDF from the batch tool names the same
// author as one from the print window.

#include <string>

#include "core/Project.h"

namespace qem::cli {

// `path` (a --settings option), else the settings file of the program folder,
// else the built-in defaults. False, with the reason on standard error, when
// the file chosen cannot be read.
bool LoadCommandSettings(const std::string& path, UserSettings& s);

}  // namespace qem::cli
