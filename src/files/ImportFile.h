#pragma once
// The heat-load result file ".dk" of the companion heat-load program.

#include <string>
#include <string_view>
#include <vector>

#include "core/Language.h"
#include "core/Project.h"
#include "files/FileOutcome.h"

namespace qem {

// Clears the import data, then reads the file into the project's imported fields.
FileOutcome ReadImportFile(Project& p, const std::string& path);

// The heat-load import as the user starts it (menu, hand-over, batch): a
// project without a name first takes the import file's, then the file is read.
// A ".csv" file is read as a spreadsheet of heat loads (HeatLoadCsv), whose
// faults are described in `lang`; it is read whole first, so a faulty one
// leaves the project as it was.
FileOutcome ImportHeatLoadFile(Project& p, const std::string& path, Language lang = Language::German);
bool IsHeatLoadCsv(std::string_view path);

// What a read found besides the data: the file's version and the room numbers
// it gave, in file order (room 0, the building, included).
struct ImportReadInfo {
    int version = 0;
    std::vector<int> rooms;
};

FileOutcome ReadImportFile(Project& p, const std::string& path, ImportReadInfo& info);

// The reading step on the file's bytes, into import data the caller has
// cleared. Returns the error description, empty when all was read.
std::string ParseImportBytes(Project& p, std::string_view bytes, ImportReadInfo* info = nullptr);

}  // namespace qem
