#pragma once
// The heat-load result file ".dk" of the companion heat-load program.

#include <string>

#include "core/Project.h"
#include "files/FileOutcome.h"

namespace qem {

// Clears the import data, then reads the file into the project's imported fields.
FileOutcome ReadImportFile(Project& p, const std::string& path);

}  // namespace qem
